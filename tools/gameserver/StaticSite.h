#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

// The files below one folder served read-only as a static web site (the browser build's page):
// "/" is index.html, every answer says "Cache-Control: no-cache", and compressible files go out
// gzipped to a client that accepts it. A path that would leave the folder, by "..", a link that
// points out of it or a NUL, is refused with 403; a file that is not there is a 404.
class StaticSite {
  public:
    // `root` must name a folder; its files are read at each request, so a rebuilt site is
    // served as it is now.
    explicit StaticSite(const std::filesystem::path& root);

    // Answers a GET or HEAD of `request.path` (already percent-decoded by the server).
    void answer(const httplib::Request& request, httplib::Response& response);

    // The Content-Type of a file by its extension (application/octet-stream when unknown).
    static std::string contentTypeOf(const std::filesystem::path& file);

  private:
    enum class Lookup { Found, Missing, Refused };
    Lookup resolve(const std::string& urlPath, std::filesystem::path& file) const;
    // The file's bytes gzipped, compressed once for each version of the file.
    std::shared_ptr<const std::string> gzipped(const std::filesystem::path& file,
                                               std::filesystem::file_time_type modified,
                                               const std::string& bytes);

    std::filesystem::path root_;

    struct Compressed {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        std::shared_ptr<const std::string> bytes;
    };
    std::mutex compressedMutex_;
    std::map<std::filesystem::path, Compressed> compressed_;
};
