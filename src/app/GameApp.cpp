/*
 * Builds the game's long-lived objects at launch, then saves them, switches language and counts ad
 * taps while it runs. Launch goes in a fixed order: view, master tables, search paths, save data,
 * network worker and finally the title scene, each step using what the earlier ones left. The
 * background, foreground and tap handlers dereference those objects without a check, so they need
 * a finished launch.
 */
#include "app/GameApp.h"

#include <iostream>
#include <memory>
#include <utility>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/core/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/View.h"
#include "host/BuildSettings.h"
#include "host/ImobileSdkAds.h"
#include "net/DuvNetWorker.h"
#include "save/SaveData.h"
#include "save/VolatileData.h"
#include "scenes/title/TopScene.h"
#include "util/LocalizedStringTable.h"

namespace {

constexpr int kScreenKindTall = 1;
constexpr int kScreenKindClassic = 0;

}  // namespace

GameApp* GameApp::getInstance() {
    return dynamic_cast<GameApp*>(engine::Application::getInstance());
}

// The pointers start as nullptr, so destroying an application that never launched deletes nothing.
GameApp::~GameApp() {
    // Replies still on their way find the worker gone and reach nobody.
    delete netWorker;
    delete mainData;
    delete saveData;
    delete volatileData;
}

// The attributes are set on the View class rather than on a view, so this can run before one
// exists.
void GameApp::initGLContextAttrs() {
    engine::SurfaceAttributes attributes;
    attributes.redBits = attributes.greenBits = attributes.blueBits = attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 0;
    engine::View::setSurfaceAttributes(attributes);
}

bool GameApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    // A view kept across a restart of the host is reused.
    if (director.getView() == nullptr) {
        director.setView(std::make_unique<engine::View>("mofuta", engine::Size(640, 1136)));
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    engine::View* view = director.getView();

    // The registry is sized from the screen now and filled below; the save data resolves
    // its records against it.
    auto master = std::make_unique<MainData>();
    master->init(static_cast<int>(view->getFrameSize().width),
                 static_cast<int>(view->getFrameSize().height));
    auto save = std::make_unique<SaveData>(master.get());

    // Kinds 0 and 1 get ShowAll and any other kind FixedWidth; the kind and design size are read
    // from the master data, so its init() has to come first.
    const bool letterboxed =
        master->screenKind == kScreenKindClassic || master->screenKind == kScreenKindTall;
    view->setDesignResolutionSize(
        static_cast<float>(master->designWidth), static_cast<float>(master->designHeight),
        letterboxed ? engine::ResolutionPolicy::ShowAll : engine::ResolutionPolicy::FixedWidth);

    engine::FileUtils::getInstance().setSearchPaths(searchPathsFor(getCurrentLanguageCode()));

    volatileData = new VolatileData();

    // The tables are filled through the local pointer, so mainData is still nullptr to anything
    // that looks it up during a first launch's loading.
    ObjectLoader::loadMainData(master.get());
    mainData = master.release();

    // A failed load() falls back to fresh save data built from the filled tables; saveData is
    // published only after either path.
    if (!save->load()) ObjectLoader::initSaveData(save.get(), mainData);
    saveData = save.release();

    // Registered once here; the scenes show the spots by their ids.
    ImobileSdkAds::setTestMode(false);
    ImobileSdkAds::registerSpotInline(BuildSettings::kAdPublisherId, BuildSettings::kAdMediaId,
                                      BuildSettings::kBannerSpotId);
    ImobileSdkAds::registerSpotFullScreen(BuildSettings::kAdPublisherId, BuildSettings::kAdMediaId,
                                          BuildSettings::kFullScreenSpotId);

    netWorker = new DuvNetWorker(engine::HttpClient::getInstance());

    // The title comes last because scenes reach the save data, flags and worker through the
    // application object.
    TopScene* title = TopScene::create();
    title->initScene(TopScene::kModeLaunch);
    director.runWithScene(title);
    return true;
}

std::vector<std::string> GameApp::searchPathsFor(const std::string& languageCode) {
    // "ja" selects sd/jpn and every other code sd/eng, so "fr" would get the English pictures.
    return {"sda/cmn", languageCode == "ja" ? "sd/jpn" : "sd/eng", "sd/cmn",
            engine::FileUtils::getInstance().getWritablePath()};
}

void GameApp::applyRequestedLanguage() {
    // The request is emptied before it is checked, so one for the current language is used up too
    // and a second call does nothing.
    const std::string code = std::exchange(requestedLanguage_, std::string());
    if (code.empty() || code == getCurrentLanguageCode()) return;
    setCurrentLanguageCode(code);
    // Textures are cached by their full path, so a picture of the old language's folder is
    // never taken for the new one's.
    engine::FileUtils::getInstance().setSearchPaths(searchPathsFor(code));
    LocalizedStringTable::getInstance().forget();
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance().stopAnimation();
    beforeFinishProcess();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    volatileData->clear();
}

void GameApp::beforeFinishProcess() {
    saveGame();
}

bool GameApp::saveGame() {
    if (saveData->save()) {
        // A later success withdraws an untold failure: if one save fails and the next succeeds
        // before a scene asks, the player hears nothing.
        saveFailureUntold_ = false;
        return true;
    }
    const engine::SettingsStore& store = engine::SettingsStore::getInstance();
    std::cerr << "mofuta: the game could not be saved to " << store.getFilePath() << " ("
              << store.getLastWriteError() << "); it will try again at the next save\n";
    saveFailureUntold_ = true;
    return false;
}

bool GameApp::takeUntoldSaveFailure() {
    return std::exchange(saveFailureUntold_, false);
}

void GameApp::onTupAdMobBanner() {
    // Only the count in memory changes here; it is lost if the process ends before the next
    // successful save.
    ++saveData->bannerTupCount;
}

void GameApp::onTupAdMobInterstitial() {
    ++saveData->interstitialTupCount;
}
