#pragma once

#include <string>

#include "engine/nodes/Layer.h"

namespace engine {
class Label;
}

class ShopCommentView;

// The panel under the shelf that tells about the selected entry: its name and description,
// the strength a purchase would give, a reminder to equip, and the price.
class ShopCommentPanelLayer : public engine::Layer {
  public:
    // Children by tag (= z-order).
    static constexpr int kDescriptionTag = 1;
    static constexpr int kNameTag = 2;
    static constexpr int kParameterTag = 3;
    static constexpr int kWarningTag = 4;
    static constexpr int kPriceBgTag = 5;
    static constexpr int kPriceTag = 6;

    ENGINE_CREATE_FUNC(ShopCommentPanelLayer)

    // The caller sets the content size (640 × 240) first.
    void initView();
    void updateComment(const std::string& name, const std::string& description);
    void updateParameterDisp(const std::string& text);
    void updateWarnMsg(const std::string& text);
    // The price in digits; a price of 0 reads as not for sale.
    void updateSyscoinDisp(int price);

    engine::Label* getLabel(int tag) const;
    ShopCommentView* getNameView() const;
    ShopCommentView* getDescriptionView() const;

  protected:
    ShopCommentPanelLayer() = default;
};
