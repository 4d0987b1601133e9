/*
 * Collects the pictures of a demo run and turns them into a web page. Each call of take saves the
 * current frame and its texts under a running number and remembers the picture with its caption;
 * writeIndex then lists what has been remembered, so it belongs after the last take. Both report
 * failure to the caller instead of throwing.
 */
#include "host/DemoGallery.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ScreenCapture.h"
#include "engine/nodes/ScreenTexts.h"
#include "host/ScriptRunner.h"

namespace {

// Captions come from the script: written into the page as text, never as markup.
std::string escapeHtml(const std::string& text) {
    std::string escaped;
    // One pass over the input, so an ampersand added by a replacement is not escaped again: "a<b"
    // becomes "a&lt;b".
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

DemoGallery::DemoGallery(std::string folder, std::string language)
    : folder_(std::move(folder)), language_(std::move(language)) {}

ScriptOutcome DemoGallery::take(const MilestoneCommand::Milestone& milestone) {
    std::error_code made;
    // The error code keeps this from throwing and is not looked at: if the folder could not be
    // made, saving the picture below fails and reports it.
    std::filesystem::create_directories(folder_, made);
    char number[8];
    // Numbers start at 01 and have at least two digits, so the files sort in the order taken.
    std::snprintf(number, sizeof number, "%02zu", pictures_.size() + 1);
    const std::string stem = std::string(number) + "-" + milestone.name;
    const std::string file = stem + ".png";
    std::string error;
    engine::Director& director = engine::Director::getInstance();
    // The texts are written only if the picture was saved, so error holds the message of the step
    // that failed.
    if (!engine::ScreenCapture::saveFrameAsPng(folder_ + "/" + file, error) ||
        !engine::ScreenTexts::read(director.getRunningScene(), director.getVisibleSize())
             .save(folder_ + "/" + stem + ".txt", error)) {
        return ScriptOutcome::fail(ScriptRunner::kExitCannotDraw,
                                   "milestone " + milestone.name + ": " + error);
    }
    // Remembered only after both files are written, so the index does not list a milestone that
    // failed.
    pictures_.push_back({file, milestone.captionIn(language_)});
    return ScriptOutcome::proceed();
}

bool DemoGallery::writeIndex(std::string& error) const {
    const std::string path = folder_ + "/" + kIndexName;
    std::ofstream page(path, std::ios::trunc);
    page << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head><meta charset=\"utf-8\">"
            "<title>Mofuta: a new player's road</title>\n"
            "<style>body{font-family:sans-serif;background:#f4f1ea}"
            "figure{display:inline-block;margin:8px;text-align:center;width:330px}"
            "img{width:320px;border:1px solid #888}</style></head>\n<body>\n"
            "<h1>Mofuta: a new player's road</h1>\n";
    for (const Picture& picture : pictures_) {
        page << "<figure><a href=\"" << picture.file << "\"><img src=\"" << picture.file
             << "\" alt=\"" << escapeHtml(picture.caption) << "\"></a><figcaption>"
             << escapeHtml(picture.file.substr(0, 2)) << ". " << escapeHtml(picture.caption)
             << "</figcaption></figure>\n";
    }
    page << "</body>\n</html>\n";
    // Closing flushes what is still buffered; checking the stream before that could miss a write
    // that fails at the end, as on a full disk.
    page.close();
    if (!page) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
