#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bridges/GyroSensorNativeBridge.h"
#include "bridges/LocationNativeBridge.h"
#include "data/MainData.h"
#include "engine/base/Size.h"
#include "engine/core/Director.h"
#include "save/FieldObjData.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"
#include "scenes/bonus/BonusScene.h"
#include "scenes/collection/CollectionControlLayer.h"
#include "scenes/collection/RareColleListItemView.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldObjIconView.h"
#include "scenes/field/FieldObjPlaceLayer.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldTestWorld.h"
#include "scenes/maingame/MainGameDustView.h"
#include "scenes/maingame/MainGamePanorama.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/shop/ShopItemListItemView.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/title/TopMainLayer.h"
#include "scenes/title/TopScene.h"
#include "tour/ShownTextRecorder.h"
#include "ui/ModalLayer.h"
#include "util/LocalizedString.h"
#include "util/LocalizedStringTable.h"

// The area the tour reports to the game.
constexpr const char* kTourArea = "渋谷区";

template <class SceneType>
SceneType* runningAs() {
    return dynamic_cast<SceneType*>(engine::Director::getInstance().getRunningScene());
}

// A new player's first minutes, played as a person would, finding the buttons it taps in the
// scene tree (so that it plays on any screen size): the title, the opening story, the field and
// its visiting family member, the dust-throwing game, the stories that follow, the germ, the
// policeman and their battles, the shop and the two collections.
class FirstMinutesTour {
  public:
    explicit FirstMinutesTour(const char* language,
                              const engine::Size& screen = engine::Size(640, 1136))
        : world(7, screen) {
        world.app.setCurrentLanguageCode(language);
        // The strings table is read at its first lookup: a tour after one in the other
        // language, in the same process, must not find the last one's texts.
        LocalizedStringTable::getInstance().forget();
        world.runner.setObserver(&recorder);
    }
    ~FirstMinutesTour() { world.runner.setObserver(nullptr); }

    void play(double seconds) { world.runner.advance(seconds); }
    void tap(engine::Vec2 point) {
        if (beforeInput) beforeInput();
        world.runner.tap(point);
        play(0.5);
    }
    void pressBack() {
        if (beforeInput) beforeInput();
        world.runner.pressBack();
    }

    void startFromTitle() {
        auto* title = runningAs<TopScene>();
        ASSERT_NE(title, nullptr);
        play(1);
        const engine::Rect start =
            static_cast<TopMainLayer*>(title->getChildByTag(TopScene::kTagMainLayer))
                ->getButtonRect(TopMainLayer::kTagStart);
        tap({start.getMidX(), start.getMidY()});
        play(1);
        ASSERT_NE(runningAs<FieldScene>(), nullptr);
        LocationNativeBridge::getCurrentLocationResult(kTourArea);
        play(0.5);
    }

    // Lets each line be read for a moment, then taps it away, until the story is over.
    void readTheStory() {
        FieldScene* field = runningAs<FieldScene>();
        ASSERT_NE(field, nullptr);
        for (int line = 0; line < 80 && field->isEventPlayingNow(); ++line) {
            play(1.5);
            tap({320, 120});
        }
        ASSERT_FALSE(field->isEventPlayingNow());
        play(1);
    }

    void closeHowtoPage(engine::Node* scene, int tag) {
        ASSERT_NE(scene->getChildByTag(tag), nullptr);
        play(2);
        tap({320, 568});
    }

