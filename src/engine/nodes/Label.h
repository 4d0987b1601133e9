#pragma once

#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/core/Node.h"
#include "engine/render/TextHAlignment.h"
#include "engine/render/TextVAlignment.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture2D;

// Text in a TrueType font. With dimensions of width 0 the label is as wide as its longest
// line; otherwise lines wrap at that width. With height 0 the height follows the lines.
// Lines are aligned across the width and the block within the height. The text colour is
// the label's own; the node colour and opacity tint it as they tint a sprite.
class Label : public Node {
  public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size(),
                                TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    ~Label() override;

    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    // Lets Latin text break between any two letters too (the game's texts never want it:
    // its words break at spaces, Japanese between characters).
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    // A copy of the text in `color`, `offset` points away (x right, y up), drawn beneath.
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128),
                      const Size& offset = Size(2, -2));
    void disableShadow();
    float getFontSize() const { return fontSize_; }
    const std::string& getFontFile() const { return fontFile_; }

    // The lines as laid out for the current width.
    const std::vector<std::string>& getLines() const { return lines_; }
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    // Where line `index` starts, in the label's space (x of its left edge, y of its top).
    Vec2 getLineOrigin(int index) const;
    // The rectangle the laid-out lines take, in the label's space (a line's full height, from
    // its top to the next line's): it reaches past the content size where the lines do not fit
    // the label's dimensions. Empty without text.
    Rect getTextBounds() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Label() = default;

  private:
    void layout();
    // Draws the text at `scale` pixels a point.
    void rasterise(float scale);
    // Where a line of `width` points starts (as getLineOrigin).
    Vec2 lineOrigin(int index, float width) const;

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Color4B textColor_;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    bool breakWithoutSpace_ = false;
    bool shadowEnabled_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;

    TTF_Font* font_ = nullptr;
    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    int lineSkip_ = 0;
    // The drawn text, rebuilt on the next draw after a change or at another scale; it may
    // reach past the content rectangle by the shadow's offset, starting at textureOrigin_.
    Texture2D* texture_ = nullptr;
    Vec2 textureOrigin_;
    float textureScale_ = 1;
    bool textureDirty_ = true;
};

}  // namespace engine
