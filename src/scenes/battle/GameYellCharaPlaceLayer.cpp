/*
 * Adds and removes the two cheering figures and passes the battle's steps on to those present. The
 * layer keeps no list of its own: a figure's tag is the record of its presence, so each method
 * looks it up and does nothing for one that is absent.
 */
#include "scenes/battle/GameYellCharaPlaceLayer.h"

#include "scenes/battle/GameYellCharaView.h"

namespace {

constexpr float kYellCharaSize = 180;
constexpr float kDaughterX = -40;
constexpr float kSonX = 490;
// The son's hop comes two steps after the daughter's.
constexpr int kSonFirstStep = -2;

// Any kind other than the son's is treated as the daughter.
int tagOf(int kind) {
    return kind == GameYellCharaView::kSon ? GameYellCharaPlaceLayer::kSonTag
                                           : GameYellCharaPlaceLayer::kDaughterTag;
}

}  // namespace

GameYellCharaView* GameYellCharaPlaceLayer::getYellChara(int kind) const {
    return static_cast<GameYellCharaView*>(getChildByTag(tagOf(kind)));
}

void GameYellCharaPlaceLayer::startYellCharaAction(int kind) {
    if (getYellChara(kind) != nullptr) return;
    const bool isSon = kind == GameYellCharaView::kSon;
    GameYellCharaView* chara = GameYellCharaView::create();
    chara->setAnchorPoint({0, 0});
    // The size must be set before initView, which stretches the pictures to it.
    chara->setContentSize({kYellCharaSize, kYellCharaSize});
    // Starting at -2, the son spends two calls of action() counting up and hops on the third; the
    // daughter hops on her first.
    chara->initView(isSon ? GameYellCharaView::kSon : GameYellCharaView::kDaughter,
                    isSon ? kSonFirstStep : 0);
    chara->setPosition(isSon ? kSonX : kDaughterX, 0);
    addChild(chara, tagOf(kind), tagOf(kind));
    // A member who arrives after the battle started glows like one who was there.
    chara->startAction();
}

void GameYellCharaPlaceLayer::finishYellCharaAction(int kind) {
    GameYellCharaView* chara = getYellChara(kind);
    if (chara == nullptr) return;
    chara->finishAuraAction();
    chara->removeFromParent();
}

void GameYellCharaPlaceLayer::action() {
    for (int kind : {GameYellCharaView::kDaughter, GameYellCharaView::kSon}) {
        if (GameYellCharaView* chara = getYellChara(kind)) chara->action();
    }
}

void GameYellCharaPlaceLayer::startAction() {
    for (int kind : {GameYellCharaView::kDaughter, GameYellCharaView::kSon}) {
        if (GameYellCharaView* chara = getYellChara(kind)) chara->startAction();
    }
}
