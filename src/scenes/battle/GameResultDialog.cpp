/*
 * Lays out the rewards of a won battle as hidden children and reveals them one by one. Building
 * the view fills a single list with the reward lines and item boxes, and their order there is
 * their order of appearance. Showing the dialog attaches the touch listener and runs a timed
 * action over that list, whose end sets the flag that lets taps through. A tap then asks the
 * delegate and may hide the dialog and drop its listeners. The view must be built before the
 * dialog is shown, since the reveal takes its count from the list.
 */
#include "scenes/battle/GameResultDialog.h"

#include <algorithm>

#include "app/GameApp.h"
#include "data/EnemyData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "scenes/battle/GameResultDialogDelegate.h"
#include "ui/DialogTouchListener.h"
#include "ui/EnemyCollectionView.h"
#include "ui/NumberFormat.h"
#include "ui/PartsReveal.h"
#include "ui/StretchedSprite.h"
#include "ui/TapWaitSign.h"
#include "ui/WindowCover.h"
#include "util/LocalizedString.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
constexpr float kTitleFontSize = 36;
constexpr float kTitleWidth = 540;
constexpr float kTitleInset = 30;
const engine::Size kEnemyCardSize{620, 400};
const engine::Vec2 kEnemyCardOrigin{10, 182};
constexpr float kRewardFontSize = 28;
constexpr float kRewardRowY = 140;
constexpr float kCaptionY = 104;
constexpr float kLeftColumnX = 40;
constexpr float kRightColumnX = 320;
// The items found stand in a row of boxes, each with the item's picture inset.
const engine::Size kItemBoxSize{100, 100};
const engine::Vec2 kFirstItemBox{240, 24};
constexpr float kItemBoxPitch = 110;
const engine::Size kItemPictureSize{80, 80};
const engine::Vec2 kItemPictureOrigin{10, 10};
// The tip of the tap sign, from the frame's lower right corner.
constexpr float kWaitSignInsetX = 44;
constexpr float kWaitSignY = 40;

}  // namespace

void GameResultDialog::initView(const std::vector<const EnemyData*>& enemies, int coins,
                                int cleanPoints, const std::vector<std::string>& itemIds) {
    const engine::Size size = getContentSize();
    addChild(StretchedSprite::createAt("system/enemy_clear_frame01.png", size), kFrameTag,
             kFrameTag);

    // With no enemy the title and card are left out, while the frame, rewards and tap sign are
    // still built.
    if (!enemies.empty()) {
        const EnemyData* enemy = enemies.front();
        const std::vector<EnemyData*>& all = GameApp::getInstance()->mainData->enemies;
        // The search compares pointers, so the enemy must be the master list's own record; an
        // equal copy would not be found and falls back to index 0. The card gets the position
        // counted from 1: the third record has index 2 and is passed as 3.
        const auto found = std::find(all.begin(), all.end(), enemy);
        const int index = found == all.end() ? 0 : static_cast<int>(found - all.begin());

        engine::Label* title = engine::Label::createWithTTF(
            NumberFormat::formatWords(LocalizedString("BattleGameResultTtl1", "%s"),
                                      {enemy->localizedName()}),
            kFont, kTitleFontSize, engine::Size(kTitleWidth, 0), engine::TextHAlignment::Left);
        title->setTextColor(engine::Color4B(255, 255, 255, 255));
        // Anchored by its top left corner, so a name that wraps to more lines grows downwards from
        // the inset.
        title->setAnchorPoint({0, 1});
        title->setPosition(kTitleInset, size.height - kTitleInset);
        addChild(title, kTitleTag, kTitleTag);

        EnemyCollectionView* card = EnemyCollectionView::create();
        card->setContentSize(kEnemyCardSize);
        card->setAnchorPoint({0, 0});
        card->initView(enemy, index + 1);
        card->setPosition(kEnemyCardOrigin);
        addChild(card, kEnemyCardTag, kEnemyCardTag);
    }
    setVisible(false);

    // A reward of zero adds neither a line nor an entry in parts, so the reveal spends no step on
    // it.
    if (coins > 0) {
        addRewardLine(
            NumberFormat::format(LocalizedString("SubGameResultPrizeCoin", "+%d"), {coins}),
            kLeftColumnX, kRewardRowY, kCoinLineTag);
    }
    if (cleanPoints > 0) {
        addRewardLine(NumberFormat::formatTenths(
                          LocalizedString("SubGameResultPrizeRate", "+%.1f%%"), cleanPoints),
                      kRightColumnX, kRewardRowY, kRateLineTag);
    }
    // Added whatever was won, so parts holds at least one entry. Coins, rate and three items give
    // 2 + 1 + 3 = 6 parts.
    addRewardLine(NumberFormat::format(LocalizedString("SubGameResultPrizeItem", ""), {coins}),
                  kLeftColumnX, kCaptionY, kItemCaptionTag);
    for (size_t k = 0; k < itemIds.size(); ++k) addItemBox(itemIds[k], static_cast<int>(k));

    // The sign is kept out of parts; finishPartsAppear sets it going after the reveal.
    TapWaitSign* sign = TapWaitSign::create();
    sign->initView(engine::Color4F(1, 1, 1, 1));
    sign->setPosition(size.width - kWaitSignInsetX, kWaitSignY);
    addChild(sign, kWaitSignTag, kWaitSignTag);
}

