/*
 * Draws the small pictures of a game's items and props: sparks, litter, bins, food, footwear,
 * coins and overlay parts for enemies. Each painter takes a PictureJob, reads its settings (kind,
 * colour, frame and so on, with a default in many cases) and paints on the job's canvas in layers,
 * so later calls cover earlier ones. Nearly all of them first set a design box about 100 units
 * square, and their coordinates are in those units, with y growing downwards. The painters keep no
 * state between calls, so a picture depends on its job alone. registerAll ties each painter to the
 * name by which it can be asked for.
 */
#include "ItemPainters.h"

#include <cmath>
#include <numbers>

#include "PainterRegistry.h"
#include "Random.h"

namespace {

// Borders are mostly made by filling a shape in this ink and then a version about 3 units smaller
// on top, so the two must be changed together or the border becomes uneven.
const Rgba outlineInk = Rgba::hex("3a2a20");

// A flat, translucent ellipse whose height is 0.22 of its width, so rx 30 gives a vertical radius
// of 6.6. Painters call it before the item itself so that the item covers it.
void shadow(Canvas& c, float cx, float cy, float rx) {
    c.fill(Shape::ellipse(cx, cy, rx, rx * 0.22f), Rgba{0, 0, 0, 0.18f});
}

// One picture per frame of a burst: the glow and the coloured star grow and fade with the frame
// number, while the white core keeps its size and only fades.
void spark(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    Rgba colour = job.colour("colour", Rgba::hex("fff080"));
    int frame = static_cast<int>(job.number("frame", 0));
    // Frame 0 gives 1 and frame 2 gives 1.5, which takes the radius of the glow from 30 to 45.
    float grow = 1 + frame * 0.25f;
    c.fill(Shape::circle(50, 50, 30 * grow),
           Paint::radial(50, 50, 30 * grow, Rgba{1, 1, 1, 0.9f}, colour.withAlpha(0)));
    // The star turns 11 degrees per frame and loses a quarter of its opacity, so frames 0 to 3
    // show it and at frame 4 its alpha is 0.
    c.fill(Shape::star(50, 50, 44 * grow / 1.5f + 14, 10, 8, frame * 11.f),
           colour.withAlpha(1 - frame * 0.25f));
    c.fill(Shape::star(50, 50, 22, 6, 4, 45), Rgba{1, 1, 1, 1 - frame * 0.2f});
}

// A piece of litter chosen by kind. A kind that matches no branch leaves a picture with only the
// shadow.
void dust(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    std::string kind = job.setting("kind", "can");
    Rgba colour = job.colour("colour", Rgba::hex("e04040"));
    shadow(c, 50, 88, 30);
    if (kind == "can") {  // a can lying on its side, a little dented
        // Every piece of the can is laid out level and then turned by the same -15 about the same
        // point (50, 58). A piece with another angle or pivot would slide off the can.
        auto body = Shape::rect(18, 38, 64, 40, 8).rotated(-15, 50, 58);
        c.fill(body, outlineInk);
        // The gradient runs from y 40 to y 78 in the picture and is not turned with the shape, so
        // the light still comes from above on the tilted can.
        c.fill(Shape::rect(21, 41, 58, 34, 6).rotated(-15, 50, 58),
               Paint::linear(0, 40, colour.lighter(0.35f), 0, 78, colour.darker(0.2f)));
        c.fill(Shape::rect(30, 50, 36, 12, 3).rotated(-15, 50, 58), Rgba{1, 1, 1, 0.85f});
        c.fill(Shape::ellipse(82, 48, 6, 19).rotated(-15, 50, 58), Rgba::hex("c8c8d0"));
        c.stroke(Shape::ellipse(82, 48, 6, 19).rotated(-15, 50, 58), 2, outlineInk);
    } else if (kind == "paper") {  // a crumpled ball
        c.fill(Shape::star(50, 56, 34, 27, 11, 8), outlineInk);
        c.fill(Shape::star(50, 56, 31, 25, 11, 8),
               Paint::radial(42, 48, 36, Rgba{1, 1, 1, 1}, colour.darker(0.15f)));
        // The remainders scatter the creases without random numbers: starts alternate between y 40
        // and 60, and ends step through 52, 60 and 68. The first crease runs from (30, 40) to (38,
        // 52).
        for (int i = 0; i < 5; ++i)
            c.fill(
                Shape::capsule(30 + i * 9, 40 + (i % 2) * 20, 38 + i * 8, 52 + (i % 3) * 8, 1.2f),
                outlineInk.withAlpha(0.45f));
    } else if (kind == "dish") {  // a paper plate with leftovers
        c.fill(Shape::ellipse(50, 62, 42, 22), outlineInk);
        c.fill(Shape::ellipse(50, 61, 39, 19), colour);
        c.fill(Shape::ellipse(50, 60, 27, 12), colour.darker(0.08f));
        c.fill(Shape::circle(44, 58, 5), Rgba::hex("e05030"));
        c.fill(Shape::circle(55, 61, 4), Rgba::hex("60a030"));
    } else if (kind == "bottle") {  // a PET bottle lying down
        // The neck starts at x 66, inside the body that ends at x 70, so the union is one outline
        // with no gap. The inner pair overlaps in the same way, from 66 to 68.
        auto body = Shape::rect(14, 44, 56, 28, 10)
                        .unite(Shape::rect(66, 50, 16, 16, 5))
                        .rotated(-20, 50, 58);
        c.fill(body, outlineInk);
        // The alpha of 0.95 to 0.9 lets a little of the ink below show through, which gives the
        // plastic its slightly cloudy look.
        c.fill(Shape::rect(17, 47, 51, 22, 8)
                   .unite(Shape::rect(66, 53, 13, 10, 3))
                   .rotated(-20, 50, 58),
               Paint::linear(0, 46, colour.lighter(0.5f).withAlpha(0.95f), 0, 70,
                             colour.withAlpha(0.9f)));
        c.fill(Shape::rect(30, 47, 18, 22).rotated(-20, 50, 58), Rgba::hex("3a80d0"));
        c.fill(Shape::rect(80, 51, 8, 14, 2).rotated(-20, 50, 58), Rgba::hex("f0f0f0"));
        c.fill(Shape::rect(20, 50, 44, 4, 2).rotated(-20, 50, 58), Rgba{1, 1, 1, 0.7f});
    }
}

// Draws the white mark on the front of a bin, centred near (cx, cy) and scaled entirely by size. A
// kind without a branch gets no mark.
void binSymbol(Canvas& c, const std::string& kind, float cx, float cy, float size) {
    Rgba white{1, 1, 1, 1};
    if (kind == "burnable") {  // a flame
        // With size 16 the circle has radius 6.72 and sits 4 below the centre, while the tip of
        // the triangle is 11.2 above it; the union makes a teardrop.
        c.fill(Shape::circle(cx, cy + size * 0.25f, size * 0.42f)
                   .unite(Shape::polygon({{cx - size * 0.4f, cy + size * 0.2f},
                                          {cx, cy - size * 0.7f},
                                          {cx + size * 0.4f, cy + size * 0.2f}})),
               white);
    } else if (kind == "can") {
        c.fill(Shape::rect(cx - size * 0.3f, cy - size * 0.5f, size * 0.6f, size, size * 0.12f),
               white);
    } else if (kind == "bottle") {
        // The neck ends at cy - 0.25 * size, exactly where the body starts. Together they reach
        // 0.55 * size above and below cy, which keeps the mark vertically centred.
        c.fill(
            Shape::rect(cx - size * 0.25f, cy - size * 0.25f, size * 0.5f, size * 0.8f,
                        size * 0.12f)
                .unite(Shape::rect(cx - size * 0.1f, cy - size * 0.55f, size * 0.2f, size * 0.3f)),
            white);
    } else if (kind == "fragment") {
        c.fill(Shape::polygon({{cx, cy - size * 0.6f},
                               {cx + size * 0.4f, cy},
                               {cx, cy + size * 0.6f},
                               {cx - size * 0.4f, cy}}),
               white);
    }
}

// A bin with lid, mark and caption. The kind picks the mark and the extras, while the colour is a
// separate setting from which the shades of the box are derived.
void dustbox(PictureJob& job) {
    Canvas& c = job.canvas;
    std::string kind = job.setting("kind", "burnable");
    Rgba colour = job.colour("colour", Rgba::hex("e86030"));
    int frame = static_cast<int>(job.number("frame", 0));
    // The wider box gives the caption more room, 104 units instead of 96. Everything else is
    // placed from cx, so it stays centred at either width.
    float w = kind == "zabbo" ? 108 : 100;
    c.useDesignBox(w, 100);
    float cx = w / 2;
    shadow(c, cx, 95, 36);
    if (kind == "fragment" ||
        kind == "zabbo") {  // a glowing treasure box that pulses frame by frame
        // Opacity rises by 0.15 per frame: 0.25, 0.40, 0.55 and so on, reaching 1 at frame 5. This
        // is drawn before the box so that it shines from behind.
        float glow = 0.25f + 0.15f * frame;
        c.fill(Shape::circle(cx, 55, 48),
               Paint::radial(cx, 55, 48, Rgba{1, 1, 0.7f, glow}, Rgba{1, 1, 0.7f, 0}));
    }
    // The lid is shut on even frames and 5 units up on odd ones. Lid, knob and caption all
    // subtract this value, so they move as one.
    float lidLift = kind == "zabbo" ? (frame % 2) * 5.f : 0;
    c.fill(Shape::polygon({{cx - 34, 40}, {cx + 34, 40}, {cx + 28, 94}, {cx - 28, 94}}),
           outlineInk);
    c.fill(Shape::polygon({{cx - 31, 43}, {cx + 31, 43}, {cx + 25.5f, 91}, {cx - 25.5f, 91}}),
           Paint::linear(cx - 30, 0, colour.lighter(0.25f), cx + 30, 0, colour.darker(0.2f)));
    // The ribs lean inwards to follow the tapering sides: the outer ones start 16 from the centre
    // and end 13.6 from it.
    for (float x : {-16.f, 0.f, 16.f})
        c.fill(Shape::capsule(cx + x, 52, cx + x * 0.85f, 84, 1.5f), colour.darker(0.25f));
    // Closed, the lid reaches down to y 42 and overlaps the box top at 40. Raised by 5 it ends at
    // 37, which opens a gap of 3 units.
    c.fill(Shape::rect(cx - 39, 28 - lidLift, 78, 14, 5), outlineInk);
    c.fill(Shape::rect(cx - 37, 30 - lidLift, 74, 10, 4), colour.lighter(0.15f));
    c.fill(Shape::rect(cx - 9, 22 - lidLift, 18, 8, 3), outlineInk);
    if (kind == "zabbo") {  // his face on the box
        c.fill(Shape::circle(cx, 66, 17), Rgba::hex("ffd8b0"));
        c.fill(Shape::circle(cx - 6, 63, 2.5f), outlineInk);
        c.fill(Shape::circle(cx + 6, 63, 2.5f), outlineInk);
        // Cutting the circle at y 69 leaves its lower part as a closed shape, so the stroke draws
        // the flat upper edge as well as the curve, like an open grin.
        c.stroke(Shape::circle(cx, 68, 7).intersect(Shape::rect(cx - 8, 69, 16, 8)), 2, outlineInk);
        c.fill(Shape::rect(cx - 16, 47, 32, 8, 3), Rgba::hex("2a2a2a"));
    } else {
        c.fill(Shape::circle(cx, 64, 14), colour.darker(0.3f));
        binSymbol(c, kind, cx, 64, 16);
    }
    TextStyle label;
    // With the lid down the caption's box spans y 2 to 22 and ends just where the knob begins.
    label.centreX = cx, label.centreY = 12 - lidLift, label.boxWidth = w - 4, label.boxHeight = 20,
    label.size = 15;
    label.outline = colour.darker(0.55f), label.outlineWidth = 1.6f, label.bold = true;
    c.text(job.fonts, job.words(), label);
}

// A round toy capsule with a coloured upper half and a pale lower half.
void capsule(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    Rgba colour = job.colour("colour", Rgba::hex("ff5070"));
    shadow(c, 50, 92, 28);
    c.fill(Shape::circle(50, 50, 40), outlineInk);
    // The same circle is cut at y 50 for each half, so the halves meet exactly; the dark band from
    // y 47 to 53 is drawn later and hides the seam.
    c.fill(Shape::circle(50, 50, 37).intersect(Shape::rect(0, 0, 100, 50)),
           Paint::linear(0, 13, colour.lighter(0.3f), 0, 50, colour));
    c.fill(Shape::circle(50, 50, 37).intersect(Shape::rect(0, 50, 100, 50)), Rgba::hex("f4f4f4"));
    c.fill(Shape::rect(12, 47, 76, 6), outlineInk);
    c.fill(Shape::ellipse(36, 30, 10, 6), Rgba{1, 1, 1, 0.6f});
    c.fill(Shape::star(50, 70, 9, 4, 5), Rgba::hex("ffd030"));
}

// A dish chosen by kind. There is no default kind here, and a name without a branch paints nothing
// at all, not even a shadow.
void food(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    std::string kind = job.setting("kind");
    if (kind == "yakitori") {
        c.fill(Shape::capsule(18, 86, 82, 14, 2.5f), Rgba::hex("d8b080"));
        for (int i = 0; i < 3; ++i) {
            // The steps of 13 and 14.6 follow the slope of the stick, which climbs 72 over 64, so
            // the pieces sit on it at (36, 66), (49, 51.4) and (62, 36.8).
            float x = 36 + i * 13.f, y = 66 - i * 14.6f;
            c.fill(Shape::circle(x, y, 11), outlineInk);
            c.fill(Shape::circle(x, y, 9.5f),
                   Paint::radial(x - 3, y - 3, 12, Rgba::hex("c87838"), Rgba::hex("7a3a18")));
        }
        // The turn of -48 is the slope of the stick, so this green piece lies along it.
        c.fill(Shape::rect(52, 44, 12, 6, 3).rotated(-48, 58, 47), Rgba::hex("5aa030"));
    } else if (kind == "beer") {
        c.fill(Shape::rect(24, 22, 46, 68, 6).unite(Shape::rect(64, 38, 18, 36, 9)), outlineInk);
        c.stroke(Shape::rect(67, 41, 12, 30, 6), 4, Rgba::hex("c8e0f0"));
        // Drawn after the handle so that the beer covers the part of the handle that reaches
        // inside the mug.
        c.fill(Shape::rect(27, 30, 40, 57, 4),
               Paint::linear(0, 30, Rgba::hex("ffd040"), 0, 87, Rgba::hex("e89010")));
        // Bubbles of radius 8 stand 10 apart and so overlap into one head of foam. They span y 16
        // to 32 and hide the top edge of the beer at y 30.
        for (int i = 0; i < 4; ++i)
            c.fill(Shape::circle(32 + i * 10.f, 24, 8), Rgba::hex("fffaf0"));
        c.fill(Shape::rect(31, 36, 6, 44, 3), Rgba{1, 1, 1, 0.4f});
    } else if (kind == "beans") {  // golden edamame
        auto pod = Shape::ellipse(50, 55, 38, 17).rotated(-25, 50, 55);
        c.fill(Shape::circle(50, 55, 46),
               Paint::radial(50, 55, 46, Rgba{1, 0.95f, 0.6f, 0.7f}, Rgba{1, 0.9f, 0.4f, 0}));
        c.fill(pod, outlineInk);
        c.fill(Shape::ellipse(50, 55, 35, 14).rotated(-25, 50, 55),
               Paint::linear(0, 40, Rgba::hex("fff080"), 0, 70, Rgba::hex("d8a010")));
        // The factors 0.9 and 0.42 are close to the cosine and sine of the pod's 25 degree tilt,
        // so the beans follow its long axis: (32, 63.4), (50, 55) and (68, 46.6).
        for (int i = -1; i <= 1; ++i)
            c.fill(Shape::circle(50 + i * 20 * 0.9f, 55 - i * 20 * 0.42f, 8.5f),
                   Rgba::hex("ffe860"));
        c.fill(Shape::star(78, 26, 9, 3, 4), Rgba{1, 1, 1, 1});
    }
}

void mallet(PictureJob& job) {  // the lucky mallet
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    // The handle goes first so that the head covers its upper end.
    c.fill(Shape::capsule(58, 52, 82, 90, 6), outlineInk);
    c.fill(Shape::capsule(58, 52, 82, 90, 4), Rgba::hex("c8783a"));
    // The pivot (44, 39) is the centre of this rectangle, so the head turns in place. The lighter
    // face and the red band use the same pivot and angle to stay aligned with it.
    auto head = Shape::rect(16, 20, 56, 38, 10).rotated(-30, 44, 39);
    c.fill(head, outlineInk);
    c.fill(Shape::rect(19, 23, 50, 32, 8).rotated(-30, 44, 39),
           Paint::linear(0, 20, Rgba::hex("ffd040"), 0, 60, Rgba::hex("c88a10")));
    c.fill(Shape::rect(34, 21, 8, 36).rotated(-30, 44, 39), Rgba::hex("e03030"));
    c.fill(Shape::star(24, 74, 8, 3, 4), Rgba::hex("ffe860"));
    c.fill(Shape::star(84, 20, 7, 2.5f, 4), Rgba::hex("ffe860"));
}

// A glowing piece of treasure in one of several shapes, all tinted from one colour, with a halo
// behind and a white glint on top whatever the shape.
void fragment(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    Rgba colour = job.colour("colour", Rgba::hex("80e0ff"));
    std::string shape = job.setting("shape", "crystal");
    c.fill(Shape::circle(50, 52, 44),
           Paint::radial(50, 52, 44, colour.withAlpha(0.45f), colour.withAlpha(0)));
    if (shape == "ingot") {
        c.fill(Shape::polygon({{18, 70}, {30, 40}, {70, 40}, {82, 70}}), outlineInk);
        c.fill(Shape::polygon({{22, 67}, {32, 43}, {68, 43}, {78, 67}}),
               Paint::linear(0, 40, colour.lighter(0.4f), 0, 70, colour.darker(0.2f)));
        c.fill(Shape::polygon({{32, 43}, {68, 43}, {64, 52}, {36, 52}}), colour.lighter(0.55f));
    } else if (shape == "gear") {
        c.fill(Shape::star(50, 52, 36, 28, 10), outlineInk);
        c.fill(Shape::star(50, 52, 33, 25, 10),
               Paint::linear(0, 20, colour.lighter(0.4f), 0, 85, colour.darker(0.25f)));
        // The hole is only a disc of ink painted over the gear; nothing is cut out, so the halo
        // does not show through it.
        c.fill(Shape::circle(50, 52, 10), outlineInk);
    } else if (shape == "shard") {
        c.fill(Shape::polygon({{30, 84}, {22, 44}, {52, 12}, {78, 40}, {66, 82}}), outlineInk);
        c.fill(Shape::polygon({{33, 80}, {26, 45}, {52, 17}, {74, 41}, {63, 78}}),
               Paint::linear(30, 0, colour.lighter(0.3f), 70, 0, colour.darker(0.2f)));
        // This facet shares three corners with the face below and adds the inner point (44, 50),
        // which makes the ridge that gives the shard its depth.
        c.fill(Shape::polygon({{52, 17}, {44, 50}, {33, 80}, {26, 45}}), colour.lighter(0.35f));
    } else if (shape == "crystal") {
        c.fill(Shape::polygon({{50, 8}, {76, 36}, {64, 90}, {36, 90}, {24, 36}}), outlineInk);
        c.fill(Shape::polygon({{50, 13}, {72, 37}, {61, 86}, {39, 86}, {28, 37}}), colour);
        // The left half of the crystal, split down x 50 and reusing the corners of the full face.
        // If one of those corners moves, it has to move in both polygons.
        c.fill(Shape::polygon({{50, 13}, {50, 86}, {39, 86}, {28, 37}}), colour.lighter(0.45f));
    } else {  // an orb of the mysterious ore
        c.fill(Shape::circle(50, 52, 32), outlineInk);
        c.fill(Shape::circle(50, 52, 29),
               Paint::radial(40, 42, 34, colour.lighter(0.6f), colour.darker(0.3f)));
        c.fill(Shape::star(50, 52, 14, 5, 6), Rgba{1, 1, 1, 0.85f});
    }
    c.fill(Shape::star(76, 24, 7, 2.5f, 4), Rgba{1, 1, 1, 1});
}

// One geta: the sole with its two teeth and the thong, finished in its material.
// finish: wood, grain, metal, rivets, stripes, sparkle, bolts, flames, crystal, gold.
void getaShape(Canvas& c, float cx, float cy, float angle, const Rgba& wood,
               const std::string& finish) {
    // The parts are laid out level around (cx, cy) and turned as they are drawn, so one angle
    // tilts the whole geta about that point.
    auto turn = [&](const Shape& s) { return s.rotated(angle, cx, cy); };
    auto sole = Shape::rect(cx - 38, cy - 12, 76, 16, 6);
    auto teeth =
        Shape::rect(cx - 30, cy + 4, 12, 14, 2).unite(Shape::rect(cx + 18, cy + 4, 12, 14, 2));
    // Sole and teeth are joined before the ink is filled, giving one silhouette. The teeth begin
    // at cy + 4, exactly where the sole ends.
    c.fill(turn(sole.unite(teeth)), outlineInk);
    auto top = Shape::rect(cx - 35, cy - 9, 70, 10, 4);
    c.fill(turn(top), Paint::linear(0, cy - 10, wood.lighter(0.25f), 0, cy + 2, wood));
    c.fill(
        turn(Shape::rect(cx - 27, cy + 4, 6, 11, 1).unite(Shape::rect(cx + 21, cy + 4, 6, 11, 1))),
        wood.darker(0.2f));
    Rgba light{1, 1, 1, 0.7f};
    // The finishes only add detail over the finished wood. The name wood has no branch, so it and
    // unknown names leave the surface plain.
    if (finish == "grain") {
        for (int i = 0; i < 3; ++i)
            c.fill(turn(Shape::capsule(cx - 30 + i * 4, cy - 5 + i * 2, cx + 28, cy - 6 + i * 2,
                                       0.6f)),
                   wood.darker(0.35f));
    } else if (finish == "metal" || finish == "sparkle") {
        c.fill(turn(Shape::rect(cx - 32, cy - 8, 64, 2.5f, 1)), light);
    } else if (finish == "rivets" || finish == "bolts") {
        for (float x : {-28.f, -10.f, 10.f, 28.f})
            c.fill(turn(Shape::circle(cx + x, cy - 4, finish == "bolts" ? 2.6f : 1.8f)),
                   wood.darker(0.45f));
    } else if (finish == "stripes") {
        for (float x : {-20.f, 0.f, 20.f})
            c.fill(turn(Shape::rect(cx + x - 2, cy - 9, 4, 10)), wood.darker(0.3f));
    } else if (finish == "flames") {
        // Each flame spans cy - 9 to cy + 1, the full height of the top face, so it touches both
        // edges without spilling over. The crystal facets use the same span pointing downwards.
        for (float x : {-24.f, -4.f, 16.f})
            c.fill(turn(Shape::polygon(
                       {{cx + x, cy + 1}, {cx + x + 4, cy - 9}, {cx + x + 8, cy + 1}})),
                   Rgba::hex("ffe040"));
    } else if (finish == "crystal") {
        for (float x : {-26.f, -6.f, 14.f})
            c.fill(turn(Shape::polygon(
                       {{cx + x, cy - 9}, {cx + x + 10, cy - 9}, {cx + x + 5, cy + 1}})),
                   light);
    } else if (finish == "gold") {
        c.fill(turn(Shape::star(cx, cy - 4, 5, 2, 5)), Rgba::hex("fff8c0"));
    }
    // A separate test because these three finishes have already taken their own branch above. The
    // glint is not passed through turn, so it stays up and to the right at any angle.
    if (finish == "sparkle" || finish == "crystal" || finish == "gold")
        c.fill(Shape::star(cx + 30, cy - 18, 6, 2, 4), Rgba{1, 1, 1, 1});
    // Both straps meet at (cx + 6, cy - 26), off centre towards one end of the sole. They are
    // drawn last so that they lie over the finish.
    auto thong = Shape::capsule(cx - 22, cy - 10, cx + 6, cy - 26, 2.5f)
                     .unite(Shape::capsule(cx + 22, cy - 10, cx + 6, cy - 26, 2.5f));
    c.fill(turn(thong), finish == "gold" ? Rgba::hex("8020a0") : Rgba::hex("d03030"));
}

// Shows the geta either as a pair at rest or as a single one in flight, depending on view.
void geta(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 96);
    Rgba wood = job.colour("colour", Rgba::hex("c8a070"));
    std::string view = job.setting("view", "show"), finish = job.setting("finish", "wood");
    int level = static_cast<int>(job.number("level", 1));
    // From level 8 upwards a halo in the colour of the wood is put behind everything else.
    if (level >= 8)
        c.fill(Shape::circle(50, 50, 46),
               Paint::radial(50, 50, 46, wood.lighter(0.5f).withAlpha(0.6f), wood.withAlpha(0)));
    if (view == "show") {
        // The geta at the back is drawn first and slightly darker, so the one in front overlaps it
        // and stands out.
        getaShape(c, 40, 62, -8, wood.darker(0.1f), finish);
        getaShape(c, 58, 54, 6, wood, finish);
    } else {
        // Every view other than show is a flight picture: start tilts the geta by -30, and any
        // other name tilts it by 35.
        bool rising = view == "start";
        // Motion lines behind the flying geta.
        for (int i = 0; i < 3; ++i) {
            // The lines sit at y 30, 46 and 62. For start they are moved down and slope the other
            // way, so the first runs from (50, 70) to (14, 80) instead of from (8, 30) to (40,
            // 24).
            float y = 30 + i * 16.f;
            c.fill(Shape::capsule(rising ? 50 : 8, rising ? y + 40 : y, rising ? 14 : 40,
                                  rising ? y + 50 : y - 6, 2),
                   Rgba{1, 1, 1, 0.7f});
        }
        getaShape(c, 55, 48, rising ? -30 : 35, wood, finish);
    }
}

