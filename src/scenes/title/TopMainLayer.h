#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Rect.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The title's four buttons: start, collection, rare collection and review. Each reaches
// the title scene, its parent.
class TopMainLayer : public engine::Layer {
  public:
    static constexpr int kTagStart = 2;
    static constexpr int kTagCollection = 4;
    static constexpr int kTagRareColle = 5;
    static constexpr int kTagRevue = 7;

    ENGINE_CREATE_FUNC(TopMainLayer)

    bool initView();
    void onTupStartBtn();
    void onTupCollectionBtn();
    void onTupRareColleBtn();
    void onTupRevueBtn();

    // Where each button lies, in the layer's space; a tap inside one presses it.
    engine::Rect getButtonRect(int tag) const;

  protected:
    TopMainLayer() = default;

  private:
    struct Button {
        int tag;
        engine::Rect rect;
        std::function<void()> press;
    };
    void addButton(const std::string& picture, const engine::Rect& rect, int tag,
                   std::function<void()> press);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    const Button* buttonAt(const engine::Touch& touch) const;

    std::vector<Button> buttons_;
    const Button* pressed_ = nullptr;
};
