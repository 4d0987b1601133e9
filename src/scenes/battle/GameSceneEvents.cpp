// What happens to the player in battle: damage, items, yells, and the end of the battle with
// its rewards.
#include <algorithm>

#include "app/GameApp.h"
#include "data/AppSysUtil.h"
#include "data/EnemyData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "data/PrizeConditionChecker.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/nodes/ParticleSystem.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/battle/GameMainCharaView.h"
#include "scenes/battle/GameScene.h"
#include "scenes/battle/GameYellCharaPlaceLayer.h"
#include "scenes/battle/GameYellCharaView.h"
#include "scenes/battle/ResultScene.h"
#include "scenes/battle/SubGameControlPanel.h"
#include "ui/GameHeaderLayer.h"
#include "ui/GameStatusLayer.h"
#include "ui/MainGameCommentPasteLayer.h"
#include "ui/ModalLayer.h"
#include "ui/NumberFormat.h"
#include "util/LocalizedString.h"

namespace {

// Start value for flashCount; a negative flashCount means that no flash is running.
constexpr int kFlashSteps = 4;
constexpr float kTransitionSeconds = 0.4f;
// The three item kinds below are compared with ItemData::itemType in useItemEvent. Any other type
// is refused there without being used up.
constexpr int kRecoveryItem = 1;
constexpr int kInvincibleYell = 7;
constexpr int kRapidFireYell = 8;
constexpr int kSubEnemyType = 3;
// playCount is still raised at 65534, so it stops at 65535.
constexpr int kPlayCountCeiling = 65534;
constexpr int kCommentLifetime = 8;
constexpr int kCommentRate = 10;
constexpr float kShakeStepSeconds = 0.1f;
constexpr float kShakeDistance = 12;
// Marks the damage shake among the figure's actions, so that charaDamageAction can find and stop
// that one alone.
constexpr int kShakeActionTag = 7001;

GameApp& app() {
    return *GameApp::getInstance();
}

void playEffect(const char* file) {
    engine::AudioEngine::getInstance().playEffect(file);
}

// The sound of each kind of attack.
const char* attackSound(int attackType) {
    switch (attackType) {
        case 1:
            return "sound/se_attack01.mp3";
        case 2:
            return "sound/se_attack03.mp3";
        case 3:
            return "sound/se_attack05.mp3";
        case 4:
            return "sound/se_bomb01.mp3";
        case 5:
            return "sound/se_attack06.mp3";
        case 6:
            return "sound/se_attack04.mp3";
        default:
            // Types outside 1 to 6 have no sound, and enemyAttack tests for null before playing.
            return nullptr;
    }
}

}  // namespace

void GameScene::putNewComment(const std::string& text) {
    static_cast<MainGameCommentPasteLayer*>(getChildByTag(kCommentFeedTag))
        ->addCommentView(text, kCommentLifetime, kCommentRate);
}

// Plays the sound and nothing more. Rewards and the end of the battle come through enemyDestroyed,
// which calls gameClear.
void GameScene::enemyRetreat() {
    playEffect("sound/se_game_win01.mp3");
}

int GameScene::calcCharaDamage(int attackPoint) const {
    return AppSysUtil::getCharaDamageByCondition(attackPoint);
}

// Takes one enemy hit from damage to display. The invincible state returns first, so such a hit
// costs no stamina and shows no flash, particle or shake. Otherwise the stamina falls at once, but
// a game over is decided only when the shake started at the end has finished.
void GameScene::enemyAttack(const EnemyData* enemy, int attackPoint) {
    if (stateFlags & kStateMuteki) {
        putNewComment(LocalizedString("SubGameMutekiMsg", ""));
        return;
    }
    // Held at 0: with 5 stamina left, a damage of 8 gives 0 and not -3.
    charaStamina = std::max(0, charaStamina - calcCharaDamage(attackPoint));
    if (const char* sound = attackSound(enemy->attackType)) playEffect(sound);

    getChildByTag(kFlashLayerTag)->setVisible(true);
    // A hit during a running flash does not start the count again, so quick hits can't keep the
    // screen white.
    if (flashCount < 0) flashCount = kFlashSteps;

    constexpr int kBlastAttack = 6;
    if (engine::ParticleSystem* hit = engine::ParticleSystem::create(
            enemy->attackType == kBlastAttack ? "particle/attack_effect01.plist"
                                              : "particle/hit_effect03.plist")) {
        hit->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
        hit->setAutoRemoveOnFinish(true);
        addChild(hit, kHitParticleTag, kHitParticleTag);
    }
    getStatusLayer()->updateStamina(charaStamina, app().saveData->staminaMaxPoint);
    charaDamageAction();
}

