/*
 * Paints whole-scene pictures: a town seen from above, a title view, a logo, an app icon,
 * patterned backgrounds and instruction pages. One function per picture takes a PictureJob and
 * fills shapes on its canvas; registerAll ties those functions to the names a manifest entry can
 * ask for. Later fills cover earlier ones, so the order of the calls is the stacking order. The
 * town, title and icon first choose their own drawing units, while the logo, backdrop and how-to
 * page measure straight from the canvas width and height. The town and title draw their variety
 * from one generator seeded by the job, so adding or removing a random draw shifts whatever is
 * drawn from it afterwards.
 */
#include "ScenePainters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Figures.h"
#include "PainterRegistry.h"
#include "Random.h"

namespace {

// `ground` is the y of the foot of the wall and `x` its left edge. The eaves overhang by a tenth
// of the width on both sides and the ridge rises 0.45 of the width above the wall, so w = 70 and h
// = 80 reach 111.5 units up and span 84.
void house(Canvas& c, float x, float ground, float w, float h, const Rgba& wall, const Rgba& roof) {
    c.fill(Shape::rect(x, ground - h, w, h), wall);
    c.fill(Shape::polygon({{x - w * 0.1f, ground - h},
                           {x + w / 2, ground - h - w * 0.45f},
                           {x + w * 1.1f, ground - h}}),
           roof);
    c.fill(Shape::rect(x + w * 0.2f, ground - h * 0.7f, w * 0.22f, h * 0.25f), Rgba::hex("bfe6ff"));
    c.fill(Shape::rect(x + w * 0.58f, ground - h * 0.55f, w * 0.22f, h * 0.55f), roof.darker(0.3f));
}

// (x, y) is the top of the trunk, inside the crown; the foot lies 0.9 of `size` lower, where the
// shadow goes. The order runs from back to front: shadow, trunk, dark crown, then a smaller light
// patch up and to the left.
void tree(Canvas& c, float x, float y, float size, const Rgba& leaves) {
    c.fill(Shape::ellipse(x, y + size * 0.9f, size * 0.7f, size * 0.22f), Rgba{0, 0, 0, 0.15f});
    c.fill(Shape::rect(x - size * 0.12f, y, size * 0.24f, size * 0.9f), Rgba::hex("8a5a2b"));
    c.fill(Shape::circle(x, y - size * 0.1f, size * 0.62f), leaves.darker(0.2f));
    c.fill(Shape::circle(x - size * 0.15f, y - size * 0.25f, size * 0.42f), leaves.lighter(0.15f));
}

// Seen from above: a roof block with its shadow.
void rooftop(Canvas& c, float x, float y, float w, float h, const Rgba& roof) {
    c.fill(Shape::rect(x + 5, y + 6, w, h, 4), Rgba{0, 0, 0, 0.2f});
    c.fill(Shape::rect(x, y, w, h, 4), roof.darker(0.15f));
    // Two triangles meeting at the centre make the upper slope light and the lower one slightly
    // dark; the base block stays visible left and right as the side slopes.
    c.fill(Shape::polygon({{x + 3, y + 3}, {x + w - 3, y + 3}, {x + w / 2, y + h / 2}}),
           roof.lighter(0.15f));
    c.fill(Shape::polygon({{x + 3, y + h - 3}, {x + w - 3, y + h - 3}, {x + w / 2, y + h / 2}}),
           roof.darker(0.05f));
}

void road(Canvas& c, float x, float y, float w, float h) {
    // The longer side decides which way the centre line runs; a square counts as horizontal.
    bool vertical = h > w;
    Rgba asphalt = Rgba::hex("b9b4aa"), line{1, 1, 1, 0.9f};
    // Reaches 4 units beyond the carriageway on all sides, so whatever borders a road has to start
    // 4 units away from it.
    c.fill(Shape::rect(x - 4, y - 4, w + 8, h + 8), Rgba::hex("d8d2c4"));  // the pavement
    c.fill(Shape::rect(x, y, w, h), asphalt);
    // Dashes are 24 long and start every 50 units from 10. Only the start is checked against the
    // end: a length of 1136 puts the last one at 1110 to 1134, but another length could let it run
    // over.
    if (vertical)
        for (float dy = 10; dy < h; dy += 50)
            c.fill(Shape::rect(x + w / 2 - 2, y + dy, 4, 24), line);
    else
        for (float dx = 10; dx < w; dx += 50)
            c.fill(Shape::rect(x + dx, y + h / 2 - 2, 24, 4), line);
}

// A row of roofs seen from above, filling a strip of the map.
void roofs(Canvas& c, Random& random, float left, float top, float right, float bottom) {
    static const Rgba colours[] = {Rgba::hex("d9534f"), Rgba::hex("5b8bd9"), Rgba::hex("e8a33d"),
                                   Rgba::hex("8a6bc8"), Rgba::hex("4fae8c"), Rgba::hex("c46a3a")};
    // A cell is used when 44 units still fit, yet a roof may be up to 58 wide and 56 high, so it
    // can pass the right edge by 14 and the bottom by 12. The strip 140..500 by 60..300 gives five
    // columns and three rows.
    for (float y = top; y + 44 <= bottom; y += 70)
        for (float x = left; x + 44 <= right; x += 66) {
            // About one cell in six becomes a tree, which takes a single random number where a
            // roof takes three more.
            if (random.below(6) == 0) {
                tree(c, x + 24, y + 18, 16, Rgba::hex("3f9a3f"));
                continue;
            }
            rooftop(c, x, y, random.uniform(46, 58), random.uniform(42, 56),
                    colours[random.below(6)]);
        }
}

// The town seen from above: a park in the middle where ざっぼ stands and litter turns up, roads
// round it, houses, a river with two bridges.
void townMap(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(640, 1136);
    // One generator serves the speckles, the roofs and the glints on the water; the helpers take
    // it by reference and so carry the sequence on.
    Random random(job.seed());
    c.fillAll(Paint::linear(0, 0, Rgba::hex("a4d870"), 0, 1136, Rgba::hex("82c05a")));
    for (int i = 0; i < 300; ++i)
        c.fill(Shape::circle(random.uniform(0, 640), random.uniform(0, 1136), random.uniform(2, 5)),
               Rgba::hex("6aae45").withAlpha(0.45f));

    // The park: lawn, a ring path round a paved plaza, a pond, flower beds and trees.
    float parkLeft = 132, parkTop = 352, parkRight = 508, parkBottom = 780;
    // The park exactly fills the space the roads leave once their 4-unit pavements are counted: 88
    // + 40 + 4 = 132 and 512 - 4 = 508 across, 308 + 40 + 4 = 352 and 784 - 4 = 780 down. Move a
    // road and these limits must move too.
    c.fill(Shape::rect(parkLeft, parkTop, parkRight - parkLeft, parkBottom - parkTop, 24),
           Rgba::hex("94d864"));
    c.stroke(Shape::rect(parkLeft + 6, parkTop + 6, parkRight - parkLeft - 12,
                         parkBottom - parkTop - 12, 20),
             3, Rgba::hex("6ab040"));
    Rgba path = Rgba::hex("e2d2a0");
    // (320, 566) is the middle of the park, (132 + 508) / 2 and (352 + 780) / 2. The ring, both
    // straight paths and the plaza are centred on it with literal numbers, so they do not follow a
    // change of the park's limits.
    c.stroke(Shape::ellipse(320, 566, 150, 170), 16, path);
    c.fill(Shape::rect(312, parkTop, 16, parkBottom - parkTop), path);
    c.fill(Shape::rect(parkLeft, 558, parkRight - parkLeft, 16), path);
    c.fill(Shape::circle(320, 566, 62), path.darker(0.05f));
    // Radii 20, 36 and 52, inside the plaza's 62.
    for (int ring = 0; ring < 3; ++ring)
        c.stroke(Shape::circle(320, 566, 20.f + ring * 16), 1.5f, path.darker(0.15f));
    c.fill(Shape::ellipse(430, 430, 46, 30), Rgba::hex("58b4e6"));
    c.fill(Shape::ellipse(424, 424, 20, 8), Rgba{1, 1, 1, 0.35f});
    for (auto [x, y] : {std::pair{200.f, 420.f}, {440.f, 700.f}, {196.f, 706.f}}) {
        c.fill(Shape::ellipse(x, y, 30, 18), Rgba::hex("7a5030"));
        // Seven flowers from x - 20 to x + 19, zigzagging 4 units above and below the middle of
        // the bed while the three colours take turns.
        for (int k = 0; k < 7; ++k)
            c.fill(Shape::circle(x - 20 + k * 6.5f, y - 4 + (k % 2) * 8, 4.5f),
                   k % 3 == 0   ? Rgba::hex("ff7090")
                   : k % 3 == 1 ? Rgba::hex("ffe060")
                                : Rgba::hex("ffffff"));
    }
    // The lower row is shifted 20 units, and the right-hand column below 30 units, so that facing
    // trees do not line up.
    for (float x = parkLeft + 26; x < parkRight - 10; x += 58) {
        tree(c, x, parkTop + 28, 17, Rgba::hex("3f9a3f"));
        tree(c, x + 20, parkBottom - 34, 17, Rgba::hex("3a8a3a"));
    }
    for (float y = parkTop + 90; y < parkBottom - 60; y += 80) {
        tree(c, parkLeft + 24, y, 15, Rgba::hex("3f9a3f"));
        tree(c, parkRight - 24, y + 30, 15, Rgba::hex("3f9a3f"));
    }

    // Roads round the park and down to the river.
    road(c, 88, 0, 40, 1136);
    road(c, 512, 0, 40, 1136);
    road(c, 0, 308, 640, 40);
    road(c, 0, 784, 640, 40);
    Rgba stripe{1, 1, 1, 0.9f};
    // Zebra crossings where the avenues meet the cross roads. Five bars 8 units apart cover x + 2
    // to x + 39 of the 40-unit avenue and end 2 units short of the cross road's pavement. They
    // must follow the roads, whose asphalt would hide them.
    for (float x : {88.f, 512.f})
        for (float y : {308.f, 784.f})
            for (int k = 0; k < 5; ++k) c.fill(Shape::rect(x + 2 + k * 8, y - 16, 5, 10), stripe);

    // Houses outside the park.
    roofs(c, random, 140, 60, 500, 300);
    roofs(c, random, 6, 60, 84, 780);
    roofs(c, random, 560, 60, 636, 780);
    roofs(c, random, 6, 834, 636, 930);

    // The river, crossed by the two avenues.
    std::vector<Shape::Point> water;
    // The upper bank runs left to right and the lower one back again, so the points go round the
    // water once without crossing. Starting at -20 and ending at 660 keeps the ends of the polygon
    // outside the 640-unit map.
    for (int x = -20; x <= 660; x += 20) water.emplace_back(x, 948 + 14 * std::sin(x / 80.f));
    // The phase shift of 0.6 makes the banks wave out of step, so the river's width varies between
    // about 54 and 70 units.
    for (int x = 660; x >= -20; x -= 20)
        water.emplace_back(x, 1010 + 14 * std::sin(x / 80.f + 0.6f));
    c.fill(Shape::polygon(water), Rgba::hex("4aa8e0"));
    for (int i = 0; i < 16; ++i) {
        // The glints follow the upper bank's wave 20 to 36 units below it, which keeps them on the
        // water.
        float x = random.uniform(0, 620), y = 976 + 14 * std::sin(x / 80.f) + random.uniform(-8, 8);
        c.fill(Shape::capsule(x, y, x + 22, y, 1.8f), Rgba{1, 1, 1, 0.5f});
    }
    // The river was painted over the avenues, so both are laid again on top of it. The deck from
    // 930 to 1030 covers the banks' full swing, 934 to 1024, and shows 6 units of brown on either
    // side.
    for (float x : {88.f, 512.f}) {
        c.fill(Shape::rect(x - 6, 930, 52, 100, 4), Rgba::hex("a07850"));
        c.fill(Shape::rect(x, 930, 40, 100), Rgba::hex("b9b4aa"));
    }
    roofs(c, random, 140, 1040, 500, 1136);
}

void title(PictureJob& job) {
    Canvas& c = job.canvas;
    // The height follows the picture's proportions, so the design box fills it without margins: a
    // 1280x720 picture gets h = 360. Vertical positions are therefore mostly fractions of h.
    float w = 640, h = 640.f * c.height() / c.width();
    c.useDesignBox(w, h);
    // Neither the `sun` nor the `heroes` setting takes a random number, so switching one leaves
    // clouds, houses and sparkles where they were.
    Random random(job.seed());
    c.fillAll(Paint::linear(0, 0, Rgba::hex("5ab8f0"), 0, h, Rgba::hex("d8f2ff")));
    // The desktop's camera view leaves the sun out: it repeats that view sideways, mirrored,
    // and would show the sun twice side by side.
    if (job.setting("sun", "yes") == "yes") {
        c.fill(Shape::circle(540, h * 0.1f, 70),
               Paint::radial(540, h * 0.1f, 70, Rgba::hex("fff6b0"), Rgba::hex("ffd040")));
    }
    for (int i = 0; i < 4; ++i) {
        float x = random.uniform(40, 600), y = random.uniform(h * 0.15f, h * 0.35f);
        for (int k = 0; k < 4; ++k)
            c.fill(Shape::circle(x + k * 28, y - (k % 2) * 14, 26), Rgba{1, 1, 1, 0.9f});
    }
    float ground = h * 0.78f;
    c.fill(Shape::ellipse(160, ground + 40, 320, 140), Rgba::hex("7cc255"));
    c.fill(Shape::ellipse(520, ground + 60, 300, 150), Rgba::hex("6ab04a"));
    std::vector<Rgba> walls{Rgba::hex("fff3e0"), Rgba::hex("ffe0c0"), Rgba::hex("e8f0ff")};
    // This local name hides the helper roofs() for the rest of the function.
    std::vector<Rgba> roofs{Rgba::hex("d9534f"), Rgba::hex("5b8bd9"), Rgba::hex("e8a33d"),
                            Rgba::hex("8a6bc8")};
    // The houses stand alternately 10 and 26 units below `ground`, above the grass that begins at
    // 60. With three walls and four roofs taking turns, a pair would repeat only after twelve
    // houses, so these seven all differ.
    for (int i = 0; i < 7; ++i)
        house(c, 10 + i * 90.f + random.uniform(-8, 8), ground + 10 + (i % 2) * 16, 70,
              random.uniform(60, 100), walls[i % walls.size()], roofs[i % roofs.size()]);
    c.fill(Shape::rect(0, ground + 60, 640, h - ground),
           Paint::linear(0, ground, Rgba::hex("8fd45f"), 0, h, Rgba::hex("5a9a3a")));
    for (int i = 0; i < 8; ++i)
        tree(c, 30 + i * 85.f, ground + 90 + (i % 3) * 20, 26, Rgba::hex("3f9a3f"));
    // The heroes in front of their town (the desktop's camera view shows the town alone).
    if (job.setting("heroes", "yes") == "yes") {
        // The caps stop the heroes growing on tall pictures: h = 1136 gives feet at 1066 and a
        // height of 260, while h = 360 gives 334.8 and 86.4.
        float feet = h - std::min(70.f, h * 0.07f), height = std::min(260.f, h * 0.24f);
        Figures::zabbo(c, 120, feet, height, "front", "happy", "wave");
        Figures::zi(c, 520, feet, height * 0.55f, "smile");
    }
    // Sparkles: the town is being cleaned.
    for (int i = 0; i < 18; ++i)
        c.fill(Shape::star(random.uniform(20, 620), random.uniform(h * 0.2f, h * 0.9f),
                           random.uniform(8, 16), 3, 4),
               Rgba{1, 1, 0.85f, 0.9f});
}

void logo(PictureJob& job) {
    Canvas& c = job.canvas;
    float w = c.width(), h = c.height();
    // A cloud-shaped plate under the words.
    Rgba plate = Rgba::hex("fffaf0");
    // The whole orange shape comes first and the cream one after it, in separate loops; done bump
    // by bump, an orange circle would cover its neighbour's cream. The radii 0.3 and 0.26 of the
    // height leave a rim of 0.04.
    for (int i = 0; i < 7; ++i)
        c.fill(Shape::circle(w * (0.12f + i * 0.126f), h * 0.42f, h * 0.3f), Rgba::hex("ff8a3d"));
    c.fill(Shape::rect(w * 0.06f, h * 0.2f, w * 0.88f, h * 0.5f, h * 0.2f), Rgba::hex("ff8a3d"));
    for (int i = 0; i < 7; ++i)
        c.fill(Shape::circle(w * (0.12f + i * 0.126f), h * 0.42f, h * 0.26f), plate);
    c.fill(Shape::rect(w * 0.08f, h * 0.22f, w * 0.84f, h * 0.46f, h * 0.18f), plate);
    TextStyle big;
    big.centreX = w / 2, big.centreY = h * 0.43f, big.boxWidth = w * 0.8f, big.boxHeight = h * 0.5f,
    big.size = h * 0.42f;
    big.colour = Rgba::hex("3aa0e8"), big.outline = Rgba::hex("1a4f8a"),
    big.outlineWidth = h * 0.03f, big.bold = true;
    c.text(job.fonts, job.words(), big);
    // Copying keeps the centre, box width and bold face of the main words; the box from 0.75 to
    // 0.97 of the height lies below the plate, which ends at 0.7.
    TextStyle small = big;
    small.centreY = h * 0.86f, small.boxHeight = h * 0.22f, small.size = h * 0.15f;
    small.colour = Rgba{1, 1, 1, 1}, small.outline = Rgba::hex("c85a10"),
    small.outlineWidth = h * 0.02f;
    c.text(job.fonts, job.words("2"), small);
    for (int i = 0; i < 3; ++i)
        c.fill(
            Shape::star(w * (0.08f + i * 0.42f), h * (0.12f + 0.05f * i), h * 0.08f, h * 0.025f, 4),
            Rgba::hex("ffe040"));
}

// The home screen's icon: ざっぼ from the chest up on the title's sky, edge to edge. `side` is
// how many of his figure's hundred units the icon spans: a maskable icon spans more, so that
// his head stays inside the circle every launcher's mask leaves.
void appIcon(PictureJob& job) {
    Canvas& c = job.canvas;
    // At the default 56 the window shows x 22 to 78 and y 8 to 64. Even at the limit of 100 it
    // ends at y = 86, above the ground line at 96, so the feet stay out of the picture.
    float side = std::clamp(job.number("side", 56), 40.f, 100.f);
    float centreY = 36;  // between his crown (12) and his haramaki (62)
    c.useDesignWindow(50 - side / 2, centreY - side / 2, side, side);
    c.fillAll(Paint::linear(0, centreY - side / 2, Rgba::hex("5ab8f0"), 0, centreY + side / 2,
                            Rgba::hex("d8f2ff")));
    for (int k = 0; k < 3; ++k)  // a cloud behind his shoulder
        c.fill(Shape::circle(74 + k * 7.f, centreY + 4 - (k % 2) * 4, 6), Rgba{1, 1, 1, 0.9f});
    Figures::zabbo(c, 50, 96, 100, "front", "happy", "down");
}

void backdrop(PictureJob& job) {
    Canvas& c = job.canvas;
    float w = c.width(), h = c.height();
    Rgba top = job.colour("top", Rgba::hex("fff0d0")),
         bottom = job.colour("bottom", Rgba::hex("f0c080"));
    c.fillAll(Paint::linear(0, 0, top, 0, h, bottom));
    // A name that matches none of the branches leaves the plain gradient.
    std::string pattern = job.setting("pattern", "dots");
    Rgba accent = job.colour("accent", Rgba{1, 1, 1, 0.25f});
    if (pattern == "dots") {
        for (float y = 20; y < h; y += 60)
            for (float x = (static_cast<int>(y / 60) % 2) * 30 + 20; x < w; x += 60)
                c.fill(Shape::circle(x, y, 8), accent);
    } else if (pattern == "rays") {
        // The outer radius is the longer side, while the farthest corner is at most about 0.74 of
        // it away, so the tips of the rays lie outside the picture; the intersection cuts them off
        // at its edges.
        float cx = w / 2, cy = h * 0.45f;
        c.fill(Shape::star(cx, cy, std::max(w, h), 30, 18).intersect(Shape::rect(0, 0, w, h)),
               accent);
    } else if (pattern == "shelves") {  // the shop: wooden wall and shelf boards
        for (float x = 0; x < w; x += 80) c.fill(Shape::rect(x, 0, 4, h), accent);
        // Drawn after the upright lines so that the boards cross in front of them.
        for (float y = h * 0.12f; y < h; y += 220)
            c.fill(Shape::rect(0, y, w, 22), bottom.darker(0.35f));
    } else if (pattern == "stripes") {
        // The bands move right by h over the full height, a 45-degree slant. Starting at -h lets
        // the first one reach the top left corner.
        for (float x = -h; x < w; x += 70)
            c.fill(Shape::polygon({{x, h}, {x + 30, h}, {x + 30 + h, 0}, {x + h, 0}}), accent);
    }
}

void howto(PictureJob& job) {
    Canvas& c = job.canvas;
    float w = c.width(), h = c.height();
    c.fillAll(Rgba{0.05f, 0.05f, 0.1f, 0.82f});
    // The panel scales with the picture, but the heading bar, the symbol and the font sizes are
    // fixed, so a much smaller picture would need these numbers changed.
    float px = w * 0.12f, py = h * 0.14f, pw = w * 0.76f, ph = h * 0.7f;
    Rgba colour = job.colour("colour", Rgba::hex("3aa0e8"));
    c.fill(Shape::rect(px, py, pw, ph, 30), colour.darker(0.3f));
    c.fill(Shape::rect(px + 8, py + 8, pw - 16, ph - 16, 24), Rgba::hex("fffaf0"));
    c.fill(Shape::rect(px + 24, py + 24, pw - 48, 110, 20), colour);
    TextStyle heading;
    // 79 is the bar's offset of 24 plus half its height of 110.
    heading.centreX = w / 2, heading.centreY = py + 79, heading.boxWidth = pw - 80,
    heading.boxHeight = 90;
    heading.size = 54, heading.outline = colour.darker(0.5f), heading.outlineWidth = 3,
    heading.bold = true;
    c.text(job.fonts, job.words(), heading);
    // The picture area: a symbol for the page's subject.
    std::string symbol = job.setting("symbol", "tap");
    float sx = w / 2, sy = py + 340;
    if (symbol == "tap") {
        c.fill(Shape::circle(sx, sy, 90), colour.withAlpha(0.2f));
        c.fill(Shape::circle(sx, sy, 50), colour.withAlpha(0.4f));
        c.fill(Shape::capsule(sx + 20, sy + 10, sx + 70, sy + 130, 26), Rgba::hex("ffd8b0"));
    } else if (symbol == "turn") {
        c.stroke(Shape::circle(sx, sy, 110).subtract(Shape::rect(sx - 20, sy - 130, 140, 60)), 16,
                 colour);
        c.fill(Shape::rect(sx - 45, sy - 80, 90, 160, 14), Rgba::hex("404850"));
        c.fill(Shape::rect(sx - 37, sy - 68, 74, 130, 6), Rgba::hex("bfe6ff"));
    } else if (symbol == "flick") {
        c.fill(Shape::polygon({{sx - 20, sy + 120},
                               {sx + 20, sy + 120},
                               {sx + 20, sy - 40},
                               {sx + 55, sy - 40},
                               {sx, sy - 120},
                               {sx - 55, sy - 40},
                               {sx - 20, sy - 40}}),
               colour);
    } else if (symbol == "battle") {
        c.fill(Shape::star(sx, sy, 120, 60, 10), Rgba::hex("ffcf40"));
        c.fill(Shape::star(sx, sy, 90, 45, 10), Rgba::hex("ff7040"));
    } else if (symbol == "map") {
        c.fill(Shape::rect(sx - 140, sy - 100, 280, 200, 16), Rgba::hex("9ed86a"));
        c.fill(Shape::rect(sx - 140, sy - 12, 280, 24), Rgba::hex("b9b4aa"));
        c.fill(Shape::rect(sx - 12, sy - 100, 24, 200), Rgba::hex("b9b4aa"));
        c.fill(Shape::circle(sx + 70, sy - 50, 18), Rgba::hex("e04040"));
        c.fill(Shape::circle(sx - 70, sy + 55, 18), Rgba::hex("4070e0"));
    }
    TextStyle body;
    // The box spans 0.54 to 0.9 of the panel's height, so the text ends inside the panel.
    body.centreX = w / 2, body.centreY = py + ph * 0.72f, body.boxWidth = pw - 40,
    body.boxHeight = ph * 0.36f;
    body.size = 36, body.colour = Rgba::hex("303030");
    c.text(job.fonts, job.words("2"), body);
    TextStyle footer = body;
    // The footer sits on the dark surround, 30 to 90 units below the panel. As the panel ends at
    // 0.84 of the height, the picture must be at least 563 high to hold it.
    footer.centreY = py + ph + 60, footer.boxHeight = 60, footer.size = 30,
    footer.colour = Rgba{1, 1, 1, 1};
    c.text(job.fonts, job.words("3"), footer);
}

}  // namespace

// The names are what manifest entries use, so renaming one here means changing those entries as
// well. The registry keeps one painter per name, and adding a name again replaces the earlier
// painter without an error.
void ScenePainters::registerAll(PainterRegistry& registry) {
    registry.add("town", townMap);
    registry.add("title", title);
    registry.add("logo", logo);
    registry.add("backdrop", backdrop);
    registry.add("appicon", appIcon);
    registry.add("howto", howto);
}
