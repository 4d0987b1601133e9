/*
 * Puts up a small headless game around a widget test and takes it down again. The constructor
 * fills a scratch folder with plain pictures and a font link, makes it the only search path,
 * empties the texture cache and starts a fresh scene. The destructor then resets the director, the
 * cache and the search paths. These are singletons shared by the whole test run, so whatever one
 * test left in them would reach the next.
 */
#include "ui/UiTestWorld.h"

#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "render/RenderTestSupport.h"
#include "util/LocalizedStringTable.h"

namespace {

const char* const kPictures[] = {
    "system/game_dialog_bg01.png",
    "system/button_ok02.png",
    "system/button_cancel01.png",
    "system/text_frame03.png",
    "system/area_clean_rate_frame01.png",
    "system/area_clean_rate_bg01.png",
    "system/area_clean_rate_bg02.png",
    "system/area_clean_rate_bg03.png",
    "system/area_clean_rate_img01.png",
    "system/area_clean_rate_img02.png",
    "system/syscoin_frame01.png",
    "system/syscoin_mark01.png",
    "system/tup_effect01.png",
    "system/common_equip_frame01.png",
    "system/game_guage_frame01.png",
    "system/battle_guage_bg01.png",
    "system/battle_guage_front01.png",
    "howto/howto_field_exp01.png",
    "howto/howto_field_exp02.png",
    "item/weapon01.png",
    "item/protector01.png",
    "system/collection_enemy_frame01.png",
    "system/collection_enemy_comment_bg01.png",
    "enemy/police01.png",
    "enemy/police01_justice.png",
};

// Red alone tells the pictures apart: 53 and 200 share no factor, so (index * 53) % 200 repeats
// only after 200 entries. Channels stay within 40 to 239; index 1 gives red 93, green 52 and blue
// 117.
engine::Color4B pictureColour(size_t index) {
    auto channel = [](size_t v) { return static_cast<uint8_t>(40 + (v * 53) % 200); };
    return {channel(index), channel(index * 3 + 1), channel(index * 7 + 2), 255};
}

}  // namespace

UiTestWorld::UiTestWorld() : runner_(engine::HeadlessRunner::Settings{{640, 1136}, {}, 7}) {
    namespace fs = std::filesystem;
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        fs::path file = assets_.path() / kPictures[i];
        fs::create_directories(file.parent_path());
        rendertest::writePng(file.string(), static_cast<int>(kPictureWidth),
                             static_cast<int>(kPictureHeight), pictureColour(i), pictureColour(i));
    }
    fs::create_directories(assets_.path() / "fonts");
    fs::create_symlink(rendertest::kFont, assets_.path() / "fonts/keifont.ttf");

    engine::FileUtils& files = engine::FileUtils::getInstance();
    savedSearchPaths_ = files.getSearchPaths();
    // This replaces the whole list, so a picture name can only resolve inside the scratch folder;
    // the old list was saved just above for the destructor.
    files.setSearchPaths({assets_.path().string()});
    engine::TextureCache::getInstance().removeAllTextures();
    // Texts that tests read back; a table loaded earlier in the run keeps its own.
    LocalizedStringTable::getInstance().parse(R"(
        "AreaCleanRateHead" = "Clean rate";
        "GameStatusHpLabel" = "%d/%d";
        "CommonAttackParamText" = "ATK %d";
        "CommonGuardParamText" = "DEF %d";
    )");

    scene_ = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene_);
    runner_.stepFrame();
}

// Members are destroyed after this body, so the search paths stop naming the scratch folder before
// assets_ goes.
UiTestWorld::~UiTestWorld() {
    engine::Director::getInstance().reset();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
}

bool UiTestWorld::shows(const engine::Sprite* sprite, const std::string& picture) {
    const engine::Texture2D* texture =
        engine::TextureCache::getInstance().getTextureForKey(picture);
    // Compares texture pointers, not pixels. Without the null check, a sprite with no texture
    // would count as showing a picture that was never loaded.
    return texture != nullptr && sprite->getTexture() == texture;
}

void UiTestWorld::addTouchCounterBelow() {
    engine::Layer* below = engine::Layer::create();
    scene_->addChild(below, -100);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // Counts once per touch, at its beginning; moves and the end add nothing.
        ++touchesBelow_;
        return true;
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, below);
}

engine::Vec2 UiTestWorld::worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    // The point is given in the node's own space, (10, 5) for a 20 × 10 node, so the conversion
    // applies position, scale and anchor.
    return node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

void UiTestWorld::stepControl(int steps) {
    runner_.stepFrames(6 * steps);
}
