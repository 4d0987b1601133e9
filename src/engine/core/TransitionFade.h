#pragma once

#include "engine/base/Color3B.h"
#include "engine/core/Scene.h"

namespace engine {

// Replaces the running scene by fading to a colour and out of it onto the new scene. The new
// scene enters when the fade starts; the old one hears that its exit transition started. When
// the fade is over the old scene exits and the new one hears that its entrance finished.
// Hand it to Director::replaceScene in place of the new scene.
class TransitionFade : public Scene {
  public:
    static TransitionFade* create(float duration, Scene* scene,
                                  const Color3B& color = Color3B::black());
    ~TransitionFade() override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    // Set by the director when the transition starts; takes a reference of its own.
    void setOutScene(Scene* scene);
    // 0..255: how much of the colour covers the screen now.
    uint8_t getCoverOpacity() const;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    TransitionFade() = default;

  private:
    bool initWithScene(float duration, Scene* scene, const Color3B& color);
    void advance(float dt);
    bool showsInScene() const { return elapsed_ * 2 >= duration_; }

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    Color3B color_;
    double duration_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine
