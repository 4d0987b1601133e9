#pragma once

#include "engine/base/Vec2.h"
#include "scenes/collection/CollectionSceneBase.h"

class DuvScrollView;
class ModalLayer;
class RareColleBgLayer;
class RareColleListItemView;
class RareColleListLayer;

// The rare collection, reached from the title: every rare card as a grid cell, owned ones
// with their picture and name, over a backdrop of rising squares. A tapped card gets the
// highlight and a short message; sharing and the way back work as on the collection screen.
class RareColleScene : public CollectionSceneBase {
  public:
    // Children, each added with its number as z-order and tag.
    static constexpr int kTagBg = 0;
    static constexpr int kTagTitle = 1;
    static constexpr int kTagScrollView = 2;
    static constexpr int kTagBackBtn = 3;
    static constexpr int kTagTwitterBtn = 4;
    static constexpr int kTagLineBtn = 6;
    static constexpr int kTagTupPoint = 8;
    static constexpr int kTagCardDialog = 9;
    static constexpr int kTagErrDialog = 10;

    // A finger that travels further than this between down and up dragged the grid.
    static constexpr float kTapSlop = 12;

    ENGINE_CREATE_FUNC(RareColleScene)

    bool initScene();
    // The backdrop's squares move on.
    void actionCtrl(float dt) override;
    // A tap on a cell, unless touches are blocked, shows the card dialog.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // `point` in the scene's space; whether it found a cell.
    bool checkTouchPosition(const engine::Vec2& point);
    void onTupBackBtn() override;
    void changeToPrevScene();

    // Either dialog's OK closes it and lets touches through again.
    bool ModalLayerOnTupButton(int button, int dialogTag) override;
    void dispErrModal(int type) override;

    bool isTouchBlocked() const { return touchBlocked_; }
    const RareColleListItemView* getSelectedItem() const { return selectedItem_; }
    DuvScrollView* getScrollView() const;
    RareColleListLayer* getListLayer() const;
    RareColleBgLayer* getBgLayer() const;
    ModalLayer* getCardDialog() const;

  protected:
    RareColleScene() = default;

  private:
    void addCardDialog();
    void showCardDialog();

    // A cell of the list; not owned.
    const RareColleListItemView* selectedItem_ = nullptr;
    // Set while a dialog shows, so a touch that began under it does not open another.
    bool touchBlocked_ = false;
};
