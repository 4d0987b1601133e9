/*
 * Turns a URL path into a real file below root_ and sends its bytes, gzipped when the file's type
 * and the client allow it. answer() has resolve() find the file, reads it whole and gets the
 * packed form from gzipped(), which keeps one result per file along with the size and time it was
 * made from. Requests may run on several threads: compressed_ is guarded by compressedMutex_, and
 * root_ is set only by the constructor.
 */
#include "gameserver/StaticSite.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "gameserver/Gzip.h"

namespace {

namespace fs = std::filesystem;

struct FileType {
    const char* extension;
    const char* contentType;
    // Pictures are compressed already; gzip would only cost time.
    bool compressible;
};

constexpr FileType kFileTypes[] = {
    {".html", "text/html; charset=utf-8", true},
    {".js", "text/javascript; charset=utf-8", true},
    {".css", "text/css; charset=utf-8", true},
    {".json", "application/json", true},
    {".wasm", "application/wasm", true},
    {".data", "application/octet-stream", true},
    {".txt", "text/plain; charset=utf-8", true},
    {".svg", "image/svg+xml", true},
    {".webmanifest", "application/manifest+json", true},
    {".png", "image/png", false},
    {".jpg", "image/jpeg", false},
    {".ico", "image/x-icon", false},
};

constexpr char kUnknownType[] = "application/octet-stream";

const FileType* fileTypeOf(const fs::path& file) {
    const std::string extension = file.extension().string();
    // The comparison heeds case: ".PNG" matches no entry and gets the unknown type.
    const auto type = std::find_if(std::begin(kFileTypes), std::end(kFileTypes),
                                   [&](const FileType& t) { return extension == t.extension; });
    return type == std::end(kFileTypes) ? nullptr : type;
}

// Compares whole path components, not text: with the folder "/srv/site", "/srv/site/a.js" is
// inside but "/srv/site2/a.js" is not. Both paths must be canonical, or links and ".." would make
// the result meaningless.
bool isInside(const fs::path& file, const fs::path& folder) {
    const auto [folderEnd, fileAt] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end();
}

bool readFile(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    bytes = contents.str();
    // A file that cannot be opened leaves `in` failed. An empty file sets the failure on
    // `contents` only, so it still counts as read.
    return static_cast<bool>(in);
}

}  // namespace

// Links in the root are resolved once here, because resolve() compares it with canonical file
// paths. Throws when the folder does not exist.
StaticSite::StaticSite(const fs::path& root) : root_(fs::canonical(root)) {}

std::string StaticSite::contentTypeOf(const fs::path& file) {
    const FileType* type = fileTypeOf(file);
    return type ? type->contentType : kUnknownType;
}

StaticSite::Lookup StaticSite::resolve(const std::string& urlPath, fs::path& file) const {
    // A NUL would end the name early in the system calls, which would then open another file than
    // the one checked.
    if (urlPath.empty() || urlPath.front() != '/' || urlPath.find('\0') != std::string::npos) {
        return Lookup::Refused;
    }
    fs::path relative;
    std::istringstream segments(urlPath);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        // Refused wherever it stands, even if the path would stay inside, as in "/a/../b.js".
        // Empty and "." segments are dropped, so "/a//./b.js" means a/b.js.
        if (segment == "..") {
            return Lookup::Refused;
        }
        if (!segment.empty() && segment != ".") {
            relative /= segment;
        }
    }
    fs::path wanted = root_ / relative;
    std::error_code error;
    // "/" and a folder named without its final slash both lead to that folder's index.html.
    if (urlPath.back() == '/' || fs::is_directory(wanted, error)) {
        wanted /= "index.html";
    }
    // The real path, links followed: a link inside the site may point anywhere.
    file = fs::canonical(wanted, error);
    // canonical() fails for a path that does not exist, so a missing file is a 404 before the
    // check for being inside.
    if (error) {
        return Lookup::Missing;
    }
    if (!isInside(file, root_)) {
        return Lookup::Refused;
    }
    return fs::is_regular_file(file, error) ? Lookup::Found : Lookup::Missing;
}

void StaticSite::answer(const httplib::Request& request, httplib::Response& response) {
    response.set_header("Cache-Control", "no-cache");
    fs::path file;
    const Lookup lookup = resolve(request.path, file);
    if (lookup != Lookup::Found) {
        response.status = lookup == Lookup::Refused ? 403 : 404;
        return;
    }
    std::error_code error;
    // Taken before the bytes are read: a file rewritten meanwhile is compressed again next time.
    const fs::file_time_type modified = fs::last_write_time(file, error);
    std::string bytes;
    if (error || !readFile(file, bytes)) {
        response.status = 404;
        return;
    }
    const FileType* type = fileTypeOf(file);
    // Shared because the content provider below reads the bytes after this method has returned.
    auto body = std::make_shared<const std::string>(std::move(bytes));
    // A range counts bytes of the file as it is stored.
    if (type && type->compressible && request.ranges.empty() &&
        acceptsGzip(request.get_header_value("Accept-Encoding"))) {
        body = gzipped(file, modified, *body);
        response.set_header("Content-Encoding", "gzip");
    }
    // Set on the uncompressed answer as well, so that a cache keeps the two forms apart.
    response.set_header("Vary", "Accept-Encoding");
    // A sized provider goes out exactly as given: the server's own compression never applies.
    response.set_content_provider(body->size(), type ? type->contentType : kUnknownType,
                                  [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                      return sink.write(body->data() + offset, length);
                                  });
}

std::shared_ptr<const std::string> StaticSite::gzipped(const fs::path& file,
                                                       fs::file_time_type modified,
                                                       const std::string& bytes) {
    {
        std::lock_guard lock(compressedMutex_);
        const auto known = compressed_.find(file);
        // Size and time must both match; otherwise the file has changed and is compressed anew.
        if (known != compressed_.end() && known->second.size == bytes.size() &&
            known->second.modified == modified) {
            return known->second.bytes;
        }
    }
    // Compressed without the lock, so a large file does not hold up requests for others. Two
    // threads may then pack the same file at once, and the later one replaces the entry.
    auto compressed = std::make_shared<const std::string>(gzipCompress(bytes));
    std::lock_guard lock(compressedMutex_);
    // Replaces the entry of an older version; answers still being sent keep the old bytes through
    // their own shared pointer.
    compressed_[file] = {bytes.size(), modified, compressed};
    return compressed;
}
