/*
 * Checks two ways from drawing to image file: a render texture saved as PNG or JPEG, and a
 * screenshot of the running scene. Both tests load the written file again and sample its pixels.
 * The render texture takes its pixels at the call but writes on the next frame and then reports
 * the path, so a frame must be stepped before the file is read; the screenshot is on disk when its
 * call returns. SetUp makes a scratch folder the writable path, where the plain file names land.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/ScreenCapture.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/View.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

class RenderTextureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = rendertest::scratchDir();
        FileUtils::getInstance().setWritablePath(dir_);
    }
    void TearDown() override { AutoreleasePool::getInstance().clear(); }

    std::string dir_;
};

}  // namespace

TEST_F(RenderTextureTest, SavesPngWithAlphaAndJpegOnTheNextFrame) {
    engine::HeadlessRunner runner;
    RenderTexture* target = RenderTexture::create(32, 16);
    ASSERT_NE(target, nullptr);
    // The test steps a frame while it still needs the target, so it holds a reference of its own
    // until the end.
    target->retain();
    // Covers the left 16 of the 32 columns and leaves the right half clear.
    LayerColor* half = LayerColor::create(Color4B(255, 0, 0, 128), 16, 16);
    target->drawNode(half);

    std::string savedPath;
    // The callback fills savedPath by reference, so the frame that runs it has to come while that
    // variable lives.
    ASSERT_TRUE(
        target->saveToFile("out.png", ImageFormat::Png,
                           [&](RenderTexture*, const std::string& path) { savedPath = path; }));
    ASSERT_TRUE(target->saveToFile("out.jpg", ImageFormat::Jpeg));
    // Drawing after the call does not reach the files already asked for.
    target->drawNode(LayerColor::create(Color4B(0, 0, 255, 255), 32, 16));
    EXPECT_FALSE(std::filesystem::exists(dir_ + "out.png"));
    runner.stepFrame();
    EXPECT_EQ(savedPath, dir_ + "out.png");

    Image* png = Image::createWithImageFile(dir_ + "out.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->getWidth(), 32);
    EXPECT_EQ(png->getHeight(), 16);
    // Half-transparent red stays red at half alpha; the right half stayed clear.
    Color4B left = rendertest::pixelAt(png->getSurface(), 4, 4);
    EXPECT_NEAR(left.r, 255, 2);
    EXPECT_EQ(left.g, 0);
    EXPECT_NEAR(left.a, 128, 1);
    EXPECT_EQ(rendertest::pixelAt(png->getSurface(), 20, 4).a, 0);

    Image* jpeg = Image::createWithImageFile(dir_ + "out.jpg");
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->getWidth(), 32);
    // JPEG has no alpha channel, so the cell that is clear in the PNG comes back opaque.
    EXPECT_EQ(rendertest::pixelAt(jpeg->getSurface(), 20, 4).a, 255);
    target->release();
}

TEST_F(RenderTextureTest, ScreenshotShowsTheRunningSceneLetterboxed) {
    HeadlessRunner::Settings settings;
    // The width allows a scale of 320 / 640 = 0.5 and the height 700 / 1136, about 0.62. ShowAll
    // takes the smaller, which leaves 700 - 568 = 132 rows to share between top and bottom.
    settings.frameSize = {320, 700};  // taller than 640 × 1136 at half size
    HeadlessRunner runner(settings);
    Director::getInstance().getView()->setDesignResolutionSize(640, 1136,
                                                               ResolutionPolicy::ShowAll);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 640, 1136));
    Label* label = Label::createWithTTF("ざっぼ and zi", rendertest::kFont, 48);
    label->setTextColor(Color4B(0, 0, 0, 255));
    label->setPosition({320, 568});
    scene->addChild(label);
    Director::getInstance().runWithScene(scene);
    runner.stepFrame();

    std::string error;
    ASSERT_TRUE(ScreenCapture::saveFrameAsPng(dir_ + "frame.png", error)) << error;
    Image* frame = Image::createWithImageFile(dir_ + "frame.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getWidth(), 320);
    EXPECT_EQ(frame->getHeight(), 700);
    // At half scale the design area is 568 pixels high: 66 black rows above and below.
    EXPECT_EQ(rendertest::pixelAt(frame->getSurface(), 5, 65), Color4B(0, 0, 0, 255));
    // Rows 66 and 633 are the first and last of the 568 design rows, as 66 + 568 = 634 is already
    // black.
    EXPECT_EQ(rendertest::pixelAt(frame->getSurface(), 5, 66), Color4B(0, 255, 0, 255));
    EXPECT_EQ(rendertest::pixelAt(frame->getSurface(), 5, 633), Color4B(0, 255, 0, 255));
    EXPECT_EQ(rendertest::pixelAt(frame->getSurface(), 5, 634), Color4B(0, 0, 0, 255));
    // The label's centre (320, 568) lands at x 160 and y 66 + 284 = 350, the middle of this box.
    // Black glyphs on green are found by their low green value, and the loose limit leaves room
    // for the shape of the font.
    int dark = rendertest::countPixels(frame->getSurface(), 100, 335, 220, 365,
                                       [](Color4B c) { return c.g < 100; });
    EXPECT_GT(dark, 100);  // the text is there
}
