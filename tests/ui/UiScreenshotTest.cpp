#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ScreenCapture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "render/RenderTestSupport.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/GameHeaderLayer.h"
#include "ui/ModalLayer.h"
#include "ui/ModalLayerDelegate.h"
#include "util/LocalizedString.h"
#include "util/LocalizedStringTable.h"

namespace {

// The field's top half as the player sees it with the game's own pictures and English texts:
// the header, a system comment rising and the stamina error dialog over them. The pictures
// are written to build/test_scratch/<suite>.<test>/.
class UiScreenshotTest : public ::testing::Test {
  protected:
    UiScreenshotTest() {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        savedRoot_ = files.getResourceRoot();
        savedPaths_ = files.getSearchPaths();
        files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
        files.setSearchPaths({"sda/cmn", "sd/eng", "sd/cmn"});
        engine::TextureCache::getInstance().removeAllTextures();
        // A table filled earlier in the run keeps its texts; the keys used here come from the
        // English file either way.
        LocalizedStringTable::getInstance().parse(files.getStringFromFile(
            std::string(MOFUTA_TEST_ASSET_DIR) + "/en.lproj/Localizable.strings"));
    }

    ~UiScreenshotTest() override {
        engine::Director::getInstance().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance().setSearchPaths(savedPaths_);
    }

    engine::HeadlessRunner runner_{engine::HeadlessRunner::Settings{{640, 1136}, {}, 3}};
    ModalLayerDelegate closesOnAnyButton_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(UiScreenshotTest, DialogHeaderAndBubbleAsTheFieldLaysThemOut) {
    ASSERT_FALSE(
        engine::FileUtils::getInstance().fullPathForFilename("system/game_dialog_bg01.png").empty())
        << "the generated assets are missing";
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(120, 190, 120, 255)), 2, 2);

    GameHeaderLayer* header = GameHeaderLayer::create();
    header->setAnchorPoint({0, 0});
    header->setContentSize({640, 220});
    header->setPosition(0, 816);
    header->initView();
    header->setCoinNumber(1234);
    header->setAreaCleanRate("Shibuya", 415);
    scene->addChild(header, 6, 6);

    FieldCommentPastLayer* feed = FieldCommentPastLayer::create();
    feed->setAnchorPoint({0, 0});
    feed->setContentSize({640, 480});
    feed->setPosition(0, 600);
    feed->initView();
    scene->addChild(feed, 8, 8);

    ModalLayer* dialog = ModalLayer::create();
    dialog->initView("system/game_dialog_bg01.png", engine::Size(578, 382));
    dialog->addOKButton("system/button_ok02.png", engine::Size(210, 87), engine::Vec2(190, 20));
    dialog->setDelegate(&closesOnAnyButton_);
    dialog->setDisableLayer();
    scene->addChild(dialog, 16, 16);

    engine::Director::getInstance().runWithScene(scene);
    runner_.stepFrame();
    feed->addCommentView("+30 coins! The town is a little cleaner.", 8, 10);
    runner_.advance(0.4);

    std::string dir = rendertest::scratchDir();
    std::string error;
    ASSERT_TRUE(engine::ScreenCapture::saveFrameAsPng(dir + "header_and_bubble.png", error))
        << error;
    rendertest::SurfacePtr before(engine::ScreenCapture::captureFrame());

    dialog->addTextLine(LocalizedString("FieldErrPtShort", ""), engine::Color4B(40, 40, 40, 255),
                        engine::Vec2(42, 314), 28, 500);
    dialog->appearAction(false);
    runner_.stepFrame();
    ASSERT_TRUE(engine::ScreenCapture::saveFrameAsPng(dir + "dialog_header_bubble.png", error))
        << error;
    rendertest::SurfacePtr after(engine::ScreenCapture::captureFrame());

    // Outside the panel the backdrop dims the field to a fifth of its brightness.
    engine::Color4B field = rendertest::pixelAt(before.get(), 320, 300);
    engine::Color4B dimmed = rendertest::pixelAt(after.get(), 320, 300);
    EXPECT_EQ(field, engine::Color4B(120, 190, 120, 255));
    EXPECT_NEAR(dimmed.g, 190 * 0.2, 3);
    // The header is drawn where the field puts it, and dimmed as well.
    auto differs = [&](SDL_Surface* s, int x0, int y0, int x1, int y1) {
        return rendertest::countPixels(s, x0, y0, x1, y1,
                                       [&](engine::Color4B c) { return !(c == field); });
    };
    EXPECT_GT(differs(before.get(), 10, 916, 630, 1036), 620 * 120 / 2);
    EXPECT_EQ(differs(before.get(), 0, 1040, 640, 1136), 0);
    // The bubble rises in the feed's area, over the field.
    EXPECT_GT(differs(before.get(), 0, 600, 560, 780), 520 * 90 / 2);
    // The panel is bright in the middle of the dimmed screen, with its text in its upper part.
    engine::Color4B panel = rendertest::pixelAt(after.get(), 100, 568);
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 120);
    int darkText = rendertest::countPixels(after.get(), 73, 560, 573, 691, [](engine::Color4B c) {
        return c.r < 90 && c.g < 90 && c.b < 90;
    });
    EXPECT_GT(darkText, 200);
}

}  // namespace
