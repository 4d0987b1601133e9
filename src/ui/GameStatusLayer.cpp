/*
 * Builds the status panel once and afterwards changes its children through their tags. Values
 * enter either from the save data, through initStatusViews, or from callers of the update methods.
 * A stamina change writes the numbers, arms the flash and moves the gauge; the flash then advances
 * by one stage per actionCtrl call, so it stands still unless the owner keeps calling that. Each
 * child's tag is also its z-order, which puts the flash above the numbers and the numbers above
 * the gauge.
 */
#include "ui/GameStatusLayer.h"

#include "app/GameApp.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "ui/CommonGuageView.h"
#include "ui/GameEquipFrameView.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
// Opacity lost per control step. From 255 the flash is drawn at 255, 175, 95 and 15, and the fifth
// step hides it.
constexpr int kFlushFade = 80;

GameEquipFrameView* equipFrame(const Vec2& position) {
    GameEquipFrameView* frame = GameEquipFrameView::create();
    frame->setAnchorPoint({0, 0});
    frame->setContentSize({40, 40});
    frame->setPosition(position);
    frame->initView();
    return frame;
}

engine::Label* parameterLabel(const Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(
        "0", kFont, 20, Size(), engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->enableShadow(engine::Color4B(0, 0, 0, 255), Size(2, -2));
    label->setAnchorPoint({0, 0});
    label->setPosition(position);
    return label;
}

std::string staminaText(int current, int max) {
    return NumberFormat::format(LocalizedString("GameStatusHpLabel", ""), {current, max});
}

// A missing master list and an unknown id both give an empty name, which leaves the equipment
// frame empty.
std::string itemImage(const MainData* mainData, const std::string& itemId) {
    const ItemData* item = mainData != nullptr ? mainData->getItemDataBySerialId(itemId) : nullptr;
    return item != nullptr ? item->imageName : "";
}

}  // namespace

void GameStatusLayer::initView() {
    const Size& size = getContentSize();
    addChild(equipFrame({0, 0}), kWeaponIconTag, kWeaponIconTag);
    addChild(parameterLabel({44, 18}), kAttackLabelTag, kAttackLabelTag);
    addChild(equipFrame({150, 0}), kProtectorIconTag, kProtectorIconTag);
    addChild(parameterLabel({194, 18}), kGuardLabelTag, kGuardLabelTag);

    addChild(StretchedSprite::createAt("system/game_guage_frame01.png", Size(size.width - 6, 40),
                                       Vec2(0, 44)),
             kGuageFrameTag, kGuageFrameTag);

    // The gauge sits 4 points inside its frame on every side: for a width of 320 the frame is 314
    // x 40 at (0, 44) and the gauge 306 x 32 at (4, 48).
    const Size guageSize(size.width - 14, 32);
    const Vec2 guagePlace(4, 48);
    CommonGuageView* guage = CommonGuageView::create();
    guage->setAnchorPoint({0, 0});
    guage->setContentSize(guageSize);
    guage->setPosition(guagePlace);
    guage->initView("system/battle_guage_bg01.png", "system/battle_guage_front01.png");
    addChild(guage, kStaminaGuageTag, kStaminaGuageTag);

    // Covers exactly the gauge's rectangle and stays hidden until a flash runs. The alpha of 200
    // given here is replaced by guageFlush, which sets the opacity at every step.
    engine::LayerColor* flush = engine::LayerColor::create(engine::Color4B(255, 255, 255, 200),
                                                           guageSize.width, guageSize.height);
    flush->setPosition(guagePlace);
    flush->setVisible(false);
    addChild(flush, kFlushLayerTag, kFlushLayerTag);

    engine::Label* stamina = engine::Label::createWithTTF(
        staminaText(0, 0), kFont, 26, Size(guageSize.width, 0), engine::TextHAlignment::Center);
    stamina->setTextColor(engine::Color4B(240, 240, 240, 255));
    stamina->setAnchorPoint({0.5f, 0});
    stamina->setPosition(guagePlace.x + guageSize.width * 0.5f, guagePlace.y + 6);
    addChild(stamina, kStaminaLabelTag, kStaminaLabelTag);

    // Has to come last, because it finds the children added above by their tags.
    initStatusViews();
}

void GameStatusLayer::initStatusViews() {
    GameApp* app = GameApp::getInstance();
    // Without an app or save data the panel keeps its starting look: zero parameters, zero stamina
    // and empty frames.
    if (app == nullptr || app->saveData == nullptr) return;
    const SaveData& save = *app->saveData;
    updateStamina(save.staminaCurrentPoint, save.staminaMaxPoint);
    // updateStamina has just armed the flash; clearing the flag after it keeps the first display
    // of the saved values from flashing like a change.
    isFlushing_ = false;
    updateEquipmentWeaponView(itemImage(app->mainData, save.currentWeaponID), 0);
    updateEquipmentGuardView(itemImage(app->mainData, save.currentProtectorID), 0);
    setLabelText(kAttackLabelTag, NumberFormat::format(LocalizedString("CommonAttackParamText", ""),
                                                       {save.getCurrentAttackPoint()}));
    setLabelText(kGuardLabelTag, NumberFormat::format(LocalizedString("CommonGuardParamText", ""),
                                                      {save.getCurrentGuardPoint()}));
}

CommonGuageView* GameStatusLayer::getStaminaGuage() const {
    return static_cast<CommonGuageView*>(getChildByTag(kStaminaGuageTag));
}

void GameStatusLayer::setLabelText(int tag, const std::string& text) {
    static_cast<engine::Label*>(getChildByTag(tag))->setString(text);
}

// Arms the flash on every call, even when the numbers are the same, and a call during a flash
// starts it again from full opacity. With 30 of 120 the gauge gets the ratio 0.25.
void GameStatusLayer::updateStamina(int current, int max) {
    setLabelText(kStaminaLabelTag, staminaText(current, max));
    isFlushing_ = true;
    flushOpacity_ = 255;
    // No maximum yet (a player not set up) shows an empty gauge rather than dividing by zero.
    updateHpGuage(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
}

// Moves the gauge alone; the numbers and the flash are left as they are.
void GameStatusLayer::updateHpGuage(float ratio) {
    getStaminaGuage()->updateGuageView(ratio);
}

void GameStatusLayer::updateEquipmentWeaponView(const std::string& image, int n) {
    static_cast<GameEquipFrameView*>(getChildByTag(kWeaponIconTag))->updateItemIcon(image, n);
}

void GameStatusLayer::updateEquipmentGuardView(const std::string& image, int n) {
    static_cast<GameEquipFrameView*>(getChildByTag(kProtectorIconTag))->updateItemIcon(image, n);
}

void GameStatusLayer::guageFlush() {
    if (!isFlushing_) return;
    engine::Node* flush = getChildByTag(kFlushLayerTag);
    // Tested before drawing, because the last subtraction goes below zero (15 - 80 = -65) and such
    // a value must not reach the uint8_t cast below.
    if (flushOpacity_ < 1) {
        isFlushing_ = false;
        flushOpacity_ = 0;
        flush->setOpacity(255);
        flush->setVisible(false);
        return;
    }
    flush->setOpacity(static_cast<uint8_t>(flushOpacity_));
    flush->setVisible(true);
    flushOpacity_ -= kFlushFade;
}
