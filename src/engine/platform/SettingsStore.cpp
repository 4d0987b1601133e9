#include "engine/platform/SettingsStore.h"

#include <fcntl.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/JsonMemberTexts.h"
#include "engine/base/JsonStringMembers.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoreFileName = "settings.json";

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked: if 60 of 100 go out, the loop goes on with the
        // remaining 40. A call interrupted by a signal is simply repeated.
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes a rename inside `directory` survive a power loss.
void syncDirectory(const fs::path& directory) {
    // A bare file name has an empty parent path, which stands for the current directory.
    int fd =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Missing lets the store start empty and write freely; Unreadable means a file may be there whose
// contents must be kept.
enum class ReadOutcome { Missing, Read, Unreadable };

ReadOutcome readFile(const std::string& path, std::string& contents,
                     std::optional<size_t> maxBytes = {}) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A folder on the way that is missing or no folder: there is no file to keep.
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Unreadable;
    }
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return ReadOutcome::Unreadable;
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<size_t>(got));
        if (maxBytes && contents.size() > *maxBytes) {
            ::close(fd);
            return ReadOutcome::Unreadable;
        }
    }
    ::close(fd);
    return ReadOutcome::Read;
}

// The members of the JSON object `text` that are no string, each as its JSON text.
std::map<std::string, std::string> membersThatAreNoString(const JsonMemberTexts& members) {
    std::map<std::string, std::string> others;
    for (const auto& [key, json] : members.values) {
        if (json.empty() || json.front() != '"') others.emplace(key, json);
    }
    return others;
}

// Where the n-th store file that could not be read whole is kept.
std::string asidePath(const std::string& filePath, int n) {
    return n == 0 ? filePath + ".unreadable" : filePath + ".unreadable." + std::to_string(n);
}

}  // namespace

namespace {

SettingsStore::WriteListener& writeListener() {
    static SettingsStore::WriteListener listener;
    return listener;
}

}  // namespace

std::string SettingsStore::fileTextOf(const std::map<std::string, std::string>& values,
                                      const std::map<std::string, std::string>& carried) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    for (const auto& [key, json] : carried) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.RawValue(json.data(), json.size(), rapidjson::kObjectType);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void SettingsStore::setWriteListener(WriteListener listener) {
    writeListener() = std::move(listener);
}

SettingsStore& SettingsStore::getInstance() {
    static std::unique_ptr<SettingsStore> store;
    std::string path = FileUtils::getInstance().getWritablePath() + kStoreFileName;
    // A changed path destroys the old store, so a reference from an earlier call must not be kept
    // across a change of the writable directory.
    if (!store || store->getFilePath() != path) store = std::make_unique<SettingsStore>(path);
    return *store;
}

SettingsStore::SettingsStore(std::string filePath, std::optional<size_t> maxFileBytes)
    : filePath_(std::move(filePath)), maxFileBytes_(maxFileBytes) {
    load();
}

void SettingsStore::load() {
    std::string text;
    switch (readFile(filePath_, text, maxFileBytes_)) {
        case ReadOutcome::Missing:
            return;
        case ReadOutcome::Read: {
            bool asWritten = true;
            if (JsonStringMembers::read(text, values_, &asWritten)) {
                // The next write holds only what was read and carried: the file as it was
                // stays beside it.
                if (!asWritten) keepCopyAside(text, carryOtherMembers(text));
                return;
            }
            values_.clear();
            break;
        }
        case ReadOutcome::Unreadable:
            break;
    }
    setAside();
}

bool SettingsStore::carryOtherMembers(const std::string& text) {
    JsonMemberTexts members;
    if (!JsonMemberTexts::read(text, members)) return false;
    for (auto& [key, json] : membersThatAreNoString(members)) {
        // A key read as a string already (a repeated key's later value) keeps that.
        if (values_.count(key) == 0) carried_.emplace(key, std::move(json));
    }
    return !carried_.empty() && !members.repeatedKey && !members.mended;
}

void SettingsStore::keepCopyAside(const std::string& text, bool onlyCarried) {
    std::error_code ec;
    std::string target;
    for (int n = 0; fs::exists(target = asidePath(filePath_, n), ec); ++n) {
        // The same file read again (a launch without a write since) is kept once.
        std::string kept;
        if (readFile(target, kept, maxFileBytes_) != ReadOutcome::Read) continue;
        if (kept == text) return;
        JsonMemberTexts keptMembers;
        if (onlyCarried && JsonMemberTexts::read(kept, keptMembers) &&
            membersThatAreNoString(keptMembers) == carried_)
            return;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool written = fd >= 0 && writeAll(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        if (fd >= 0) ::unlink(target.c_str());
        // No copy: the file itself is moved aside before the first write instead.
        writable_ = false;
        return;
    }
    setAsidePath_ = target;
    syncDirectory(fs::path(filePath_).parent_path());
}

void SettingsStore::setAside() {
    std::error_code ec;
    int n = 0;
    while (fs::exists(asidePath(filePath_, n), ec)) ++n;
    const std::string target = asidePath(filePath_, n);
    fs::rename(filePath_, target, ec);
    if (ec) {
        writable_ = false;
        return;
    }
    writable_ = true;
    setAsidePath_ = target;
    syncDirectory(fs::path(filePath_).parent_path());
}

std::string SettingsStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) const {
    auto found = values_.find(key);
    return found != values_.end() ? found->second : defaultValue;
}

bool SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    values_[key] = value;
    // What it held is in the copy kept aside when the file was read.
    carried_.erase(key);
    // The unreadable file is moved aside before anything is written over it; a write tries
    // that again, as the folder may have become writable.
    if (!writable_) setAside();
    if (!writable_) {
        lastWriteError_ = "an unreadable store file could not be moved aside";
        return false;
    }
    return writeFile();
}

bool SettingsStore::writeFile() {
    const std::string text = fileTextOf(values_, carried_);
    const std::string temporary = filePath_ + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        lastWriteError_ = std::strerror(errno);
        return false;
    }
    bool written = writeAll(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    int failure = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && ::rename(temporary.c_str(), filePath_.c_str()) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        lastWriteError_ = std::strerror(failure);
        return false;
    }
    syncDirectory(fs::path(filePath_).parent_path());
    lastWriteError_ = writeListener() ? writeListener()(filePath_) : std::string();
    return lastWriteError_.empty();
}

}  // namespace engine