// A second hit inside the shake starts it again from where the figure stood.
void GameScene::charaDamageAction() {
    GameMainCharaView* chara = getCharaView();
    // Stopping the old shake also drops the callback at its end, so only the latest shake checks
    // for a game over. The figure has to go back to shakeBase before the position is read again;
    // otherwise an offset from the middle of a shake would become the new base and the figure
    // would drift with each hit.
    if (chara->getActionByTag(kShakeActionTag) != nullptr) {
        chara->stopActionByTag(kShakeActionTag);
        chara->setPosition(shakeBase);
    }
    shakeBase = chara->getPosition();
    const engine::Vec2 out(kShakeDistance, kShakeDistance);
    const engine::Vec2 base = shakeBase;
    // Seven moves of 0.1 seconds, 0.7 in all, on a diagonal around the base: from (100, 200) the
    // figure goes to (112, 212), then (88, 188), and so on. The last move ends exactly on the
    // base, and only then does the callback run.
    engine::Action* shake =
        engine::Sequence::create({engine::MoveTo::create(kShakeStepSeconds, base + out),
                                  engine::MoveTo::create(kShakeStepSeconds, base - out),
                                  engine::MoveTo::create(kShakeStepSeconds, base + out),
                                  engine::MoveTo::create(kShakeStepSeconds, base - out),
                                  engine::MoveTo::create(kShakeStepSeconds, base),
                                  engine::MoveTo::create(kShakeStepSeconds, base - out),
                                  engine::MoveTo::create(kShakeStepSeconds, base),
                                  engine::CallFunc::create([this] { afterCharaDamageAction(); })});
    shake->setTag(kShakeActionTag);
    chara->runAction(shake);
}

// Reads the stamina when the shake ends and not when the hit landed, so the player sees the blow
// before the game-over dialog.
void GameScene::afterCharaDamageAction() {
    if (charaStamina <= 0) gameOver();
}

// Each refusal returns from the method, and only a case that breaks out of the switch reaches the
// decrement at the end. An item is thus spent only if it had an effect: not at full stamina, not
// while the same yell is running, and not after the end of the battle.
void GameScene::useItemEvent(const std::string& itemId) {
    if (isGameEnd || isLeaving) return;
    SaveData& save = *app().saveData;
    UsableItem* held = save.getUsableItem(itemId);
    if (held == nullptr || held->count < 1) return;
    const ItemData* item = app().mainData->getItemDataBySerialId(itemId);
    if (item == nullptr) return;
    switch (item->itemType) {
        case kRecoveryItem:
            if (charaStamina >= save.staminaMaxPoint) return;
            // effectValue is stamina here and a number of steps for the two yells. The sum is
            // capped: 90 + 30 with a maximum of 100 gives 100, and the surplus is lost.
            charaStamina = std::min(save.staminaMaxPoint, charaStamina + item->effectValue);
            getStatusLayer()->updateStamina(charaStamina, save.staminaMaxPoint);
            playEffect("sound/se_kaifuku01.mp3");
            putNewComment(NumberFormat::formatWords(LocalizedString("SubGameUseItem1Msg", ""),
                                                    {item->localizedName()}));
            break;
        case kInvincibleYell:
            if (stateFlags & kStateMuteki) return;
            startMutekiAction(item->effectValue);
            putNewComment(NumberFormat::formatWords(LocalizedString("SubGameUseItem2Msg", ""),
                                                    {item->localizedName()}));
            getYellLayer()->startYellCharaAction(GameYellCharaView::kDaughter);
            break;
        case kRapidFireYell:
            if (stateFlags & kStateRansha) return;
            startRanshaAction(item->effectValue);
            putNewComment(NumberFormat::formatWords(LocalizedString("SubGameUseItem3Msg", ""),
                                                    {item->localizedName()}));
            getYellLayer()->startYellCharaAction(GameYellCharaView::kSon);
            break;
        default:
            return;
    }
    // Changes the save data's own record through the pointer, then passes the new count to the
    // panel so that both agree, also when it reaches 0.
    --held->count;
    getControlPanel()->updateItemCount(itemId, held->count);
}

