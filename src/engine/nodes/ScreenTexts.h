#pragma once

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace engine {

class Node;
class Texture2D;

// What one frame shows, read from the scene tree in drawing order: each visible label's text
// and the box its lines take, and the pictures drawn around them, so that tests and tools read
// a screen without recognising its pixels. Read it right after a frame: the pictures point at
// textures the tree holds.
class ScreenTexts {
  public:
    struct Text {
        std::string text;
        // The lines as laid out, without the line feeds between them.
        std::vector<std::string> lines;
        // Where the lines stand, in design points (origin bottom left), cut to any clip
        // (a scrolling list's edge) in force.
        Rect box;
        // The label's own rectangle, which a text of fixed dimensions should stay within.
        Rect frame;
        // The label is a button's or lies within a button's touch area.
        bool button = false;
        // Drawing order among texts and pictures together.
        int order = 0;
        // The drawing orders the label's parent and all it holds take: the panel the text
        // belongs to, with the pictures drawn as part of it.
        int panelFirst = 0;
        int panelLast = 0;
    };

    struct Picture {
        // Where the picture's visible texels stand (cut to any clip).
        Rect box;
        // A clip cut the picture short (a gauge's fill): some of its edges are the clip's.
        bool clipped = false;
        // The quad the texture is spread over, for a look at its texels (not owned).
        const Texture2D* texture = nullptr;
        Rect source;
        AffineTransform quadToWorld;
        Size quadSize;
        uint8_t opacity = 255;
        int order = 0;
    };

    // Reads the tree below `root` on a screen of `screen` design points.
    static ScreenTexts read(Node* root, const Size& screen);

    const std::vector<Text>& getTexts() const { return texts_; }
    const std::vector<Picture>& getPictures() const { return pictures_; }
    const Size& getScreenSize() const { return screen_; }

    // The texts file: a header line, then one visible text a line in drawing order,
    //   LEFT BOTTOM WIDTH HEIGHT button|text "TEXT"
    // with a line feed in the text written \n, a quote \" and a backslash \\.
    std::string format() const;
    // Writes format() to `path`; false with `error` set when it cannot.
    bool save(const std::string& path, std::string& error) const;

    // The alpha (0-255) of the picture's texel under `worldPoint`, 0 outside it.
    static int alphaAt(const Picture& picture, const Vec2& worldPoint);

  private:
    class Reader;

    Size screen_;
    std::vector<Text> texts_;
    std::vector<Picture> pictures_;
};

}  // namespace engine
