#pragma once

#include <functional>
#include <vector>

#include "ui/ModalLayer.h"

struct CapsuleResultData;

// The opened capsule: a card spins down from above, a white flash, and the rare card stands
// there with its title, marked "new" when the player did not have it. Taps are swallowed
// until the card has arrived; then a tap answers the delegate (button 0) and the game goes on.
class MainGameCapsuleFinishDialog : public ModalLayer {
  public:
    static constexpr int kRareColleViewTag = 1000;
    static constexpr int kResultLabelTag = 1001;
    static constexpr int kCardViewTag = 1002;
    static constexpr int kNewMarkTag = 1003;
    // The spinning card falls for 2.8 s and turns 1 s more before the card is revealed.
    static constexpr float kCardFallSeconds = 2.8f;
    static constexpr float kCardTurnSeconds = 1.0f;

    ENGINE_CREATE_FUNC(MainGameCapsuleFinishDialog)

    // Frame, panel size and a see-through backdrop; `delegate` hears the closing tap.
    bool initDialog(ModalLayerDelegate* delegate);
    // What the scene does when the card is revealed: the screen's flash, and the fanfare
    // that greets a new card.
    void setRevealHandlers(std::function<void()> flash, std::function<void()> newCardFanfare);

    // Shows the dialog for an opened capsule: the card starts spinning and falls into place.
    void openWith(const CapsuleResultData* card, bool isNew);
    // Fills the dialog for `card`, replacing an earlier one.
    void addRareColleCard(const CapsuleResultData* card, bool isNew);
    void startCardAction();
    void startCardApperAction();
    void startGetCardAppear();
    void partsAppear(int index);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool getIsTapToClose() const { return isTapToClose; }

  protected:
    MainGameCapsuleFinishDialog() = default;

  private:
    // The title lines, shown with the card.
    std::vector<engine::Node*> textParts;
    // Off while the card is still on its way.
    bool isTapToClose = false;
    std::function<void()> onFlash;
    std::function<void()> onNewCard;
};
