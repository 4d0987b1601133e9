#pragma once

#include "scenes/collection/CollectionSceneBase.h"

class CollectionControlLayer;

// The collection screen, reached from the title: the areas cleaned, the people set free and
// the prizes under three tabs, with sharing to Twitter and LINE and the way back to the title.
class CollectionScene : public CollectionSceneBase {
  public:
    // Children, each added with its number as z-order and tag.
    static constexpr int kTagTouchBack = 0;
    static constexpr int kTagBg = 1;
    static constexpr int kTagControl = 2;
    static constexpr int kTagBackBtn = 3;
    static constexpr int kTagTwitterBtn = 4;
    static constexpr int kTagLineBtn = 6;
    static constexpr int kTagErrDialog = 7;
    static constexpr int kTagTupPoint = 8;

    ENGINE_CREATE_FUNC(CollectionScene)

    bool initScene();
    // The area list's icons take turns.
    void actionCtrl(float dt) override;
    // A touch that ends on a tab shows that tab's list.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTupBackBtn() override;
    void changeToTopScene();

    CollectionControlLayer* getControlLayer() const;

  protected:
    CollectionScene() = default;
};
