#pragma once

#include <string>
#include <vector>

#include "data/MofutaEventObject.h"
#include "util/GameLanguage.h"

// A scripted story scene played over the field.
struct MofutaEventData {
    std::string eventId;
    // "duration;speaker「words」": ticks of 0.1 s, a semicolon, then the shown text.
    std::vector<std::string> commentLines;
    // The same lines in English, "duration;Speaker: words", one for each Japanese line.
    std::vector<std::string> commentLinesEn;
    std::vector<MofutaEventObject*> objects;

    const std::vector<std::string>& localizedCommentLines() const {
        return GameLanguage::pick(commentLines, commentLinesEn);
    }
};
