#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

class FieldObjData;
class FieldObjIconView;

// The map's object icons and the centre figure. Icons lower on the screen are drawn in
// front; a tap goes to the first icon, in order from the top of the screen, under the finger.
class FieldObjPlaceLayer : public engine::Layer {
  public:
    static constexpr int kIconSize = 80;
    static constexpr int kTagTouchArea = 1;
    static constexpr int kTagCenterIcon = 2;
    // Object icons take tags and z-orders from here up.
    static constexpr int kFirstIconOrder = 3;

    ENGINE_CREATE_FUNC(FieldObjPlaceLayer)

    // Set the content size (the design size) first.
    bool initView();
    FieldObjIconView* createFieldCenterObjIcon(FieldObjData* object);
    FieldObjIconView* createFieldObjIcon(FieldObjData* object);
    // An icon for each of `objects`, put in height order once.
    void createFieldObjIcons(const std::vector<FieldObjData*>& objects);
    // Steps the centre figure and every icon; icons past their lifetime leave with their record.
    // With `lifetimesRun` false (something covers the field) the icons animate but do not age.
    void checkAction(bool lifetimesRun = true);
    // `worldPoint` in world design points; the icon under it, or nullptr.
    FieldObjIconView* checkTouchPosition(const engine::Vec2& worldPoint);
    // Takes the icon off the map and has the field delete its record.
    void removeFieldObjIcon(FieldObjIconView* icon);
    // Every object icon; the centre figure stays.
    void removeAllFieldObjIcons();

    // From the top of the screen down.
    const std::vector<FieldObjIconView*>& getFieldObjIcons() const { return icons_; }
    FieldObjIconView* getCenterIcon() const;

  protected:
    FieldObjPlaceLayer() = default;

  private:
    // Unsorted: the caller sorts once it has placed all it places.
    FieldObjIconView* placeIcon(FieldObjData* object);
    void sortIconsByHeight();

    std::vector<FieldObjIconView*> icons_;
};
