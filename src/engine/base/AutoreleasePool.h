#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by autorelease() until the end of the frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object) { objects_.push_back(object); }
    // Releases every held reference; objects added while clearing are released too.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

  private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
