#pragma once

namespace engine {
class Node;
}

struct GameTargetData;
class MainGameTargetView;

// One dust box on the ring. It outlives its view, which exists only while the box is in
// the field of view, so the animation frame lives here and goes on where it was when the
// box comes back into view.
class MainGameTargetObject {
  public:
    void setParent(engine::Node* layer) { parent = layer; }
    engine::Node* getParent() const { return parent; }
    // Boxes have nothing of their own to do per step.
    int checkAction() { return 0; }

    engine::Node* parent = nullptr;
    MainGameTargetView* view = nullptr;
    // Direction on the ring, radians.
    float angle = 0;
    int distance = 0;
    // Index after sorting by distance; the view's tag and z-order are 100 + order.
    int order = 0;
    const GameTargetData* target = nullptr;
    int frameIndex = 0;
    // Control steps spent in the current frame.
    int frameTick = 0;
};
