/*
 * Paints the pieces of the user interface, one function for each kind of picture. A painter reads
 * its settings from the job, falls back to defaults, and fills shapes on the job's canvas from
 * back to front, so the order of the fills decides what stays visible. Some painters scale their
 * shapes from the canvas width and height; others switch to a 100 by 100 design box first and use
 * fixed coordinates. registerAll ties each function to the name under which it is registered.
 */
#include "UiPainters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "PainterRegistry.h"

namespace {

// Builds the button from a dark body, a lighter face, a gloss, then an optional icon and words.
// The face of a rectangular button is shortened at the bottom, which makes the lower rim thicker:
// at 200 by 100 the edge is 5, the body spans 1 to 99 and the face 6 to 88, leaving a rim of 5
// above and 11 below.
void button(PictureJob& job) {
    Canvas& c = job.canvas;
    float w = c.width(), h = c.height();
    Rgba base = job.colour("colour", Rgba::hex("3c9c46"));
    bool round = job.setting("shape") == "round";
    float edge = std::max(2.f, std::min(w, h) * 0.05f);
    Shape body = round ? Shape::circle(w / 2, h / 2, std::min(w, h) / 2 - 1)
                       : Shape::rect(1, 1, w - 2, h - 2, std::min(h * 0.45f, w / 2));
    Shape face = round ? Shape::circle(w / 2, h / 2, std::min(w, h) / 2 - edge - 1)
                       : Shape::rect(edge + 1, edge + 1, w - 2 * edge - 2,
                                     h - 2 * edge - 4 - h * 0.04f, std::min(h * 0.4f, w / 2));
    c.fill(body, base.darker(0.45f));
    c.fill(face, Paint::linear(0, 0, base.lighter(0.35f), 0, h, base.darker(0.12f)));
    // The rectangular gloss has a corner radius of half its height, which gives it fully round
    // ends.
    Shape gloss = round ? Shape::ellipse(w / 2, h * 0.3f, w * 0.3f, h * 0.16f)
                        : Shape::rect(h * 0.3f, h * 0.12f, w - h * 0.6f, h * 0.28f, h * 0.14f);
    c.fill(gloss, Rgba{1, 1, 1, 0.28f});

    std::string icon = job.setting("icon");
    float cx = w / 2, cy = h / 2, unit = std::min(w, h);
    Rgba ink{1, 1, 1, 1};
    // Two bars mirrored about the centre, from 0.07 to 0.2 units out on either side.
    if (icon == "pause") {
        c.fill(Shape::rect(cx - unit * 0.2f, cy - unit * 0.22f, unit * 0.13f, unit * 0.44f,
                           unit * 0.03f),
               ink);
        c.fill(Shape::rect(cx + unit * 0.07f, cy - unit * 0.22f, unit * 0.13f, unit * 0.44f,
                           unit * 0.03f),
               ink);
    } else if (icon == "play") {
        // Play, star and run are centred 0.12 units above the middle, which leaves room for words
        // underneath.
        c.fill(Shape::polygon({{cx - unit * 0.14f, cy - unit * 0.28f},
                               {cx + unit * 0.24f, cy - unit * 0.12f},
                               {cx - unit * 0.14f, cy + 0.04f * unit}}),
               ink);
    } else if (icon == "star") {
        c.fill(Shape::star(cx, cy - unit * 0.12f, unit * 0.3f, unit * 0.13f, 5),
               Rgba::hex("fff6a0"));
    } else if (icon == "run") {
        c.fill(Shape::polygon({{cx + unit * 0.22f, cy - unit * 0.12f},
                               {cx - unit * 0.05f, cy - unit * 0.3f},
                               {cx - unit * 0.05f, cy + unit * 0.06f}}),
               ink);
        // The shaft ends 0.02 units left of the centre and the arrowhead begins at 0.05, so they
        // overlap without a gap.
        c.fill(Shape::rect(cx - unit * 0.26f, cy - unit * 0.17f, unit * 0.24f, unit * 0.1f,
                           unit * 0.03f),
               ink);
    }
    std::string words = job.words();
    if (words.empty()) return;
    TextStyle style;
    // Tests for a name, not for a drawn icon: an unknown icon paints nothing, yet the words still
    // move to the small lower box.
    bool withIcon = !icon.empty();
    style.centreX = cx;
    // With an icon the box covers 0.65 to 0.87 of the height; without one the words sit slightly
    // above the middle, matching the raised face.
    style.centreY = withIcon ? h * 0.76f : h * 0.47f;
    style.boxWidth = round ? w * 0.72f : w * 0.84f;
    style.boxHeight = withIcon ? h * 0.22f : h * 0.62f;
    style.size = withIcon ? h * 0.17f : h * 0.48f;
    style.outline = base.darker(0.55f);
    style.outlineWidth = std::max(1.5f, h * 0.035f);
    style.bold = true;
    c.text(job.fonts, words, style);
}

void frame(PictureJob& job) {
    Canvas& c = job.canvas;
    float w = c.width(), h = c.height(), unit = std::min(w, h);
    Rgba fill = job.colour("fill", Rgba::hex("fff8e6"));
    Rgba border = job.colour("border", Rgba::hex("c8782a"));
    // Radius and edge are fractions of the shorter side. At 200 by 100 the defaults give a radius
    // of 8 and an edge of 2.5; the edge never goes below 2.
    float radius = job.number("radius", 0.08f) * unit;
    float edge = std::max(2.f, job.number("edge", 0.025f) * unit);
    // The border is a ring, so that a see-through fill stays see-through (selection frames).
    auto inside = Shape::rect(edge, edge, w - 2 * edge, h - 2 * edge, std::max(0.f, radius - edge));
    // The inner corner radius is the outer one less the edge, so the ring keeps its thickness
    // around the corners: 8 outside and 5.5 inside in the default case.
    c.fill(Shape::rect(0, 0, w, h, radius).subtract(inside), border);
    c.fill(inside, Paint::linear(0, 0, fill.lighter(0.15f), 0, h, fill.darker(0.06f)));
    // The thin inner line is on unless it is switched off by name.
    if (job.setting("inner") != "none")
        c.stroke(Shape::rect(edge * 2.2f, edge * 2.2f, w - 4.4f * edge, h - 4.4f * edge,
                             std::max(0.f, radius - 2 * edge)),
                 std::max(1.f, edge * 0.35f), border.withAlpha(0.5f));
    // A touch of its own on the border for a dialog that should stand out.
    std::string ornament = job.setting("ornament");
    // Two edges in from both sides, so the ornaments overlap the border as well as the panel.
    std::pair<float, float> corners[] = {{edge * 2, edge * 2},
                                         {w - edge * 2, edge * 2},
                                         {edge * 2, h - edge * 2},
                                         {w - edge * 2, h - edge * 2}};
    if (ornament == "stars") {
        for (auto [x, y] : corners)
            c.fill(Shape::star(x, y, edge * 3, edge * 1.3f, 5), Rgba::hex("ffd030"));
    } else if (ornament == "spots") {
        for (auto [x, y] : corners) c.fill(Shape::circle(x, y, edge * 2.2f), Rgba::hex("8a3ab0"));
    } else if (ornament == "stripes") {
        // The stripes lie along the top border only, and stop three edges short of each side.
        auto band = Shape::rect(edge * 3, 0, w - edge * 6, edge);
        c.fill(band, Rgba::hex("ffd030"));
        // Each stripe is 0.6 edges wide, leans right by one edge and repeats every two. The last
        // may reach 2.4 edges from the right side, past the band's end at 3, so the intersection
        // trims it.
        for (float x = edge * 3; x < w - edge * 4; x += edge * 2)
            c.fill(Shape::polygon(
                       {{x, edge}, {x + edge, 0}, {x + edge * 1.6f, 0}, {x + edge * 0.6f, edge}})
                       .intersect(band),
                   Rgba::hex("303030"));
    }
}

// Draws a full bar; nothing here reads a fill level. A canvas taller than it is wide counts as
// vertical, and a square one as horizontal.
void gauge(PictureJob& job) {
    Canvas& c = job.canvas;
    float w = c.width(), h = c.height();
    Rgba colour = job.colour("colour", Rgba::hex("40c040"));
    float radius = std::min(w, h) * 0.45f;
    bool vertical = h > w;
    c.fill(Shape::rect(0, 0, w, h, radius), colour.darker(0.35f));
    float inset = std::max(1.f, std::min(w, h) * 0.12f);
    // The gradient runs across the bar's thickness, so the shading stays the same along its
    // length.
    Paint body = vertical ? Paint::linear(0, 0, colour.lighter(0.3f), w, 0, colour.darker(0.1f))
                          : Paint::linear(0, 0, colour.lighter(0.3f), 0, h, colour.darker(0.1f));
    c.fill(Shape::rect(inset, inset, w - 2 * inset, h - 2 * inset, radius - inset), body);
    // The gloss takes 35% of the inner thickness, on the left of a vertical bar and at the top of
    // a horizontal one.
    Shape gloss =
        vertical ? Shape::rect(inset * 1.5f, inset, (w - 2 * inset) * 0.35f, h - 2 * inset, radius)
                 : Shape::rect(inset, inset * 1.5f, w - 2 * inset, (h - 2 * inset) * 0.35f, radius);
    c.fill(gloss, Rgba{1, 1, 1, 0.3f});
}

void plate(PictureJob& job) {
    Canvas& c = job.canvas;
    float w = c.width(), h = c.height();
    Rgba colour = job.colour("colour", Rgba::hex("e04040"));
    Rgba ink = job.colour("ink", Rgba{1, 1, 1, 1});
    std::string style = job.setting("style", "ribbon");
    if (style == "ribbon") {
        // The tails come first so that the band covers their inner ends. At a height of 100 the
        // fold is 25: the left tail spans 0 to 35 with its notch at 15, and the band starts at 25.
        float fold = h * 0.25f;
        c.fill(Shape::polygon({{0, h * 0.2f},
                               {fold * 1.4f, h * 0.2f},
                               {fold * 1.4f, h * 0.95f},
                               {0, h * 0.95f},
                               {fold * 0.6f, h * 0.575f}}),
               colour.darker(0.3f));
        c.fill(Shape::polygon({{w, h * 0.2f},
                               {w - fold * 1.4f, h * 0.2f},
                               {w - fold * 1.4f, h * 0.95f},
                               {w, h * 0.95f},
                               {w - fold * 0.6f, h * 0.575f}}),
               colour.darker(0.3f));
        c.fill(Shape::rect(fold, h * 0.05f, w - 2 * fold, h * 0.78f, h * 0.08f),
               Paint::linear(0, 0, colour.lighter(0.25f), 0, h, colour.darker(0.1f)));
    } else if (style == "badge") {
        // The darker plate shows as a rim of 0.06 of the height around the lighter one.
        c.fill(Shape::rect(0, 0, w, h, h * 0.3f), colour.darker(0.3f));
        c.fill(Shape::rect(h * 0.06f, h * 0.06f, w - h * 0.12f, h * 0.88f, h * 0.26f),
               Paint::linear(0, 0, colour.lighter(0.3f), 0, h, colour));
    } else if (style == "burst") {
        // Two stars with the same centre and 14 spikes each; the smaller leaves a dark outline.
        c.fill(Shape::star(w / 2, h / 2, std::min(w, h) * 0.5f, std::min(w, h) * 0.38f, 14),
               colour.darker(0.2f));
        c.fill(Shape::star(w / 2, h / 2, std::min(w, h) * 0.44f, std::min(w, h) * 0.33f, 14),
               colour);
    }
    // The words are set for any style, so "none" gives plain text in a wider box, and an unknown
    // style gives text without a background.
    TextStyle text;
    // A ribbon's band runs from 0.05 to 0.83 of the height, so its middle is 0.44 rather than the
    // canvas centre.
    text.centreX = w / 2, text.centreY = style == "ribbon" ? h * 0.44f : h / 2;
    text.boxWidth = w * (style == "none" ? 0.96f : 0.7f), text.boxHeight = h * 0.7f,
    text.size = h * 0.6f;
    text.colour = ink, text.outline = job.colour("outline", colour.darker(0.55f));
    text.outlineWidth = std::max(2.f, h * 0.05f), text.bold = true;
    c.text(job.fonts, job.words(), text);
}

void mark(PictureJob& job) {
    Canvas& c = job.canvas;
    // Must come before the fills, whose coordinates are all given in this box.
    c.useDesignBox(100, 100);
    Rgba colour = job.colour("colour", Rgba::hex("e03030"));
    std::string shape = job.setting("shape", "cross");
    if (shape == "cross") {
        c.fill(Shape::circle(50, 50, 46), Rgba{1, 1, 1, 0.85f});
        c.stroke(Shape::circle(50, 50, 40), 9, colour);
        // Uniting the bars paints their crossing once, so a see-through colour doesn't double up
        // there.
        c.fill(Shape::capsule(27, 27, 73, 73, 6).unite(Shape::capsule(73, 27, 27, 73, 6)), colour);
    } else if (shape == "arrow") {
        // The arrow is drawn twice, dark and then smaller: the shaft narrows from 32..68 to
        // 38..62, leaving a rim of 6 on each side.
        c.fill(Shape::polygon({{50, 4}, {94, 48}, {68, 48}, {68, 96}, {32, 96}, {32, 48}, {6, 48}}),
               colour.darker(0.35f));
        c.fill(
            Shape::polygon({{50, 12}, {84, 44}, {62, 44}, {62, 90}, {38, 90}, {38, 44}, {16, 44}}),
            colour);
    } else if (shape == "star") {
        c.fill(Shape::star(50, 52, 48, 21, 5), colour.darker(0.3f));
        c.fill(Shape::star(50, 52, 40, 17, 5),
               Paint::linear(0, 10, colour.lighter(0.4f), 0, 90, colour));
    } else if (shape == "shield") {
        // The smaller shield on top leaves the dark one visible as a rim, and the pale star goes
        // last.
        auto outline = Shape::polygon({{50, 4}, {92, 18}, {86, 62}, {50, 96}, {14, 62}, {8, 18}});
        c.fill(outline, colour.darker(0.35f));
        c.fill(Shape::polygon({{50, 12}, {84, 23}, {79, 59}, {50, 87}, {21, 59}, {16, 23}}),
               Paint::linear(0, 0, colour.lighter(0.4f), 0, 100, colour));
        c.fill(Shape::star(50, 48, 22, 10, 5), Rgba{1, 1, 1, 0.9f});
    }
}

// Takes no colour setting: the shapes are white and differ only in alpha. Fading to white at alpha
// 0 keeps the hue constant up to the edge.
void soft(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    std::string shape = job.setting("shape", "dot");
    Rgba white{1, 1, 1, 1};
    if (shape == "dot") {
        c.fill(Shape::circle(50, 50, 50), Paint::radial(50, 50, 50, white, white.withAlpha(0)));
    } else if (shape == "star") {
        c.fill(Shape::circle(50, 50, 50),
               Paint::radial(50, 50, 50, white.withAlpha(0.6f), white.withAlpha(0)));
        // An inner radius of 8 against 48 makes four thin rays, painted over the faint glow.
        c.fill(Shape::star(50, 50, 48, 8, 4), white);
    } else if (shape == "ring") {
        c.stroke(Shape::circle(50, 50, 38), 14, white);
        // The glow runs the other way from the dot's: clear at the centre, 0.3 at radius 50.
        c.fill(Shape::circle(50, 50, 50),
               Paint::radial(50, 50, 50, white.withAlpha(0), white.withAlpha(0.3f)));
    }
}

void shine(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    Rgba colour = job.colour("colour", Rgba::hex("fff0a0"));
    // A fractional setting loses its fraction: 16.9 gives 16 rays.
    int rays = static_cast<int>(job.number("rays", 16));
    // With an inner radius of 4 the rays stay separate almost to the centre, where the bright disc
    // below covers their roots.
    auto fan = Shape::star(50, 50, 50, 4, rays).intersect(Shape::circle(50, 50, 50));
    c.fill(fan, Paint::radial(50, 50, 50, colour, colour.withAlpha(0)));
    c.fill(Shape::circle(50, 50, 20),
           Paint::radial(50, 50, 20, Rgba{1, 1, 1, 0.9f}, colour.withAlpha(0)));
}

// A slanted band of light that fades out to both sides, swept across a selected tile.
void sweep(PictureJob& job) {
    Canvas& c = job.canvas;
    // The top shifts right by the slant and the bottom left. At 100 by 100 the left half runs from
    // 72..90 at the top to -8..10 at the bottom. The right half starts on that same edge, from
    // (90, 0) to (10, 100), so the halves meet without a gap.
    float w = c.width(), h = c.height(), slant = h * 0.4f, half = w * 0.18f, mid = w / 2;
    Rgba light{1, 1, 1, 0.75f};
    c.fill(
        Shape::polygon(
            {{mid - half + slant, 0}, {mid + slant, 0}, {mid - slant, h}, {mid - half - slant, h}}),
        Paint::linear(mid - half, 0, light.withAlpha(0), mid, 0, light));
    c.fill(
        Shape::polygon(
            {{mid + slant, 0}, {mid + half + slant, 0}, {mid + half - slant, h}, {mid - slant, h}}),
        Paint::linear(mid, 0, light, mid + half, 0, light.withAlpha(0)));
}

}  // namespace

// These strings are the names the painters are looked up by, so renaming one breaks the pictures
// that ask for it.
void UiPainters::registerAll(PainterRegistry& registry) {
    registry.add("button", button);
    registry.add("frame", frame);
    registry.add("gauge", gauge);
    registry.add("plate", plate);
    registry.add("mark", mark);
    registry.add("soft", soft);
    registry.add("shine", shine);
    registry.add("sweep", sweep);
    // Paints nothing, so the canvas stays as it was handed over.
    registry.add("transparent", [](PictureJob&) {});
}