void haramaki(PictureJob& job) {  // a belly warmer
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    Rgba colour = job.colour("colour", Rgba::hex("f0a0b0"));
    std::string pattern = job.setting("pattern", "plain");
    auto band = Shape::rect(14, 26, 72, 52, 14);
    c.fill(band, outlineInk);
    c.fill(Shape::rect(17, 29, 66, 46, 11),
           Paint::linear(0, 26, colour.lighter(0.25f), 0, 78, colour.darker(0.1f)));
    // Darker hems centred at y 36 and 68, each 6 high. They come before the pattern, so a pattern
    // that reaches them is drawn on top.
    for (float y : {36.f, 68.f}) c.fill(Shape::rect(17, y - 3, 66, 6), colour.darker(0.25f));
    Rgba accent = colour.lighter(0.55f);
    if (pattern == "print") {
        for (int i = 0; i < 4; ++i)
            c.fill(Shape::rect(24 + i * 14.f, 44, 9, 14, 1), Rgba::hex("e04040").withAlpha(0.8f));
    } else if (pattern == "double") {
        c.fill(Shape::rect(17, 50, 66, 6), colour.darker(0.35f));
    } else if (pattern == "gold") {
        c.fill(Shape::rect(17, 48, 66, 8), Rgba::hex("f0c040"));
        c.fill(Shape::star(50, 52, 9, 4, 5), Rgba::hex("fff0a0"));
    } else if (pattern == "camo") {
        // The generator is built from the job's seed, so the placing of the blotches belongs to
        // the picture asked for. The ranges keep their centres within the band.
        Random random(job.seed());
        for (int i = 0; i < 9; ++i)
            c.fill(Shape::ellipse(random.uniform(22, 78), random.uniform(40, 64), 7, 4),
                   colour.darker(0.3f));
    } else if (pattern == "wave") {
        // Only the upper half of each circle is kept. They are 12 wide and 13 apart, and the 2.5
        // stroke bridges the gap of 1, so the crests join into one wave.
        for (int i = 0; i < 5; ++i)
            c.stroke(Shape::circle(24 + i * 13.f, 58, 6).intersect(Shape::rect(0, 50, 100, 8)),
                     2.5f, accent);
    } else if (pattern == "scale") {  // dragon scales
        // The second row is moved 6 across, about half a step, and 10 down. That is less than the
        // circles' height of 12, so the rows overlap like scales.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 5; ++i)
                c.stroke(Shape::circle(24 + i * 13.f + row * 6, 47 + row * 10, 6), 2, accent);
    } else if (pattern == "star") {
        for (int i = 0; i < 3; ++i)
            c.fill(Shape::star(30 + i * 20.f, 52, 8, 3.5f, 5), Rgba{1, 1, 1, 0.95f});
    }
}

