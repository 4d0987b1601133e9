#pragma once

class MainData;

// Fills the story events played over the field, with their script lines and actors.
class ObjectLoaderForEvent {
  public:
    // Reads MainData::screenKind: the clean-rate marker of "ev05" follows the screen layout.
    static void loadEvents(MainData* data);
};
