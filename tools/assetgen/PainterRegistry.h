#pragma once

#include <functional>
#include <map>
#include <string>

#include "PictureJob.h"

// Painters by the name the manifest uses for them.
class PainterRegistry {
  public:
    using Painter = std::function<void(PictureJob&)>;

    PainterRegistry();

    void add(const std::string& name, Painter painter) { painters[name] = std::move(painter); }
    // Throws for a name no painter answers to.
    const Painter& find(const std::string& name) const;

  private:
    std::map<std::string, Painter> painters;
};
