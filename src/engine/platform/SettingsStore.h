#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The key-value settings store: one string per key, kept as a JSON object in one file.
// Every write replaces the file atomically (a flushed temporary file renamed over the old
// one), so a crash mid-write leaves either the old store or the new one, never a torn one.
// A missing file reads as empty. A file that cannot be read is moved aside under another
// name and the store starts empty; if it cannot be moved aside, the store refuses to write
// rather than overwrite it, and tries to move it aside again at each write. A member that
// is no string (another version's, or a hand edit) reads as no value but is written back
// as it stood, until a string is stored under its key.
class SettingsStore {
  public:
    // The game's store, "settings.json" in the writable directory. It follows the writable
    // directory: when that changes, the store of the new directory is loaded.
    static SettingsStore& getInstance();
    // The file's text for `values`, as it is written, with the members carried as they stood
    // (key to JSON text) after them.
    static std::string fileTextOf(const std::map<std::string, std::string>& values,
                                  const std::map<std::string, std::string>& carried = {});

    // Told after every write that reached the file, with its path, where the file system is
    // not yet what lasts (the browser's, which the platform then copies to its storage).
    // Answers why earlier writes did not last, empty when they did; the write then fails
    // with that reason, as a full disk fails it. Empty: nobody is told.
    using WriteListener = std::function<std::string(const std::string& filePath)>;
    static void setWriteListener(WriteListener listener);

    // A file longer than `maxFileBytes` counts as one that cannot be read (none: no limit,
    // as the game's own store, which holds the whole save).
    explicit SettingsStore(std::string filePath, std::optional<size_t> maxFileBytes = {});

    // The stored string, or `defaultValue` when the key has none.
    std::string getStringForKey(const std::string& key,
                                const std::string& defaultValue = std::string()) const;
    // Stores the value and writes the whole store to disk. The value is kept in memory even
    // when the write fails; false tells the caller that it has not reached the disk.
    bool setStringForKey(const std::string& key, const std::string& value);
    // A member that is no string counts: its key is taken.
    bool hasKey(const std::string& key) const {
        return values_.count(key) != 0 || carried_.count(key) != 0;
    }

    const std::string& getFilePath() const { return filePath_; }
    // Where an unreadable store file was moved at load, or a file read only in part was
    // copied; empty when none was.
    const std::string& getSetAsidePath() const { return setAsidePath_; }
    // False while an unreadable file could not be moved aside; writes then fail.
    bool isWritable() const { return writable_; }
    // Why the last write failed, for a message; empty after a write that succeeded.
    const std::string& getLastWriteError() const { return lastWriteError_; }

  private:
    void load();
    void setAside();
    // Keeps the members of `text` that are no string, to write them back. True when they
    // are all that kept the file from being read as it stands.
    bool carryOtherMembers(const std::string& text);
    // Copies a file read only in part beside the store, which keeps the file itself: once
    // for each distinct file, and when only members that are no string kept it from being
    // read whole (`onlyCarried`), once for each distinct set of them, as they come back in
    // every file written after it.
    void keepCopyAside(const std::string& text, bool onlyCarried);
    bool writeFile();

    std::string filePath_;
    std::optional<size_t> maxFileBytes_;
    std::map<std::string, std::string> values_;
    // Members that are no string, each as its JSON text.
    std::map<std::string, std::string> carried_;
    std::string setAsidePath_;
    bool writable_ = true;
    std::string lastWriteError_;
};

}  // namespace engine
