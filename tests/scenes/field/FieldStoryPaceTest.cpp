// A story read at the player's pace: tapped through line by line, or run on by a touch or the
// Enter key held down, it shows the same lines, plays the same actor actions and leaves the same
// game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "data/GameDustData.h"
#include "data/MainData.h"
#include "engine/input/TouchPhase.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldEventSprite.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldTestWorld.h"

namespace {

// What the player sees of one line at its last frame: its text, and each actor's face,
// whether it shows and where it stands (to the point).
struct LineSeen {
    int line;
    std::string text;
    std::vector<std::string> actors;

    bool operator==(const LineSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LineSeen& seen) {
    out << seen.line << " " << seen.text;
    for (const std::string& actor : seen.actors) out << " [" << actor << "]";
    return out;
}

LineSeen lineSeen(const FieldEventMainLayer* player) {
    LineSeen seen{player->getLineIndex(), player->getShownText(), {}};
    for (const FieldEventSprite* actor : player->getSprites()) {
        seen.actors.push_back(std::to_string(actor->getImageIndex()) +
                              (actor->isVisible() ? " shown " : " hidden ") +
                              std::to_string(std::lround(actor->getPositionX())) + "," +
                              std::to_string(std::lround(actor->getPositionY())));
    }
    return seen;
}

// The whole save as the game would store it, but for the time of the last control step.
std::string storedGame(const SaveData& save) {
    static const std::regex clock(R"re("filedObjAppearedTime":"[0-9]+")re");
    return std::regex_replace(save.convertToJsonString(), clock, "");
}

struct Reading {
    std::vector<LineSeen> lines;
    int frames = 0;
    std::string game;
};

// Plays the field's pending event from its first line to its end, one frame at a time, with
// `input` given each frame its number; every line is recorded at its last frame.
Reading readStory(FieldTestWorld& world, FieldScene* field,
                  const std::function<void(int frame)>& input) {
    auto* player =
        static_cast<FieldEventMainLayer*>(field->getChildByTag(FieldScene::kTagEventLayer));
    for (int frame = 0; frame < 600 && !player->isPlayingNow(); ++frame) world.runner.stepFrame();
    EXPECT_TRUE(player->isPlayingNow());
    Reading reading;
    LineSeen last = lineSeen(player);
    while (field->isEventPlayingNow() && reading.frames < 20000) {
        input(reading.frames);
        world.runner.stepFrame();
        ++reading.frames;
        const LineSeen now = lineSeen(player);
        if (now.line != last.line || !player->isPlayingNow()) reading.lines.push_back(last);
        last = now;
    }
    EXPECT_FALSE(field->isEventPlayingNow());
    reading.game = storedGame(world.save());
    return reading;
}

// A player at the start of `eventId`'s story on a full field (so that no time-driven draw
// comes between the two readings).
FieldScene* atTheStoryOf(FieldTestWorld& world, const std::string& eventId) {
    SaveData& save = world.save();
    if (eventId == "ev04") {
        save.finishedEventIDList = {"ev01", "ev02", "ev03"};
        save.availableEventIDList = {"ev01", "ev02", "ev03"};
        save.defeatedEnemies = {"a01"};
        GameDustData* kind = world.app.mainData->dusts.front();
        for (int i = 0; i < FieldScene::kMaxFieldObjects; ++i) {
            auto* dust = new FieldObjData();
            dust->gameObject = kind;
            dust->iconImages = kind->iconImages;
            dust->iconFrameDurations = kind->iconFrameDurations;
            dust->dispCountMax = FieldObjData::kNeverLeaves;
            dust->id = i + 1;
            dust->posx = 80 + 62 * (i % 9);
            dust->posy = 270 + 64 * (i / 9);
            world.stage()->Objs.push_back(dust);
        }
    }
    return world.enterField(world.stage());
}

TEST(FieldStoryPace, AHeldTouchOrKeyRunsTheStoryOnToTheSameEndAsTappingInFewerFrames) {
    // The opening story changes faces; ev04 slides two actors in and moves one at the same
    // line, which a held touch must let finish before it goes on.
    for (const char* eventId : {"ev01", "ev04"}) {
        Reading tapped;
        {
            FieldTestWorld world;
            FieldScene* field = atTheStoryOf(world, eventId);
            // A tap every half second, as the road reads.
            tapped = readStory(world, field, [&](int frame) {
                if (frame % 30 == 29) world.runner.tap({320, 120});
            });
        }
        // Held down from the first line to the end: a touch, or the Enter key.
        struct Hold {
            const char* name;
            void (*press)(engine::HeadlessRunner&, bool down);
        };
        const Hold holds[] = {
            {"a held touch",
             [](engine::HeadlessRunner& runner, bool down) {
                 runner.touch(down ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                              {320, 120});
             }},
            {"the held Enter key",
             [](engine::HeadlessRunner& runner, bool down) { runner.holdEnterKey(down); }},
        };
        for (const Hold& hold : holds) {
            const std::string name = std::string(eventId) + ", " + hold.name;
            Reading held;
            {
                FieldTestWorld world;
                FieldScene* field = atTheStoryOf(world, eventId);
                held = readStory(world, field, [&](int frame) {
                    if (frame == 0) hold.press(world.runner, true);
                });
                hold.press(world.runner, false);
            }
            EXPECT_EQ(held.lines, tapped.lines) << name;
            EXPECT_GT(held.lines.size(), 9u) << name;
            EXPECT_EQ(held.game, tapped.game) << name;
            EXPECT_LT(held.frames, tapped.frames) << name;
        }
    }
}

}  // namespace
