#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
}

// Several looks of one thing (a tab selected or not); one shows at a time.
class SwitchingImageView : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(SwitchingImageView)

    // Each picture fills the content size, which the caller sets first; the first one shows.
    void initView(const std::vector<std::string>& pictures);
    // Shows the picture at `index` and hides the others (all hidden for an index out of range).
    void selectImage(int index);

    const std::vector<engine::Sprite*>& getImages() const { return images_; }

  protected:
    SwitchingImageView() = default;

  private:
    std::vector<engine::Sprite*> images_;
};
