#pragma once

#include "engine/nodes/Layer.h"

struct MofutaEventObject;

// One actor of a story event: a face picture with a name above it, which appears, moves,
// changes face or disappears at the script lines its actions name.
class FieldEventSprite : public engine::Layer {
  public:
    static constexpr int kFaceTag = 1;
    static constexpr int kNameTag = 2;
    // The faces are kept loaded as children at these tags onwards.
    static constexpr int kFaceSourceTag = 1000;

    static constexpr int kActionAppear = 1;
    static constexpr int kActionMove = 2;
    static constexpr int kActionNextImage = 3;
    static constexpr int kActionDisappear = 4;

    ENGINE_CREATE_FUNC(FieldEventSprite)

    void initView(MofutaEventObject* actor);
    // Fires every action of the actor that belongs to script line `lineIndex`.
    void checkAction(int lineIndex);

    // Slides in from the right edge to where the actor stands.
    void objAppear();
    void objMove(int x, int y, float seconds);
    void changeImage();
    void objDisappear();
    // Moves the name along with the actor, kept within the screen's width.
    void setPosition(const engine::Vec2& position) override;
    using engine::Layer::setPosition;

    MofutaEventObject* getEventObject() const { return eventObject; }
    int getImageIndex() const { return imageIndex; }

  protected:
    FieldEventSprite() = default;

  private:
    MofutaEventObject* eventObject = nullptr;
    int imageIndex = 0;
};
