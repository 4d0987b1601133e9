#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
}

struct FamilyCharaData;

// The slot box a visiting family member brings: every 0.1 s it shows, in turn, the plain
// entry (what the player lacks most: yakitori, else beer, else one coin) and a draw by weight
// among the visitor's own gifts, until it is stopped on the picture it shows.
class BonusItemSlotView : public engine::Layer {
  public:
    static constexpr int kFrameTag = 0;
    static constexpr float kPictureSize = 160;

    ENGINE_CREATE_FUNC(BonusItemSlotView)

    // The caller sets the content size (240 × 240) first. `chara` is a master record; gifts
    // the item table does not know are left out.
    void initView(const FamilyCharaData* chara);
    // One control step; nothing once stopped.
    void action();
    // Freezes the box on the entry shown.
    void stopSlotAction() { isStopped = true; }

    int getSlotActionCount() const { return actionCount; }
    // The id of the entry shown; empty for a box without entries.
    std::string getSelectedItemID() const {
        return itemIds.empty() ? std::string() : itemIds[selectedIndex];
    }
    const std::vector<std::string>& getItemIds() const { return itemIds; }
    const std::vector<int>& getItemWeights() const { return itemWeights; }
    int getTotalWeight() const { return totalWeight; }
    bool isSlotStopped() const { return isStopped; }

    // The plain entry for the player of the moment.
    static std::string plainEntryId();

  protected:
    BonusItemSlotView() = default;

  private:
    void addEntry(const std::string& itemId, int weight);

    // Not owned: children of this view, one per entry.
    std::vector<engine::Sprite*> itemSprites;
    std::vector<std::string> itemIds;
    std::vector<int> itemWeights;
    int actionCount = 0;
    bool isBlankTurn = false;
    int totalWeight = 0;
    size_t selectedIndex = 0;
    bool isStopped = false;
};
