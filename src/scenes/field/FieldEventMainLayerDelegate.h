#pragma once

#include <string>

// Told when a story event has played its last line (or was cut off), so that the field can
// go on with the story.
class FieldEventMainLayerDelegate {
  public:
    virtual ~FieldEventMainLayerDelegate() = default;
    virtual void FieldEventMainLayerFinishEvent(const std::string& eventId) { (void)eventId; }
};
