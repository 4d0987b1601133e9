/*
 * Drives a full-screen picture page with simulated taps and checks both what it reports and what
 * it lets through. addPage builds a page over the fixture's scene and hooks it to one recording
 * delegate. The touch tests then call appearAction, send a tap through the runner and compare two
 * results: the ids the delegate stored and the touches counted by a layer below the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "ui/HowtoDispLayer.h"
#include "ui/HowtoDispLayerDelegate.h"
#include "ui/UiTestWorld.h"

namespace {

// Does what the scenes do with a read page: hides it and takes it out of the scene.
class ClosingDelegate : public HowtoDispLayerDelegate {
  public:
    // Runs while the page is still handling the tap, so hiding and removing happen inside the
    // page's own callback.
    void HowtoDispLayerOnTupped(const std::string& howtoId) override {
        tapped.push_back(howtoId);
        if (layer != nullptr) {
            layer->disappearAction();
            layer->removeFromParent();
        }
    }
    // Null by default, so taps are only recorded; a test that wants the page removed points this
    // at it.
    HowtoDispLayer* layer = nullptr;
    std::vector<std::string> tapped;
};

class UiHowtoDispLayerTest : public UiTestWorld {
  protected:
    HowtoDispLayer* addPage(const std::string& picture, const std::string& id) {
        HowtoDispLayer* page = HowtoDispLayer::create();
        page->setAnchorPoint({0, 0});
        page->setContentSize({640, 1136});
        page->initView(picture, id);
        page->setDelegate(&delegate_);
        // The removal test looks the page up by this 21.
        scene()->addChild(page, 21, 21);
        return page;
    }

    ClosingDelegate delegate_;
};

TEST_F(UiHowtoDispLayerTest, PictureFillsThePage) {
    HowtoDispLayer* page = addPage("howto/howto_field_exp01.png", "4");
    auto* picture = static_cast<engine::Sprite*>(page->getChildByTag(HowtoDispLayer::kPictureTag));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(shows(picture, "howto/howto_field_exp01.png"));
    engine::Rect box = picture->getBoundingBox();
    EXPECT_EQ(box.origin, engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(box.size.width, 640);
    EXPECT_FLOAT_EQ(box.size.height, 1136);
}

TEST_F(UiHowtoDispLayerTest, TapTellsThePageIdAndReachesNothingBelow) {
    addTouchCounterBelow();
    HowtoDispLayer* page = addPage("howto/howto_field_exp01.png", "4");
    page->appearAction();
    runner_.tap({100, 100});
    EXPECT_EQ(delegate_.tapped, std::vector<std::string>{"4"});
    EXPECT_EQ(touchesBelow(), 0);
}

TEST_F(UiHowtoDispLayerTest, DelegateMayRemoveThePageWhileAnswering) {
    addTouchCounterBelow();
    HowtoDispLayer* page = addPage("howto/howto_field_exp01.png", "5");
    delegate_.layer = page;
    page->appearAction();
    runner_.tap({100, 100});
    runner_.stepFrame();
    EXPECT_EQ(scene()->getChildByTag(21), nullptr);
    // With the page gone, the same spot belongs to the layer below: the id list stays at one entry
    // and the counter gets its first touch.
    runner_.tap({100, 100});
    EXPECT_EQ(delegate_.tapped, std::vector<std::string>{"5"});
    EXPECT_EQ(touchesBelow(), 1);
}

TEST_F(UiHowtoDispLayerTest, UpdatedPageShowsTheNewPictureAndAnswersWithTheNewId) {
    HowtoDispLayer* page = addPage("howto/howto_field_exp01.png", "4");
    page->updateView("howto/howto_field_exp02.png", "6");
    page->appearAction();
    runner_.tap({100, 100});
    auto* picture = static_cast<engine::Sprite*>(page->getChildByTag(HowtoDispLayer::kPictureTag));
    EXPECT_TRUE(shows(picture, "howto/howto_field_exp02.png"));
    // The replacement must be stretched to the page width again, not just swapped in.
    EXPECT_FLOAT_EQ(picture->getBoundingBox().size.width, 640);
    EXPECT_EQ(delegate_.tapped, std::vector<std::string>{"6"});
}

TEST_F(UiHowtoDispLayerTest, HiddenPageLetsTouchesThrough) {
    addTouchCounterBelow();
    HowtoDispLayer* page = addPage("howto/howto_field_exp01.png", "4");
    page->appearAction();
    page->disappearAction();
    runner_.tap({100, 100});
    EXPECT_FALSE(page->isVisible());
    // Hiding has to stop both effects of a shown page, the report and the swallowing.
    EXPECT_TRUE(delegate_.tapped.empty());
    EXPECT_EQ(touchesBelow(), 1);
}

}  // namespace