// The mark beside the header's coin count: one coin seen face on, with a star and no words,
// so both languages share it.
void coinMark(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    c.fill(Shape::circle(50, 50, 46), outlineInk);
    // The gradient's centre is up and to the left of the coin's, which puts the highlight there
    // and makes the face look rounded.
    c.fill(Shape::circle(50, 50, 42),
           Paint::radial(40, 36, 52, Rgba::hex("fff0a0"), Rgba::hex("e8a010")));
    c.stroke(Shape::circle(50, 50, 32), 3, Rgba::hex("c88a10"));
    c.fill(Shape::star(50, 52, 20, 9, 5), Rgba::hex("fff6c0"));
}

// A reward picture: flat stacks of coins, one large coin facing the viewer, and the exact amount
// written below.
void coins(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    int count = static_cast<int>(job.number("count", 1));
    // The stacks only hint at the amount: 1 to 4 gives one coin, 5 to 19 one stack of four, 20 to
    // 99 two stacks, and 100 or more three. Zero or less also gives a single coin.
    int stacks = count >= 100 ? 3 : count >= 20 ? 2 : 1, tall = count >= 5 ? 4 : 1;
    shadow(c, 50, 86, 34);
    for (int s = 0; s < stacks; ++s) {
        // A single stack is handled apart because stacks - 1 would be a division by zero. Two
        // stacks stand at 26 and 74, three at 26, 50 and 74.
        float cx = stacks == 1 ? 50 : 26 + s * (48.f / (stacks - 1));
        for (int i = 0; i < tall; ++i) {
            // Coins are drawn from the bottom up, each 9 higher, so each one covers part of the
            // one below. The second stack is raised by 6 to break up the row.
            float cy = 78 - i * 9.f - (s % 2) * 6;
            c.fill(Shape::ellipse(cx, cy, 20, 8), outlineInk);
            c.fill(Shape::ellipse(cx, cy - 1, 18, 6.5f), Rgba::hex("f0b020"));
        }
    }
    // Places the large coin just above the stacks: its centre is at 56 over a single coin and at
    // 29 over a stack of four.
    float top = 78 - (tall - 1) * 9.f - 22;
    c.fill(Shape::circle(50, top, 20), outlineInk);
    c.fill(Shape::circle(50, top, 18),
           Paint::radial(44, top - 6, 22, Rgba::hex("fff0a0"), Rgba::hex("e8a010")));
    TextStyle mark;
    mark.centreX = 50, mark.centreY = top, mark.boxWidth = 30, mark.boxHeight = 24, mark.size = 22;
    mark.colour = Rgba::hex("a06000"), mark.bold = true;
    c.text(job.fonts, "モ", mark);
    // The copy keeps the horizontal centre and bold setting of the mark; the values that differ
    // are replaced below.
    TextStyle amount = mark;
    amount.centreY = 92, amount.boxWidth = 90, amount.boxHeight = 16, amount.size = 16,
    amount.colour = Rgba{1, 1, 1, 1};
    amount.outline = Rgba::hex("a06000"), amount.outlineWidth = 2;
    c.text(job.fonts, "x" + std::to_string(count), amount);
}

