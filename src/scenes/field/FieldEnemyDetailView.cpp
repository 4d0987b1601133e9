/*
 * Fills a reusable dialog with the facts of one enemy and decides whether a story event goes with
 * it. initView builds the frame and buttons once, then dispEnemyDetail swaps the content on each
 * opening. takeStoryEvent is separate and touches only the save data, so the caller decides when
 * to play the event.
 */
#include "scenes/field/FieldEnemyDetailView.h"

#include <algorithm>

#include "app/GameApp.h"
#include "data/AppSysUtil.h"
#include "data/EnemyData.h"
#include "engine/nodes/Label.h"
#include "save/FieldObjData.h"
#include "save/SaveData.h"
#include "ui/NumberFormat.h"
#include "util/LocalizedString.h"

namespace {

const engine::Color4B kTextColour(255, 255, 255, 255);
constexpr float kFontSize = 24;
constexpr float kTextWidth = 280;

}  // namespace

bool FieldEnemyDetailView::initView() {
    // The base has to build the panel before the buttons are added; if it fails, the dialog is
    // left without them.
    if (!ModalLayer::initView("system/enemy_detail_bg01.png", engine::Size(620, 456))) {
        return false;
    }
    addOKButton("system/button_battle_challnge01.png", engine::Size(210, 87),
                engine::Vec2(340, 30));
    addCancelButton("system/button_battle_cancel01.png", engine::Size(210, 87),
                    engine::Vec2(70, 30));
    setDisableLayer(engine::Color4F(1, 1, 1, 0.5f));
    setVisible(false);
    return true;
}

void FieldEnemyDetailView::dispEnemyDetail(const FieldObjData* object) {
    // The object must hold an EnemyData: neither null nor another kind is checked for here.
    const auto* enemy = static_cast<const EnemyData*>(object->gameObject);
    const int level = object->objLevel;
    removeAllTextLine();
    removeAllInnerImages();

    engine::Label* heading = addTextLine(LocalizedString("FieldEnemyDtlENameHd", ""), kTextColour,
                                         engine::Vec2(310, 410), kFontSize, kTextWidth);
    // A heading that wraps (the Japanese one does at this width) moves the lines under it down
    // by its extra lines, so that it never runs over the enemy's name.
    const int headingLines = std::max(1, heading->getStringNumLines());
    // The height of one line times the lines beyond the first. A heading 60 high on 2 lines gives
    // 60 / 2 * 1 = 30, so the name moves from 380 to 350; a single line gives 0. The minimum of 1
    // line keeps the division from being by zero.
    const float drop = heading->getContentSize().height / headingLines * (headingLines - 1);
    addTextLine(enemy->localizedName(), kTextColour, engine::Vec2(320, 380 - drop), kFontSize,
                kTextWidth);
    addTextLine(NumberFormat::format(LocalizedString("FieldEnemyDtlELevel", ""), {level}),
                kTextColour, engine::Vec2(310, 330 - drop), kFontSize, kTextWidth);
    addTextLine(NumberFormat::format(LocalizedString("FieldEnemyDtlNeedPt", ""),
                                     {AppSysUtil::getEnemyReqPointByCondition(enemy, level)}),
                kTextColour, engine::Vec2(310, 290 - drop), kFontSize, kTextWidth);
    // An enemy without pictures is shown with text only. The picture keeps its place however far
    // the text moved down.
    if (!enemy->images.empty()) {
        addImageSprite(enemy->images.front(), engine::Size(240, 240), engine::Vec2(25, 236));
    }
    appearAction(false);
}

std::string FieldEnemyDetailView::takeStoryEvent(const FieldObjData* object) {
    // An object without game data has no event, so it is ruled out before its id is read.
    if (object->gameObject == nullptr || object->gameObject->serialId != kStoryEnemyId) return "";
    SaveData& save = *GameApp::getInstance()->saveData;
    if (save.finishedEventIDList.count(kStoryEventId) != 0) return "";
    // The event is only made available, not marked as finished, so the same answer comes back on
    // every call until the id is in the finished list.
    save.availableEventIDList.insert(kStoryEventId);
    return kStoryEventId;
}
