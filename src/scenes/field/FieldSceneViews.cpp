// The field's panels, buttons and dialogs, laid out for the screen kind, and its ad spots.
#include "app/GameApp.h"
#include "bridges/SysUtilNativeBridge.h"
#include "data/MainData.h"
#include "engine/nodes/Label.h"
#include "host/BuildSettings.h"
#include "host/ImobileSdkAds.h"
#include "net/CommonWaitingLayer.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEnemyDetailView.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldParamUpDialog.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldUseItemPanelLayer.h"
#include "ui/ADConfirmDialog.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/GameHeaderLayer.h"
#include "ui/GamePanelLayout.h"
#include "ui/GameStatusLayer.h"
#include "ui/MenuButton.h"
#include "ui/ModalLayer.h"
#include "ui/PlacedPanel.h"
#include "ui/TextPlate.h"
#include "ui/TupPointLayer.h"
#include "util/LocalizedString.h"

namespace {

// The one kind with its own set of places in layoutFor; every other value gets the second set, so
// an unknown kind still has a complete layout.
constexpr int kScreenKindShort = 2;

// Where the field's panels stand on one kind of screen.
struct FieldLayout {
    // layoutFor fills this struct by position, not by name, so a field added or moved here has to
    // move in both of its return lists as well. The compiler would not notice two swapped
    // rectangles.
    engine::Rect header;
    engine::Rect status;
    engine::Rect comment;
    engine::Rect titleButton;
    engine::Rect itemPanel;
    engine::Rect shopButton;
    // Handed to the header, the status panel and the item panel. The comment feed and the buttons
    // are placed without it.
    float panelScale;
};

// The places come partly from the shared panel layout and partly from fixed numbers. Only the
// comment uses the width, so that it spans the screen; the lower row has fixed x values on both
// kinds.
FieldLayout layoutFor(int screenKind, const engine::Size& size) {
    const float width = size.width;
    // The header and the status panel stand where every game scene has them.
    const GamePanelLayout panels = GamePanelLayout::forScreen(screenKind, size.height);
    // GamePanelLayout has a rectangle type of its own, so its values are copied field by field.
    const auto rectOf = [](const GamePanelLayout::Rect& rect) {
        return engine::Rect(rect.x, rect.y, rect.width, rect.height);
    };
    if (screenKind == kScreenKindShort) {
        // On this kind the buttons are 66 wide and end at 76 and 636; below they are 100 or more,
        // and the row is filled with gaps of 10: 10 to 120, 130 to 530, 540 to 640.
        return {rectOf(panels.header), rectOf(panels.status), {0, 300, width, 480}, {10, 0, 66, 66},
                {160, 0, 300, 100},    {570, 0, 66, 66},      panels.panelScale};
    }
    // The comment hangs from the top of the screen, the buttons stand on its bottom.
    return {rectOf(panels.header),
            rectOf(panels.status),
            {0, GamePanelLayout::fromTop(600, size.height), width, 480},
            {10, 0, 110, 110},
            {130, 0, 400, 100},
            {540, 0, 100, 100},
            panels.panelScale};
}

// Wraps a plain callback for the menu button, which passes its sender; the sender is dropped
// because each button here has its own callback.
MenuButton* button(const std::string& picture, const engine::Rect& rect,
                   std::function<void()> press) {
    MenuButton* menu = MenuButton::createMenuButton(
        picture, [press = std::move(press)](engine::Ref*) { press(); }, rect.size);
    // With the anchor at the lower left, rect.origin is the button's corner, and the caption in
    // buildPanels can be placed from the same rectangle.
    menu->setButtonAnchorPoint({0, 0});
    menu->setPosition(rect.origin);
    return menu;
}

}  // namespace

