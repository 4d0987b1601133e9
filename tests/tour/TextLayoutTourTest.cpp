// The texts of every screen a new player meets in the first minutes (each screen as it stands
// when the player taps or presses back), in both languages and on every screen the game lays
// out (640 x 1136, 640 x 960 and 640 x 854), read from the scene tree as the `texts` command
// writes them: no two overlap or run together, none runs off the screen, its label or its
// panel, none leaves one character alone on a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ScreenTexts.h"
#include "tour/FirstMinutesTour.h"
#include "tour/TextLayoutCheck.h"

namespace {

struct TourCase {
    const char* language;
    engine::Size screen;
};

void PrintTo(const TourCase& c, std::ostream* out) {
    *out << c.language << " " << c.screen.width << "x" << c.screen.height;
}

class TextLayoutTour : public testing::TestWithParam<TourCase> {};

TEST_P(TextLayoutTour, NoTextCollidesOnAnyScreen) {
    FirstMinutesTour tour(GetParam().language, GetParam().screen);
    std::set<std::string> faults;
    int screens = 0;
    tour.beforeInput = [&] {
        engine::Director& director = engine::Director::getInstance();
        engine::Scene* scene = director.getRunningScene();
        const std::string where = "screen " + std::to_string(++screens) + " (" +
                                  (scene != nullptr ? typeid(*scene).name() : "none") + "): ";
        for (const std::string& fault :
             TextLayoutCheck::faults(engine::ScreenTexts::read(scene, director.getVisibleSize()))) {
            // The same fault on the screens after it is the same fault.
            if (std::none_of(faults.begin(), faults.end(),
                             [&](const std::string& seen) { return seen.ends_with(fault); })) {
                faults.insert(where + fault);
            }
        }
    };
    tour.playTheFirstMinutes();
    EXPECT_GT(screens, 100);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, TextLayoutTour,
                         testing::Values(TourCase{"ja", {640, 1136}}, TourCase{"en", {640, 1136}},
                                         TourCase{"ja", {640, 960}}, TourCase{"en", {640, 960}},
                                         TourCase{"ja", {640, 854}}, TourCase{"en", {640, 854}}),
                         [](const testing::TestParamInfo<TourCase>& info) {
                             return std::string(info.param.language) + "_" +
                                    std::to_string(static_cast<int>(info.param.screen.height));
                         });

}  // namespace
