/*
 * Tells whether the decoration is due today and whether its pictures are complete.
 */
#include "save/DecoData.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "util/DuvUtils.h"

bool DecoData::isDecoExceDate() const {
    const std::string today = DuvUtils::getFormattedDate();
    // Dates are compared as text, so an entry without the zero padding, such as "2020/1/5", never
    // matches.
    return std::find(execDates.begin(), execDates.end(), today) != execDates.end();
}

void DecoData::deleteRequestImgIndex(int index) {
    const auto found = std::find(requestImgIndexes.begin(), requestImgIndexes.end(), index);
    // Removes one entry only; an index queued twice needs two calls.
    if (found != requestImgIndexes.end()) requestImgIndexes.erase(found);
}

bool DecoData::isCorrectDecoData() const {
    if (!requestImgIndexes.empty()) return false;
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string directory = files.getWritablePath();
    for (const std::string& name : {fieldImage_, centerImage_, snowPattern_}) {
        if (!name.empty() && !files.isFileExist(directory + name)) return false;
    }
    return true;
}
