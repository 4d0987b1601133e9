/*
 * Keeps the object icons in icons_, a list beside the child nodes, and the centre figure as a
 * tagged child outside that list. Placing appends to the list and sorting reorders it by height,
 * which sets both the drawing order and the order in which taps are tested. Each control step also
 * takes out expired icons, and such a removal goes on through the parent main layer, so that the
 * record is dropped after its icon.
 */
#include "scenes/field/FieldObjPlaceLayer.h"

#include <algorithm>

#include "engine/nodes/LayerColor.h"
#include "save/FieldObjData.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldObjIconView.h"

namespace {

constexpr float kCenterIconWidth = 80;
constexpr float kCenterIconHeight = 100;

}  // namespace

bool FieldObjPlaceLayer::initView() {
    const engine::Size size = getContentSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height),
             kTagTouchArea, kTagTouchArea);
    return true;
}

FieldObjIconView* FieldObjPlaceLayer::createFieldCenterObjIcon(FieldObjData* object) {
    FieldObjIconView* icon = FieldObjIconView::create();
    icon->setContentSize({kCenterIconWidth, kCenterIconHeight});
    const engine::Size size = getContentSize();
    // The int casts keep the figure on whole points: a 640 wide layer gives 320 - 40 = 280.
    icon->setPosition(
        static_cast<float>(static_cast<int>(size.width / 2 - kCenterIconWidth / 2)),
        static_cast<float>(static_cast<int>(size.height / 2 - kCenterIconHeight / 2)));
    icon->initView(object);
    icon->setIconKind(FieldObjIconView::kKindCenter);
    // A figure made earlier is replaced, so one child at most carries the centre tag.
    removeChildByTag(kTagCenterIcon);
    addChild(icon, kTagCenterIcon, kTagCenterIcon);
    return icon;
}

FieldObjIconView* FieldObjPlaceLayer::createFieldObjIcon(FieldObjData* object) {
    FieldObjIconView* icon = placeIcon(object);
    sortIconsByHeight();
    return icon;
}

void FieldObjPlaceLayer::createFieldObjIcons(const std::vector<FieldObjData*>& objects) {
    for (FieldObjData* object : objects) placeIcon(object);
    sortIconsByHeight();
}

FieldObjIconView* FieldObjPlaceLayer::placeIcon(FieldObjData* object) {
    FieldObjIconView* icon = FieldObjIconView::create();
    icon->setContentSize({static_cast<float>(kIconSize), static_cast<float>(kIconSize)});
    // posx and posy mark the icon's centre: an object at (200, 300) gets its 80-point square from
    // (160, 260).
    icon->setPosition(static_cast<float>(object->posx - kIconSize / 2),
                      static_cast<float>(object->posy - kIconSize / 2));
    icon->initView(object);
    // The tag stays as given here, while sortIconsByHeight() rewrites the z-order. After removals
    // the count falls and a number can come up again, so object icons are looked up through icons_
    // and not by tag.
    const int order = static_cast<int>(icons_.size()) + kFirstIconOrder;
    addChild(icon, order, order);
    icons_.push_back(icon);
    return icon;
}

void FieldObjPlaceLayer::sortIconsByHeight() {
    // A larger y is higher on the screen, so the list runs from top to bottom; the stable sort
    // keeps icons of equal height in their earlier order.
    std::stable_sort(icons_.begin(), icons_.end(), [](FieldObjIconView* a, FieldObjIconView* b) {
        return a->getPositionY() > b->getPositionY();
    });
    for (size_t i = 0; i < icons_.size(); ++i) {
        // The lowest icon gets the highest z-order: three icons take 3, 4 and 5 from the top down.
        icons_[i]->setLocalZOrder(static_cast<int>(i) + kFirstIconOrder);
    }
}

FieldObjIconView* FieldObjPlaceLayer::getCenterIcon() const {
    return static_cast<FieldObjIconView*>(getChildByTag(kTagCenterIcon));
}

void FieldObjPlaceLayer::checkAction(bool lifetimesRun) {
    if (FieldObjIconView* center = getCenterIcon()) center->checkAction();
    // The index moves on only when the icon stays, because a removal shifts the next icon into
    // slot i and stepping past it would skip its turn.
    for (size_t i = 0; i < icons_.size();) {
        FieldObjIconView* icon = icons_[i];
        icon->checkAction(lifetimesRun);
        if (icon->isDeleteTarget()) {
            removeFieldObjIcon(icon);
        } else {
            ++i;
        }
    }
}

FieldObjIconView* FieldObjPlaceLayer::checkTouchPosition(const engine::Vec2& worldPoint) {
    // Bounding boxes are in this layer's coordinates, so the point is converted before the tests.
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    for (FieldObjIconView* icon : icons_) {
        if (icon->getBoundingBox().containsPoint(point)) return icon;
    }
    // The centre figure is asked last, so an object icon overlapping it takes the tap.
    FieldObjIconView* center = getCenterIcon();
    if (center != nullptr && center->getBoundingBox().containsPoint(point)) return center;
    return nullptr;
}

void FieldObjPlaceLayer::removeFieldObjIcon(FieldObjIconView* icon) {
    auto listed = std::find(icons_.begin(), icons_.end(), icon);
    // An icon that is no longer listed is ignored, so its record is not reported for removal
    // twice.
    if (listed == icons_.end()) return;
    icons_.erase(listed);
    FieldObjData* object = icon->getObjData();
    // The icon goes first: the record it shows is deleted next.
    icon->retain();
    removeChild(icon);
    if (auto* mainLayer = dynamic_cast<FieldMainLayer*>(getParent())) {
        mainLayer->removeFieldObj(object);
    }
    // Gives back the reference that kept the icon alive through the removal. The icon may be freed
    // here, so callers must not use it afterwards.
    icon->release();
}

void FieldObjPlaceLayer::removeAllFieldObjIcons() {
    // Only the icons go: unlike removeFieldObjIcon(), this reports nothing to the main layer, so
    // the records stay.
    for (FieldObjIconView* icon : icons_) removeChild(icon);
    icons_.clear();
}
