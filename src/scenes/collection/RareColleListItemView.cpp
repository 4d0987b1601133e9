/*
 * Builds the contents of one grid cell from a card record, with ownership deciding how much is
 * drawn.
 */
#include "scenes/collection/RareColleListItemView.h"

#include "data/CapsuleResultData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr float kPictureSize = 160;
constexpr float kPictureBottom = 64;
constexpr float kNameTop = 32;
constexpr float kNameFontSize = 22;
const engine::Color4B kNameInk(60, 60, 60, 255);

}  // namespace

void RareColleListItemView::initView(const CapsuleResultData* card, bool owned) {
    card_ = card;
    owned_ = owned;
    const engine::Size size = getContentSize();
    addChild(StretchedSprite::createAt(
                 owned ? "system/rarecolle_frame01.png" : "system/rarecolle_frame02.png", size),
             kFrameTag, kFrameTag);
    // A missing card ends here with its frame alone, though getCard still answers its record.
    if (!owned) return;
    // Only the first image is used; a card without images keeps its frame and name.
    if (!card->images.empty()) {
        addChild(StretchedSprite::createAt(card->images.front(), {kPictureSize, kPictureSize},
                                           {(size.width - kPictureSize) / 2, kPictureBottom}),
                 kPictureTag, kPictureTag);
    }
    engine::Label* name =
        engine::Label::createWithTTF(card->localizedName(), "fonts/keifont.ttf", kNameFontSize,
                                     engine::Size(size.width, 0), engine::TextHAlignment::Center);
    name->setTextColor(kNameInk);
    // Anchored at its top edge, so a name that wraps grows downwards from 32 and stays clear of
    // the picture, which begins at 64.
    name->setAnchorPoint({0.5f, 1});
    name->setPosition(size.width / 2, kNameTop);
    addChild(name, kNameTag, kNameTag);
}
