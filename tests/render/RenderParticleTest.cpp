/*
 * Follows a particle effect from its plist text to the pixels it draws and to its removal from the
 * scene. One test parses the text directly, while the others create a system by file name, looked
 * up in the scratch folder that SetUp fills and makes the search path, and advance a headless
 * runner to watch it emit, finish and leave. The search path, the texture cache and the
 * autorelease pool are shared by the whole process, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/ParticleDefinition.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

// At 100 particles a second for 0.5 s there would be 50, far more than maxParticles, so the cap is
// reached. Each particle lives between 0.4 and 0.6 s. Green and blue are left out and count as 0,
// which makes the sparks pure red. The last key is one the parser does not know and has to pass
// over without failing.
const char* kBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>textureFileName</key><string>spark.png</string>
    <key>duration</key><real>0.5</real>
    <key>maxParticles</key><integer>10</integer>
    <key>emissionRate</key><real>100</real>
    <key>particleLifespan</key><real>0.5</real>
    <key>particleLifespanVariance</key><real>0.1</real>
    <key>angle</key><real>90</real>
    <key>speed</key><real>100</real>
    <key>gravityy</key><real>-50</real>
    <key>startParticleSize</key><real>16</real>
    <key>finishParticleSize</key><real>4</real>
    <key>startColorRed</key><real>1</real>
    <key>startColorAlpha</key><real>1</real>
    <key>finishColorAlpha</key><real>0</real>
    <key>blendAdditive</key><integer>1</integer>
    <key>someToolsOwnKey</key><string>ignored</string>
</dict>
</plist>
)";

class RenderParticleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = rendertest::scratchDir();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test opens it.
        std::ofstream(dir_ + "burst.plist") << kBurst;
        rendertest::writePng(dir_ + "spark.png", 8, 8, Color4B(255, 255, 255, 255),
                             Color4B(255, 255, 255, 255));
        FileUtils::getInstance().setSearchPaths({dir_});
    }
    void TearDown() override {
        TextureCache::getInstance().removeAllTextures();
        FileUtils::getInstance().setSearchPaths({});
        AutoreleasePool::getInstance().clear();
    }
    std::string dir_;
};

}  // namespace

TEST_F(RenderParticleTest, ReadsTheParticleFileFormat) {
    ParticleDefinition d;
    std::string error;
    ASSERT_TRUE(ParticleDefinition::parse(kBurst, d, error)) << error;
    EXPECT_EQ(d.textureFileName, "spark.png");
    EXPECT_FLOAT_EQ(d.duration, 0.5f);
    EXPECT_EQ(d.maxParticles, 10);
    EXPECT_FLOAT_EQ(d.angle, 90);
    EXPECT_FLOAT_EQ(d.gravity.y, -50);
    EXPECT_FLOAT_EQ(d.gravity.x, 0);  // missing keys are 0
    EXPECT_FLOAT_EQ(d.finishColor.a, 0);
    EXPECT_TRUE(d.blendAdditive);

    // One text for each way to fail: no XML, a word where a number belongs, a key with no value
    // after it, and a value with no key before it.
    const char* broken[] = {
        "not xml at all",
        "<plist><dict><key>speed</key><string>fast</string></dict></plist>",
        "<plist><dict><key>speed</key></dict></plist>",
        "<plist><dict><real>3</real></dict></plist>",
    };
    for (const char* text : broken) {
        // Emptied each round, so that a message left by the text before cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(ParticleDefinition::parse(text, d, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(RenderParticleTest, EmitsForItsDurationThenRemovesItself) {
    HeadlessRunner runner;
    // A fixed seed keeps the random draws the same from run to run.
    RandomSource::getInstance().seed(7);
    Scene* scene = Scene::create();
    ParticleSystem* system = ParticleSystem::create("burst.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_NE(system->getTexture(), nullptr);
    system->setAutoRemoveOnFinish(true);
    system->setPosition({100, 100});
    scene->addChild(system, 4, 4);
    Director::getInstance().runWithScene(scene);

    // By 0.2 s about 20 particles were due and none has reached its shortest life of 0.4 s, so the
    // count stands at the cap.
    runner.advance(0.2);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 10);  // capped at maxParticles
    auto pixels = rendertest::drawOffscreen(scene, 200, 200);
    // Red sparks added over the clear target, rising above the emitter only.
    auto red = [](Color4B c) { return c.r > 0; };
    // At speed 100 against a gravity of -50 the oldest sparks have climbed about 19 points from y
    // 100, which is inside this box. The lower box ends at 85, since a spark of size 16 reaches 8
    // points below the emitter.
    EXPECT_GT(rendertest::countPixels(pixels.get(), 80, 100, 120, 140, red), 0);
    EXPECT_EQ(rendertest::countPixels(pixels.get(), 0, 0, 200, 85, red), 0);

    // Now at 0.6 s, past the duration of 0.5 s: emission has ended, but the system has to stay in
    // the scene while its late particles live.
    runner.advance(0.4);
    EXPECT_FALSE(system->isActive());
    ASSERT_EQ(scene->getChildByTag(4), system);
    runner.advance(0.7);  // the last particles (up to 0.6 s old) died; removal follows
    // Looked up by tag, because the pointer may dangle once the scene has let go of the system.
    EXPECT_EQ(scene->getChildByTag(4), nullptr);
}

TEST_F(RenderParticleTest, MissingFileGivesASystemThatEndsAtOnce) {
    HeadlessRunner runner;
    Scene* scene = Scene::create();
    // A missing file still gives an object and not null; with nothing to emit it finishes, and
    // removes itself, within 0.1 s.
    ParticleSystem* system = ParticleSystem::create("nowhere.plist");
    ASSERT_NE(system, nullptr);
    system->retain();  // the scene lets go of it when it removes itself
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system, 1, 1);
    Director::getInstance().runWithScene(scene);
    runner.advance(0.1);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(scene->getChildByTag(1), nullptr);
    // Pairs with the retain above, which kept the particle count readable after the removal.
    system->release();
}