TapWaitSign* GameResultDialog::getWaitSign() const {
    return static_cast<TapWaitSign*>(getChildByTag(kWaitSignTag));
}

// The line is both a child and an entry in parts, which holds plain pointers. A line taken out of
// the dialog must therefore leave parts too.
void GameResultDialog::addRewardLine(const std::string& text, float x, float y, int tag) {
    engine::Label* line = engine::Label::createWithTTF(text, kFont, kRewardFontSize);
    line->setTextColor(engine::Color4B(255, 255, 255, 255));
    line->setAnchorPoint({0, 0});
    line->setPosition(x, y);
    line->setVisible(false);
    addChild(line, tag, tag);
    parts.push_back(line);
}

void GameResultDialog::addItemBox(const std::string& itemId, int index) {
    const ItemData* item = GameApp::getInstance()->mainData->getItemDataBySerialId(itemId);
    auto* box = engine::Layer::create();
    box->setContentSize(kItemBoxSize);
    box->setAnchorPoint({0, 0});
    // Boxes are 100 wide at a pitch of 110, leaving a gap of 10; index 2 stands at 240 + 2 * 110 =
    // 460.
    box->setPosition(kFirstItemBox.x + kItemBoxPitch * static_cast<float>(index), kFirstItemBox.y);
    box->addChild(StretchedSprite::createAt("system/success_dust_frame01.png", kItemBoxSize), 0);
    // An id whose lookup gives null still gets its framed box, only with an empty picture name.
    box->addChild(StretchedSprite::createAt(item != nullptr ? item->imageName : "",
                                            kItemPictureSize, kItemPictureOrigin),
                  kItemPictureTag, kItemPictureTag);
    box->setVisible(false);
    addChild(box, kItemBoxTag + index, kItemBoxTag + index);
    parts.push_back(box);
}

void GameResultDialog::setDisableLayer() {
    setDisableLayer(engine::Color4F(0, 0, 0, 0.8f));
}

void GameResultDialog::setDisableLayer(const engine::Color4F& colour) {
    // The position is read once, here; moving the dialog afterwards does not update the cover. As
    // a child it is hidden together with the dialog.
    addChild(WindowCover::create(colour, getPosition()), kDisableLayerTag, kDisableLayerTag);
}

void GameResultDialog::appearAction() {
    setVisible(true);
    DialogTouchListener::attach(this);
    startPartsDisplay();
}

void GameResultDialog::startPartsDisplay() {
    runAction(PartsReveal::create(
        static_cast<int>(parts.size()), kPartIntervalSeconds, [this](int i) { partsAppear(i); },
        [this] { finishPartsAppear(); }));
}

void GameResultDialog::partsAppear(int index) {
    // Public, so an index outside the list is ignored rather than trusted.
    if (index >= 0 && index < static_cast<int>(parts.size())) parts[index]->setVisible(true);
}

void GameResultDialog::finishPartsAppear() {
    // This flag is what onTouchBegan waits for.
    isPartsShown = true;
    if (TapWaitSign* sign = getWaitSign()) sign->startWaiting();
}

void GameResultDialog::disappearAction() {
    setVisible(false);
    if (TapWaitSign* sign = getWaitSign()) sign->stopWaiting();
    engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
}

bool GameResultDialog::onTouchBegan(engine::Touch*, engine::Event*) {
    // The order of the tests matters: before the reveal ends the delegate is not asked at all.
    // Without a delegate the tap closes the dialog; with one, a false answer keeps it open.
    if (isPartsShown && (delegate == nullptr || delegate->GameResultDialogOnTup(getTag()))) {
        disappearAction();
    }
    // The touch is claimed even when it had no effect, which keeps it from what lies beneath.
    return true;
}

void GameResultDialog::onTouchEnded(engine::Touch*, engine::Event*) {}
