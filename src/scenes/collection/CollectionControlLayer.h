#pragma once

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

class CollectionListLayer;
class SwitchingImageView;

// The collection's three lists side by side under three tabs: the areas, the people set free
// and the prizes. A tab brings its list into view; the other two wait beside it.
class CollectionControlLayer : public engine::Layer {
  public:
    static constexpr int kAreaPanel = 1;
    static constexpr int kEnemyPanel = 2;
    static constexpr int kPrizePanel = 3;
    // Children: the lists by their panel number, the tabs at the panel number plus 4.
    static constexpr int kAreaListTag = 1;
    static constexpr int kEnemyListTag = 2;
    static constexpr int kPrizeListTag = 3;
    static constexpr int kAreaTabTag = 5;
    static constexpr int kEnemyTabTag = 6;
    static constexpr int kPrizeTabTag = 7;
    static constexpr int kTabTitleTag = 10;

    static constexpr float kTabWidth = 210;
    static constexpr float kTabHeight = 80;
    // The lists stand one screen width apart.
    static constexpr float kPanelStride = 640;

    ENGINE_CREATE_FUNC(CollectionControlLayer)

    // Builds inside the content size, which the caller sets first; the area list shows.
    void initView();
    // One control step: the area list's icons take turns.
    void action();
    // Shows list `panel` (1..3) and selects its tab; other numbers are ignored.
    void panelChange(int panel);
    // Switches to the first tab whose box holds `point` (in this layer's space); whether one did.
    bool checkTouchPosition(const engine::Vec2& point);

    int getShownPanel() const { return shownPanel_; }
    CollectionListLayer* getList(int panel) const;
    SwitchingImageView* getTab(int panel) const;

  protected:
    CollectionControlLayer() = default;

  private:
    void addList(CollectionListLayer* list, int panel, const engine::Size& size);
    void addTab(int panel, const char* titleKey);

    int shownPanel_ = kAreaPanel;
};
