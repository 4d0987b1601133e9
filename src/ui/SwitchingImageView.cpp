/*
 * Stacks the pictures on top of each other as children and switches between them by visibility
 * alone, so nothing is loaded again on a change.
 */
#include "ui/SwitchingImageView.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void SwitchingImageView::initView(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures) {
        engine::Sprite* image = StretchedSprite::createAt(picture, getContentSize());
        addChild(image);
        images_.push_back(image);
    }
    selectImage(0);
}

void SwitchingImageView::selectImage(int index) {
    for (size_t i = 0; i < images_.size(); ++i) {
        // Comparing as int lets a negative index match no picture.
        images_[i]->setVisible(static_cast<int>(i) == index);
    }
}
