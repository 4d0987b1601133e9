#pragma once

#include <string>

#include "gameserver/GameServer.h"

// What the local game server serves for the decoration tests: small pictures of one colour
// under the names of its default decoration, and a decoration reply of the tests' choosing.
class ServedDecoration {
  public:
    static std::string picturePng(int width, int height);
    // The 215-byte PNG of five by five pixels whose chunk before the pixels claims more bytes
    // than are left (once enough to send the picture library into an endless loop).
    static std::string pngWithAChunkPastItsEnd();
    static void addPictures(GameServer& server);
    // The decoration `id` with the three default pictures (the centre one may be swapped),
    // shown on the days of `dates` ("|" between them).
    static void serve(GameServer& server, const std::string& id, const std::string& dates,
                      const std::string& centerPicture = GameServer::kDecoCenterPicture);
};
