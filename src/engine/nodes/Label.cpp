/*
 * Turns text into a texture in two stages and draws it as a node. layout() breaks the text into
 * lines, measures them with the font at its nominal size and sets the content size; rasterise()
 * paints those lines onto an SDL surface at the display's scale. Setters that can move line breaks
 * or change the size run layout() at once, while those for colour, alignment and shadow just set
 * textureDirty_. draw() rebuilds the texture when that flag is set or the scale has changed. Label
 * space has y pointing up and surface rows run down, so rasterise() flips what lineOrigin()
 * returns.
 */
#include "engine/nodes/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLineBreaker.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Lays `src` over `dst` at (x, y) with ordinary (non-premultiplied) transparency, its alpha
// scaled by `alphaScale`; both 32-bit ARGB. SDL's own blending darkens antialiased edges over
// a transparent target, which text on a clear background cannot afford.
void compositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, uint8_t alphaScale) {
    // The overlap of both surfaces, so a line reaching past the canvas is cut instead of writing
    // outside it. With x = -3, painting starts at canvas column 0 and source column 3.
    int left = std::max(0, x), top = std::max(0, y);
    int right = std::min(dst->w, x + src->w), bottom = std::min(dst->h, y + src->h);
    for (int py = top; py < bottom; ++py) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + py * dst->pitch);
        auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                    (py - y) * src->pitch);
        for (int px = left; px < right; ++px) {
            uint32_t sp = s[px - x];
            float sa = ((sp >> 24) & 0xFF) * alphaScale / (255.0f * 255.0f);
            // Besides saving work, this keeps outA above 0 for the division below.
            if (sa <= 0) continue;
            uint32_t dp = d[px];
            float da = ((dp >> 24) & 0xFF) / 255.0f;
            float outA = sa + da * (1 - sa);
            // Dividing by outA keeps the colour unscaled by its alpha: white at half alpha over a
            // clear pixel stays 255 white with alpha 128, not grey.
            auto channel = [&](int shift) {
                float sc = (sp >> shift) & 0xFF;
                float dc = (dp >> shift) & 0xFF;
                return static_cast<uint32_t>((sc * sa + dc * da * (1 - sa)) / outA + 0.5f);
            };
            d[px] = (static_cast<uint32_t>(outA * 255 + 0.5f) << 24) | (channel(16) << 16) |
                    (channel(8) << 8) | channel(0);
        }
    }
}

int lineWidth(TTF_Font* font, const std::string& line) {
    int width = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

// Rendered opaque; the colour's own alpha is applied later through compositeOver(). The result is
// ARGB8888, as compositeOver() needs, and the caller frees it. Null when rendering or conversion
// fails.
SDL_Surface* renderLine(TTF_Font* font, const std::string& line, const Color4B& color) {
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (rendered == nullptr || rendered->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return rendered;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    auto* label = new Label();
    return autoreleaseIfInitialised(
        label, label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment));
}

// The texture is the one reference the label retains; font_ comes from FontCache and is not closed
// here.
Label::~Label() {
    if (texture_ != nullptr) texture_->release();
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment,
                        TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // The layout font takes the size in points as whole pixels, so widths and lineSkip_ measured
    // with it count as points. lineSkip_ must be set before layout(), which multiplies it into the
    // height.
    font_ = FontCache::getInstance().getFont(fontFile_, static_cast<int>(std::lround(fontSize_)));
    if (font_ == nullptr) return false;
    lineSkip_ = TTF_FontLineSkip(font_);
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    // Unchanged text keeps its lines and texture, so setting the same string each frame costs no
    // redraw.
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setTextColor(const Color4B& color) {
    textColor_ = color;
    textureDirty_ = true;
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {width, height};
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    textureDirty_ = true;
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, vAlignment_);
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    setAlignment(hAlignment_, vAlignment);
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    breakWithoutSpace_ = breakWithoutSpace;
    layout();
}

void Label::enableShadow(const Color4B& color, const Size& offset) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    textureDirty_ = true;
}

void Label::disableShadow() {
    shadowEnabled_ = false;
    textureDirty_ = true;
}

void Label::layout() {
    lines_.clear();
    lineWidths_.clear();
    if (!text_.empty()) {
        int wrapWidth = static_cast<int>(std::floor(dimensions_.width));
        lines_ = TextLineBreaker::breakLines(font_, text_, wrapWidth, breakWithoutSpace_);
    }
    int widest = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(lineWidth(font_, line));
        widest = std::max(widest, lineWidths_.back());
    }
    // A dimension of 0 follows the text: three lines with a lineSkip_ of 20 give a height of 60.
    // Empty text has no lines and gives 0.
    float width = dimensions_.width > 0 ? dimensions_.width : static_cast<float>(widest);
    float height =
        dimensions_.height > 0 ? dimensions_.height : static_cast<float>(lines_.size() * lineSkip_);
    setContentSize({width, height});
    textureDirty_ = true;
}

// `index` must be below the number of lines; it is not checked.
Vec2 Label::getLineOrigin(int index) const {
    return lineOrigin(index, static_cast<float>(lineWidths_[index]));
}

Rect Label::getTextBounds() const {
    Rect bounds;
    bool empty = true;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        const Vec2 top = getLineOrigin(static_cast<int>(i));
        // The origin is the line's top and y points up, so the rectangle starts one lineSkip_
        // lower.
        const Rect line(top.x, top.y - static_cast<float>(lineSkip_),
                        static_cast<float>(lineWidths_[i]), static_cast<float>(lineSkip_));
        bounds = empty ? line : bounds.unionWithRect(line);
        empty = false;
    }
    return bounds;
}

