// What the `texts` command reads off a scene tree: the visible labels with the boxes their
// lines take, whether they are a button's, and the texts file written from them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ScreenTexts.h"
#include "engine/nodes/Sprite.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

// Builds small scene trees for ScreenTexts to read. The helpers anchor nodes at their bottom-left,
// so the position given is also the corner expected of the box.
class ScreenTextsTest : public ::testing::Test {
  protected:
    // Empties the pool after each test; nodes the helpers answer are meant for use within one test
    // only.
    void TearDown() override { AutoreleasePool::getInstance().clear(); }

    static Label* label(Node* parent, const std::string& text, const Vec2& bottomLeft) {
        Label* made = Label::createWithTTF(text, rendertest::kFont, 20);
        made->setAnchorPoint({0, 0});
        made->setPosition(bottomLeft);
        parent->addChild(made);
        return made;
    }

    // The sprite has no picture of its own, only a content size, which gives the button its area.
    // The callback is empty because nothing is tapped here.
    static MenuItemSprite* button(Node* parent, const Rect& area) {
        Sprite* picture = Sprite::create();
        picture->setContentSize(area.size);
        MenuItemSprite* item = MenuItemSprite::create(picture, nullptr, [](Ref*) {});
        item->setAnchorPoint({0, 0});
        item->setPosition(area.origin);
        parent->addChild(item);
        return item;
    }

