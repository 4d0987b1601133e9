#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

class FieldObjData;
class FieldObjIconView;
class FieldObjPlaceLayer;

// The field's map layer: holds the placement layer and passes the scene's requests to it,
// and the placement layer's removals back to the scene.
class FieldMainLayer : public engine::Layer {
  public:
    static constexpr int kTagPlaceLayer = 1;

    ENGINE_CREATE_FUNC(FieldMainLayer)

    bool initView();
    void checkAction(bool lifetimesRun = true);
    FieldObjIconView* createFieldCenterObjIcon(FieldObjData* object);
    FieldObjIconView* createFieldObjIcon(FieldObjData* object);
    void createFieldObjIcons(const std::vector<FieldObjData*>& objects);
    FieldObjIconView* checkTouchPosition(const engine::Vec2& worldPoint);
    void removeAllFieldObjIcons();
    // The field scene deletes the record of an object that left the map.
    void removeFieldObj(FieldObjData* object);

    FieldObjPlaceLayer* getPlaceLayer() const;

  protected:
    FieldMainLayer() = default;
};
