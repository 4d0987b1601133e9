/*
 * Lists the texts a node tree shows, and the pictures drawn among them, by walking the tree
 * instead of rendering it. The walk hands transform, clip and button state down from parent to
 * child, and labels, sprites and colour layers that show are recorded with numbers from one shared
 * counter, so their drawing order can be compared. Buttons are matched to texts by position only
 * after the whole walk, since a button may come later than a text it covers. The finished list can
 * be written out as lines of text, and alphaAt() samples a recorded picture at a point.
 */
#include "engine/nodes/ScreenTexts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The overlap of two rectangles; nothing when they only touch or do not meet.
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    // Spans 0..10 and 6..20 share 6..10; spans 0..10 and 10..20 give left = right = 10, which
    // counts as nothing.
    const float left = std::max(a.getMinX(), b.getMinX());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    if (right <= left || top <= bottom) return std::nullopt;
    return Rect(left, bottom, right - left, top - bottom);
}

// Shared edges are allowed, so a rectangle contains itself.
bool contains(const Rect& outer, const Rect& inner) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// The texels of `source` that are not fully transparent, as a rectangle of texels (origin top
// left); nothing when all are. Pictures are looked at once per texture version.
std::optional<Rect> visibleTexels(const Texture2D& texture, const Rect& source) {
    using Key = std::tuple<uint64_t, uint64_t, float, float, float, float>;
    // Entries are kept for the rest of the run, empty results included. The version in the key
    // makes a changed texture be scanned again.
    static std::map<Key, std::optional<Rect>> known;
    const Key key{texture.getId(), texture.getVersion(), source.origin.x,
                  source.origin.y, source.size.width,    source.size.height};
    if (auto found = known.find(key); found != known.end()) return found->second;
    SDL_Surface* surface = texture.getSurface();
    std::optional<Rect> result;
    if (surface != nullptr) {
        // The start is rounded down and the end up, so partly covered texels count: 2.5..7.2 scans
        // texels 2 to 7. Clamping keeps the scan inside the surface.
        const int left = std::clamp(static_cast<int>(source.getMinX()), 0, surface->w);
        const int right = std::clamp(static_cast<int>(std::ceil(source.getMaxX())), 0, surface->w);
        const int top = std::clamp(static_cast<int>(source.getMinY()), 0, surface->h);
        const int bottom = std::clamp(static_cast<int>(std::ceil(source.getMaxY())), 0, surface->h);
        // Starts as an inverted range, so maxX stays below minX unless a texel is found.
        int minX = right, maxX = left - 1, minY = bottom, maxY = top - 1;
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = left; x < right; ++x) {
                if ((row[x] >> 24) == 0) continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        if (maxX >= minX) {
            // The maxima are inclusive, hence the + 1: texels 3 to 5 are 3 wide.
            result = Rect(static_cast<float>(minX), static_cast<float>(minY),
                          static_cast<float>(maxX + 1 - minX), static_cast<float>(maxY + 1 - minY));
        }
    }
    known.emplace(key, result);
    return result;
}

// Writes at most one decimal: 12.04 gives "12", 12.5 stays "12.5", and -0.04 rounds to "-0.0",
// which ends up as "0".
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 10) / 10);
    std::string written = text;
    if (written.ends_with(".0")) written.resize(written.size() - 2);
    return written == "-0" ? "0" : written;
}

// Line breaks are written as a backslash and an n, so a text of several lines still takes one line
// of the list.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

// Walks the tree as Node::visit draws it: children below zero first, the node, the rest.
class ScreenTexts::Reader {
  public:
    explicit Reader(ScreenTexts& out) : out_(out) {}

