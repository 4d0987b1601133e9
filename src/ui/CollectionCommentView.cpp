/*
 * Gives the base comment panel a fixed look and fills in its text.
 */
#include "ui/CollectionCommentView.h"

namespace {

constexpr const char* kBackground = "system/collection_enemy_comment_bg01.png";
constexpr const char* kFont = "fonts/keifont.ttf";
constexpr float kFontSize = 28;
// Only the 540 takes effect, as the base class ignores the height.
const engine::Size kLabelSize{540, 130};
const engine::Vec2 kLabelTopLeft{20, 120};
const engine::Color3B kInk{30, 30, 30};

}  // namespace

void CollectionCommentView::initView(const std::string& text) {
    // Creates the label that setInnerText needs.
    BaseCommentLayer::initView(kBackground, kLabelSize, kLabelTopLeft, kFont, kFontSize, kInk);
    setInnerText(text);
}
