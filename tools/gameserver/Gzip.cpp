/*
 * Packs bytes into a gzip stream with zlib and reads an Accept-Encoding value to tell whether a
 * client takes one. acceptsGzip() splits the value at commas and leaves the weight of an entry to
 * isWanted(). The functions share no state, so several threads may call them at once.
 */
#include "gameserver/Gzip.h"

#include <zlib.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

// zlib's window bits plus 16: a gzip header and trailer around the deflate stream.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower() is defined only for unsigned char values and EOF, so a negative char must be
        // cast first.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Whether one coding of the list ("gzip;q=0.5") is wanted: its q is not zero.
bool isWanted(std::string_view parameters) {
    while (!parameters.empty()) {
        const size_t end = parameters.find(';');
        const std::string_view parameter = trimmed(parameters.substr(0, end));
        if (parameter.size() > 2 && (parameter[0] == 'q' || parameter[0] == 'Q') &&
            parameter[1] == '=') {
            // "q=0.5" is wanted and "q=0.000" is not. Text that is no number reads as 0 and so
            // counts as unwanted; an entry without a q is wanted.
            return std::strtod(std::string(parameter.substr(2)).c_str(), nullptr) > 0;
        }
        parameters = end == std::string_view::npos ? "" : parameters.substr(end + 1);
    }
    return true;
}

}  // namespace

std::string gzipCompress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("zlib cannot start a gzip stream");
    }
    std::string compressed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    // The buffer holds deflateBound's worst case, so one call finishes the stream.
    const int result = deflate(&stream, Z_FINISH);
    // Cuts the worst-case buffer down to the bytes written.
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked only after deflateEnd(), so that zlib's memory is released before the throw.
    if (result != Z_STREAM_END) {
        throw std::runtime_error("zlib could not finish a gzip stream");
    }
    return compressed;
}

bool acceptsGzip(std::string_view acceptEncoding) {
    // Stays unset until gzip is named, and only then does "*" decide. So "*, gzip;q=0" refuses
    // gzip in either order, "br, *" accepts it, and an empty value refuses it. If gzip is named
    // twice, the last entry counts.
    std::optional<bool> gzip;
    bool any = false;
    while (!acceptEncoding.empty()) {
        const size_t end = acceptEncoding.find(',');
        const std::string_view item = acceptEncoding.substr(0, end);
        const size_t semicolon = item.find(';');
        const std::string_view coding = trimmed(item.substr(0, semicolon));
        const std::string_view parameters =
            semicolon == std::string_view::npos ? "" : item.substr(semicolon + 1);
        if (equalsIgnoringCase(coding, "gzip") || equalsIgnoringCase(coding, "x-gzip")) {
            gzip = isWanted(parameters);
        } else if (coding == "*") {
            any = isWanted(parameters);
        }
        acceptEncoding = end == std::string_view::npos ? "" : acceptEncoding.substr(end + 1);
    }
    return gzip.value_or(any);
}
