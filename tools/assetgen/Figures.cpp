/*
 * Paints two cartoon figures, a bald man and his dog, from simple shapes laid one over another.
 * Painting order is the only depth there is: what is drawn later covers what came before, so
 * moving a fill changes what shows. Both figures hang from a centre x and a ground line, with y
 * growing downwards, and scale with size. Pose, mood and arms are plain strings compared one by
 * one, and a value that matches nothing gets the neutral look instead of an error.
 */
#include "Figures.h"

namespace {

const Rgba ink = Rgba::hex("2a2028");
const Rgba skinTone = Rgba::hex("ffd8b4");

}  // namespace

void Figures::zabbo(Canvas& c, float cx, float ground, float size, const std::string& pose,
                    const std::string& mood, const std::string& arms) {
    // The body is laid out on a grid 100 units wide, where x 50 falls on cx and y 96 on the
    // ground. With size 200, cx 300 and ground 500, the head centre (50, 30) lands at (300, 368).
    // Crown to ground is 83 units, so the man is somewhat shorter than size.
    float s = size / 100;
    auto X = [&](float x) { return cx + (x - 50) * s; };
    auto Y = [&](float y) { return ground + (y - 96) * s; };
    c.fill(Shape::ellipse(X(50), Y(96), 26 * s, 4 * s), Rgba{0, 0, 0, 0.2f});
    Rgba trousers = Rgba::hex("6a6a80"), vest = Rgba::hex("f8f8f4"), haramaki = Rgba::hex("f080a0");
    c.fill(Shape::capsule(X(42), Y(72), X(41), Y(92), 6 * s)
               .unite(Shape::capsule(X(58), Y(72), X(59), Y(92), 6 * s)),
           trousers);
    c.fill(Shape::rect(X(32), Y(91), 16 * s, 5 * s, 2 * s)
               .unite(Shape::rect(X(52), Y(91), 16 * s, 5 * s, 2 * s)),
           Rgba::hex("b08050"));
    bool back = pose == "back";
    // Arms by gesture: (left hand, right hand).
    float lx = 26, ly = 70, rx = 74, ry = 70;
    if (arms == "up")
        lx = 24, ly = 30, rx = 76, ry = 30;
    else if (arms == "wave")
        rx = 80, ry = 34;
    else if (arms == "flex")
        lx = 20, ly = 46, rx = 80, ry = 46;
    else if (arms == "point")
        rx = 86, ry = 48;
    else if (arms == "tsukkomi")
        rx = 86, ry = 56, lx = 30, ly = 64;
    // Seen from behind, the throwing stance replaces whatever gesture was asked for, so this must
    // come after the chain above.
    if (back) lx = 24, ly = 64, rx = 80, ry = 40;  // ready to throw
    // Arms go on before the vest, which then covers their shoulder ends.
    c.fill(Shape::capsule(X(34), Y(50), X(lx), Y(ly), 5.5f * s), skinTone);
    c.fill(Shape::capsule(X(66), Y(50), X(rx), Y(ry), 5.5f * s), skinTone);
    c.fill(Shape::ellipse(X(50), Y(62), 21 * s, 20 * s), vest);
    c.fill(Shape::rect(X(29), Y(62), 42 * s, 14 * s, 6 * s), haramaki);
    c.fill(Shape::rect(X(29), Y(67), 42 * s, 3 * s), haramaki.darker(0.2f));
    // The hand spans x 84 to 89 and y 44 to 60, which takes in the arm's end at (86, 56).
    if (arms == "tsukkomi")
        c.fill(Shape::rect(X(84), Y(44), 5 * s, 16 * s, 2 * s),
               skinTone.darker(0.1f));  // the flat hand of the retort
    float hx = X(50), hy = Y(30), r = 17 * s;
    c.fill(Shape::circle(hx, hy, r), skinTone);
    // Tufts of side hair round a bald crown, with three brave strands combed over the top.
    Rgba hair = Rgba::hex("5a4a40");
    for (float side : {-1.f, 1.f})
        for (int puff = 0; puff < 3; ++puff)
            c.fill(Shape::circle(hx + side * r * (0.86f + puff * 0.04f),
                                 hy - r * 0.12f + puff * r * 0.2f, r * 0.17f),
                   hair);
    c.fill(Shape::ellipse(hx - r * 0.3f, hy - r * 0.62f, r * 0.3f, r * 0.12f), Rgba{1, 1, 1, 0.5f});
    if (!back)
        for (int strand = 0; strand < 3; ++strand) {
            // Each strand sits 0.14 r below the one before, and its left end hangs 0.1 r lower
            // than its right.
            float y = hy - r * (0.78f - strand * 0.14f);
            c.fill(Shape::capsule(hx - r * 0.5f, y + r * 0.1f, hx + r * 0.45f, y, r * 0.022f),
                   hair);
        }
    if (back) {  // the back of his head: hair round the nape, the bald crown shining above
        // The clip starts just below the head's centre, so the upper half stays bare skin.
        c.fill(Shape::circle(hx, hy, r).intersect(Shape::rect(hx - r, hy + r * 0.05f, 2 * r, r)),
               Rgba::hex("5a4a40"));
        c.fill(Shape::ellipse(hx - r * 1.0f, hy + r * 0.15f, r * 0.16f, r * 0.24f)
                   .unite(Shape::ellipse(hx + r * 1.0f, hy + r * 0.15f, r * 0.16f, r * 0.24f)),
               skinTone.darker(0.08f));  // his ears
        // Everything from here on is the face, so mood has no effect on the back view.
        return;
    }
    float ey = hy + r * 0.05f;
    // Eyebrows: raised in surprise, knitted in trouble, level otherwise.
    float browLift = mood == "shock" || mood == "excited" ? 0.1f : 0;
    float browTilt =
        mood == "ng" || mood == "aseri" || mood == "dizzy" || mood == "yareyare" ? 0.08f : 0;
    // The tilt raises the inner end and lowers the outer one. At 0.08 the inner end lies 0.35 r
    // above the eye line and the outer 0.19 r, a worried slant; at 0 both lie at 0.27 r.
    for (float side : {-1.f, 1.f})
        c.fill(Shape::capsule(hx + side * r * 0.22f, ey - r * (0.27f + browLift) - browTilt * r,
                              hx + side * r * 0.5f, ey - r * (0.27f + browLift) + browTilt * r,
                              r * 0.045f),
               hair);
    // For the happy eye the clip ends 0.02 r above the eye line and keeps only the top of the
    // circle, which makes a small arch. The moods not named here get plain oval eyes.
    for (float sx : {-1.f, 1.f}) {
        float ex = hx + sx * r * 0.36f;
        if (mood == "happy" || mood == "excited")
            c.stroke(Shape::circle(ex, ey + r * 0.06f, r * 0.13f)
                         .intersect(Shape::rect(ex - r, ey - r, 2 * r, r * 0.98f)),
                     r * 0.07f, ink);
        else if (mood == "ng" || mood == "dizzy")
            c.fill(Shape::capsule(ex - r * 0.12f, ey - r * 0.12f, ex + r * 0.12f, ey + r * 0.12f,
                                  r * 0.04f)
                       .unite(Shape::capsule(ex + r * 0.12f, ey - r * 0.12f, ex - r * 0.12f,
                                             ey + r * 0.12f, r * 0.04f)),
                   ink);
        else if (mood == "shock")
            c.stroke(Shape::circle(ex, ey, r * 0.13f), r * 0.06f, ink);
        else if (mood == "yareyare" || mood == "think")
            c.fill(Shape::capsule(ex - r * 0.13f, ey, ex + r * 0.13f, ey, r * 0.045f), ink);
        else
            c.fill(Shape::ellipse(ex, ey, r * 0.08f, r * 0.12f), ink);
    }
    if (mood == "aseri" || mood == "shock")
        c.fill(Shape::ellipse(hx + r * 0.85f, hy - r * 0.35f, r * 0.1f, r * 0.18f),
               Rgba::hex("60c0ff"));
    c.fill(Shape::ellipse(hx, hy + r * 0.32f, r * 0.14f, r * 0.11f), skinTone.darker(0.12f));
    c.fill(Shape::ellipse(hx - r * 0.22f, hy + r * 0.5f, r * 0.24f, r * 0.08f)
               .unite(Shape::ellipse(hx + r * 0.22f, hy + r * 0.5f, r * 0.24f, r * 0.08f)),
           Rgba::hex("4a3a30"));
    // Both curved mouths are clipped circles: the unhappy one keeps the top of its circle, a
    // frown, and the fallback keeps the bottom, a smile. Open mouths are filled ovals, taller for
    // shock.
    float my = hy + r * 0.7f;
    if (mood == "talk" || mood == "excited" || mood == "shock")
        c.fill(Shape::ellipse(hx, my, r * 0.16f, r * (mood == "shock" ? 0.16f : 0.11f)),
               Rgba::hex("a02030"));
    else if (mood == "ng" || mood == "aseri" || mood == "dizzy")
        c.stroke(Shape::circle(hx, my + r * 0.2f, r * 0.18f)
                     .intersect(Shape::rect(hx - r, my - r, 2 * r, r * 1.1f)),
                 r * 0.06f, ink);
    else if (mood == "think")
        c.fill(Shape::capsule(hx - r * 0.1f, my, hx + r * 0.12f, my - r * 0.03f, r * 0.04f), ink);
    else
        c.stroke(Shape::circle(hx, my - r * 0.12f, r * 0.2f)
                     .intersect(Shape::rect(hx - r, my - r * 0.02f, 2 * r, r)),
                 r * 0.06f, ink);
    for (float sx : {-1.f, 1.f})
        c.fill(Shape::ellipse(hx + sx * r * 0.6f, hy + r * 0.35f, r * 0.14f, r * 0.08f),
               Rgba{1, 0.5f, 0.5f, 0.45f});
    if (mood == "think")
        c.fill(Shape::circle(hx + r * 1.1f, hy - r * 1.0f, r * 0.15f), Rgba{1, 1, 1, 0.9f});
}

