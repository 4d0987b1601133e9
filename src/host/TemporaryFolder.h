#pragma once

#include <string>

// A folder of its own under the system's temporary directory, removed with everything in it
// when this object goes. `path()` is empty when none could be made.
class TemporaryFolder {
  public:
    // `prefix` begins the folder's name ("mofuta-demo-" gives "/tmp/mofuta-demo-a1B2c3").
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};
