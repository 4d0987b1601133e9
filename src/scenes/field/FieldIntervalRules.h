#pragma once

#include <cstdint>

// How time spent on or away from the field turns into stamina and new objects.
class FieldIntervalRules {
  public:
    // Stamina recovers one percent of its maximum per ten seconds, all of it after 1000 s.
    static int recoveryPercent(int64_t elapsedSeconds);
    // Stamina regained for `percent` (capped at 100) of `maxPoint`; at least 1.
    static int recoveryAmount(int maxPoint, int percent);
    // Objects asked for after `elapsedSeconds` with `objectCount` already on the field: the
    // fuller the field, the slower it fills; a long absence asks for up to a full field. Never
    // negative.
    static int appearCount(int64_t elapsedSeconds, int objectCount);
};
