#pragma once

#include <string>

#include "engine/nodes/Layer.h"

struct ItemData;

// One owned item on the field's item panel: its icon, how many are held, and what it does.
class UsableItemView : public engine::Layer {
  public:
    static constexpr int kIconTag = 1;
    static constexpr int kCountTag = 2;
    static constexpr int kEffectTag = 3;

    ENGINE_CREATE_FUNC(UsableItemView)

    // The caller sets the content size first.
    void initView(const ItemData* item, int count);
    void updateCountLabel(int count);

    const std::string& getItemId() const { return itemId; }
    std::string getCountText() const;

  protected:
    UsableItemView() = default;

  private:
    std::string itemId;
};
