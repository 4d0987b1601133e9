/*
 * Creates a uniquely named temporary directory and deletes it on destruction.
 */
#include "host/ScratchDirectory.h"

#include <stdlib.h>

#include <stdexcept>

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mofuta-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so path_ can only be taken from the pattern afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
