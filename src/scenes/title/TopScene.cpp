/*
 * Builds the title screen and leads from it to the field, the two collection scenes and the review
 * page. initScene lays out the pictures, buttons and listeners; once the transition into the scene
 * is over, onEnterTransitionDidFinish shows the ads, starts the music and, if the installation has
 * no id yet, asks the server for one. The reply and the review prize are written to the save data
 * held by GameApp, while TopMainLayer calls the scene-changing methods.
 */
#include "scenes/title/TopScene.h"

#include <string>

#include "app/GameApp.h"
#include "bridges/OpenBrowserNativeBridge.h"
#include "bridges/SysUtilNativeBridge.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "host/BuildSettings.h"
#include "host/ImobileSdkAds.h"
#include "net/AppIdReply.h"
#include "net/DuvNetWorker.h"
#include "net/GameServerApi.h"
#include "save/SaveData.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/collection/RareColleScene.h"
#include "scenes/field/FieldScene.h"
#include "scenes/title/TopMainLayer.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr const char* kFieldMusic = "sound/bgm_field01.mp3";
constexpr const char* kButtonVoice = "voice/voice_button01_KETTEI02.mp3";
constexpr float kTransitionSeconds = 0.4f;
constexpr int kScreenKindShort = 2;
constexpr float kLogoWidth = 549;
constexpr float kLogoHeight = 218;
constexpr int kPrizeConditionRevue = 91;

}  // namespace

TopScene* TopScene::create() {
    auto* scene = new TopScene();
    // Nothing is visible after init alone; the content comes from initScene, which needs the mode.
    return engine::autoreleaseIfInitialised(scene, scene->init());
}

bool TopScene::initScene(int mode) {
    // A language the player chose since the last title takes over here, before any text or
    // picture of this screen is made.
    GameApp::getInstance()->applyRequestedLanguage();
    const MainData& data = *GameApp::getInstance()->mainData;
    const engine::Size size(static_cast<float>(data.designWidth),
                            static_cast<float>(data.designHeight));
    setContentSize(size);
    mode_ = mode;

    engine::Sprite* back = StretchedSprite::createAt(data.screenKind == kScreenKindShort
                                                         ? "system/title_back_ipad01.png"
                                                         : "system/title_back01.png",
                                                     size);
    addChild(back, kTagBack, kTagBack);

    // Measured from the top of the screen: a height of 1136 gives 1136 - 218 - 40 - 100 = 778, and
    // 960 gives 602.
    const float logoY = static_cast<float>(static_cast<int>(size.height - kLogoHeight - 40) - 100);
    engine::Sprite* logo = StretchedSprite::createAt("system/title_text01.png",
                                                     {kLogoWidth, kLogoHeight}, {40, logoY});
    addChild(logo, kTagLogo, kTagLogo);

    engine::Label* version = engine::Label::createWithTTF(
        "ver " + SysUtilNativeBridge::getVersionNo(), "fonts/keifont.ttf", 24);
    // Bottom right, on the grass below the dog: the sky above the logo holds the sun.
    version->setAnchorPoint({1, 0});
    // As the anchor is the lower right corner, the text ends at x = 630 and a longer version
    // number grows to the left.
    version->setPosition(kVersionPlace);
    version->setTextColor(engine::Color4B(30, 30, 30, 255));
    addChild(version, kTagVersion, kTagVersion);

    engine::Sprite* credit =
        StretchedSprite::createAt("system/title_credit01.png", {238, 38}, {201, 4});
    addChild(credit, kTagLogo, kTagLogo);

    TopMainLayer* buttons = TopMainLayer::create();
    buttons->setContentSize(size);
    buttons->setPosition(0, 0);
    addChild(buttons, kTagMainLayer, kTagMainLayer);
    buttons->initView();

    engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
    // Touches the buttons leave go nowhere else.
    auto* swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // Scene graph priority on the scene itself ranks this listener behind the children drawn above
    // it, so the buttons get a touch first.
    dispatcher.addEventListenerWithSceneGraphPriority(swallow, this);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event* e) {
        onKeyReleased(code, e);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);

    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(0.3f);
    audio.setEffectsVolume(0.8f);
    // Music still running from the previous scene is left alone; onEnterTransitionDidFinish makes
    // the same check before it starts the track, so the two should change together.
    if (!audio.isBackgroundMusicPlaying()) audio.preloadBackgroundMusic(kFieldMusic);
    audio.preloadEffect(kButtonVoice);
    return true;
}

void TopScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    ImobileSdkAds::setTestMode(false);
    const bool fits = SysUtilNativeBridge::isScreenFit();
    ImobileSdkAds::show(BuildSettings::kBannerSpotId, 1, fits ? 0 : 1, 2, fits);
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (!audio.isBackgroundMusicPlaying()) audio.playBackgroundMusic(kFieldMusic, true);
    // This spot is shown on the way back from the field alone; a launch or a return from a
    // collection scene skips it.
    if (mode_ == kModeFromField) ImobileSdkAds::show(BuildSettings::kFullScreenSpotId);
    GameApp* app = GameApp::getInstance();
    // As long as the saved id is empty, each entry to the title asks again, so a request that
    // brought no id is repeated on a later visit. The delegate is set before sending so that the
    // reply comes to this scene.
    if (app->saveData->appID.empty() && app->netWorker != nullptr) {
        app->netWorker->setDelegate(this);
        app->netWorker->sendRequest(GameServerApi::forThisRun().appIdRequest());
    }
}

void TopScene::DuvNetWorkerResponseBack(int tag, std::string body) {
    if (tag != GameServerApi::kTagAppId) return;
    // This changes the save data in memory; nothing is stored at this point.
    GameApp::getInstance()->saveData->appID = AppIdReply::read(body).appId;
}

void TopScene::onKeyReleased(engine::KeyCode code, engine::Event*) {
    if (code != engine::KeyCode::Back) return;
    // The closing work has to run before the director is told to end the app.
    GameApp::getInstance()->beforeFinishProcess();
    engine::Director::getInstance().end();
}

// The new scene goes into the fade first and is filled by its initScene afterwards, the same order
// as in the two collection changes below. Create alone does not fill it, so leaving out initScene
// would fade to a scene without its content. Of the three changes, this one alone plays the voice
// preloaded above.
void TopScene::changeToGameScene() {
    FieldScene* field = FieldScene::create();
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, field));
    field->initScene(FieldScene::kEntryTitle);
    engine::AudioEngine::getInstance().playEffect(kButtonVoice);
}

void TopScene::changeToCollectionScene() {
    CollectionScene* collection = CollectionScene::create();
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, collection));
    collection->initScene();
}

void TopScene::changeToRareColleScene() {
    RareColleScene* rare = RareColleScene::create();
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, rare));
    rare->initScene();
}

// The prize part runs once per save, guarded by revueExecuted, while the page opens on every call.
void TopScene::jumpToRevuePage() {
    SaveData& player = *GameApp::getInstance()->saveData;
    if (!player.revueExecuted) {
        // The first visit to the review page earns its prize.
        for (const GamePrizeData* prize : GameApp::getInstance()->mainData->prizes) {
            if (prize->conditionType != kPrizeConditionRevue) continue;
            // A prize already achieved is not made ready a second time.
            if (player.achievedPrizeIDList.count(prize->serialId) == 0) {
                player.readyPrizeIDList.insert(prize->serialId);
            }
            // The search ends at the first prize with this condition, even if it was already
            // achieved; a second one further down the list is not granted.
            break;
        }
        // Set even when no prize matched, so a matching prize added to the data later is not
        // picked up by this save.
        player.revueExecuted = true;
    }
    const bool japanese = GameApp::getInstance()->getCurrentLanguageCode() == "ja";
    // The temporary string behind c_str() lives until this statement ends, so the pointer is valid
    // during the call but not after it.
    OpenBrowserNativeBridge::openURL(
        GameServerApi::forThisRun().reviewPageUrl(GameServerApi::languageCode(japanese)).c_str());
}