    // `clip` is in world space, and nothing means unclipped. It and `inButton` are passed by
    // value, so what a node changes reaches its own subtree but not its siblings.
    void visit(Node* node, const AffineTransform& parentToWorld, std::optional<Rect> clip,
               bool inButton) {
        if (!node->isVisible()) return;
        // The two child loops below split at the first child not below zero, which needs the
        // children in z-order.
        node->sortAllChildren();
        // Marks where this subtree's numbers and texts begin, for the panel ranges set at the end.
        const int first = order_;
        const size_t firstText = out_.texts_.size();
        const AffineTransform nodeToWorld = parentToWorld.concat(node->getNodeToParentTransform());
        if (auto* clipping = dynamic_cast<ClippingNode*>(node);
            clipping != nullptr && clipping->getStencil() != nullptr) {
            clip = cut(clip, clipping->getClipRect(parentToWorld));
        } else if (auto* scroll = dynamic_cast<ScrollView*>(node)) {
            clip = cut(clip, nodeToWorld.applyToRect(Rect(Vec2::zero(), scroll->getViewSize())));
        }
        if (auto* item = dynamic_cast<MenuItem*>(node)) {
            // A disabled item still makes the texts below it button texts, but only an enabled
            // one, in an enabled menu or in none, adds a touch area for markButtons().
            inButton = true;
            auto* menu = dynamic_cast<Menu*>(item->getParent());
            if (item->isEnabled() && (menu == nullptr || menu->isEnabled())) {
                buttons_.push_back(
                    nodeToWorld.applyToRect(Rect(Vec2::zero(), item->getContentSize())));
            }
        }
        const std::vector<Node*>& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
            visit(children[i], nodeToWorld, clip, inButton);
        }
        take(node, nodeToWorld, clip, inButton);
        for (; i < children.size(); ++i) visit(children[i], nodeToWorld, clip, inButton);
        // A text's panel is everything recorded under its label's parent, known only once that
        // subtree is done. If the parent's background is number 4, the label 5 and an icon 6, the
        // panel is 4 to 6. Deeper texts are passed over, as their own parent's visit has set them.
        for (size_t t = firstText; t < out_.texts_.size(); ++t) {
            if (textParents_[t] != node) continue;
            out_.texts_[t].panelFirst = first;
            out_.texts_[t].panelLast = order_ - 1;
        }
    }

    // Texts that lie within a button's touch area count as the button's.
    void markButtons() {
        // Only ever turns the flag on. The test uses the part of the text left after clipping, and
        // texts outside the item's subtree qualify too.
        for (Text& text : out_.texts_) {
            for (const Rect& button : buttons_)
                text.button = text.button || contains(button, text.box);
        }
    }

  private:
    static std::optional<Rect> cut(const std::optional<Rect>& clip, const Rect& rect) {
        if (!clip) return rect;
        // Areas that do not meet give an empty rectangle, since returning nothing would mean no
        // clip and show everything below.
        return overlap(*clip, rect).value_or(Rect());
    }

    void take(Node* node, const AffineTransform& nodeToWorld, const std::optional<Rect>& clip,
              bool inButton) {
        if (auto* label = dynamic_cast<Label*>(node)) {
            takeText(*label, nodeToWorld, clip, inButton);
        } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
            takePicture(*sprite, nodeToWorld, clip);
        } else if (auto* layer = dynamic_cast<LayerColor*>(node)) {
            if (layer->getDisplayedOpacity() == 0) return;
            Picture picture;
            // The texture is left unset: alphaAt() treats such a picture as evenly filled.
            picture.quadToWorld = nodeToWorld;
            picture.quadSize = layer->getContentSize();
            picture.opacity = layer->getDisplayedOpacity();
            keep(picture, nodeToWorld.applyToRect(Rect(Vec2::zero(), picture.quadSize)), clip);
        }
    }

    void takeText(const Label& label, const AffineTransform& nodeToWorld,
                  const std::optional<Rect>& clip, bool inButton) {
        // The combined alpha is a whole number, so very faint texts are dropped as well: 10 * 20 /
        // 255 is 0.
        if (label.getString().empty() ||
            label.getDisplayedOpacity() * label.getTextColor().a / 255 == 0) {
            return;
        }
        const Rect bounds = label.getTextBounds();
        if (bounds.size.width <= 0 || bounds.size.height <= 0) return;
        std::optional<Rect> box = nodeToWorld.applyToRect(bounds);
        if (clip) box = overlap(*box, *clip);
        // The screen only decides whether the text is listed; the box is not cut to it.
        if (!box || !overlap(*box, Rect(Vec2::zero(), out_.screen_))) return;
        Text text;
        text.text = label.getString();
        text.lines = label.getLines();
        text.box = *box;
        // Unlike the box, the frame is the label's whole content area, unclipped.
        text.frame = nodeToWorld.applyToRect(Rect(Vec2::zero(), label.getContentSize()));
        text.button = inButton;
        text.order = order_++;
        text.panelFirst = text.panelLast = text.order;
        out_.texts_.push_back(std::move(text));
        // Must grow together with out_.texts_, as visit() looks up parents by the text's index.
        textParents_.push_back(label.getParent());
    }

    void takePicture(const Sprite& sprite, const AffineTransform& nodeToWorld,
                     const std::optional<Rect>& clip) {
        const Texture2D* texture = sprite.getTexture();
        if (texture == nullptr || sprite.getDisplayedOpacity() == 0) return;
        const Rect& source = sprite.getTextureRect();
        if (source.size.width <= 0 || source.size.height <= 0) return;
        const std::optional<Rect> texels = visibleTexels(*texture, source);
        if (!texels) return;
        // As Sprite::draw places its quad.
        const Size& content = sprite.getContentSize();
        const Vec2& anchor = sprite.getAnchorPoint();
        AffineTransform anchored;
        // Shares out the difference between content and picture size by the anchor: content 100
        // wide, picture 60 and anchor 0.5 shift the quad by 20.
        anchored.tx = anchor.x * (content.width - source.size.width);
        anchored.ty = anchor.y * (content.height - source.size.height);
        Picture picture;
        picture.texture = texture;
        picture.source = source;
        picture.quadToWorld = nodeToWorld.concat(anchored);
        picture.quadSize = source.size;
        picture.opacity = sprite.getDisplayedOpacity();
        // Texels (origin top left) to the quad's space (origin bottom left).
        const Rect inQuad(texels->getMinX() - source.getMinX(),
                          source.getMaxY() - texels->getMaxY(), texels->size.width,
                          texels->size.height);
        keep(picture, picture.quadToWorld.applyToRect(inQuad), clip);
    }

    void keep(Picture& picture, const Rect& box, const std::optional<Rect>& clip) {
        std::optional<Rect> shown = box;
        if (clip) shown = overlap(box, *clip);
        if (!shown || !overlap(*shown, Rect(Vec2::zero(), out_.screen_))) return;
        picture.box = *shown;
        // Set only when a clip took something away; reaching past the screen's edge does not
        // count.
        picture.clipped = !(*shown == box);
        picture.order = order_++;
        out_.pictures_.push_back(picture);
    }

    ScreenTexts& out_;
    std::vector<Rect> buttons_;
    // Each text's label's parent, by the text's index.
    std::vector<const Node*> textParents_;
    // The next drawing number, shared by texts and pictures and used up only by those recorded, so
    // it has no gaps.
    int order_ = 0;
};

