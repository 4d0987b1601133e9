#pragma once

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/nodes/Layer.h"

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

    // Where the button of `tag` lies, in the layer's space.
    engine::Rect getButtonRect(int tag) const;

  protected:
    TopMainLayer() = default;

  private:
    void addButton(const std::string& picture, const engine::Rect& rect, int tag,
                   std::function<void()> press);
};
