#pragma once

struct EnemyData;

// Makes prizes ready: each check scans the prize table in order and puts every prize of the
// kinds it handles whose condition now holds into the save data's ready list, unless the prize
// has already been achieved. The field later announces and pays them (PrizeAwarder).
// The master and save data are the application's.
class PrizeConditionChecker {
  public:
    // After a right throw of ordinary dust (the dust counts already raised) and after a
    // capsule's card has been recorded: dust totals, today's dust, rare cards, area rates.
    static void checkDustGamePrizes();
    // Once when a battle ends, won or lost, after its counts have been raised: the defeated
    // main enemy, battle counts, this battle's damage, today's germs, area rates.
    static void checkBattlePrizes(const EnemyData* mainEnemy, int totalDamage);
    // A post succeeded: every prize of that share kind (PrizeConditionType::shareTwitter,
    // shareFacebook or shareLine).
    static void checkSharePrizes(int shareConditionType);
    // The review page was opened from the title. Only the first time counts: the first
    // review prize becomes ready and the save data remembers the visit.
    static void checkReviewPrize();
};
