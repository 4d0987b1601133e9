#pragma once

#include <string>
#include <string_view>

// The gzip format (RFC 1952) of `bytes`, as a Content-Encoding: gzip body.
std::string gzipCompress(std::string_view bytes);

// Whether an Accept-Encoding header value accepts gzip: "gzip" or "*" named without q=0.
bool acceptsGzip(std::string_view acceptEncoding);
