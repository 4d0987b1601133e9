#pragma once

namespace engine {
class Node;
}
struct GamePrizeData;
class FieldPrizeGetViewDelegate;

// Announces ready prizes on the field one at a time, in prize-table order, and pays each as
// it is shown. The field scene holds the header, the stamina gauge, the item panel, the story
// player and the announcement at their tags, and keeps its own "a prize is showing" state.
class FieldPrizeAnnouncer {
  public:
    static constexpr int kHeaderTag = 6;
    static constexpr int kStatusTag = 7;
    static constexpr int kItemPanelTag = 12;
    static constexpr int kEventPlayerTag = 18;
    static constexpr int kViewTag = 22;

    // Shows and pays the first ready prize and moves it to the achieved prizes; a running
    // story event holds still meanwhile. The prize shown, or nullptr when none is ready.
    static GamePrizeData* checkNewPrize(engine::Node* field, FieldPrizeGetViewDelegate* delegate);
    // The tapped announcement goes away and the story event goes on.
    static void closePrizeView(engine::Node* field);

  private:
    static void showPrizeView(engine::Node* field, FieldPrizeGetViewDelegate* delegate,
                              GamePrizeData* prize);
};
