#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

class FieldSnowFlakeView;

// Falling snow over the field when the decoration of the day has a snow pattern: twenty
// flakes to begin with and one more each control step, each living about three seconds.
class FieldSnowFlakePasteLayer : public engine::Layer {
  public:
    static constexpr int kFirstFlakes = 20;
    static constexpr int kMaxZOrder = 1000;

    ENGINE_CREATE_FUNC(FieldSnowFlakePasteLayer)

    void initView(const std::string& path);
    // A new flake somewhere over the field.
    void snowAppear();
    // One control step: a new flake, then every flake moves; the spent ones go.
    void action();

    const std::vector<FieldSnowFlakeView*>& getFlakes() const { return flakes; }

  protected:
    FieldSnowFlakePasteLayer() = default;

  private:
    int nextZOrder = 1;
    // Not owned: children of the layer.
    std::vector<FieldSnowFlakeView*> flakes;
    std::string flakePath;
};
