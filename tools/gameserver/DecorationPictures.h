#pragma once

#include <map>
#include <string>

// The local game server's own winter decoration, drawn at start-up so that a player sees a
// decoration without providing pictures: a snowy town background (640 x 960), a snowman for
// the centre (480 x 600) and a snow flake (32 x 32), each as PNG bytes by picture name.
class DecorationPictures {
  public:
    static std::map<std::string, std::string> draw();
};