    // Taps the middle of a dialog's first button.
    void tapFirstButton(engine::Node* dialog) {
        engine::Node* menu = dialog->getChildByTag(ModalLayer::kMenuTag);
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->getChildren().empty());
        tapOn(menu->getChildren().front());
    }

    // Taps the middle of `node` as the player sees it.
    void tapOn(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    // Every visible node of type T under `root`, in drawing order.
    template <class T>
    static void collect(engine::Node* root, std::vector<T*>& found) {
        if (root == nullptr || !root->isVisible()) return;
        if (auto* wanted = dynamic_cast<T*>(root)) found.push_back(wanted);
        for (engine::Node* child : root->getChildren()) collect(child, found);
    }

    // The shop from the field: a look at the first entries on its shelf, a purchase, and
    // the back key to the field.
    void visitTheShop() {
        FieldScene* field = runningAs<FieldScene>();
        ASSERT_NE(field, nullptr);
        tapOn(field->getChildByTag(FieldScene::kTagShopButton));
        play(1);
        ShopScene* shop = runningAs<ShopScene>();
        ASSERT_NE(shop, nullptr);
        std::vector<ShopItemListItemView*> entries;
        collect(shop, entries);
        ASSERT_GT(entries.size(), 3u);
        for (size_t i = 0; i < 4; ++i) {
            tapOn(entries[i]);
            play(1);
        }
        tapOn(shop->getChildByTag(ShopScene::kTagBuyButton));
        play(2);
        pressBack();
        play(1.5);
        ASSERT_NE(runningAs<FieldScene>(), nullptr);
    }

    // From the field back to the title, into both collections and their lists, and back.
    void visitTheCollections() {
        ASSERT_NE(runningAs<FieldScene>(), nullptr);
        pressBack();
        play(1.5);
        for (int tag : {TopMainLayer::kTagCollection, TopMainLayer::kTagRareColle}) {
            TopScene* title = runningAs<TopScene>();
            ASSERT_NE(title, nullptr);
            const engine::Rect button =
                static_cast<TopMainLayer*>(title->getChildByTag(TopScene::kTagMainLayer))
                    ->getButtonRect(tag);
            tap({button.getMidX(), button.getMidY()});
            play(1.5);
            std::vector<CollectionControlLayer*> controls;
            collect(engine::Director::getInstance().getRunningScene(), controls);
            for (CollectionControlLayer* control : controls) {
                for (int tab :
                     {CollectionControlLayer::kEnemyTabTag, CollectionControlLayer::kPrizeTabTag,
                      CollectionControlLayer::kAreaTabTag}) {
                    tapOn(control->getChildByTag(tab));
                    play(1);
                }
            }
            std::vector<RareColleListItemView*> cards;
            collect(engine::Director::getInstance().getRunningScene(), cards);
            if (!cards.empty()) {
                tapOn(cards.front());
                play(1.5);
                tap({320, 568});
            }
            pressBack();
            play(1.5);
        }
        ASSERT_NE(runningAs<TopScene>(), nullptr);
    }

    // The family member on the field: their lines, the slot stopped with a tap, the gift's
    // dialog closed, back to the field.
    void meetTheFamilyMember() {
        ASSERT_TRUE(tapFieldObject(FieldScene::kObjTypeFamily));
        play(1.5);
        BonusScene* bonus = runningAs<BonusScene>();
        ASSERT_NE(bonus, nullptr);
        play(5);
        tap({320, 568});
        play(1.5);
        tapFirstButton(bonus->getChildByTag(BonusScene::kTagGetDialog));
        play(1.5);
        ASSERT_NE(runningAs<FieldScene>(), nullptr);
    }

    // Taps the first icon on the field of `type`; false when there is none.
    bool tapFieldObject(int type) {
        FieldScene* field = runningAs<FieldScene>();
        for (FieldObjIconView* icon : field->getMainLayer()->getPlaceLayer()->getFieldObjIcons()) {
            if (icon->getObjData()->gameObject->gameObjType != type) continue;
            tapOn(icon);
            return true;
        }
        return false;
    }

    // Throws every piece into its own box, then reads the tally and taps back to the field.
    void throwEveryPiece() {
        MainGameScene* game = runningAs<MainGameScene>();
        ASSERT_NE(game, nullptr);
        GyroSensorNativeBridge::updateGyroParams(0, 0, 0);
        play(2);
        const MainData& master = *world.app.mainData;
        for (int attempt = 0; attempt < 40 && runningAs<MainGameScene>() == game; ++attempt) {
            const MainGameDustView* offered = nullptr;
            for (const MainGameDustView* view : game->getDustViews()) {
                if (view->state == MainGameDustView::kWaiting) offered = view;
            }
            if (offered == nullptr) {
                // The tally, part by part, then a tap back to the field.
                play(5);
                tap({320, 568});
                play(1.5);
                continue;
            }
            const GameTargetData* box = master.getGameTargetDataByDustType(offered->dust->dustType);
            ASSERT_NE(box, nullptr);
            GyroSensorNativeBridge::updateGyroParams(0, 0, box->angle);
            play(0.2);
            if (beforeInput) beforeInput();
            world.runner.touch(engine::TouchPhase::Began, {300, 300});
            world.runner.touch(engine::TouchPhase::Ended, {300, 400});
            play(2.5);
        }
        ASSERT_NE(runningAs<FieldScene>(), nullptr);
    }

    // Faces the party's first member and throws geta at it until the battle is over, then
    // taps through what follows back to the field.
    void winTheBattle() {
        GameScene* battle = runningAs<GameScene>();
        ASSERT_NE(battle, nullptr);
        GyroSensorNativeBridge::updateGyroParams(0, 0, 0);
        play(2);
        for (int throwCount = 0; throwCount < 120 && runningAs<GameScene>() == battle;
             ++throwCount) {
            if (battle->getChildByTag(GameScene::kHowtoTag) != nullptr) {
                closeHowtoPage(battle, GameScene::kHowtoTag);
                continue;
            }
            const auto& enemies = battle->getMainLayer()->getEnemyObjects();
            if (!enemies.empty()) {
                // A weak flick from the left stance comes down this far right of the centre.
                const double shift = 140;
                const double turn = 2 * std::asin(shift / (2 * MainGamePanorama::kRadius));
                GyroSensorNativeBridge::updateGyroParams(
                    0, 0, static_cast<float>(enemies.front()->angle + turn));
            }
            play(0.2);
            if (beforeInput) beforeInput();
            world.runner.touch(engine::TouchPhase::Began, {300, 300});
            world.runner.touch(engine::TouchPhase::Ended, {300, 400});
            play(1.0);
        }
        for (int taps = 0; taps < 30 && runningAs<FieldScene>() == nullptr; ++taps) {
            play(1.5);
            GameScene* still = runningAs<GameScene>();
            engine::Node* reward = still != nullptr
                                       ? still->getChildByTag(GameScene::kSubEnemyResultDialogTag)
                                       : nullptr;
            if (reward != nullptr && reward->isVisible()) {
                tapFirstButton(reward);
            } else {
                tap({320, 568});
            }
        }
        ASSERT_NE(runningAs<FieldScene>(), nullptr);
    }

    // The whole road: the title, the opening story, the field and its visitor, the dust game,
    // the next stories, the germ's and the policeman's battles, the shop, the collections.
    void playTheFirstMinutes() {
        startFromTitle();
        readTheStory();
        FieldScene* field = runningAs<FieldScene>();
        ASSERT_NE(field, nullptr);
        closeHowtoPage(field, FieldScene::kTagHowto);
        meetTheFamilyMember();

        // A while on the field: zabbo is tapped, and ten minutes pass away from the game.
        play(12);
        tap({320, 568});
        world.runner.moveClock(600);
        play(2);

        ASSERT_TRUE(tapFieldObject(FieldScene::kObjTypeDust));
        play(1.5);
        throwEveryPiece();

        // Back from the game the policeman's story plays, then the germ's.
        play(1);
        readTheStory();
        readTheStory();
        field = runningAs<FieldScene>();
        ASSERT_NE(field, nullptr);
        closeHowtoPage(field, FieldScene::kTagHowto);
        ASSERT_TRUE(tapFieldObject(FieldScene::kObjTypeSubEnemy));
        play(1.5);
        winTheBattle();

        // The germ beaten, the possessed policeman comes; his detail, his battle, his result,
        // and the story of the reformed policeman.
        play(1);
        readTheStory();
        field = runningAs<FieldScene>();
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(tapFieldObject(FieldScene::kObjTypeEnemy));
        play(1);
        tapFirstButton(field->getChildByTag(FieldScene::kTagEnemyDetail));
        play(1.5);
        winTheBattle();
        play(1);
        readTheStory();
        visitTheShop();
        visitTheCollections();
    }

    FieldTestWorld world;
    ShownTextRecorder recorder;
    // Called with the screen the player is looking at, before each tap and back press.
    std::function<void()> beforeInput;
};
