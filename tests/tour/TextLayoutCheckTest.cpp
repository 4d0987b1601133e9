// The rules of TextLayoutCheck on small trees: each fault it names, and the overlaps a screen
// means (a dialog over the scene, a text on its plate, a gauge's figures over its fill, a
// number and its unit) that it lets be.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ScreenTexts.h"
#include "tour/TextLayoutCheck.h"

using namespace engine;

namespace {

// Label widths follow from this face at size 20, so another font can move a text over the screen's
// edge or change how the texts below meet.
const char* const kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const Size kScreen(640, 960);

// The anchor is set to the bottom-left corner so that the position is the text's lower left. Nodes
// added later to the same parent are drawn later, which the cases on hidden texts rely on.
Label* text(Node* parent, const std::string& words, const Vec2& bottomLeft,
            const Size& dimensions = Size()) {
    Label* label = Label::createWithTTF(words, kFont, 20, dimensions);
    label->setAnchorPoint({0, 0});
    label->setPosition(bottomLeft);
    parent->addChild(label);
    return label;
}

// Alpha decides whether the picture can hide what lies beneath it: 255 covers, a lower value lets
// it show through. The layer is returned so that a case can still change its draw order.
LayerColor* picture(Node* parent, const Rect& area, uint8_t alpha = 255) {
    LayerColor* layer =
        LayerColor::create(Color4B(200, 100, 50, alpha), area.size.width, area.size.height);
    layer->setPosition(area.origin);
    parent->addChild(layer);
    return layer;
}

// Gives texts and pictures a parent of their own. The expected faults depend on it: two texts
// close together are a fault across two panels but not within one.
Node* panel(Node* parent) {
    Node* node = Node::create();
    parent->addChild(node);
    return node;
}

// One tree and its verdict. `build` fills an empty root, and `fault` is looked for as a substring,
// so the wording around it may change freely.
struct Case {
    const char* what;
    std::function<void(Node* root)> build;
    // A part of the one fault expected; empty: none.
    const char* fault;
};

}  // namespace

TEST(TextLayoutCheck, NamesEachFaultAndLetsTheMeantOverlapsBe) {
    const Case cases[] = {
        {"two texts over each other",
         [](Node* root) {
             text(root, "Coins", {100, 100});
             text(root, "Stamina", {120, 105});
         },
         "overlaps"},
        {"a dialog's plate drawn between hides the text beneath",
         [](Node* root) {
             text(root, "Coins", {100, 100});
             // The plate spans x 50 to 350 and y 50 to 250 and is opaque, so "Coins" is gone from
             // view before "Stamina" is drawn on the same spot.
             picture(root, {50, 50, 300, 200});
             text(root, "Stamina", {120, 105});
         },
         ""},
        {"a half-clear dim drawn between does not hide it",
         [](Node* root) {
             text(root, "Coins", {100, 100});
             // The dim covers the whole screen, but at alpha 120 of 255 the lower text still shows
             // and still collides.
             picture(root, {0, 0, 640, 960}, 120);
             text(root, "Stamina", {120, 105});
         },
         "overlaps"},
        {"texts of two panels side by side read as one",
         [](Node* root) {
             Label* left = text(panel(root), "Max HP up", {100, 100});
             // The start is measured from the left text's real width, so the gap is 6 whatever the
             // font gives.
             text(panel(root), "More litter", {100 + left->getContentSize().width + 6, 100});
         },
         "runs into"},
        {"a panel's own number and unit may stand close",
         [](Node* root) {
             Node* rate = panel(root);
             Label* number = text(rate, "0.9", {100, 100});
             // The gap of 2 is narrower than the 6 that fails above; the shared parent is what
             // makes it acceptable.
             text(rate, "%", {100 + number->getContentSize().width + 2, 100});
         },
         ""},
        {"a text past the screen's edge",
         [](Node* root) {
             // Only 40 units are left before the edge at 640, too few for ten letters at size 20.
             text(root, "Akudamakin", {600, 100});
         },
         "runs off the screen"},
        {"lines taller than the label's box",
         [](Node* root) {
             // Two lines at size 20 need about 40 in height and the box gives 24; its width of 200
             // is ample, so only the height fails.
             text(root, "one\ntwo", {100, 100}, Size(200, 24));
         },
         "runs out of its label's box"},
        {"a text across its panel's icon",
         [](Node* root) {
             Node* header = panel(root);
             // The icon spans x 80 to 140. The text starts inside it at 120 and runs on past 140.
             picture(header, {80, 90, 60, 60});
             text(header, "Clean rate", {120, 120});
         },
         "crosses the edge"},
        {"a text on its plate",
         [](Node* root) {
             Node* header = panel(root);
             picture(header, {80, 90, 300, 60});
             text(header, "Clean rate", {120, 100});
         },
         ""},
        {"a plate between the icon and the text hides the icon's edge",
         [](Node* root) {
             Node* item = panel(root);
             picture(item, {80, 90, 60, 60});
             Label* count = text(item, "3", {130, 120});
             const Rect lines = count->getTextBounds();
             // The plate is the label's child, hence bounds in the label's own space, widened by 2
             // on each side. Order -1 puts it behind the figure but still over the icon, which was
             // added earlier.
             picture(count, {lines.getMinX() - 2, lines.getMinY() - 2, lines.size.width + 4,
                             lines.size.height + 4})
                 ->setLocalZOrder(-1);
         },
         ""},
        {"a picture of its panel drawn over part of the text",
         [](Node* root) {
             Node* prize = panel(root);
             text(prize, "Bring the cop back", {100, 100});
             // Added after the text, the picture lies on top, yet it reaches only from x 150 to
             // 210 and up to y 110, so part of the words stays readable.
             picture(prize, {150, 40, 60, 70});
         },
         "partly under a picture"},
        {"a gauge's figures over its fill, cut where the gauge ends",
         [](Node* root) {
             Node* gauge = panel(root);
             DrawNode* stencil = DrawNode::create();
             stencil->drawSolidRect({100, 100}, {180, 130}, Color4F(1, 1, 1, 1));
             ClippingNode* fill = ClippingNode::create(stencil);
             gauge->addChild(fill);
             // The fill is 300 wide, but the stencil lets it show only up to x 180. The figures
             // start at 150 and run past that cut, which must not count as crossing a picture's
             // edge.
             picture(fill, {100, 100, 300, 30});
             text(gauge, "51/100", {150, 104});
         },
         ""},
        {"a dialog drawn over a text hides it whole",
         [](Node* root) {
             text(root, "Max HP up", {100, 100});
             picture(root, {0, 0, 640, 960});
         },
         ""},
    };
    for (const Case& c : cases) {
        // A new root for each case keeps one case's texts from colliding with another's.
        Node* root = Node::create();
        c.build(root);
        const std::vector<std::string> faults =
            TextLayoutCheck::faults(ScreenTexts::read(root, kScreen));
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            // An assertion rather than an expectation, because the next check reads `faults[0]`.
            // Exactly one fault is required, so a second finding on the same tree fails too.
            ASSERT_EQ(faults.size(), 1u)
                << c.what << ": " << (faults.empty() ? "" : faults[0] + " / " + faults.back());
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
        }
        // No frame loop runs here to drain the pool, so the case's nodes are released by hand. The
        // faults are strings of their own and do not need the tree.
        AutoreleasePool::getInstance().clear();
    }
}
