#pragma once

#include <string>
#include <vector>

#include "Paint.h"
#include "Shape.h"
#include "TextStyle.h"

class TextRenderer;

// A picture being drawn: premultiplied floating-point pixels, shapes filled with analytic
// anti-aliasing, and a uniform drawing scale so that a painter can work in its own units.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }

    // Draw in a box of the given units, scaled uniformly to fit the picture and centred in it.
    void useDesignBox(float designWidth, float designHeight) {
        useDesignWindow(0, 0, designWidth, designHeight);
    }
    // Draw the given window of the drawing units, scaled uniformly to fit and centred (a close-up).
    void useDesignWindow(float left, float top, float windowWidth, float windowHeight);
    float designHeight() const { return pixelHeight / scale; }

    void fill(const Shape& shape, const Paint& paint);
    void stroke(const Shape& shape, float width, const Paint& paint);
    void fillAll(const Paint& paint);
    void text(TextRenderer& renderer, const std::string& words, const TextStyle& style);

    // Keeps the coverage of everything drawn so far and paints it all in one colour.
    void silhouette(const Rgba& colour);
    // Multiplies every pixel's opacity (a faint glow copy of a picture, for instance).
    void fade(float opacity);

    bool savePng(const std::string& path) const;

  private:
    void cover(float left, float top, float right, float bottom,
               const std::function<float(float, float)>& coverage, const Paint& paint);
    void blend(int x, int y, const Rgba& colour, float coverage);

    int pixelWidth, pixelHeight;
    float scale = 1, offsetX = 0, offsetY = 0;
    std::vector<float> pixels;  // premultiplied r, g, b, a
};
