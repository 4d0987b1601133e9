/*
 * Builds a card as stacked children and reveals it in two timed steps. initView adds all the parts
 * but leaves only the front frame visible; startAppearAction then runs flushStart and flushFinish.
 * Those two find the parts by tag, so initView must have run before them.
 */
#include "scenes/maingame/MainGameRareColleView.h"

#include <cmath>

#include "data/CapsuleResultData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "ui/ModalLayer.h"
#include "ui/StretchedSprite.h"

void MainGameRareColleView::initView(const CapsuleResultData* shownCard) {
    // Only the pointer is kept, so the card data must outlive this view.
    card = shownCard;
    const engine::Size& size = getContentSize();
    // Each tag doubles as z-order, which puts the back frame over this one once shown and the
    // flash over everything.
    addChild(StretchedSprite::createAt("system/rarecolle_frame02.png", size), kFrameTag, kFrameTag);

    engine::Sprite* back = StretchedSprite::createAt("system/rarecolle_frame01.png", size);
    back->setVisible(false);
    addChild(back, kBackFrameTag, kBackFrameTag);

    // front() on an empty vector is undefined, so a card without pictures passes an empty path.
    const std::string picture = card->images.empty() ? std::string() : card->images.front();
    // Centred and cut to a whole point: a width of 245 gives x = 42.
    engine::Sprite* image =
        StretchedSprite::createAt(picture, {kPictureSize, kPictureSize},
                                  {std::trunc((size.width - kPictureSize) * 0.5f), 64});
    image->setVisible(false);
    addChild(image, kPictureTag, kPictureTag);

    engine::Label* name =
        engine::Label::createWithTTF(card->localizedName(), ModalLayer::kDefaultFont, 16,
                                     engine::Size(size.width, 22), engine::TextHAlignment::Center);
    name->setTextColor(engine::Color4B(60, 60, 60, 255));
    name->setAnchorPoint({0.5f, 1});
    name->setPosition(size.width * 0.5f, 32);
    name->setVisible(false);
    addChild(name, kNameTag, kNameTag);

    engine::LayerColor* flash =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), size.width, size.height);
    flash->setPosition(0, 0);
    flash->setVisible(false);
    addChild(flash, kFlashTag, kFlashTag);
}

void MainGameRareColleView::startAppearAction() {
    runAction(engine::Sequence::create({
        engine::DelayTime::create(0.4f),
        engine::CallFunc::create([this] { flushStart(); }),
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create([this] { flushFinish(); }),
    }));
}

void MainGameRareColleView::flushStart() {
    for (int tag : {kFlashTag, kBackFrameTag, kPictureTag, kNameTag}) {
        getChildByTag(tag)->setVisible(true);
    }
}

// Hides the flash alone; the parts shown by flushStart stay.
void MainGameRareColleView::flushFinish() {
    getChildByTag(kFlashTag)->setVisible(false);
}
