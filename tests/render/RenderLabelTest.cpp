/*
 * Checks how a Label breaks its text into lines, what size it takes, and where its pixels land.
 * Layout is tested through getLines and getContentSize alone; the drawing tests render the label
 * offscreen and count or compare pixels, with y running upwards. Most labels come from the
 * fixture's make, which fixes font, size and anchor so that expected widths and positions can be
 * worked out by hand. Pixel counts are compared with loose limits, since the exact edges of glyphs
 * depend on the font rasteriser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "render/RenderTestSupport.h"

using namespace engine;
using rendertest::kFont;

// The font the game's labels use (its assets copy it as "fonts/keifont.ttf").
const char* const kGameFont = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

namespace {

// Clearing the pool after each test keeps labels and nodes from piling up, and lets the tests hold
// them as plain pointers until their end.
class RenderLabelTest : public ::testing::Test {
  protected:
    void TearDown() override { AutoreleasePool::getInstance().clear(); }

    // With the anchor at (0, 0) a label's position is its lower-left corner, which the pixel tests
    // count on. An empty Size lets the label take the size of its text.
    static Label* make(const std::string& text, Size dimensions,
                       TextHAlignment h = TextHAlignment::Left,
                       TextVAlignment v = TextVAlignment::Top) {
        Label* label = Label::createWithTTF(text, kFont, 20, dimensions, h, v);
        label->setAnchorPoint({0, 0});
        return label;
    }
};

}  // namespace

TEST_F(RenderLabelTest, WrapsAtTheWidthAndGrowsInHeight) {
    struct Case {
        const char* what;
        std::string text;
        // 0 sets no limit, so that only line feeds break the text.
        float width;
        bool withoutSpaces;
        std::vector<std::string> lines;
    };
    // The expected lines fit letters 10 points wide and kana 20. "Stamina needed:" fills exactly
    // 150, which would leave the "5" alone, so "needed:" moves down with it. In "あいうえ。かき" four
    // kana fill 80, but the mark may not start a line and takes "え" along.
    const Case cases[] = {
        {"english breaks after spaces",
         "the quick brown fox",
         110,
         false,
         {"the quick", "brown fox"}},
        {"line feeds always break", "one\ntwo", 0, false, {"one", "two"}},
        {"japanese breaks between characters",
         "ざっぼはまちをきれいにする",
         100,
         false,
         {"ざっぼはま", "ちをきれい", "にする"}},
        {"closing marks stay on the line before",
         "あいうえ。かき",
         80,
         false,
         {"あいう", "え。かき"}},
        {"a long word breaks where it must",
         "abcdefghijklmnopqrst",
         60,
         false,
         {"abcdef", "ghijkl", "mnopqr", "st"}},
        {"an english sentence breaks at its spaces only",
         "That's the can bin in!",
         120,
         false,
         {"That's the", "can bin in!"}},
        {"a mixed line breaks the latin word whole and the japanese between characters",
         "That's the 空き缶 bin!",
         190,
         false,
         {"That's the 空き缶", "bin!"}},
        {"a latin word right after kana moves down whole",
         "おはようzabbo",
         100,
         false,
         {"おはよう", "zabbo"}},
        {"small kana never start a line", "ざっぼっちゃ", 60, false, {"ざっ", "ぼっ", "ちゃ"}},
        {"without spaces latin breaks anywhere", "ab cdefgh", 60, true, {"ab cde", "fgh"}},
        {"a last character alone takes one from the line above",
         "あいうえお",
         80,
         false,
         {"あいう", "えお"}},
        {"a last character alone takes the word before it",
         "Stamina needed: 5",
         150,
         false,
         {"Stamina", "needed: 5"}},
        {"a line feed's paragraph of one character stays alone",
         "あいう\nえ",
         80,
         false,
         {"あいう", "え"}},
        {"the last line keeps one character where two would not fit",
         "あいう",
         20,
         false,
         {"あ", "い", "う"}},
        {"a character with its closing mark is still alone",
         "あいうえお！",
         80,
         false,
         {"あいう", "えお！"}},
    };
    for (const Case& c : cases) {
        Label* label = make(c.text, Size(c.width, 0));
        // Set after the label was made, so the lines have to be worked out again with the new
        // rule.
        label->setLineBreakWithoutSpace(c.withoutSpaces);
        EXPECT_EQ(label->getLines(), c.lines) << c.what;
        // The height of a one-line label is the unit: the box has to be a whole number of lines
        // high, with nothing added between them.
        float lineHeight = make("x", Size())->getContentSize().height;
        EXPECT_FLOAT_EQ(label->getContentSize().height, lineHeight * c.lines.size()) << c.what;
        if (c.width > 0) {
            // A given width is kept even when the longest line is narrower.
            EXPECT_FLOAT_EQ(label->getContentSize().width, c.width) << c.what;
        }
    }
}

TEST_F(RenderLabelTest, SizeFollowsTextUnlessDimensionsAreGiven) {
    Label* free = make("mofuta", Size());
    float oneLine = free->getContentSize().height;
    EXPECT_GT(free->getContentSize().width, 30);
    EXPECT_GT(oneLine, 18);
    free->setString("mofuta mofuta");
    EXPECT_GT(free->getContentSize().width, 2 * 30);

    Label* fixed = make("a\nb\nc", Size(200, 50));
    // Three lines need more than 50 points, yet given dimensions win over the text.
    EXPECT_EQ(fixed->getContentSize(), Size(200, 50));
    // Dimensions (width, 0): the height follows the text from then on.
    fixed->setDimensions(fixed->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(fixed->getContentSize().height, 3 * oneLine);
    fixed->setString("");
    // An empty text has no lines at all, so the height is 0 and not that of one line.
    EXPECT_FLOAT_EQ(fixed->getContentSize().height, 0);
}

TEST_F(RenderLabelTest, AlignsLinesInItsBox) {
    const struct {
        TextHAlignment h;
        TextVAlignment v;
        bool inkLeft, inkRight, inkTop, inkBottom;
    } cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, true, false, true, false},
        {TextHAlignment::Right, TextVAlignment::Bottom, false, true, false, true},
        {TextHAlignment::Center, TextVAlignment::Center, false, false, false, false},
    };
    for (const auto& c : cases) {
        Label* label = make("IIII", Size(200, 100), c.h, c.v);
        auto pixels = rendertest::drawOffscreen(label, 200, 100);
        // The strips leave the middle of the 200 × 100 box free. Four letters of 10 points are 40
        // wide, so centred they cover about 80 to 120 and touch neither side strip. The top strip
        // is rows 70 to 100, as y runs upwards.
        int left = rendertest::inkedPixels(pixels.get(), 0, 0, 60, 100);
        int right = rendertest::inkedPixels(pixels.get(), 140, 0, 200, 100);
        int top = rendertest::inkedPixels(pixels.get(), 0, 70, 200, 100);
        int bottom = rendertest::inkedPixels(pixels.get(), 0, 0, 200, 30);
        int middle = rendertest::inkedPixels(pixels.get(), 60, 30, 140, 70);
        EXPECT_EQ(left > 0, c.inkLeft);
        EXPECT_EQ(right > 0, c.inkRight);
        EXPECT_EQ(top > 0, c.inkTop);
        EXPECT_EQ(bottom > 0, c.inkBottom);
        // The centred case expects all four strips to be empty, which a blank picture would
        // satisfy as well; ink in the middle rules that out.
        if (!c.inkLeft && !c.inkRight) {
            EXPECT_GT(middle, 0);
        }
    }
}

TEST_F(RenderLabelTest, DrawsInItsColourWithAShadowBeneath) {
    Label* label = make("■", Size());
    label->setTextColor(Color4B(255, 255, 0, 255));
    // The offset points right and down, since a negative y is downwards.
    label->enableShadow(Color4B(0, 0, 255, 255), Size(4, -4));
    Node* root = Node::create();
    label->setPosition({10, 10});
    root->addChild(label);
    auto pixels = rendertest::drawOffscreen(root, 60, 60);
    // The square's middle is yellow; past its lower-right edge only the shadow shows.
    Size size = label->getContentSize();
    Color4B middle = rendertest::pixelAt(pixels.get(), 10 + size.width / 2, 10 + size.height / 2);
    EXPECT_EQ(middle, Color4B(255, 255, 0, 255));
    int blue = 0;
    // The area is the label's box widened by the shadow's offset: 4 columns to the right, and rows
    // from 10 - 4 = 6. Only pure blue counts, so blended edge pixels are left out.
    for (int x = 10; x < 10 + size.width + 4; ++x) {
        for (int y = 6; y < 10 + size.height; ++y) {
            if (rendertest::pixelAt(pixels.get(), x, y) == Color4B(0, 0, 255, 255)) ++blue;
        }
    }
    EXPECT_GT(blue, 20);
}

TEST_F(RenderLabelTest, DrawsSharpAtTheTargetsScale) {
    Label* label = make("ざっぼ zi", Size());
    Size size = label->getContentSize();
    auto renderer = SdlRenderer::createOffscreen(400, 100);
    renderer->setDesignMapping(Rect(0, 0, 400, 100), 2, 2, 50);  // two pixels a point
    label->visit(*renderer, AffineTransform::identity());
    rendertest::SurfacePtr pixels(renderer->readPixels());

    // The text spans twice its size in points...
    int right = 0;
    // Columns are visited from left to right, so `right` ends as the last one with any ink.
    for (int x = 0; x < 400; ++x) {
        if (rendertest::countPixels(pixels.get(), x, 0, x + 1, 100,
                                    [](Color4B c) { return c.a > 0; }) > 0) {
            right = x;
        }
    }
    // Three kana and three narrow characters make 90 points, so the last inked column should lie
    // between 169 and 181. The 12 pixels of slack allow for the blank margin beside the last
    // glyph.
    EXPECT_GT(right, 2 * size.width - 12);
    EXPECT_LE(right, 2 * size.width + 1);
    // ...drawn at that size rather than enlarged: some 2 x 2 block has unequal pixels.
    bool finerThanPoints = false;
    // Steps of 2 keep the blocks on the grid of points: a picture merely doubled in size would
    // have four equal pixels in each of them. The search stops at the first block that differs.
    for (int y = 0; y + 1 < 100 && !finerThanPoints; y += 2) {
        for (int x = 0; x + 1 < 400 && !finerThanPoints; x += 2) {
            Color4B c = rendertest::pixelAt(pixels.get(), x, y);
            finerThanPoints = !(rendertest::pixelAt(pixels.get(), x + 1, y) == c &&
                                rendertest::pixelAt(pixels.get(), x, y + 1) == c &&
                                rendertest::pixelAt(pixels.get(), x + 1, y + 1) == c);
        }
    }
    EXPECT_TRUE(finerThanPoints);
}

TEST_F(RenderLabelTest, DescendersBelowTheLastLineAreDrawnWhole) {
    // The game's font reports a descent shallower than its "g" and "p" go.
    Label* label = Label::createWithTTF("ggpp", kGameFont, 20);
    label->setAnchorPoint({0, 0});
    label->setTextColor(Color4B(255, 255, 255, 255));
    Node* root = Node::create();
    // The label's box starts at row 20, which leaves room beneath it for strokes that reach out of
    // the box.
    label->setPosition({10, 20});
    root->addChild(label);
    auto pixels = rendertest::drawOffscreen(root, 80, 60);
    // A quarter of the font size is 5, so rows 15 to 19 are searched, all of them below the box.
    // Ink there shows that drawing is not cut off at the label's content size.
    const float descent = 20 * 0.25f;
    int below = 0;
    for (int x = 10; x < 10 + label->getContentSize().width; ++x) {
        for (int y = static_cast<int>(20 - descent); y < 20; ++y) {
            below += rendertest::pixelAt(pixels.get(), x, y).r > 128;
        }
    }
    EXPECT_GT(below, 4);
}