void Figures::zi(Canvas& c, float cx, float ground, float size, const std::string& mood) {
    // Measures here are fractions of size rather than grid units. With size 100 and ground 200 the
    // body centre lies at y 162 and the head at y 132, 36 to the right of cx, with a radius of 24.
    Rgba fur = Rgba::hex("fbf4ea");
    c.fill(Shape::ellipse(cx, ground - 1, size * 0.5f, size * 0.08f), Rgba{0, 0, 0, 0.15f});
    float bodyY = ground - size * 0.38f;
    for (float lx : {-0.3f, -0.12f, 0.16f, 0.32f})
        c.fill(Shape::capsule(cx + lx * size, bodyY, cx + lx * size, ground - 2, size * 0.07f),
               fur.darker(0.06f));
    c.fill(Shape::ellipse(cx, bodyY, size * 0.42f, size * 0.22f), fur);
    c.fill(Shape::capsule(cx - size * 0.4f, bodyY - size * 0.05f, cx - size * 0.5f,
                          bodyY - size * 0.3f, size * 0.07f),
           Rgba::hex("d89050"));
    float hx = cx + size * 0.36f, hy = bodyY - size * 0.3f, r = size * 0.24f;
    // Multiplying by s mirrors both the offset and the 25 degree turn. The ears come before the
    // head so that it covers their inner edges.
    for (float s : {-1.f, 1.f})
        c.fill(Shape::ellipse(hx + s * r * 0.75f, hy - r * 0.55f, r * 0.28f, r * 0.5f)
                   .rotated(s * 25, hx + s * r * 0.75f, hy - r * 0.55f),
               Rgba::hex("c87838"));
    c.fill(Shape::circle(hx, hy, r), fur);
    c.stroke(Shape::circle(hx, hy, r), 1.2f, Rgba::hex("d8c8b8"));
    c.fill(Shape::ellipse(hx, hy + r * 0.3f, r * 0.4f, r * 0.3f), Rgba{1, 1, 1, 1});
    c.fill(Shape::ellipse(hx, hy + r * 0.18f, r * 0.14f, r * 0.1f), ink);
    for (float s : {-1.f, 1.f}) {
        float ex = hx + s * r * 0.38f, ey = hy - r * 0.12f;
        // Blinking and smiling share the arched eyes; only the smile adds a mouth further down.
        if (mood == "blink" || mood == "smile")
            c.stroke(Shape::circle(ex, ey + r * 0.08f, r * 0.12f)
                         .intersect(Shape::rect(ex - r, ey - r, 2 * r, r * 0.98f)),
                     r * 0.07f, ink);
        else
            c.fill(Shape::circle(ex, ey, r * 0.1f), ink);
    }
    if (mood == "smile")
        c.fill(Shape::ellipse(hx, hy + r * 0.5f, r * 0.16f, r * 0.14f), Rgba::hex("f07080"));
    // Painted last, because it overlaps the lower edge of the head.
    c.fill(Shape::rect(hx - r * 0.6f, hy + r * 0.8f, r * 1.2f, r * 0.25f, 2),
           Rgba::hex("3a80e0"));  // his blue collar
}