// Works in the canvas's own size, without a design box, so the frame can fit a place of any
// proportions. Both sides must be over 20 for the inner frame to have a positive size.
void focus(PictureJob& job) {  // a bright frame that the story puts round a place on the screen
    Canvas& c = job.canvas;
    float w = c.width(), h = c.height();
    Rgba colour = Rgba::hex("ff3060");
    // Line width follows the height but has a floor: a height of 100 gives 6, while 40 would give
    // 2.4 and is raised to 3.
    c.stroke(Shape::rect(4, 4, w - 8, h - 8, h * 0.2f), std::max(3.f, h * 0.06f), colour);
    c.stroke(Shape::rect(10, 10, w - 20, h - 20, h * 0.16f), std::max(1.5f, h * 0.02f),
             Rgba{1, 1, 1, 0.9f});
}

// Extra pieces that go with an enemy's picture. They sit where they belong around a figure in the
// same 100 by 100 box, not in the middle, so moving one shifts it against the figure. An unknown
// part paints nothing.
void enemypart(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    std::string part = job.setting("part");
    // Made for every part, though only sparkles draws numbers from it.
    Random random(job.seed());
    if (part == "siren") {  // the patrol light above the policeman
        c.fill(Shape::rect(40, 4, 20, 6, 2), outlineInk);
        c.fill(Shape::ellipse(50, 4, 9, 7), Rgba::hex("ff3030"));
        c.fill(Shape::polygon({{50, 4}, {20, 0}, {20, 10}}), Rgba{1, 0.3f, 0.3f, 0.35f});
        c.fill(Shape::polygon({{50, 4}, {80, 0}, {80, 10}}), Rgba{1, 0.3f, 0.3f, 0.35f});
    } else if (part == "motorbike") {
        c.fill(Shape::circle(16, 88, 10), outlineInk);
        c.fill(Shape::circle(84, 88, 10), outlineInk);
        c.fill(Shape::rect(14, 74, 72, 10, 5), Rgba::hex("f0f0f0"));
        c.fill(Shape::rect(60, 66, 22, 10, 4), Rgba::hex("2a4a8a"));
    } else if (part == "flag") {
        c.fill(Shape::capsule(84, 10, 84, 70, 1.5f), outlineInk);
        c.fill(Shape::polygon({{84, 10}, {56, 18}, {84, 28}}), Rgba::hex("a020a0"));
    } else if (part == "sparkles") {
        // Only the outer radius varies, from 3 to 6, while the inner stays at 1.5, so larger
        // sparkles also have sharper points.
        for (int i = 0; i < 8; ++i)
            c.fill(Shape::star(random.uniform(10, 90), random.uniform(10, 90), random.uniform(3, 6),
                               1.5f, 4),
                   Rgba::hex("fff080"));
    } else if (part == "carpet") {
        c.fill(Shape::ellipse(50, 92, 44, 7), Rgba::hex("c02040"));
        c.stroke(Shape::ellipse(50, 92, 40, 5), 1.5f, Rgba::hex("f0c040"));
    } else if (part == "mop") {
        c.fill(Shape::capsule(78, 30, 90, 86, 2), Rgba::hex("a07040"));
        c.fill(Shape::rect(80, 84, 20, 12, 3), Rgba::hex("d0d0c0"));
    } else if (part == "neon") {  // night-town neon behind the punk
        c.stroke(Shape::rect(8, 14, 30, 16, 4), 2, Rgba::hex("ff40c0"));
        c.stroke(Shape::rect(64, 20, 28, 14, 4), 2, Rgba::hex("40f0ff"));
    } else if (part == "crosses") {  // a gloomy hospital backdrop
        c.fill(Shape::circle(50, 50, 48),
               Paint::radial(50, 50, 48, Rgba{0.5f, 0.1f, 0.5f, 0.35f}, Rgba{0.2f, 0, 0.3f, 0}));
        // At least one entry has to name std::pair, because the compiler cannot work out a type
        // from bare braces; the others take their type from it.
        for (auto [x, y] : {std::pair{18.f, 22.f}, {82.f, 26.f}, {14.f, 70.f}, {86.f, 72.f}})
            c.fill(Shape::rect(x - 6, y - 2, 12, 4).unite(Shape::rect(x - 2, y - 6, 4, 12)),
                   Rgba{0.8f, 0.2f, 0.3f, 0.7f});
    } else if (part == "syringe") {
        // The pivot (79, 44) is the middle of the barrel. The filling and the needle, which starts
        // at the barrel's end at x 92, turn about it too and so stay in line.
        c.fill(Shape::rect(66, 40, 26, 8, 2).rotated(-30, 79, 44), outlineInk);
        c.fill(Shape::rect(67, 41, 20, 6, 2).rotated(-30, 79, 44), Rgba::hex("c0f0ff"));
        c.fill(Shape::capsule(92, 44, 99, 44, 0.6f).rotated(-30, 79, 44), outlineInk);
    } else if (part == "pills") {
        // Each pill lies 6 to the right of and 9 below the one before, with the colours
        // alternating from blue.
        for (int i = 0; i < 4; ++i)
            c.fill(Shape::capsule(8 + i * 6.f, 30 + i * 9.f, 14 + i * 6.f, 30 + i * 9.f, 2.5f),
                   i % 2 ? Rgba::hex("ff5080") : Rgba::hex("60c0ff"));
    } else if (part == "dogface") {  // the snarl drawn over the wild dog
        c.fill(Shape::ellipse(88, 60, 1.6f, 3), Rgba::hex("a0d8ff"));  // drool
        c.fill(Shape::capsule(65, 27, 72, 30, 1.2f).unite(Shape::capsule(78, 30, 85, 27, 1.2f)),
               outlineInk);
    } else if (part == "machine") {  // the scientist's contraption
        c.fill(Shape::rect(4, 58, 22, 34, 3), Rgba::hex("607080"));
        c.fill(Shape::circle(15, 66, 4), Rgba::hex("ff4040"));
        c.fill(Shape::circle(15, 78, 4), Rgba::hex("40ff60"));
    } else if (part == "flask") {
        c.fill(Shape::polygon({{76, 40}, {82, 40}, {90, 58}, {68, 58}}),
               Rgba::hex("80ff80").withAlpha(0.85f));
        c.stroke(Shape::polygon({{76, 40}, {82, 40}, {90, 58}, {68, 58}}), 1.5f, outlineInk);
        c.fill(Shape::circle(80, 34, 3), Rgba{0.6f, 1, 0.6f, 0.7f});
    }
}

}  // namespace

// The painters are local to this file, so these entries are how the rest of the program reaches
// them. The strings are the lookup names: changing one breaks any request that still uses the old
// one. The helpers shadow, binSymbol and getaShape take no job and are not registered.
void ItemPainters::registerAll(PainterRegistry& registry) {
    registry.add("spark", spark);
    registry.add("dust", dust);
    registry.add("dustbox", dustbox);
    registry.add("capsule", capsule);
    registry.add("food", food);
    registry.add("mallet", mallet);
    registry.add("fragment", fragment);
    registry.add("geta", geta);
    registry.add("haramaki", haramaki);
    registry.add("coins", coins);
    registry.add("coinmark", coinMark);
    registry.add("focus", focus);
    registry.add("enemypart", enemypart);
}
