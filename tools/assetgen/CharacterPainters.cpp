/*
 * Paints people, germs, a dog, cards and map icons out of simple shapes, one painter function for
 * each name that registerAll hands to the registry. A painter reads its settings from the
 * PictureJob, chooses a design window, then paints from back to front, so the order of the calls
 * decides what hides what. person and familyFigure share the Look type and the hair and face
 * helpers, while zabbo, card and dog leave the standing figure to Figures. Shadows and auras are
 * made by drawing the figure first and then flattening it with silhouette, which therefore has to
 * follow the drawing. An unknown look, family member or card theme throws.
 */
#include "CharacterPainters.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "Figures.h"
#include "PainterRegistry.h"
#include "Random.h"

namespace {

// Shared by faces, shoes, hat brims and prop details, so a change here shows in people, germs,
// cards and icons alike.
const Rgba ink = Rgba::hex("2a2028");
// For the people drawn here and the knocked-out figure in zabbo; fieldicon has a paler tone of its
// own.
const Rgba skinTone = Rgba::hex("ffd8b4");
// Colours the aura and the small germ on the shoulder. The germ painter does not use it and picks
// its body colour by kind.
const Rgba germPurple = Rgba::hex("8a3ab0");

// Painted by drawHat over the finished face. That switch has no default, so a new value draws
// nothing until it gets a case.
enum class Hat {
    none,
    policeCap,
    nurseCap,
    witchHat,
    beret,
    helmet,
    topHat,
    frogHood,
    kerchief,
    veil,
    bow,
    headband
};
// The trailing underscores are there because short and long are C++ keywords.
enum class Hair { short_, spiky, long_, pompadour, slick, curly, wild, bob, neat };
// Held in the right hand and painted by drawProp, whose switch likewise has no default.
enum class Prop {
    none,
    baton,
    woodenSword,
    fan,
    mop,
    knife,
    syringe,
    sword,
    wand,
    raygun,
    book,
    ball,
    rose,
    jam,
    whistle,
    shovel
};

// The table below fills this by position, so the order of the fields matters and a new one belongs
// at the end with a default, as glasses has. top also colours the sleeves and several hats; accent
// colours the strip down the chest, badges and the trim of some props.
struct Look {
    Rgba hair, top, bottom, accent;
    Hair hairStyle;
    Hat hat;
    Prop prop;
    bool skirt;
    bool glasses = false;
};

// Each townsperson as the germ left them, and as they are once reformed.
const std::map<std::string, std::pair<Look, Look>>& looks() {
    // The first Look of a pair is used for the evil and plain forms, the second for the reformed
    // and shadow forms. The keys are matched exactly against the look setting, spelling included.
    // Both halves of yanky are equal, so his forms differ by face and glow alone. The wild dog has
    // no entry because person draws it before looking here. Being a local static, the table is
    // built once, on the first call, even if several threads arrive together.
    static const std::map<std::string, std::pair<Look, Look>> table{
        {"police",
         {{Rgba::hex("302018"), Rgba::hex("28346e"), Rgba::hex("1c2450"), Rgba::hex("f0c040"),
           Hair::short_, Hat::policeCap, Prop::baton, false},
          {Rgba::hex("302018"), Rgba::hex("4a7ad8"), Rgba::hex("2a4a9a"), Rgba::hex("f0c040"),
           Hair::short_, Hat::policeCap, Prop::whistle, false}}},
        {"furyo_chugakusei",
         {{Rgba::hex("a86a2a"), Rgba::hex("1e1e24"), Rgba::hex("1e1e24"), Rgba::hex("f0c040"),
           Hair::spiky, Hat::none, Prop::none, false},
          {Rgba::hex("202020"), Rgba::hex("2a2a40"), Rgba::hex("2a2a40"), Rgba::hex("f0c040"),
           Hair::neat, Hat::none, Prop::book, false, true}}},
        {"redies",
         {{Rgba::hex("d8a030"), Rgba::hex("7a2a8a"), Rgba::hex("7a2a8a"), Rgba::hex("f0f0f0"),
           Hair::long_, Hat::headband, Prop::woodenSword, false},
          {Rgba::hex("301810"), Rgba::hex("20b0b0"), Rgba::hex("f0c040"), Rgba::hex("f0c040"),
           Hair::long_, Hat::veil, Prop::none, true}}},
        {"namaiki_kizoku",
         {{Rgba::hex("f0d060"), Rgba::hex("c02040"), Rgba::hex("f0f0f0"), Rgba::hex("f0c040"),
           Hair::curly, Hat::none, Prop::fan, false},
          {Rgba::hex("f0d060"), Rgba::hex("7a6a50"), Rgba::hex("5a4a38"), Rgba::hex("a09070"),
           Hair::curly, Hat::topHat, Prop::none, false}}},
        {"furyo_koukousei",
         {{Rgba::hex("101010"), Rgba::hex("f0f0f0"), Rgba::hex("202020"), Rgba::hex("e03030"),
           Hair::pompadour, Hat::none, Prop::mop, false},
          {Rgba::hex("202020"), Rgba::hex("ff8a20"), Rgba::hex("f0f0f0"), Rgba::hex("ffffff"),
           Hair::short_, Hat::headband, Prop::ball, false}}},
        {"smart_chinpira",
         {{Rgba::hex("202020"), Rgba::hex("6a3aa0"), Rgba::hex("4a2a70"), Rgba::hex("f0c040"),
           Hair::slick, Hat::none, Prop::knife, false, true},
          {Rgba::hex("c89050"), Rgba::hex("f4f4f8"), Rgba::hex("e8e8f0"), Rgba::hex("e03050"),
           Hair::long_, Hat::none, Prop::rose, false}}},
        {"dark_nurse",
         {{Rgba::hex("402050"), Rgba::hex("4a2a5a"), Rgba::hex("4a2a5a"), Rgba::hex("e03050"),
           Hair::bob, Hat::nurseCap, Prop::syringe, true},
          {Rgba::hex("6a3a20"), Rgba::hex("ffc8d8"), Rgba::hex("ffc8d8"), Rgba::hex("ff6080"),
           Hair::bob, Hat::nurseCap, Prop::none, true}}},
        {"flog_girl",
         {{Rgba::hex("4a2a10"), Rgba::hex("40a040"), Rgba::hex("40a040"), Rgba::hex("f0f060"),
           Hair::bob, Hat::frogHood, Prop::none, true},
          {Rgba::hex("4a2a10"), Rgba::hex("ffd040"), Rgba::hex("ffd040"), Rgba::hex("e04080"),
           Hair::bob, Hat::bow, Prop::none, true}}},
        {"army_wile",
         {{Rgba::hex("302010"), Rgba::hex("4a5a2a"), Rgba::hex("3a4a20"), Rgba::hex("f0c040"),
           Hair::short_, Hat::beret, Prop::sword, false},
          {Rgba::hex("302010"), Rgba::hex("7a8a4a"), Rgba::hex("6a7a3a"), Rgba::hex("c0c0c0"),
           Hair::short_, Hat::helmet, Prop::shovel, false}}},
        {"witch",
         {{Rgba::hex("a0a0b0"), Rgba::hex("2a1a3a"), Rgba::hex("2a1a3a"), Rgba::hex("a040e0"),
           Hair::long_, Hat::witchHat, Prop::wand, true},
          {Rgba::hex("a0a0b0"), Rgba::hex("e07040"), Rgba::hex("f8f0e0"), Rgba::hex("e03040"),
           Hair::bob, Hat::kerchief, Prop::jam, true}}},
        {"mad_sientist",
         {{Rgba::hex("e8e8e8"), Rgba::hex("f4f4f4"), Rgba::hex("404858"), Rgba::hex("60ff60"),
           Hair::wild, Hat::none, Prop::raygun, false, true},
          {Rgba::hex("a0a0a0"), Rgba::hex("f4f4f4"), Rgba::hex("404858"), Rgba::hex("3060c0"),
           Hair::neat, Hat::none, Prop::book, false, true}}},
        {"yanky",
         {{Rgba::hex("f0e070"), Rgba::hex("f0f0f0"), Rgba::hex("303030"), Rgba::hex("e03030"),
           Hair::spiky, Hat::none, Prop::none, false},
          {Rgba::hex("f0e070"), Rgba::hex("f0f0f0"), Rgba::hex("303030"), Rgba::hex("e03030"),
           Hair::spiky, Hat::none, Prop::none, false}}},
    };
    // Handing out a reference to the static table lets person keep a reference to a Look without
    // copying it.
    return table;
}

// Hand positions are in the 100 by 100 drawing units, where y grows downwards. A positive bob
// raises the body, and the -2 in the third swing sinks it by two units. The swings list their
// values by position, so the field order must not change.
struct Pose {
    float bob = 0;  // body lift
    float leftHandX, leftHandY, rightHandX, rightHandY;
    float lean = 0;  // degrees
    // Raises one leg. It has no effect on a look with a skirt, because person tests the skirt
    // first.
    bool kick = false;
};

// Gives the neutral stance, arms hanging and body upright, for a pose it does not know, including
// the default "base".
Pose poseFor(const std::string& pose, int frame) {
    Pose p{0, 30, 70, 70, 70};
    if (pose == "idle") {
        // The body and left hand repeat every two frames and the right hand every three, so the
        // whole movement repeats after six. Frame 1 lifts the body by 1.5 with the right hand at
        // 66; frame 2 puts the body back and the hand at 64.
        p.bob = (frame % 2) * 1.5f;
        p.rightHandY = 68 - (frame % 3) * 2.f;
        p.leftHandY = 70 + (frame % 2) * 2.f;
    } else if (pose == "attack") {
        // Wind up, swing, follow through.
        static const Pose swings[] = {{0, 30, 70, 72, 40, -6},  {0, 30, 66, 80, 30, -10, true},
                                      {-2, 32, 64, 84, 62, 10}, {0, 30, 68, 78, 68, 6},
                                      {0, 30, 70, 76, 50, 0},   {0, 30, 70, 80, 36, -8}};
        // Attack frames are numbered from 1: frame 1 takes the first swing, frame 6 the last, and
        // frame 7 starts again with the first.
        p = swings[(frame - 1) % 6];
    }
    return p;
}

// Called twice for each figure: with front false before the head is painted, so that the head
// covers the middle of the hair, and with front true afterwards for what falls over the forehead.
// Styles without a fringe do nothing in the second call. hx, hy and r are the head's centre and
// radius.
void drawHair(Canvas& c, const Look& look, float hx, float hy, float r, bool front) {
    Rgba hair = look.hair;
    switch (look.hairStyle) {
        case Hair::short_:
            // Little more than a rim shows. With r 16 the circle has radius 16.32 and sits 3 units
            // higher than the head, so about 3.3 units stand out at the crown. The rectangle cuts
            // the hair off just above the middle of the head and assumes a figure within 0 to 100
            // across.
            if (!front)
                c.fill(
                    Shape::circle(hx, hy - 3, r * 1.02f).intersect(Shape::rect(0, 0, 100, hy - 1)),
                    hair);
            break;
        case Hair::neat:
            // The second pass lays a band from the left edge of the head to 0.2 r right of its
            // centre, which reads as a side parting.
            if (!front)
                c.fill(
                    Shape::circle(hx, hy - 2, r * 1.04f).intersect(Shape::rect(0, 0, 100, hy - 2)),
                    hair);
            else
                c.fill(Shape::rect(hx - r, hy - r * 0.75f, r * 1.2f, r * 0.35f, 2), hair);
            break;
        case Hair::spiky:
            // The clipping rectangle drops the lower points of the star, so spikes rise from the
            // crown but do not stick out below the ears.
            if (!front)
                c.fill(Shape::star(hx, hy - 6, r * 1.35f, r * 0.85f, 9)
                           .intersect(Shape::rect(0, 0, 100, hy - 2)),
                       hair);
            break;
        case Hair::long_:
            // Reaches 1.3 r below the head's centre, past the chin. For person that is near y 47,
            // lower than the top of the torso, which is painted later and so hides part of the
            // ends.
            if (!front) c.fill(Shape::rect(hx - r * 1.1f, hy - r, r * 2.2f, r * 2.3f, r), hair);
            break;
        case Hair::pompadour:
            // The roll of hair sits above and to the right of the forehead, tilted about the
            // head's centre. It belongs to the front pass because the head would otherwise cover
            // its lower edge.
            if (front)
                c.fill(Shape::ellipse(hx + r * 0.5f, hy - r * 0.95f, r * 1.2f, r * 0.55f)
                           .rotated(-12, hx, hy),
                       hair);
            else
                c.fill(Shape::circle(hx, hy - 2, r * 1.02f).intersect(Shape::rect(0, 0, 100, hy)),
                       hair);
            break;
        case Hair::slick:
            if (!front)
                c.fill(Shape::ellipse(hx - 1, hy - 4, r * 1.08f, r * 0.95f)
                           .intersect(Shape::rect(0, 0, 100, hy - 3)),
                       hair);
            break;
        case Hair::curly:
            // Seven curls at angles from 3.3 to 6.42 radians. As y grows downwards, that is an arc
            // from one ear over the crown to the other.
            if (!front)
                for (int i = 0; i < 7; ++i)
                    c.fill(Shape::circle(hx + std::cos(i * 0.52f + 3.3f) * r,
                                         hy - 2 + std::sin(i * 0.52f + 3.3f) * r, r * 0.42f),
                           hair);
            break;
        case Hair::wild:
            // Not clipped like the spiky style, so tufts also show beside and below the ears.
            if (!front) c.fill(Shape::star(hx, hy - 2, r * 1.55f, r * 1.0f, 11, 10), hair);
            break;
        case Hair::bob:
            // The back piece ends 0.65 r below the head's centre, above the chin, and the front
            // pass adds a straight fringe.
            if (!front)
                c.fill(Shape::rect(hx - r * 1.1f, hy - r * 1.05f, r * 2.2f, r * 1.7f, r * 0.9f),
                       hair);
            else
                c.fill(Shape::rect(hx - r * 0.95f, hy - r * 0.95f, r * 1.9f, r * 0.45f, r * 0.2f),
                       hair);
            break;
    }
}

// Must follow the face and the front hair, which hats partly cover. Sizes are mostly multiples of
// r, so a hat follows the head's radius. The clothing colour serves as the base for several hats;
// others take the accent or a fixed colour.
void drawHat(Canvas& c, const Look& look, float hx, float hy, float r) {
    Rgba colour = look.top;
    switch (look.hat) {
        case Hat::none:
            break;
        case Hat::policeCap:
            c.fill(Shape::rect(hx - r * 1.05f, hy - r * 1.25f, r * 2.1f, r * 0.7f, 3),
                   colour.darker(0.2f));
            // The peak goes over the crown's lower edge and the badge over both, so these three
            // fills must keep their order.
            c.fill(Shape::ellipse(hx + 2, hy - r * 0.55f, r * 1.15f, r * 0.22f), ink);
            c.fill(Shape::star(hx, hy - r * 0.95f, 3.2f, 1.4f, 5), look.accent);
            break;
        case Hat::nurseCap:
            c.fill(Shape::polygon({{hx - r * 0.8f, hy - r * 0.8f},
                                   {hx + r * 0.8f, hy - r * 0.8f},
                                   {hx + r * 0.6f, hy - r * 1.35f},
                                   {hx - r * 0.6f, hy - r * 1.35f}}),
                   Rgba{1, 1, 1, 1});
            // The two bars of the cross are united into one shape, so the part where they overlap
            // is painted once.
            c.fill(Shape::rect(hx - 1.5f, hy - r * 1.28f, 3, 8)
                       .unite(Shape::rect(hx - 4, hy - r * 1.15f, 8, 3)),
                   look.accent);
            break;
        case Hat::witchHat:
            c.fill(Shape::ellipse(hx, hy - r * 0.75f, r * 1.7f, r * 0.3f), colour.darker(0.2f));
            // The base is centred on the head but the tip lies 1.4 r to the right, which makes the
            // hat lean.
            c.fill(Shape::polygon({{hx - r * 0.9f, hy - r * 0.8f},
                                   {hx + r * 0.9f, hy - r * 0.8f},
                                   {hx + r * 1.4f, hy - r * 2.6f}}),
                   colour.darker(0.2f));
            c.fill(Shape::rect(hx - r * 0.9f, hy - r * 1.05f, r * 1.8f, r * 0.25f), look.accent);
            break;
        case Hat::beret:
            c.fill(Shape::ellipse(hx - 2, hy - r * 0.85f, r * 1.15f, r * 0.45f),
                   colour.darker(0.3f));
            c.fill(Shape::star(hx + 4, hy - r * 0.9f, 3, 1.2f, 5), look.accent);
            break;
        case Hat::helmet:
            c.fill(Shape::circle(hx, hy - 2, r * 1.1f)
                       .intersect(Shape::rect(0, 0, 100, hy - r * 0.35f)),
                   colour.darker(0.15f));
            // The brim hides the cut edge of the dome. With r 16 the cut lies 5.6 above the head's
            // centre and the brim covers from 7.2 to 4.2 above it.
            c.fill(Shape::rect(hx - r * 1.2f, hy - r * 0.45f, r * 2.4f, 3, 1.5f),
                   colour.darker(0.35f));
            break;
        case Hat::topHat:
            c.fill(Shape::rect(hx - r * 0.7f, hy - r * 2.1f, r * 1.4f, r * 1.3f, 1),
                   Rgba::hex("3a3028"));
            c.fill(Shape::ellipse(hx, hy - r * 0.8f, r * 1.2f, r * 0.2f), Rgba::hex("3a3028"));
            break;
        case Hat::frogHood:
            // The hood is painted after the face, so an opening has to be cut out of it. The
            // ellipse is 3 units below the head's centre, leaving more cloth above the forehead
            // than under the chin.
            c.fill(Shape::circle(hx, hy - 1, r * 1.25f)
                       .subtract(Shape::ellipse(hx, hy + 3, r * 0.85f, r * 0.8f)),
                   colour);
            // The frog's own eyes, on top of the hood: a ball in the hood's colour, then the
            // white, then the pupil.
            for (float dx : {-r * 0.6f, r * 0.6f}) {
                c.fill(Shape::circle(hx + dx, hy - r * 1.15f, r * 0.38f), colour);
                c.fill(Shape::circle(hx + dx, hy - r * 1.15f, r * 0.24f), Rgba{1, 1, 1, 1});
                c.fill(Shape::circle(hx + dx, hy - r * 1.12f, r * 0.12f), ink);
            }
            break;
        case Hat::kerchief:
            c.fill(Shape::circle(hx, hy - 2, r * 1.08f)
                       .intersect(Shape::rect(0, 0, 100, hy - r * 0.3f)),
                   look.accent);
            for (int i = 0; i < 4; ++i)
                c.fill(Shape::circle(hx - r * 0.6f + i * r * 0.4f, hy - r * 0.7f, 1.2f),
                       Rgba{1, 1, 1, 1});
            break;
        case Hat::veil:
            // Partly transparent, so the smile behind it still shows. With r 16 it covers from 3.2
            // to 12.8 below the head's centre, which takes in the mouth.
            c.fill(Shape::rect(hx - r * 0.9f, hy + r * 0.2f, r * 1.8f, r * 0.6f, 3),
                   look.accent.withAlpha(0.6f));
            c.fill(Shape::rect(hx - r, hy - r * 0.8f, r * 2, 3, 1.5f), look.accent);
            break;
        case Hat::bow:
            // Both loops share the corner at 0.3 r right of centre, which serves as the knot.
            c.fill(Shape::polygon({{hx + r * 0.3f, hy - r * 1.1f},
                                   {hx + r * 1.1f, hy - r * 1.5f},
                                   {hx + r * 1.1f, hy - r * 0.7f}}),
                   look.accent);
            c.fill(Shape::polygon({{hx + r * 0.3f, hy - r * 1.1f},
                                   {hx - r * 0.5f, hy - r * 1.5f},
                                   {hx - r * 0.5f, hy - r * 0.7f}}),
                   look.accent);
            break;
        case Hat::headband:
            // A little wider than the head, so the band wraps past its outline on both sides.
            c.fill(Shape::rect(hx - r * 1.02f, hy - r * 0.6f, r * 2.04f, r * 0.28f, 1),
                   look.accent);
            break;
    }
}

// x and y are the hand. Each prop is laid out upright around that point, with smaller y above the
// hand, and rot turns it about the hand so that the grip stays in place. The book, ball, jam and
// whistle ignore the angle and remain upright.
void drawProp(Canvas& c, Prop prop, float x, float y, float angle, const Rgba& accent) {
    auto rot = [&](const Shape& s) { return s.rotated(angle, x, y); };
    switch (prop) {
        case Prop::none:
            break;
        case Prop::baton:
            c.fill(rot(Shape::capsule(x, y, x, y - 24, 2.5f)), ink);
            break;
        case Prop::woodenSword:
            c.fill(rot(Shape::capsule(x, y + 4, x, y - 34, 2.5f)), Rgba::hex("c89050"));
            break;
        case Prop::fan:
            // The rectangle stops at the circle's centre, 2 units above the hand, and so keeps the
            // upper half of the disc.
            c.fill(rot(Shape::circle(x, y - 2, 12).intersect(Shape::rect(x - 12, y - 14, 24, 12))),
                   accent);
            break;
        case Prop::mop:
            c.fill(rot(Shape::capsule(x, y + 6, x, y - 30, 1.8f)), Rgba::hex("a07040"));
            c.fill(rot(Shape::rect(x - 7, y - 38, 14, 9, 3)), Rgba::hex("d8d8c8"));
            break;
        case Prop::knife:
            c.fill(
                rot(Shape::polygon({{x - 2, y}, {x + 2, y}, {x + 1, y - 14}, {x - 1.5f, y - 12}})),
                Rgba::hex("d8e0e8"));
            break;
        case Prop::syringe:
            c.fill(rot(Shape::rect(x - 4, y - 26, 8, 22, 2)), Rgba::hex("c0f0ff"));
            c.fill(rot(Shape::capsule(x, y - 26, x, y - 36, 0.8f)), ink);
            break;
        case Prop::sword:
            c.fill(rot(Shape::polygon({{x - 2, y - 4},
                                       {x + 2, y - 4},
                                       {x + 1, y - 38},
                                       {x, y - 41},
                                       {x - 1, y - 38}})),
                   Rgba::hex("e0e8f0"));
            // The guard spans 5 to 2 units above the hand and covers the foot of the blade, which
            // starts at 4.
            c.fill(rot(Shape::rect(x - 5, y - 5, 10, 3)), accent);
            break;
        case Prop::wand:
            c.fill(rot(Shape::capsule(x, y, x, y - 22, 1.5f)), Rgba::hex("6a4020"));
            // Turned about the hand and not about its own centre, so the star stays on the tip of
            // the stick.
            c.fill(Shape::star(x, y - 24, 7, 3, 5).rotated(angle, x, y), accent);
            break;
        case Prop::raygun:
            c.fill(rot(Shape::rect(x - 3, y - 16, 8, 16, 2)
                           .unite(Shape::rect(x - 3, y - 22, 18, 8, 3))),
                   Rgba::hex("8090a0"));
            c.fill(rot(Shape::circle(x + 16, y - 18, 3)), accent);
            break;
        case Prop::book:
            c.fill(Shape::rect(x - 8, y - 10, 16, 12, 1), Rgba::hex("3060c0"));
            c.fill(Shape::rect(x - 6, y - 8, 12, 2), Rgba{1, 1, 1, 1});
            break;
        case Prop::ball:
            c.fill(Shape::circle(x, y - 6, 8), Rgba::hex("e8782a"));
            // A stroke of width 1 around a capsule of radius 0.1 has no hollow left inside, which
            // gives a solid seam about 1.2 units thick.
            c.stroke(Shape::capsule(x - 8, y - 6, x + 8, y - 6, 0.1f), 1, ink);
            break;
        case Prop::rose:
            c.fill(rot(Shape::capsule(x, y, x, y - 14, 0.8f)), Rgba::hex("30a030"));
            c.fill(Shape::circle(x, y - 16, 4).rotated(angle, x, y), Rgba::hex("e02040"));
            break;
        case Prop::jam:
            c.fill(Shape::rect(x - 7, y - 12, 14, 14, 3), Rgba::hex("c02040"));
            c.fill(Shape::rect(x - 8, y - 15, 16, 4, 1), Rgba::hex("f0f0e0"));
            break;
        case Prop::whistle:
            c.fill(Shape::circle(x, y - 3, 3), Rgba::hex("f0c040"));
            break;
        case Prop::shovel:
            c.fill(rot(Shape::capsule(x, y + 8, x, y - 22, 1.5f)), Rgba::hex("a07040"));
            // The blade lies below the hand, so the shovel is carried with its shaft pointing up.
            c.fill(rot(Shape::rect(x - 6, y + 6, 12, 12, 4)), Rgba::hex("909090"));
            break;
    }
}

// expression: "" (a smile), "sad", "scowl" (knitted brows, bared teeth) or "possessed" (the
// scowl with the germ's red eyes).
void drawFace(Canvas& c, float hx, float hy, float r, bool glasses, const std::string& expression) {
    // Measures are fractions of r so that one face fits heads of different size. Callers pass a
    // centre 2 units below that of the head, which sets the features slightly low.
    float eyeY = hy + r * 0.05f, dx = r * 0.38f;
    bool evil = expression == "scowl" || expression == "possessed";
    if (evil) {
        for (float s : {-1.f, 1.f}) {
            if (expression == "possessed")
                c.fill(Shape::ellipse(hx + s * dx, eyeY, r * 0.16f, r * 0.12f),
                       Rgba::hex("ff3030"));
            else
                c.fill(Shape::ellipse(hx + s * dx, eyeY, r * 0.1f, r * 0.1f), ink);
            // The outer end of each brow is higher than the inner one, which makes the frown. With
            // r 16 the brow starts 9.1 units from the middle and 5.1 above the eye, and ends 2.4
            // from the middle and 2.6 above it.
            c.fill(Shape::capsule(hx + s * dx * 1.5f, eyeY - r * 0.32f, hx + s * dx * 0.4f,
                                  eyeY - r * 0.16f, r * 0.06f),
                   ink);
        }
        c.fill(Shape::polygon({{hx - r * 0.3f, hy + r * 0.48f},
                               {hx + r * 0.3f, hy + r * 0.48f},
                               {hx, hy + r * 0.42f}}),
               ink);
        c.stroke(Shape::rect(hx - r * 0.3f, hy + r * 0.42f, r * 0.6f, r * 0.14f, 1), r * 0.06f,
                 ink);
    } else {
        for (float s : {-1.f, 1.f})
            c.fill(Shape::ellipse(hx + s * dx, eyeY, r * 0.09f, r * 0.13f), ink);
        // Half-transparent pink cheeks, given to the smiling and the sad face but not to the
        // scowls.
        for (float s : {-1.f, 1.f})
            c.fill(Shape::ellipse(hx + s * dx * 1.5f, hy + r * 0.32f, r * 0.14f, r * 0.08f),
                   Rgba{1, 0.5f, 0.5f, 0.5f});
        // Both mouths are circles cut by a rectangle. The sad one keeps the top of its circle,
        // from 0.5 r to 0.62 r below the centre, and the smile keeps the bottom, from 0.3 r to
        // 0.52 r. The stroke follows the outline of the cut shape, so the straight edge is drawn
        // as well.
        if (expression == "sad")
            c.stroke(Shape::circle(hx, hy + r * 0.72f, r * 0.22f)
                         .intersect(Shape::rect(hx - r, hy - r, 2 * r, r * 1.62f)),
                     r * 0.07f, ink);
        else
            c.stroke(Shape::circle(hx, hy + r * 0.22f, r * 0.3f)
                         .intersect(Shape::rect(hx - r, hy + r * 0.3f, 2 * r, r)),
                     r * 0.07f, ink);
    }
    // Stroked and not filled, so the eyes remain visible. The rims are centred 0.76 r apart and
    // each reaches 0.25 r, leaving a gap between them at the nose.
    if (glasses)
        for (float s : {-1.f, 1.f})
            c.stroke(Shape::circle(hx + s * dx, eyeY, r * 0.22f), r * 0.06f,
                     evil ? Rgba::hex("101010") : ink);
}

// A dog seen from the side with its head to the right. cx is the middle of the body, ground the
// level under the paws, and nearly all measures are fractions of size.
void drawDogBody(Canvas& c, float cx, float ground, float size, const Rgba& fur, bool evil,
                 int frame, bool attack) {
    // On odd frames an attacking dog springs 6 units up, while an idle one sinks by 1. The shadow
    // and paws stay where they are, so the legs stretch or shorten. For ground 94 and size 80 the
    // body's centre is at 58, or at 52 in the spring.
    float lift = attack ? -6.f * (frame % 2) : (frame % 2) * 1.f;
    float bodyY = ground - size * 0.45f + lift;
    c.fill(Shape::ellipse(cx, ground - 1, size * 0.6f, size * 0.08f), Rgba{0, 0, 0, 0.18f});
    // Painted before the body, which covers the tops of the legs. When attacking, the paws move
    // forward by 0.06 of the size while the hips stay.
    for (float lx : {-0.35f, -0.15f, 0.2f, 0.38f})
        c.fill(
            Shape::capsule(cx + lx * size, bodyY + size * 0.1f,
                           cx + lx * size + (attack ? size * 0.06f : 0), ground - 2, size * 0.07f),
            fur.darker(0.15f));
    c.fill(Shape::ellipse(cx, bodyY, size * 0.5f, size * 0.24f), fur);
    c.fill(Shape::capsule(cx - size * 0.48f, bodyY - size * 0.05f, cx - size * 0.7f,
                          bodyY - size * 0.28f, size * 0.06f),
           fur);
    float hx = cx + size * 0.42f, hy = bodyY - size * 0.28f;
    // The ears come before the head so that its circle hides where they join.
    for (float s : {-1.f, 1.f})
        c.fill(Shape::polygon({{hx + s * size * 0.1f - size * 0.07f, hy - size * 0.12f},
                               {hx + s * size * 0.16f, hy - size * 0.34f},
                               {hx + s * size * 0.2f + size * 0.05f, hy - size * 0.1f}}),
               fur.darker(0.2f));
    c.fill(Shape::circle(hx, hy, size * 0.21f), fur);
    c.fill(Shape::ellipse(hx + size * 0.15f, hy + size * 0.06f, size * 0.12f, size * 0.09f),
           fur.lighter(0.4f));
    c.fill(Shape::circle(hx + size * 0.24f, hy + size * 0.03f, size * 0.035f), ink);
    // Both eyes are shifted 0.02 of the size towards the muzzle, in keeping with the side view.
    for (float s : {-1.f, 1.f}) {
        float ex = hx + s * size * 0.07f + size * 0.02f, ey = hy - size * 0.04f;
        if (evil) {
            c.fill(Shape::circle(ex, ey, size * 0.035f), Rgba::hex("ff2020"));
            c.fill(Shape::capsule(ex - size * 0.05f, ey - size * 0.07f, ex + size * 0.04f,
                                  ey - size * 0.04f, size * 0.012f),
                   ink);
        } else {
            c.fill(Shape::circle(ex, ey, size * 0.03f), ink);
        }
    }
    // The possessed dog shows a fang and has no collar; in the other forms it has a collar and no
    // fang.
    if (evil)
        c.fill(Shape::polygon({{hx + size * 0.08f, hy + size * 0.12f},
                               {hx + size * 0.26f, hy + size * 0.12f},
                               {hx + size * 0.17f, hy + size * 0.2f}}),
               Rgba{1, 1, 1, 1});
    else
        c.fill(Shape::rect(cx + size * 0.18f, bodyY - size * 0.2f, size * 0.1f, size * 0.24f, 2),
               Rgba::hex("e03040"));  // a collar
}

// Fades from the centre to nothing at radius r. The outer colour is the same purple with zero
// alpha, so the edge does not change hue. It has to be painted before the figure to lie behind it.
void possessedAura(Canvas& c, float cx, float cy, float r) {
    c.fill(Shape::circle(cx, cy, r),
           Paint::radial(cx, cy, r, germPurple.withAlpha(0.45f), germPurple.withAlpha(0)));
}

// Draws one townsperson, or the wild dog, in a given form, pose and framing. The layers run from
// glow, ground shadow and back hair through legs, torso, arms and prop to head, front hair, face
// and hat; moving a call changes what covers what.
void person(PictureJob& job) {
    Canvas& c = job.canvas;
    std::string lookName = job.setting("look"), form = job.setting("form", "evil"),
                framing = job.setting("framing");
    std::string poseName = job.setting("pose", "base");
    int frame = static_cast<int>(job.number("frame", 0));
    bool evil = form == "evil", shadowOnly = form == "shadow";  // or "justice", "plain"
    // The framings only move and scale the view. The whole figure is drawn each time and the
    // picture's edge cuts it. For "face" the view is 56 units square from 22, 2, around a head
    // that spans 34 to 66 across and 10 to 42 down.
    if (framing == "face")
        c.useDesignWindow(22, 2, 56, 56);
    else if (framing == "portrait")
        c.useDesignWindow(8, 2, 84, 96);
    else
        c.useDesignBox(100, 100);

    // The dog has its own body code and no Look, so it must leave before the table is searched.
    if (lookName == "wild_dog") {
        if (evil)
            possessedAura(c, 50, 60, 46);
        else if (!shadowOnly)
            c.fill(Shape::circle(50, 55, 46),
                   Paint::radial(50, 55, 46, Rgba{1, 1, 0.8f, 0.5f}, Rgba{1, 1, 0.8f, 0}));
        drawDogBody(c, 40, 94, 80, evil ? Rgba::hex("6a4a30") : Rgba::hex("d8a060"), evil, frame,
                    poseName == "attack");
        if (shadowOnly) c.silhouette(Rgba::hex("2a2038"));
        return;
    }
    auto found = looks().find(lookName);
    // Stops on a misspelt look instead of saving a figure with no clothes or hair.
    if (found == looks().end()) throw std::runtime_error("no person look called " + lookName);
    // A troublemaker who is not possessed ("plain") scowls like the possessed, without the germ.
    bool reformed = form == "justice", scowling = evil || form == "plain";
    // "evil" and "plain" take the first look, "justice" and "shadow" the second. A form with any
    // other name gets the first look with a smile and no glow.
    const Look& look = reformed || shadowOnly ? found->second.second : found->second.first;
    Pose pose = poseFor(poseName, frame);
    // The lift is negative upwards: a bob of 1.5 moves the head's centre from 26 to 24.5. It is
    // added to the parts above the ground, while shoes and shadow stay put.
    float lift = -pose.bob, hx = 50, hy = 26 + lift, r = 16;

    if (evil)
        possessedAura(c, 50, 52, 48);
    else if (reformed)
        for (int i = 0; i < 5; ++i)
            c.fill(Shape::star(14 + i * 18.f, 12 + (i % 2) * 70.f, 4, 1.5f, 4),
                   Rgba::hex("fff080"));
    // Kept at the same height whatever the lift, so the body seems to rise from the ground. In the
    // shadow form it survives as a faint patch, as silhouette keeps its low opacity.
    c.fill(Shape::ellipse(50, 95, 26, 4), Rgba{0, 0, 0, 0.18f});

    drawHair(c, look, hx, hy, r, false);
    // Legs, or a skirt.
    if (look.skirt) {
        c.fill(Shape::polygon({{38, 58 + lift}, {62, 58 + lift}, {68, 80 + lift}, {32, 80 + lift}}),
               look.bottom);
        // The legs start at 78, inside the skirt, and end at a fixed 93. Both are one united shape
        // and share the skin colour.
        c.fill(Shape::capsule(44, 78 + lift, 44, 93, 3.5f)
                   .unite(Shape::capsule(56, 78 + lift, 56, 93, 3.5f)),
               skinTone);
    } else if (pose.kick) {
        c.fill(Shape::capsule(45, 70 + lift, 43, 93, 5)
                   .unite(Shape::capsule(56, 70 + lift, 76, 74, 5)),
               look.bottom);
    } else {
        // The hips follow the lift but the feet stay at 93, so a bobbing figure stretches its legs
        // and does not slide. The hips at 70 lie inside the torso, which is painted next and
        // covers them.
        c.fill(Shape::capsule(45, 70 + lift, 44, 93, 5)
                   .unite(Shape::capsule(55, 70 + lift, 56, 93, 5)),
               look.bottom);
    }
    c.fill(Shape::ellipse(43, 94, 6, 3).unite(Shape::ellipse(57, 94, 6, 3)), ink);
    // Body.
    c.fill(Shape::rect(35, 42 + lift, 30, 32, 9).rotated(pose.lean, 50, 70), look.top);
    // Turned about the same point, 50, 70, as the torso so that the strip stays on the chest when
    // the body leans. The arms, neck and head do not lean.
    c.fill(Shape::rect(47, 43 + lift, 6, 20, 2).rotated(pose.lean, 50, 70),
           look.accent.withAlpha(0.9f));
    // Arms and hands, the prop in the right hand.
    float shoulderY = 47 + lift;
    // Straight limbs from shoulder to hand, a shade darker than the torso so that they stand out
    // where they cross it.
    c.fill(Shape::capsule(37, shoulderY, pose.leftHandX, pose.leftHandY + lift, 4.5f),
           look.top.darker(0.1f));
    c.fill(Shape::capsule(63, shoulderY, pose.rightHandX, pose.rightHandY + lift, 4.5f),
           look.top.darker(0.1f));
    c.fill(Shape::circle(pose.leftHandX, pose.leftHandY + lift, 4), skinTone);
    // A raised hand tilts the prop by -30 degrees and a lowered one by 60. Swings 1, 2 and 6 have
    // the hand at 40, 30 and 36 and count as raised; swing 5, at exactly 50, counts as lowered.
    // The comparison leaves out the lift. Other poses use a slight 10 degrees.
    float propAngle = poseName == "attack" ? (pose.rightHandY < 50 ? -30.f : 60.f) : 10.f;
    // Between the arm and the hand on purpose: the hand painted next covers the grip, so the prop
    // looks held.
    drawProp(c, look.prop, pose.rightHandX, pose.rightHandY + lift, propAngle, look.accent);
    c.fill(Shape::circle(pose.rightHandX, pose.rightHandY + lift, 4), skinTone);
    if (poseName == "attack" && (frame == 2 || frame == 3)) {  // the swing's trail and its impact
        auto ring = Shape::circle(60, 52 + lift, 32).subtract(Shape::circle(60, 52 + lift, 28));
        // The ring is 4 units wide, and the rectangle keeps just its right-hand part, from x 66
        // onwards, as the arc the prop has swept.
        c.fill(ring.intersect(Shape::rect(66, 20 + lift, 40, 46)), Rgba{1, 1, 1, 0.75f});
        // The impact star sits a little ahead of and above the hand and turns with the frame: 30
        // degrees in frame 2 and 45 in frame 3.
        c.fill(
            Shape::star(pose.rightHandX + 8, pose.rightHandY + lift - 6, 9, 3.5f, 6, frame * 15.f),
            Rgba::hex("fff070"));
    }
    // Head.
    c.fill(Shape::rect(46, hy + r * 0.7f, 8, 8), skinTone.darker(0.1f));
    c.fill(Shape::circle(hx, hy, r), skinTone);
    // The second hair pass, now over the head. Face and hat follow, so brows stay visible on a
    // fringe and the hat covers both.
    drawHair(c, look, hx, hy, r, true);
    drawFace(c, hx, hy + 2, r, look.glasses, evil ? "possessed" : scowling ? "scowl" : "");
    drawHat(c, look, hx, hy, r);
    // Comes near the end so that the torso, arm and head cannot cover it.
    if (evil) {  // the germ riding on the shoulder
        c.fill(Shape::circle(68, 40 + lift, 6), germPurple);
        c.fill(Shape::circle(66, 39 + lift, 1.4f), Rgba{1, 1, 1, 1});
        c.fill(Shape::circle(70, 39 + lift, 1.4f), Rgba{1, 1, 1, 1});
    }
    // Must come last: silhouette recolours what is already painted, so anything added later would
    // keep its own colours.
    if (shadowOnly) c.silhouette(Rgba::hex("2a2038"));
}

// Draws one germ facing the viewer. The kind sets size, colour and headgear, and the attack pose
// changes the spikes and mouth and adds sparks.
void germ(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    std::string kind = job.setting("kind", "kin"), pose = job.setting("pose", "idle");
    int frame = static_cast<int>(job.number("frame", 1));
    bool attack = pose == "attack";
    // The sine gives a smooth sway that does not repeat after a whole number of frames. Frame 1
    // yields about 2.9, of which half is used, so the centre moves from 58 to about 59.4. A kind
    // other than king or lord gets the smallest size.
    float wobble = std::sin(frame * 1.3f) * 3, size = kind == "king"   ? 34
                                                      : kind == "lord" ? 30
                                                                       : 26;
    Rgba body = kind == "king"   ? Rgba::hex("a02060")
                : kind == "lord" ? Rgba::hex("4a3ab0")
                                 : Rgba::hex("7ac030");
    float cx = 50, cy = 58 + wobble * 0.5f;
    // The glow reaches 16 units past the body's size and fades to the same colour at zero alpha.
    c.fill(Shape::circle(cx, cy, size + 16),
           Paint::radial(cx, cy, size + 16, body.withAlpha(0.35f), body.withAlpha(0)));
    // A spiky blob whose spikes turn with the frame.
    c.fill(Shape::star(cx, cy, size * (attack ? 1.35f : 1.2f), size * 0.9f, 12, frame * 8.f),
           body.darker(0.35f));
    // The light spot is centred up and to the left of the ball, which makes it look round. The
    // ball hides the inner part of the star, leaving the points as spikes.
    c.fill(
        Shape::circle(cx, cy, size * 0.92f),
        Paint::radial(cx - size * 0.3f, cy - size * 0.3f, size * 1.3f, body.lighter(0.35f), body));
    // Four spots spread from left to right, every second one 0.2 of the size higher, so they do
    // not form a row.
    for (int i = 0; i < 4; ++i)
        c.fill(Shape::circle(cx - size * 0.5f + i * size * 0.33f,
                             cy + size * 0.45f - (i % 2) * size * 0.2f, size * 0.08f),
               body.darker(0.25f));
    float ey = cy - size * 0.15f;
    for (float s : {-1.f, 1.f}) {
        c.fill(Shape::ellipse(cx + s * size * 0.35f, ey, size * 0.2f, size * 0.24f),
               Rgba{1, 1, 1, 1});
        // The pupils sit slightly nearer the middle than the whites, 0.32 against 0.35 of the
        // size, which draws the gaze together.
        c.fill(Shape::circle(cx + s * size * 0.32f, ey + size * 0.04f, size * 0.1f),
               Rgba::hex("e02020"));
        c.fill(Shape::capsule(cx + s * size * 0.6f, ey - size * 0.34f, cx + s * size * 0.15f,
                              ey - size * 0.2f, size * 0.05f),
               ink);
    }
    if (attack)
        c.fill(Shape::ellipse(cx, cy + size * 0.42f, size * 0.35f, size * 0.22f),
               Rgba::hex("400818"));
    else
        c.stroke(Shape::circle(cx, cy + size * 0.1f, size * 0.35f)
                     .intersect(Shape::rect(cx - size, cy + size * 0.3f, 2 * size, size)),
                 size * 0.06f, ink);
    if (attack)
        for (int i = 0; i < 3; ++i)
            c.fill(Shape::star(cx + (i - 1) * 30.f, cy - size - 8 + (i % 2) * 6, 7, 2.5f, 4,
                               frame * 20.f),
                   Rgba::hex("ffe040"));
    if (kind == "lord") {  // the count: moustache and top hat
        c.fill(Shape::ellipse(cx - size * 0.22f, cy + size * 0.22f, size * 0.22f, size * 0.07f)
                   .unite(Shape::ellipse(cx + size * 0.22f, cy + size * 0.22f, size * 0.22f,
                                         size * 0.07f)),
               ink);
        c.fill(Shape::rect(cx - size * 0.4f, cy - size * 1.6f, size * 0.8f, size * 0.7f, 2), ink);
        // The brim lies on the lower edge of the hat, 0.9 of the size above the centre, and hides
        // the join with the head. With size 30 the hat rises 48 units, to y 10 when there is no
        // wobble, so it stays inside the box.
        c.fill(Shape::ellipse(cx, cy - size * 0.9f, size * 0.7f, size * 0.12f), ink);
        c.fill(Shape::rect(cx - size * 0.4f, cy - size * 1.1f, size * 0.8f, size * 0.12f),
               Rgba::hex("c02040"));
    } else if (kind == "king") {  // a crown with a jewel
        // The base is 0.8 of the size above the centre, inside the ball's radius of 0.92, so the
        // crown sits on the head without a gap. The middle point is the tallest; with size 34 it
        // rises 51 units.
        c.fill(Shape::polygon({{cx - size * 0.6f, cy - size * 0.8f},
                               {cx - size * 0.6f, cy - size * 1.4f},
                               {cx - size * 0.3f, cy - size * 1.05f},
                               {cx, cy - size * 1.5f},
                               {cx + size * 0.3f, cy - size * 1.05f},
                               {cx + size * 0.6f, cy - size * 1.4f},
                               {cx + size * 0.6f, cy - size * 0.8f}}),
               Rgba::hex("f0c030"));
        c.fill(Shape::circle(cx, cy - size * 1.05f, size * 0.09f), Rgba::hex("3080ff"));
    }
}

// Chooses framing and background for a figure that Figures draws, except for the knocked-out pose,
// which is built here. The face and down poses return early and therefore ignore the aura setting.
void zabbo(PictureJob& job) {
    Canvas& c = job.canvas;
    std::string pose = job.setting("pose", "front"), mood = job.setting("mood", "default"),
                arms = job.setting("arms", "down");
    // The full figure is still drawn, 100 units tall and standing at 96; the window shows the part
    // around the head. The arms setting is ignored here.
    if (pose == "face") {
        c.useDesignWindow(20, 4, 60, 60);
        c.fill(Shape::circle(50, 32, 30),
               Paint::radial(50, 32, 30, Rgba::hex("fff4d0"), Rgba::hex("ffd890")));
        Figures::zabbo(c, 50, 96, 100, "front", mood, "down");
        return;
    }
    if (pose == "down") {  // knocked out, lying on his back with stars over him
        // Lying down needs a wide picture, so this pose has a box of 155 by 100. The head is on
        // the left and the legs are on the right; mood and arms have no effect.
        c.useDesignBox(155, 100);
        Canvas& k = c;
        k.fill(Shape::ellipse(78, 88, 60, 8), Rgba{0, 0, 0, 0.2f});
        k.fill(Shape::ellipse(84, 68, 34, 20), Rgba::hex("f8f8f4"));
        k.fill(Shape::rect(72, 48, 22, 40, 8), Rgba::hex("f080a0"));
        k.fill(Shape::capsule(112, 72, 146, 80, 6).unite(Shape::capsule(112, 64, 146, 60, 6)),
               Rgba::hex("6a6a80"));
        k.fill(Shape::circle(36, 66, 20), skinTone);
        // Each eye is a cross of two short strokes, mirrored around the head's centre at x 36.
        for (float dx : {-7.f, 7.f})
            k.fill(Shape::capsule(36 + dx - 3, 60, 36 + dx + 3, 66, 1.2f)
                       .unite(Shape::capsule(36 + dx + 3, 60, 36 + dx - 3, 66, 1.2f)),
                   ink);
        k.fill(Shape::ellipse(36, 75, 9, 3), Rgba::hex("4a3a30"));
        for (int i = 0; i < 3; ++i)
            k.fill(Shape::star(20 + i * 16.f, 30 - (i % 2) * 8, 7, 3, 5, i * 20.f),
                   Rgba::hex("ffd030"));
        return;
    }
    // The box takes the picture's own proportions with a width of 100, so no margin is left. A 200
    // by 300 picture gives 150 units of height, ground at 147 and a size capped at 100; a 200 by
    // 100 picture gives 50 units, ground at 47 and size 46.
    c.useDesignBox(100, 100 * c.height() / static_cast<float>(c.width()));
    float ground = c.designHeight() - 3;
    float size = std::min(100.f, c.designHeight() - 4);
    // A flat yellow copy at 80 percent opacity with the same placement as the normal figure, so
    // the two line up when laid over each other. It returns before the disc of light below, which
    // silhouette would otherwise turn into part of the shape.
    if (job.setting("aura") == "1") {
        Figures::zabbo(c, 50, ground, size, pose, mood, arms);
        c.silhouette(Rgba::hex("fff060"));
        c.fade(0.8f);
        return;
    }
    if (arms == "up" || arms == "flex")
        c.fill(Shape::circle(50, ground - size * 0.5f, size * 0.5f),
               Paint::radial(50, ground - size * 0.5f, size * 0.5f, Rgba{1, 1, 0.7f, 0.6f},
                             Rgba{1, 1, 0.7f, 0}));
    Figures::zabbo(c, 50, ground, size, pose, mood, arms);
}

// Both framings draw the same dog at the same place; "face" just moves the view to the upper
// right, a window of 54 units from 48, 12.
void dog(PictureJob& job) {
    Canvas& c = job.canvas;
    if (job.setting("framing") == "face")
        c.useDesignWindow(48, 12, 54, 54);
    else
        c.useDesignBox(100, 100);
    Figures::zi(c, 44, 94, 84, job.setting("mood", "normal"));
}

// The family: おばはん (a neighbourhood auntie), the younger daughter, the elder daughter and the
// son.
void familyFigure(Canvas& c, const std::string& who, int frame, bool cheer) {
    // height is a scale factor, with 1 being the size for which the coordinates below are written.
    struct Member {
        Rgba hair, top, bottom;
        float height;
        Hair hairStyle;
        bool skirt;
    };
    static const std::map<std::string, Member> members{
        {"obahan",
         {Rgba::hex("6a3a5a"), Rgba::hex("e05080"), Rgba::hex("6a4a8a"), 0.9f, Hair::curly, true}},
        {"jijo",
         {Rgba::hex("3a2a20"), Rgba::hex("80c0ff"), Rgba::hex("4060c0"), 0.72f, Hair::bob, true}},
        {"choujo",
         {Rgba::hex("5a3020"), Rgba::hex("ff9040"), Rgba::hex("3a3a60"), 0.85f, Hair::long_, true}},
        {"chounan",
         {Rgba::hex("2a2020"), Rgba::hex("40b060"), Rgba::hex("3050a0"), 0.78f, Hair::spiky,
          false}},
    };
    auto found = members.find(who);
    // Throws on an unknown name, before anything is painted.
    if (found == members.end()) throw std::runtime_error("no family member called " + who);
    const Member& m = found->second;
    float s = m.height, bob = frame % 2 ? -1.5f : 0;
    // The figure is written down at full height and shrunk towards the point 50, 96 on the ground,
    // so that relatives of different height stand on one line. For jijo, at 0.72, the head's
    // centre at 30 becomes 48.48. Lengths and radii do not pass through X and Y and must be
    // multiplied by s themselves.
    auto X = [&](float x) { return 50 + (x - 50) * s; };
    // The bob is added after scaling and applies to the feet too, so on odd frames the whole
    // figure hops by 1.5 units, unlike person, whose feet stay down.
    auto Y = [&](float y) { return 96 + (y - 96) * s + bob; };
    c.fill(Shape::ellipse(50, 96, 22 * s, 3.5f * s), Rgba{0, 0, 0, 0.18f});
    // Wraps the member's colours in a Look because drawHair expects one. It reads just the hair
    // colour and style; the other fields are filled to complete the type.
    Look look{m.hair,      m.top,     m.bottom,   Rgba{1, 1, 1, 1},
              m.hairStyle, Hat::none, Prop::none, m.skirt};
    float hx = X(50), hy = Y(30), r = 17 * s;
    drawHair(c, look, hx, hy, r, false);
    if (m.skirt) {
        c.fill(Shape::polygon({{X(38), Y(60)}, {X(62), Y(60)}, {X(67), Y(80)}, {X(33), Y(80)}}),
               m.bottom);
        c.fill(Shape::capsule(X(44), Y(78), X(44), Y(93), 3.5f * s)
                   .unite(Shape::capsule(X(56), Y(78), X(56), Y(93), 3.5f * s)),
               skinTone);
    } else {
        c.fill(Shape::capsule(X(45), Y(70), X(44), Y(93), 5 * s)
                   .unite(Shape::capsule(X(55), Y(70), X(56), Y(93), 5 * s)),
               m.bottom);
    }
    c.fill(Shape::rect(X(36), Y(44), 28 * s, 30 * s, 8 * s), m.top);
    // Cheering raises both hands to 26. Otherwise frame 1 raises the left one alone, as a wave,
    // and in the other frames both hang at 66.
    float handY = cheer || frame == 1 ? 26.f : 66.f;
    c.fill(Shape::capsule(X(38), Y(48), X(cheer ? 22 : 28), Y(handY), 4.5f * s)
               .unite(Shape::capsule(X(62), Y(48), X(cheer ? 78 : 72), Y(cheer ? handY : 66),
                                     4.5f * s)),
           m.top.darker(0.1f));
    // The hands repeat the arms' end points, so a change to one of the two fills needs the same
    // change in the other.
    c.fill(Shape::circle(X(cheer ? 22 : 28), Y(handY), 4 * s)
               .unite(Shape::circle(X(cheer ? 78 : 72), Y(cheer ? handY : 66), 4 * s)),
           skinTone);
    if (who == "obahan") {  // she brings a bag of snacks
        c.fill(Shape::rect(X(66), Y(58), 16 * s, 16 * s, 3 * s), Rgba::hex("f0e0c0"));
        c.fill(Shape::rect(X(68), Y(52), 12 * s, 8 * s, 2 * s), Rgba::hex("e07030"));
    }
    c.fill(Shape::circle(hx, hy, r), skinTone);
    drawHair(c, look, hx, hy, r, true);
    // jijo looks sad unless she is cheering; the others always smile.
    drawFace(c, hx, hy + 2, r, false, who == "jijo" && !cheer ? "sad" : "");
    if (cheer) {  // a megaphone and a headband for cheering
        // Painted here because this figure does not go through drawHat.
        c.fill(Shape::rect(hx - r, hy - r * 0.62f, r * 2, r * 0.28f, 1), Rgba::hex("e03030"));
        // The narrow end is next to the raised right hand, at 78, 26 before scaling, and the wide
        // end points away from the figure.
        c.fill(Shape::polygon({{X(80), Y(24)}, {X(96), Y(14)}, {X(96), Y(38)}}),
               Rgba::hex("f0c040"));
    }
}

void family(PictureJob& job) {
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    // frame holds either the word "cheer" or a number. Other text that does not start with a
    // number makes std::stoi throw.
    std::string who = job.setting("who"), frame = job.setting("frame", "0");
    bool cheer = frame == "cheer";
    familyFigure(c, who, cheer ? 0 : std::stoi(frame), cheer);
    // The aura is a one-colour copy, pink for choujo and blue for the rest, and has to follow the
    // drawing it recolours.
    if (job.setting("aura") == "1") {
        c.silhouette(who == "choujo" ? Rgba::hex("ff80c0") : Rgba::hex("80c0ff"));
        c.fade(0.8f);
    }
}

void yellitem(PictureJob& job) {  // the son's or the daughter's cheer, as an item
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    // Just "son" selects the son; a missing or different value gives the elder daughter.
    std::string who = job.setting("who") == "son" ? "chounan" : "choujo";
    bool cheer = job.setting("style") == "cheer";
    Rgba glow = who == "choujo" ? Rgba::hex("ffb0d0") : Rgba::hex("b0d8ff");
    c.fill(Shape::circle(50, 52, 48), Paint::radial(50, 52, 48, glow, glow.withAlpha(0)));
    familyFigure(c, who, 0, true);
    // The "cheer" style leaves the picture without words. The label comes after the figure because
    // it would otherwise be covered where they meet, and its outline is a darker tone of the glow.
    if (!cheer) {
        TextStyle label;
        label.centreX = 50, label.centreY = 10, label.boxWidth = 90, label.boxHeight = 18,
        label.size = 15;
        label.colour = Rgba{1, 1, 1, 1}, label.outline = glow.darker(0.5f), label.outlineWidth = 2,
        label.bold = true;
        c.text(job.fonts, "YELL!", label);
    }
}

void card(PictureJob& job) {  // one of ざっぼ's rare cards: a scene with a theme of its own
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    std::string theme = job.setting("theme");
    // Each theme gives the background colour and the mood passed to Figures::zabbo. A new theme
    // needs an entry here, and a branch below if it should have decorations of its own.
    static const std::map<std::string, std::pair<Rgba, std::string>> themes{
        {"tears", {Rgba::hex("a0c8ff"), "sad"}},
        {"reward", {Rgba::hex("ffe080"), "happy"}},
        {"dango", {Rgba::hex("ffd0e0"), "talk"}},
        {"sneeze", {Rgba::hex("d0f0d0"), "shock"}},
        {"watermelon", {Rgba::hex("ff9090"), "happy"}},
        {"tropical", {Rgba::hex("60e0d0"), "happy"}},
        {"summer", {Rgba::hex("3050a0"), "talk"}},
        {"sweat", {Rgba::hex("ffb060"), "aseri"}},
        {"wanderer", {Rgba::hex("c8b090"), "yareyare"}},
        {"conductor", {Rgba::hex("90a0c0"), "default"}},
        {"food", {Rgba::hex("f0d0a0"), "happy"}},
        {"mino", {Rgba::hex("b0c870"), "think"}},
    };
    auto found = themes.find(theme);
    if (found == themes.end()) throw std::runtime_error("no card theme called " + theme);
    auto [colour, mood] = found->second;
    // The gold card spans 2 to 98 and the inner panel 6 to 94, which leaves a frame 4 units wide.
    c.fill(Shape::rect(2, 2, 96, 96, 10), Rgba::hex("e8b030"));
    c.fill(Shape::rect(6, 6, 88, 88, 7), Paint::linear(0, 6, colour.lighter(0.3f), 0, 94, colour));
    // Standing at 96, the figure overlaps the bottom of the frame. The decorations follow, so they
    // lie in front of it.
    Figures::zabbo(c, 50, 96, 86, "front", mood, theme == "reward" ? "up" : "down");
    Rgba white{1, 1, 1, 1};
    if (theme == "tears")
        for (float s : {-1.f, 1.f})
            c.fill(Shape::ellipse(50 + s * 7, 44, 2, 5), Rgba::hex("3080ff"));
    else if (theme == "dango")
        for (int i = 0; i < 3; ++i)
            c.fill(Shape::circle(84, 30 + i * 9.f, 4.5f), i == 0   ? Rgba::hex("ff90b0")
                                                          : i == 1 ? white
                                                                   : Rgba::hex("90d060"));
    else if (theme == "sneeze")
        c.fill(Shape::star(74, 36, 12, 5, 9), Rgba{1, 1, 1, 0.9f});
    else if (theme == "watermelon") {
        // A slice seen from the side: both circles are cut at y 80 to keep the lower half, and the
        // radii 12 and 10 leave a rind 2 units thick.
        c.fill(Shape::circle(82, 80, 12).intersect(Shape::rect(60, 80, 40, 20)),
               Rgba::hex("30a030"));
        c.fill(Shape::circle(82, 80, 10).intersect(Shape::rect(60, 80, 40, 20)),
               Rgba::hex("ff4050"));
    } else if (theme == "tropical") {
        c.fill(Shape::capsule(16, 90, 20, 30, 2), Rgba::hex("8a5a2a"));
        // The leaves are centred on the top end of the trunk and painted after it to hide that
        // end.
        c.fill(Shape::star(20, 30, 16, 4, 6), Rgba::hex("30b040"));
    } else if (theme == "summer")
        for (int i = 0; i < 3; ++i)
            c.fill(Shape::star(18 + i * 32.f, 18 + (i % 2) * 8, 9, 2, 10),
                   i == 1 ? Rgba::hex("ffe040") : Rgba::hex("ff6080"));
    else if (theme == "sweat")
        for (int i = 0; i < 4; ++i)
            c.fill(Shape::ellipse(26 + i * 16.f, 20 + (i % 2) * 6, 2.5f, 4), Rgba::hex("60c0ff"));
    else if (theme == "wanderer")
        c.fill(Shape::ellipse(50, 14, 22, 5).unite(Shape::rect(38, 6, 24, 9, 3)),
               Rgba::hex("8a6a40"));
    else if (theme == "conductor") {
        c.fill(Shape::rect(36, 8, 28, 9, 2), Rgba::hex("2a3a6a"));
        c.fill(Shape::ellipse(52, 17, 16, 3), ink);
    } else if (theme == "food")
        c.fill(Shape::circle(82, 78, 10).intersect(Shape::rect(70, 74, 24, 16)),
               Rgba::hex("f0f0f0"));
    else if (theme == "mino")
        c.fill(Shape::polygon({{26, 40}, {74, 40}, {84, 92}, {16, 92}}),
               Rgba::hex("b09040").withAlpha(0.85f));
    else if (theme == "reward")
        c.fill(Shape::star(50, 12, 9, 4, 5), Rgba::hex("fff060"));
    // The number goes in the upper right corner, in a box from 76 to 96 across. text shrinks a
    // longer number until it fits, so size 12 is an upper limit.
    TextStyle number;
    number.centreX = 86, number.centreY = 12, number.boxWidth = 20, number.boxHeight = 14,
    number.size = 12;
    number.colour = white, number.outline = Rgba::hex("a06000"), number.outlineWidth = 1.5f,
    number.bold = true;
    c.text(job.fonts, job.setting("number"), number);
}

void fieldicon(PictureJob& job) {  // a townsperson with a speech mark: someone to tap on the map
    Canvas& c = job.canvas;
    c.useDesignBox(100, 100);
    c.fill(Shape::circle(40, 34, 16), Rgba::hex("5a4a70"));
    c.fill(Shape::rect(22, 50, 36, 42, 14), Rgba::hex("5a4a70"));
    // A paler circle 3 units smaller than the dark head, which leaves a rim of hair around the
    // face.
    c.fill(Shape::circle(40, 34, 13), Rgba::hex("ffe0c0"));
    c.fill(Shape::circle(35, 33, 2), ink), c.fill(Shape::circle(45, 33, 2), ink);
    // The bubble and its tail are one shape, so no seam shows between them. The tail's tip at 60,
    // 48 points down towards the person.
    c.fill(Shape::rect(60, 6, 34, 36, 10).unite(Shape::polygon({{64, 36}, {72, 36}, {60, 48}})),
           Rgba::hex("ff5030"));
    TextStyle mark;
    // Centred on the bubble, which spans 60 to 94 across and 6 to 42 down.
    mark.centreX = 77, mark.centreY = 24, mark.boxWidth = 30, mark.boxHeight = 32, mark.size = 30,
    mark.bold = true;
    c.text(job.fonts, "!", mark);
}

}  // namespace

// The painters have internal linkage, so code elsewhere reaches them through the registry, under
// these names. Renaming one here means changing the pictures that ask for it.
void CharacterPainters::registerAll(PainterRegistry& registry) {
    registry.add("person", person);
    registry.add("germ", germ);
    registry.add("zabbo", zabbo);
    registry.add("dog", dog);
    registry.add("family", family);
    registry.add("yellitem", yellitem);
    registry.add("card", card);
    registry.add("fieldicon", fieldicon);
}
