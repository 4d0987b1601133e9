#pragma once

#include "engine/nodes/Layer.h"

struct EnemyData;

// One enemy's card, in the collection's list and in the battle's result: its number, the
// possessed person and the reformed one side by side with their names, and the comment
// about the enemy below them.
class EnemyCollectionView : public engine::Layer {
  public:
    static constexpr int kFrameTag = 1;
    static constexpr int kNumberTag = 2;
    static constexpr int kEnemyImageTag = 3;
    static constexpr int kEnemyNameTag = 4;
    static constexpr int kJusticeImageTag = 5;
    static constexpr int kJusticeNameTag = 6;
    static constexpr int kCommentTag = 7;

    ENGINE_CREATE_FUNC(EnemyCollectionView)

    // `number` is the enemy's place in the master list, counted from 1. The frame is as wide
    // as the content size, which the caller sets first; the layout is the same for every
    // height (the collection's cards are 540 high, the result's 400).
    void initView(const EnemyData* enemy, int number);

  protected:
    EnemyCollectionView() = default;
};