ScreenTexts ScreenTexts::read(Node* root, const Size& screen) {
    ScreenTexts texts;
    texts.screen_ = screen;
    if (root == nullptr) return texts;
    Reader reader(texts);
    // The root's own transform is taken as leading straight to the world; any parents it has are
    // not consulted.
    reader.visit(root, AffineTransform(), std::nullopt, false);
    reader.markButtons();
    return texts;
}

// A line looks like: 12 40 80.5 20 button "OK". The heading is written even when there are no
// texts.
std::string ScreenTexts::format() const {
    std::string out = "# screen " + number(screen_.width) + "x" + number(screen_.height) +
                      ": one visible text a line, drawing order; LEFT BOTTOM WIDTH HEIGHT "
                      "(design points, origin bottom left) button|text \"TEXT\"\n";
    for (const Text& text : texts_) {
        out += number(text.box.getMinX()) + " " + number(text.box.getMinY()) + " " +
               number(text.box.size.width) + " " + number(text.box.size.height) + " " +
               (text.button ? "button " : "text ") + quoted(text.text) + "\n";
    }
    return out;
}

bool ScreenTexts::save(const std::string& path, std::string& error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string text = format();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes, so the single check below covers opening, writing and flushing alike.
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Gives 0 to 255, and 0 outside the quad. The picture's box is not looked at, so a point in a
// clipped-off part still gives the alpha there.
int ScreenTexts::alphaAt(const Picture& picture, const Vec2& worldPoint) {
    const Vec2 inQuad = picture.quadToWorld.inverted().apply(worldPoint);
    if (inQuad.x < 0 || inQuad.y < 0 || inQuad.x >= picture.quadSize.width ||
        inQuad.y >= picture.quadSize.height) {
        return 0;
    }
    if (picture.texture == nullptr) return picture.opacity;
    SDL_Surface* surface = picture.texture->getSurface();
    if (surface == nullptr) return 0;
    const int x = static_cast<int>(picture.source.getMinX() +
                                   inQuad.x / picture.quadSize.width * picture.source.size.width);
    // Rows count downwards while the quad counts upwards: for a source starting at row 10, 40
    // high, a point 30 up a 40-high quad reads row 10 + 0.25 * 40 = 20.
    const int y =
        static_cast<int>(picture.source.getMinY() +
                         (1 - inQuad.y / picture.quadSize.height) * picture.source.size.height);
    // A source rectangle may reach past the surface; what lies there counts as transparent.
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    return static_cast<int>((row[x] >> 24) * picture.opacity / 255);
}

}  // namespace engine
