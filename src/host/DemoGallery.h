#pragma once

#include <string>
#include <vector>

#include "host/MilestoneCommand.h"
#include "host/ScriptOutcome.h"

// The pictures of a demo run: at each milestone the frame is saved into the gallery's folder as
// a numbered PNG ("01-title.png", ...) with its texts beside it ("01-title.txt", as the
// `texts` command writes them), and at the end an index page ("index.html") lists them with
// their captions in the game's language, in the order they were taken.
class DemoGallery {
  public:
    static constexpr const char* kIndexName = "index.html";

    // `folder` is made when missing; `language` ("ja" or "en") picks the captions.
    DemoGallery(std::string folder, std::string language);

    // Saves the frame for `milestone`; fails the run (exit status 3) when it cannot.
    ScriptOutcome take(const MilestoneCommand::Milestone& milestone);
    // Writes the index page; false with `error` set when it could not.
    bool writeIndex(std::string& error) const;

    const std::string& folder() const { return folder_; }

  private:
    struct Picture {
        std::string file;
        std::string caption;
    };

    std::string folder_;
    std::string language_;
    std::vector<Picture> pictures_;
};
