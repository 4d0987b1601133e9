#pragma once

#include <string>
#include <vector>

#include "ui/ModalLayer.h"

namespace engine {
class Texture2D;
}
class TapWaitSign;

// The tally at the end of a dust-throwing game: a title, a picture with its count for every
// dust kind put into its right box, then the clean rate and the coins earned. The parts
// appear one after another; only once the last has shown does a tap anywhere answer the
// delegate (button 0), which leads back to the field, and a sign in the corner says so.
class MainGameFinishDialog : public ModalLayer {
  public:
    static constexpr float kPartIntervalSeconds = 0.3f;
    // Dust frames per row; a game with more kinds continues on a second row.
    static constexpr int kFramesPerRow = 5;
    static constexpr int kWaitSignTag = 1400;

    // One dust kind of the tally: its picture and how many went into their box.
    struct DustFrame {
        engine::Texture2D* texture;
        int count;
    };

    ENGINE_CREATE_FUNC(MainGameFinishDialog)

    // Frame, panel size and the dimmed backdrop; `delegate` hears the closing tap.
    bool initDialog(ModalLayerDelegate* delegate);

    // A dust picture with "x count" under its right end, both hidden until their turn.
    void addDustFrame(engine::Texture2D* texture, int count);
    // As the plain dialog's text line, but hidden until its turn.
    engine::Label* addTextLine(const std::string& text, const engine::Color4B& colour,
                               const engine::Vec2& position, float fontSize, float width) override;
    // Empties the dialog for the next tally.
    void removeAllParts();
    // Fills the dialog with a game's tally (clean rate in tenths of a percent), shows it and
    // starts revealing its parts.
    void showTally(const std::vector<DustFrame>& frames, int cleanPoint, int syscoin);

    // Reveals the parts in the order added, one every 0.3 s, then accepts taps.
    void startPartsDisplay();
    void partsAppear(int index);
    void finishPartsAppear();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::vector<engine::Node*>& getParts() const { return parts; }
    bool getIsPartsShown() const { return isPartsShown; }
    int getFrameCount() const { return frameCount; }
    TapWaitSign* getWaitSign() const;

  protected:
    MainGameFinishDialog() = default;

  private:
    // Places every frame and its count for the number of frames so far: one row as long as
    // it fits, otherwise smaller frames on as many rows as needed.
    void layoutDustFrames();

    int frameCount = 0;
    int nextFrameTag = 0;
    // Every part in the order added; children of the dialog.
    std::vector<engine::Node*> parts;
    // The frames and their counts, in pairs.
    std::vector<engine::Node*> frameParts;
    bool isPartsShown = false;
};
