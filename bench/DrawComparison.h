#pragma once

#include <memory>
#include <vector>

#include "engine/render/SdlDrawCommand.h"
#include "engine/render/SdlRenderer.h"

struct SDL_Renderer;
namespace engine {
class Node;
}

// The running scene's frame drawn through our renderer, and the same frame's SDL calls (as
// our renderer made them when this was built, once any still layer in it has made its picture)
// replayed straight through SDL, both on one 640 x 1136 software target.
class DrawComparison {
  public:
    DrawComparison();

    void drawOurs();
    // Draws `scene`, one kept from before that no longer runs, on the same target the same way.
    void drawKept(engine::Node& scene);
    // Draws our frame and keeps its calls for the next replay (a frame that changes from one
    // iteration to the next is replayed as it was drawn; the keeping is counted with ours).
    void drawOursAndKeep();
    void drawReplay();
    // How many pixels of the replay differ from our frame.
    long differingPixels();

    const std::vector<engine::SdlDrawCommand>& commands() const { return commands_; }

  private:
    void finishFrame();

    std::unique_ptr<engine::SdlRenderer> renderer_;
    SDL_Renderer* raw_;
    std::vector<engine::SdlDrawCommand> commands_;
};