// Needs the scene's content size to be set, since the layout is worked out from it. Each child
// gets one constant as both z-order and tag, so changing a tag also changes what is drawn on top.
// Each panel is placed before its initView, so that it has its size when it builds its content.
void FieldScene::buildPanels() {
    const MainData& data = *GameApp::getInstance()->mainData;
    const FieldLayout layout = layoutFor(data.screenKind, getContentSize());

    // The callbacks hold a bare `this`. The button is a child of the scene it calls.
    addChild(button("system/button_title02.png", layout.titleButton, [this] { onTupTitleBtn(); }),
             kTagTitleButton, kTagTitleButton);
    addChild(button("system/button_shop02.png", layout.shopButton, [this] { onTupShopBtn(); }),
             kTagShopButton, kTagShopButton);
    engine::Label* caption =
        engine::Label::createWithTTF(LocalizedString("FieldShopExp", ""), "fonts/keifont.ttf", 18,
                                     {}, engine::TextHAlignment::Center);
    caption->setTextColor(engine::Color4B(200, 60, 120, 255));
    TextPlate::put(caption);
    caption->setAnchorPoint({0.5f, 0});
    // Centred over the shop button and just above its top edge: for the button at 540 with side
    // 100, the caption stands at x 590 and y 102.
    caption->setPosition(layout.shopButton.origin.x + 0.5f * layout.shopButton.size.width,
                         layout.shopButton.origin.y + 1.02f * layout.shopButton.size.height);
    addChild(caption, kTagShopCaption, kTagShopCaption);

    GameHeaderLayer* header =
        PlacedPanel::place(GameHeaderLayer::create(), layout.header, layout.panelScale);
    header->initView();
    // The coins are read once here; a later change in the save data has to be passed to the header
    // separately.
    header->setCoinNumber(GameApp::getInstance()->saveData->getSyscoinNum());
    addChild(header, kTagHeader, kTagHeader);

    GameStatusLayer* status =
        PlacedPanel::place(GameStatusLayer::create(), layout.status, layout.panelScale);
    status->initView();
    addChild(status, kTagStatus, kTagStatus);

    FieldCommentPastLayer* feed =
        PlacedPanel::place(FieldCommentPastLayer::create(), layout.comment);
    feed->initView();
    addChild(feed, kTagComment, kTagComment);

    FieldUseItemPanelLayer* items =
        PlacedPanel::place(FieldUseItemPanelLayer::create(), layout.itemPanel, layout.panelScale);
    items->setDelegate(this);
    items->initView();
    addChild(items, kTagItemPanel, kTagItemPanel);

    // Spans the whole scene, unlike the panels above, and gets its size before initView for the
    // same reason as they do.
    TupPointLayer* marker = TupPointLayer::create();
    marker->setContentSize(getContentSize());
    marker->initView();
    addChild(marker, kTagTupPoint, kTagTupPoint);
}

// Creates the dialogs once and tells none of them to appear. This scene is the delegate of each
// dialog and of the event layer, so their answers all arrive here. As with the panels, the tag is
// also the z-order.
void FieldScene::buildDialogs() {
    ModalLayer* error = ModalLayer::create();
    error->initView("system/game_dialog_bg01.png", {578, 382});
    error->addOKButton("system/button_ok02.png", {210, 87}, {190, 20});
    error->setDelegate(this);
    error->setDisableLayer();
    addChild(error, kTagErrDialog, kTagErrDialog);

    ADConfirmDialog* offer = ADConfirmDialog::create();
    offer->initView("system/field_ad_dialog_bg01.png", {620, 410});
    // The two buttons share the 620 wide panel: cancel from 100 to 310, OK from 340 to 550.
    offer->addCancelButton("system/button_nowatch01.png", {210, 87}, {100, 30});
    offer->addOKButton("system/button_watch01.png", {210, 87}, {340, 30});
    offer->setDelegate(this);
    // A white backdrop at 0.8 alpha, where the error and parameter dialogs take the default one.
    offer->setDisableLayer(engine::Color4F(1, 1, 1, 0.8f));
    addChild(offer, kTagAdConfirm, kTagAdConfirm);

    FieldEnemyDetailView* enemyDetail = FieldEnemyDetailView::create();
    enemyDetail->initView();
    enemyDetail->setDelegate(this);
    addChild(enemyDetail, kTagEnemyDetail, kTagEnemyDetail);

    FieldParamUpDialog* paramUp = FieldParamUpDialog::create();
    paramUp->initView();
    paramUp->setDelegate(this);
    paramUp->setDisableLayer();
    addChild(paramUp, kTagParamUp, kTagParamUp);

    const engine::Size size = getContentSize();
    FieldEventMainLayer* events = FieldEventMainLayer::create();
    events->setContentSize(size);
    events->setAnchorPoint({0, 0});
    events->setPosition(0, 0);
    events->setDelegate(this);
    events->initView();
    addChild(events, kTagEventLayer, kTagEventLayer);

    // Kept as a hidden child so that it can be found by its tag and shown when needed. Its colour
    // has alpha 0, so it adds no tint.
    CommonWaitingLayer* waiting =
        CommonWaitingLayer::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
    waiting->setVisible(false);
    addChild(waiting, kTagWaiting, kTagWaiting);
}

// One answer about the screen sets both the third and the last argument, so they change together:
// 0 with true, 1 with false.
void FieldScene::showBannerAd() {
    const bool fits = SysUtilNativeBridge::isScreenFit();
    ImobileSdkAds::show(BuildSettings::kBannerSpotId, 1, fits ? 0 : 1, 2, fits);
}

void FieldScene::showFullScreenAd() {
    ImobileSdkAds::show(BuildSettings::kFullScreenSpotId);
}

// The sound starts after the scene change is requested, so changeToShopScene has to return while
// this scene still exists.
void FieldScene::onTupShopBtn() {
    changeToShopScene();
    playEffect("voice/voice_button01_KETTEI02.mp3");
}
