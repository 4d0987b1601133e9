/*
 * Lays out one enemy's page in the collection: a numbered frame, the enemy and its justice form
 * side by side with their names, and a comment below. initView does all the building, with
 * blackLabel and firstOf preparing the texts and picture paths. The places are fixed except for
 * the frame's width, which follows the content size, so the caller has to set that size first.
 */
#include "ui/EnemyCollectionView.h"

#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/CollectionCommentView.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
constexpr const char* kFrame = "system/collection_enemy_frame01.png";
constexpr float kFrameY = 140;
constexpr float kFrameHeight = 400;
// The frame's top edge is at 140 + 400 = 540, so the number hangs 18 below it.
const engine::Vec2 kNumberTopLeft{26, 522};
constexpr float kNumberFontSize = 32;

// The two pictures, each with its name centred in a box hanging just below it.
const engine::Size kPictureSize{250, 250};
const engine::Vec2 kEnemyPicture{40, 230};
const engine::Vec2 kJusticePicture{330, 230};
const engine::Size kNameBox{220, 32};
constexpr float kNameFontSize = 24;
// The pictures end at 230, so the names start 14 below them and their boxes reach down to 216 - 32
// = 184, still inside the frame.
const engine::Vec2 kEnemyNameTopLeft{42, 216};
const engine::Vec2 kJusticeNameTopLeft{356, 216};

const engine::Size kCommentSize{580, 160};
// The comment reaches up to 160 and so overlaps the lowest 20 of the frame, which starts at 140.
const engine::Vec2 kCommentOrigin{15, 0};

const engine::Color4B kBlack{0, 0, 0, 255};

// The first picture of a list; a record without one shows an empty place of the same size.
std::string firstOf(const std::vector<std::string>& pictures) {
    // Calling front on an empty list would be undefined, hence the check.
    return pictures.empty() ? std::string() : pictures.front();
}

engine::Label* blackLabel(const std::string& text, float fontSize, const engine::Size& box,
                          engine::TextHAlignment alignment, const engine::Vec2& topLeft) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, fontSize, box, alignment);
    label->setTextColor(kBlack);
    // The top left anchor makes the place given the upper corner of the box, so the text hangs
    // down from it.
    label->setAnchorPoint({0, 1});
    label->setPosition(topLeft);
    return label;
}

}  // namespace

// The enemy must not be null. It is only read while the page is built; the view keeps no pointer
// to it.
void EnemyCollectionView::initView(const EnemyData* enemy, int number) {
    addChild(
        StretchedSprite::createAt(kFrame, {getContentSize().width, kFrameHeight}, {0, kFrameY}),
        kFrameTag, kFrameTag);
    addChild(blackLabel(NumberFormat::format("No.%d", {number}), kNumberFontSize, engine::Size(),
                        engine::TextHAlignment::Left, kNumberTopLeft),
             kNumberTag, kNumberTag);

    addChild(StretchedSprite::createAt(firstOf(enemy->images), kPictureSize, kEnemyPicture),
             kEnemyImageTag, kEnemyImageTag);
    addChild(blackLabel(enemy->localizedName(), kNameFontSize, kNameBox,
                        engine::TextHAlignment::Center, kEnemyNameTopLeft),
             kEnemyNameTag, kEnemyNameTag);
    addChild(
        StretchedSprite::createAt(firstOf(enemy->justiceImages), kPictureSize, kJusticePicture),
        kJusticeImageTag, kJusticeImageTag);
    addChild(blackLabel(enemy->localizedJusticeName(), kNameFontSize, kNameBox,
                        engine::TextHAlignment::Center, kJusticeNameTopLeft),
             kJusticeNameTag, kJusticeNameTag);

    CollectionCommentView* comment = CollectionCommentView::create();
    // The size has to be set before initView, because the comment's frame is stretched to it
    // there.
    comment->setContentSize(kCommentSize);
    comment->setAnchorPoint({0, 0});
    comment->setPosition(kCommentOrigin);
    comment->initView(enemy->localizedDescription());
    addChild(comment, kCommentTag, kCommentTag);
}