// Flag and count belong together: the flag is what enemyAttack and useItemEvent test, the count is
// what tickYells runs down. updateStateView(true) is undone by tickYells when the yell ends.
void GameScene::startMutekiAction(int steps) {
    playEffect("sound/se_equip01.mp3");
    stateFlags |= kStateMuteki;
    mutekiCount = steps;
    getCharaView()->updateStateView(true);
}

void GameScene::startRanshaAction(int steps) {
    playEffect("sound/se_equip01.mp3");
    stateFlags |= kStateRansha;
    ranshaCount = steps;
}

// Runs each active yell down by one step and ends it on the call that finds the count below 1.
// With 3 steps, three calls count down to 0 and the fourth clears the flag, so the effect still
// holds between the third and the fourth. The two yells have separate bits and counts and can run
// side by side.
void GameScene::tickYells() {
    if (stateFlags & kStateMuteki) {
        if (mutekiCount < 1) {
            getCharaView()->updateStateView(false);
            stateFlags &= ~kStateMuteki;
            getYellLayer()->finishYellCharaAction(GameYellCharaView::kDaughter);
        } else {
            getCharaView()->action();
            --mutekiCount;
        }
    }
    if (stateFlags & kStateRansha) {
        if (ranshaCount < 1) {
            stateFlags &= ~kStateRansha;
            getYellLayer()->finishYellCharaAction(GameYellCharaView::kSon);
        } else {
            getCharaView()->action();
            --ranshaCount;
        }
    }
}

void GameScene::addBattleCount(int count) {
    SaveData& save = *app().saveData;
    save.setBattleCountDaily(save.getBattleCountDaily() + count);
    save.setBattleCountTotal(save.getBattleCountTotal() + count);
}

// Hands over the damage total of this battle. Both endings call it after addBattleCount, so the
// battle is already counted when the prizes are checked. The enemy can be null when a clear has no
// field objects.
void GameScene::checkPrizeCondition(const EnemyData* enemy) {
    PrizeConditionChecker::checkBattlePrizes(enemy, totalDamage);
}

// Reached from the end of the damage shake. The guard makes a loss count once, and setting
// isGameEnd shuts out a later clear, item use or pause. The OK button of the dialog leads back to
// the field.
void GameScene::gameOver() {
    if (isGameEnd || isLeaving) return;
    engine::AudioEngine::getInstance().stopBackgroundMusic();
    playEffect("sound/se_game_lost01.mp3");
    playEffect("voice/voice_lost02_SE068.mp3");
    SaveData& save = *app().saveData;
    if (save.playCount <= kPlayCountCeiling) ++save.playCount;
    save.setBattleLostCount(save.getBattleLostCount() + 1);
    addBattleCount(1);
    checkPrizeCondition(firstEnemy());
    isGameEnd = true;
    gamePause();
    getDialog(kGameOverDialogTag)->appearAction(true);
}

// Whichever of the game over and the clear comes first ends the battle: an enemy whose
// retreat ends behind the game-over dialog (or after an escape) pays nothing.
void GameScene::gameClear() {
    if (isGameEnd || isLeaving) return;
    isGameEnd = true;
    gamePause();
    std::vector<const EnemyData*> enemies;
    for (FieldObjData* obj : fieldObjs) {
        obj->deleteFlg = true;
        enemies.push_back(static_cast<const EnemyData*>(obj->gameObject));
    }
    pointGet(enemies);
    if (fieldObjs.empty()) {
        changeToPrevScene();
    } else if (firstEnemy()->gameObjType == kSubEnemyType) {
        dispSubEnemyResultMsg(fieldObjs.front());
    } else {
        changeToResultScene(fieldObjs.front());
    }
}

