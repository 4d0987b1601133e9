#include "engine/render/ImageHeader.h"

#include <cstring>

namespace engine {

namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kTem = 0x01;

constexpr size_t kPngSignatureSize = 8;
// Each chunk's length (4), type (4) and check sum (4) around its data.
constexpr size_t kPngChunkOverhead = 12;
constexpr uint32_t kPngHeaderSize = 13;
// The format's own limit: a length with the top bit set is no chunk.
constexpr uint32_t kPngMaxChunkSize = 0x7FFFFFFF;

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

bool isFrameHeader(unsigned char marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool hasNoLength(unsigned char marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == kTem;
}

}  // namespace

bool ImageHeader::readPng(const unsigned char* data, size_t length, ImageHeader& out) {
    // The picture library ignores a read past the end of the bytes and hands the decoder stale
    // ones instead: a chunk that claims more than is left makes it skip the same chunk for ever.
    // So every chunk must lie whole within the bytes, from the header chunk to the end chunk;
    // whatever follows the end chunk is never read.
    if (length < kPngSignatureSize) return false;
    size_t pos = kPngSignatureSize;
    bool first = true;
    while (true) {
        if (length - pos < kPngChunkOverhead) return false;
        const uint32_t size = bigEndian(data + pos, 4);
        if (size > kPngMaxChunkSize || size > length - pos - kPngChunkOverhead) return false;
        const unsigned char* type = data + pos + 4;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || size != kPngHeaderSize) return false;
            out.width = bigEndian(type + 4, 4);
            out.height = bigEndian(type + 8, 4);
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        pos += kPngChunkOverhead + size;
    }
}

bool ImageHeader::readJpeg(const unsigned char* data, size_t length, ImageHeader& out) {
    if (length < 2 || data[0] != kMarkerPrefix || data[1] != kStartOfImage) return false;
    size_t pos = 2;
    while (true) {
        // The next marker: anything before its prefix is skipped, as are repeated prefixes
        // (fill bytes) and a prefix followed by 0 (a stuffed data byte).
        unsigned char marker = 0;
        while (marker == 0) {
            while (pos < length && data[pos] != kMarkerPrefix) ++pos;
            while (pos < length && data[pos] == kMarkerPrefix) ++pos;
            if (pos >= length) return false;
            marker = data[pos++];
        }
        if (isFrameHeader(marker)) {
            // Segment length (2), sample precision (1), height (2), width (2).
            if (pos + 7 > length) return false;
            out.height = bigEndian(data + pos + 3, 2);
            out.width = bigEndian(data + pos + 5, 2);
            return true;
        }
        if (marker == kStartOfScan || marker == kEndOfImage || marker == kStartOfImage)
            return false;
        if (hasNoLength(marker)) continue;
        if (pos + 2 > length) return false;
        const size_t segment = bigEndian(data + pos, 2);
        if (segment < 2) return false;
        pos += segment;
    }
}

}  // namespace engine
