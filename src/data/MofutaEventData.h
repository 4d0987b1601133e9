#pragma once

#include <string>
#include <vector>

#include "data/MofutaEventObject.h"

// A scripted story scene played over the field.
struct MofutaEventData {
    std::string eventId;
    // "duration;speaker「words」": ticks of 0.1 s, a semicolon, then the shown text.
    std::vector<std::string> commentLines;
    std::vector<MofutaEventObject*> objects;
};