// Every beaten enemy is recorded and unlocks its successors, but coins and clean points are paid
// here only when the first one is a sub enemy. In that case the sums run over all field objects:
// coins of 3 and 5 pay 8.
void GameScene::pointGet(const std::vector<const EnemyData*>& enemies) {
    SaveData& save = *app().saveData;
    for (const EnemyData* enemy : enemies) {
        save.defeatedEnemies.insert(enemy->serialId);
        if (stageData != nullptr) stageData->DfEnemies.insert(enemy->serialId);
        checkNextAvailableEnemy(enemy);
    }
    if (!enemies.empty() && enemies.front()->gameObjType == kSubEnemyType) {
        int coins = 0;
        int points = 0;
        for (const FieldObjData* obj : fieldObjs) {
            const auto* enemy = static_cast<const EnemyData*>(obj->gameObject);
            coins += enemy->syscoin;
            points += enemy->cleanPoint;
        }
        subEnemyCoin = coins;
        subEnemyCleanPoint = points;
        save.addSyscoinNum(coins);
        auto* header = static_cast<GameHeaderLayer*>(getChildByTag(kHeaderTag));
        header->setCoinNumberWithAction(save.getSyscoinNum());
        // Without a matching area the clean points go to no record and the header's rate stays as
        // it is; the coins are paid all the same.
        if (AreaCleanRateData* area = findCleanArea()) {
            area->addCleanRate(points);
            header->setAreaCleanRateWithAction(area->cleanRate);
        }
        // Goes up by one per battle, however many enemies were in it.
        save.setDailySubEnemy(save.getDailySubEnemy() + 1);
    }
    addBattleCount(1);
    checkPrizeCondition(enemies.empty() ? nullptr : enemies.front());
}

void GameScene::checkNextAvailableEnemy(const EnemyData* enemy) {
    SaveData& save = *app().saveData;
    for (const std::string& next : enemy->nextEnemyIDs) save.availableEnemies.insert(next);
}

// Shows the sums left by pointGet, so it must run after it. The dialog's old lines are cleared
// before the three new ones are added, and its OK button calls changeToPrevScene.
void GameScene::dispSubEnemyResultMsg(const FieldObjData* obj) {
    ModalLayer* dialog = getDialog(kSubEnemyResultDialogTag);
    dialog->removeAllTextLine();
    isEscapeConfirm = false;
    const engine::Color4B white(255, 255, 255, 255);
    constexpr float kFontSize = 28;
    constexpr float kWidth = 560;
    const auto* enemy = static_cast<const EnemyData*>(obj->gameObject);
    dialog->addTextLine(NumberFormat::formatWords(LocalizedString("SubGameEnemyDefetedMsg", ""),
                                                  {enemy->localizedName()}),
                        white, {40, 300}, kFontSize, kWidth);
    dialog->addTextLine(
        NumberFormat::format(LocalizedString("SubGameResultPrizeCoin", ""), {subEnemyCoin}), white,
        {40, 240}, kFontSize, kWidth);
    dialog->addTextLine(NumberFormat::formatTenths(LocalizedString("SubGameResultPrizeRate", ""),
                                                   subEnemyCleanPoint),
                        white, {40, 200}, kFontSize, kWidth);
    dialog->appearAction(false);
    playEffect("voice/voice_result03_TASSEI01.mp3");
}

// isLeaving is set before anything else so that a second call, or a game over or item use arriving
// during the fade, returns at its guard. leaveBattle runs before the result scene is set up, so
// that scene receives the stage record already updated.
void GameScene::changeToResultScene(const FieldObjData* obj) {
    if (isLeaving) return;
    isLeaving = true;
    leaveBattle();
    ResultScene* result = ResultScene::create();
    result->initScene(static_cast<const EnemyData*>(obj->gameObject), stageData, obj->objLevel);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, result));
}
