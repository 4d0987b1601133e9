#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The size a PNG or JPEG claims, read before any pixel is decoded and the way the decoders
// themselves find it, so that a few hostile bytes cannot make them ask for gigabytes.
class ImageHeader {
  public:
    uint32_t width = 0;
    uint32_t height = 0;

    // The PNG's header chunk, which the decoder requires first. False when there is none, or
    // when the chunks from it to the end chunk do not all lie whole within the bytes.
    static bool readPng(const unsigned char* data, size_t length, ImageHeader& out);
    // The JPEG's first frame header, found as the decoder walks the markers: bytes that are
    // no marker and fill bytes are skipped, restart and TEM markers carry no length. False
    // when no frame header comes before the scan (the decoder would refuse such a picture).
    static bool readJpeg(const unsigned char* data, size_t length, ImageHeader& out);
};

}  // namespace engine