    // Answers the first text that matches exactly, or null. The pointer leads into `screen` and is
    // good only as long as that lives.
    static const ScreenTexts::Text* find(const ScreenTexts& screen, const std::string& text) {
        for (const ScreenTexts::Text& shown : screen.getTexts()) {
            if (shown.text == text) return &shown;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(ScreenTextsTest, ReadsTheVisibleLabelsWithTheirBoxesAndButtons) {
    Node* root = Node::create();
    Label* plain = label(root, "Score", {10, 500});
    Label* scaled = label(root, "Big", {100, 500});
    scaled->setScale(2);
    // The label's place is relative to its button: (200, 100) plus (10, 10) is (210, 110), the
    // very spot where "Over" goes as a sibling. One is a button's text by parentage, the other by
    // position alone.
    label(button(root, {200, 100, 200, 80}), "Start", {10, 10});
    label(root, "Over", {210, 110});  // lies within the button above it
    // Covers x from 450 to 550 and y from 100 to 180, so "Dim" at (460, 110) is inside it; only
    // the disabled state keeps that label from counting as a button's.
    button(root, {450, 100, 100, 80})->setEnabled(false);
    label(root, "Dim", {460, 110});  // within a button that takes no touch
    label(root, "Hidden", {10, 300})->setVisible(false);
    label(root, "Faded", {10, 260})->setOpacity(0);
    label(root, "Away", {700, 300});  // beyond the screen's right edge
    Node* parentHidden = Node::create();
    parentHidden->setVisible(false);
    root->addChild(parentHidden);
    // This label is itself visible; it must be left out because of its parent.
    label(parentHidden, "Under a hidden parent", {10, 200});
    DrawNode* stencil = DrawNode::create();
    // The stencil lets through x from 0 to 40. "Clipped at forty" starts at 10 and keeps a part,
    // while "Wholly clipped" starts at 60 and keeps nothing.
    stencil->drawSolidRect({0, 0}, {40, 400}, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    root->addChild(clip);
    label(clip, "Clipped at forty", {10, 50});
    label(clip, "Wholly clipped", {60, 50});

    const ScreenTexts screen = ScreenTexts::read(root, {640, 960});
    std::vector<std::string> texts;
    for (const ScreenTexts::Text& shown : screen.getTexts()) texts.push_back(shown.text);
    // The order is checked as well: texts come in the order their nodes were added to the tree.
    EXPECT_EQ(texts, (std::vector<std::string>{"Score", "Big", "Start", "Over", "Dim",
                                               "Clipped at forty"}));

    const ScreenTexts::Text* score = find(screen, "Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->box.origin, Vec2(10, 500));
    EXPECT_EQ(score->box.size, plain->getContentSize());
    EXPECT_FALSE(score->button);
    const ScreenTexts::Text* big = find(screen, "Big");
    ASSERT_NE(big, nullptr);
    // The box is in screen points, so the node's scale of 2 shows in it, although the content size
    // is unscaled.
    EXPECT_FLOAT_EQ(big->box.size.height, 2 * plain->getContentSize().height);
    EXPECT_TRUE(find(screen, "Start")->button);
    EXPECT_TRUE(find(screen, "Over")->button);
    EXPECT_FALSE(find(screen, "Dim")->button);
    const ScreenTexts::Text* clipped = find(screen, "Clipped at forty");
    ASSERT_NE(clipped, nullptr);
    EXPECT_FLOAT_EQ(clipped->box.getMaxX(), 40);
}

TEST_F(ScreenTextsTest, TheBoxHoldsTheLinesNotTheDimensions) {
    Node* root = Node::create();
    // A wide box with its one line centred, and a short box its two lines overflow.
    Label* centred = Label::createWithTTF("Hi", rendertest::kFont, 20, Size(300, 100),
                                          TextHAlignment::Center, TextVAlignment::Center);
    centred->setAnchorPoint({0, 0});
    root->addChild(centred);
    // Two lines at size 20 cannot fit a height of 20, so the text has to spill out of its frame.
    Label* overflowing = Label::createWithTTF("one\ntwo", rendertest::kFont, 20, Size(100, 20));
    overflowing->setAnchorPoint({0, 0});
    overflowing->setPosition(0, 300);
    root->addChild(overflowing);

    const ScreenTexts screen = ScreenTexts::read(root, {640, 960});
    const ScreenTexts::Text* hi = find(screen, "Hi");
    ASSERT_NE(hi, nullptr);
    // Far below the 300 of the dimensions: the box follows the glyphs. Its middle still falls at
    // (150, 50), the centre of the frame.
    EXPECT_LT(hi->box.size.width, 60);
    EXPECT_NEAR(hi->box.getMidX(), 150, 1);
    EXPECT_NEAR(hi->box.getMidY(), 50, 1);
    EXPECT_EQ(hi->frame, Rect(0, 0, 300, 100));
    const ScreenTexts::Text* two = find(screen, "one\ntwo");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->lines, (std::vector<std::string>{"one", "two"}));
    // The overflow goes downwards, below the frame's bottom edge at y = 300.
    EXPECT_LT(two->box.getMinY(), two->frame.getMinY());
}

TEST_F(ScreenTextsTest, TheFileHasOneTextALineWithItsBoxAndKind) {
    Node* root = Node::create();
    // Holds a quote, a line break and a backslash, the characters that need escaping for a text to
    // stay on one line inside quotes.
    label(root, "Say \"hi\"\nback\\slash", {10.25f, 20});
    label(button(root, {300, 300, 200, 80}), "OK", {0, 0});

    const ScreenTexts screen = ScreenTexts::read(root, {640, 854});
    const std::string file = screen.format();
    const ScreenTexts::Text& first = screen.getTexts().front();
    // Rounds to a tenth and drops needless zeros: 10.25 becomes 10.3, and "20.000000" is cut to
    // "20." and then "20". The cut stops at the point, so the zero of 20 survives.
    auto number = [](float v) {
        std::string text = std::to_string(std::round(v * 10) / 10);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    };
    // A line reads left, bottom, width, height, kind and the quoted text.
    const std::string firstLine = number(first.box.getMinX()) + " " + number(first.box.getMinY()) +
                                  " " + number(first.box.size.width) + " " +
                                  number(first.box.size.height) +
                                  " text \"Say \\\"hi\\\"\\nback\\\\slash\"";
    // rfind limited to position 0 tests for a prefix, so more may follow the size on the first
    // line.
    EXPECT_EQ(file.substr(0, file.find('\n')).rfind("# screen 640x854", 0), 0u) << file;
    // The line breaks on both sides make sure a whole line matches, not a piece of a longer one.
    EXPECT_NE(file.find("\n" + firstLine + "\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\n300 300 "), std::string::npos) << file;
    EXPECT_NE(file.find(" button \"OK\"\n"), std::string::npos) << file;

    const std::string path = rendertest::scratchDir() + "texts.txt";
    std::string error;
    ASSERT_TRUE(screen.save(path, error)) << error;
    // Binary mode, so that the bytes on disk are compared without any translation of line ends.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), file);
    // scratchDir empties the folder on every call, so the saved file must be read before this. It
    // does not make "missing/folder", which is why the save has to fail and fill in the error.
    EXPECT_FALSE(screen.save(rendertest::scratchDir() + "missing/folder/texts.txt", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}
