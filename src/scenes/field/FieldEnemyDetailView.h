#pragma once

#include <string>

#include "ui/ModalLayer.h"

class FieldObjData;

// The dialog a tapped enemy opens: who it is, its level and the stamina a battle against it
// needs, with the buttons to start the battle (OK) or to leave it (Cancel).
class FieldEnemyDetailView : public ModalLayer {
  public:
    // The story event that the first look at this enemy tells.
    static constexpr const char* kStoryEnemyId = "e02";
    static constexpr const char* kStoryEventId = "ev06";

    ENGINE_CREATE_FUNC(FieldEnemyDetailView)

    // The panel with its frame, buttons and a white veil behind; hidden.
    bool initView();
    // Replaces what the dialog showed by `object`'s enemy and shows it.
    void dispEnemyDetail(const FieldObjData* object);

    // The story event the field should play over the dialog for `object`, made available
    // to the player; empty when there is none (any enemy but "e02", or its event was seen).
    static std::string takeStoryEvent(const FieldObjData* object);

  protected:
    FieldEnemyDetailView() = default;
};
