#pragma once

#include <string>
#include <vector>

#include "ManifestEntry.h"

// Reads the asset manifest: one entry a line, fields separated by '|', settings as key=value,
// blank lines and lines starting with '#' ignored.
//
//   picture | system/button_ok02.png | 210x87 | button | colour=3c9c46 | ja=OK | en=OK
//   sound   | sound/se_attack01.mp3  | effect | recipe=swish | pitch=1.2
//   copy    | sd/cmn/fonts/keifont.ttf | /usr/share/fonts/.../ipag.ttf
class Manifest {
  public:
    static std::vector<ManifestEntry> parse(const std::string& text);
    static std::vector<ManifestEntry> load(const std::string& path);
};