// For a height of 100 and two lines of 20 centred, block is 40 and fromTop 30, so the tops lie at
// 70 and 50. A block taller than the label makes fromTop negative: centred in a height of 30, the
// first top is at 35, 5 above the label. Rounding keeps lines on whole points.
Vec2 Label::lineOrigin(int index, float width) const {
    const Size& size = getContentSize();
    float block = static_cast<float>(lines_.size() * lineSkip_);
    float fromTop = vAlignment_ == TextVAlignment::Top      ? 0
                    : vAlignment_ == TextVAlignment::Center ? (size.height - block) / 2
                                                            : size.height - block;
    float x = hAlignment_ == TextHAlignment::Left     ? 0
              : hAlignment_ == TextHAlignment::Center ? (size.width - width) / 2
                                                      : size.width - width;
    return {std::round(x), std::round(size.height - fromTop - index * lineSkip_)};
}

void Label::rasterise(float scale) {
    // Cleared before anything can fail, so a label without a texture is not tried again on each
    // draw, just after a change or at another scale.
    textureDirty_ = false;
    textureScale_ = scale;
    if (texture_ != nullptr) texture_->release();
    texture_ = nullptr;
    const Size& size = getContentSize();
    int width = static_cast<int>(std::ceil(size.width * scale));
    int height = static_cast<int>(std::ceil(size.height * scale));
    if (lines_.empty() || width <= 0 || height <= 0) return;
    TTF_Font* font = font_;
    // Glyphs are drawn from a font opened at the scaled size rather than stretched. The line
    // breaks stay those of layout(), so the text does not rewrap as the scale changes.
    if (scale != 1) {
        int pixelSize = static_cast<int>(std::lround(fontSize_ * scale));
        if (TTF_Font* sized = FontCache::getInstance().getFont(fontFile_, pixelSize)) font = sized;
    }

    Vec2 shadow = shadowEnabled_ ? Vec2(shadowOffset_.width, shadowOffset_.height) : Vec2();
    auto pad = [scale](float points) {
        return static_cast<int>(std::ceil(std::max(0.0f, points) * scale));
    };
    // Room is added just on the sides the shadow falls to. An offset of (2, -2) at scale 2 gives 4
    // pixels on the right and 4 at the bottom, none on the left or top.
    int padLeft = pad(-shadow.x), padRight = pad(shadow.x);
    // Some fonts report a shallow descent and still draw their descenders ("g", "p") below
    // it: room for them under the last line, outside the label's own size.
    constexpr float kDescenderRoom = 0.25f;
    int padTop = pad(shadow.y), padBottom = pad(-shadow.y) + pad(fontSize_ * kDescenderRoom);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(
        0, width + padLeft + padRight, height + padTop + padBottom, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr) return;
    SDL_FillRect(canvas, nullptr, 0);

    auto paintLines = [&](const Color4B& color, const Vec2& offset) {
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].empty()) continue;
            SDL_Surface* line = renderLine(font, lines_[i], color);
            if (line == nullptr) continue;
            // Uses the width of the line as rendered, brought back to points, because a font at
            // the scaled size need not measure exactly as lineWidths_ says.
            Vec2 origin = lineOrigin(static_cast<int>(i), line->w / scale);
            int x = padLeft + static_cast<int>(std::lround((origin.x + offset.x) * scale));
            int y =
                padTop + static_cast<int>(std::lround((size.height - origin.y - offset.y) * scale));
            compositeOver(canvas, line, x, y, color.a);
            SDL_FreeSurface(line);
        }
    };
    // The shadow goes first so that the text is composited over it.
    if (shadowEnabled_) paintLines(shadowColor_, shadow);
    // Painted opaque because draw() applies the text colour's alpha to the whole texture, which
    // fades the shadow along with the text.
    paintLines(Color4B(textColor_.rgb(), 255), Vec2());

    texture_ = Texture2D::createWithSurface(canvas);
    SDL_FreeSurface(canvas);
    // Held until the next rasterise() or the destructor releases it.
    if (texture_ != nullptr) texture_->retain();
    // The texture's lower left corner in label space: 16 pixels of bottom padding at scale 2 put
    // it 8 points below the label.
    textureOrigin_ = {-padLeft / scale, -padBottom / scale};
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Sharp at the size it shows, within reason; in steps, so that a window being resized
    // does not open a font for every size it passes through.
    constexpr float kSteps = 8;
    // 1.3 pixels a point becomes 10 / 8 = 1.25. Multiples of an eighth are exact in a float, so
    // the comparison with textureScale_ below is reliable.
    float scale =
        std::clamp(std::round(renderer.getPixelsPerPoint() * kSteps) / kSteps, 0.25f, 4.0f);
    if (textureDirty_ || scale != textureScale_) rasterise(scale);
    if (texture_ == nullptr) return;
    AffineTransform shift;
    shift.tx = textureOrigin_.x;
    shift.ty = textureOrigin_.y;
    Size textureSize = texture_->getContentSize();
    // Node opacity and text alpha multiply: 128 and 128 give 64.
    auto opacity = static_cast<uint8_t>(getDisplayedOpacity() * textColor_.a / 255);
    // Dividing the pixel size by the scale brings it back to points, so the text keeps its size in
    // the node's space whatever scale it was painted at.
    renderer.drawTexture(*texture_, Rect(Vec2::zero(), textureSize), nodeToWorld.concat(shift),
                         textureSize * (1 / scale), Color4B(getDisplayedColor(), opacity),
                         BlendMode::Alpha);
}

}  // namespace engine
