/*
 * Compares the event scripts that ObjectLoaderForEvent::loadEvents puts into a MainData with
 * expected tables written out here. loadedFor builds the data in a set order, first init with a
 * frame size and then the events, and each test works on its own copy. One test walks all comment
 * lines beside kScripts, another checks how each actor's action arrays fit together, and the rest
 * pin single actors by event ID and list position. The parameterised suite at the end loads the
 * data again for several screen sizes, since the ev05 marker is laid out by the frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/MainData.h"
#include "data/ObjectLoaderForEvent.h"

namespace {

// durations[i] and speakers[i] both describe comment line i, so the two lists must be equally
// long. The test checks the event's line count against durations alone and then reads speakers
// with the same index.
struct ScriptShape {
    const char* eventId;
    std::vector<int> durations;
    std::vector<std::string> speakers;
};

// kScripts copies these strings while it is initialised. Initialisation runs from top to bottom
// within a file, so they have to stay above it.
const std::string Z = "ざっぼ";
const std::string J = "zi";
const std::string C = "おまわり";
const std::string G = "あくだまきん";

// Durations and speakers of every line of every event, in event order.
const std::vector<ScriptShape> kScripts = {
    {"ev01",
     {48, 48, 48, 48, 48, 48, 64, 48, 48, 48, 48, 64, 48, 40, 40},
     {Z, J, Z, J, Z, J, Z, J, J, J, Z, J, Z, Z, J}},
    {"ev02",
     {64, 48, 48, 36, 48, 48, 48, 48, 48, 48, 48, 48, 64, 48, 48, 48, 48, 36, 48},
     {Z, J, C, Z, Z, C, C, Z, J, C, Z, C, Z, C, C, Z, J, Z, Z}},
    {"ev03",
     {48, 36, 64, 48, 48, 36, 36, 48, 48, 48, 64, 48, 64, 36, 48, 36, 48, 48, 48},
     {Z, Z, J, J, Z, G, Z, Z, J, Z, J, Z, J, Z, Z, G, Z, J, Z}},
    {"ev04", {48, 48, 64, 48, 64, 48, 64, 36, 48, 64, 48}, {Z, J, C, Z, J, J, C, C, J, Z, Z}},
    {"ev05", {48, 48, 64, 48, 48, 48, 48, 48, 48, 64}, {J, Z, J, Z, "警官", "警官", Z, J, J, Z}},
    {"ev06",
     {48, 64, 48, 48, 48, 48, 48, 64, 48, 64},
     {"ヤンキー", J, Z, J, J, J, "ヤンキー", Z, J, J}},
};

// Keeps empty pieces, so a line with n semicolons gives n + 1 pieces: "48;abc" becomes "48" and
// "abc", and "48;" becomes "48" and an empty piece.
std::vector<std::string> splitAtSemicolons(const std::string& line) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1) {
        pieces.push_back(line.substr(start, end - start));
    }
    // With a semicolon at the very end, start equals the line's length here. substr accepts that
    // and yields the empty last piece.
    pieces.push_back(line.substr(start));
    return pieces;
}

MainData loadedFor(int frameWidth, int frameHeight) {
    MainData data;
    data.init(frameWidth, frameHeight);
    ObjectLoaderForEvent::loadEvents(&data);
    return data;
}

class EventDataTest : public testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so the events are loaded afresh and no
    // test sees another's changes.
    MainData data = loadedFor(640, 1136);
};

TEST_F(EventDataTest, EveryLineHasItsDurationSpeakerAndWords) {
    // An ASSERT, because the loop indexes data.events by positions taken from kScripts.
    ASSERT_EQ(data.events.size(), kScripts.size());
    for (std::size_t e = 0; e < kScripts.size(); ++e) {
        const ScriptShape& shape = kScripts[e];
        const MofutaEventData& event = *data.events[e];
        SCOPED_TRACE(shape.eventId);
        EXPECT_EQ(event.eventId, shape.eventId);
        ASSERT_EQ(event.commentLines.size(), shape.durations.size());
        for (std::size_t i = 0; i < event.commentLines.size(); ++i) {
            const std::string& line = event.commentLines[i];
            SCOPED_TRACE(line);
            // The player splits at every semicolon and drops all but the first two pieces.
            const std::vector<std::string> pieces = splitAtSemicolons(line);
            // A further semicolon inside the spoken words would give a third piece, which the
            // player would drop. Stopping here also guards the read of pieces[1].
            ASSERT_EQ(pieces.size(), 2u);
            EXPECT_EQ(pieces[0], std::to_string(shape.durations[i]));
            const std::string opening = shape.speakers[i] + "「";
            const std::string& text = pieces[1];
            // rfind with position 0 can match at the very start and nowhere else, so this is a
            // "starts with" check.
            EXPECT_EQ(text.rfind(opening, 0), 0u);
            // Makes sure the text has room for the opening and a closing bracket. Without it the
            // subtraction below could wrap round on a short text. The 3 used below is the byte
            // length of 」 in UTF-8.
            ASSERT_GE(text.size(), opening.size() + std::string("」").size());
            EXPECT_EQ(text.substr(text.size() - 3), "」");
            EXPECT_GT(text.size(), opening.size() + 3) << "no spoken words";
        }
    }
}

TEST_F(EventDataTest, OpeningEventKeepsItsGivenLine) {
    // Index 13 is the fourteenth line. Its 40 and its speaker agree with entry 13 of the ev01 row
    // in kScripts, so a change to this line has to be made in both places.
    EXPECT_EQ(data.getEventDataByEventID("ev01")->commentLines[13],
              "40;ざっぼ「ざっぼのモフタ、始めるでぇ！」");
}

TEST_F(EventDataTest, ActorsFireOnlyOnExistingLinesAndNeverRunOutOfFaces) {
    for (const MofutaEventData* event : data.events) {
        for (const MofutaEventObject* actor : event->objects) {
            SCOPED_TRACE(event->eventId + " " + actor->name);
            // Entry k of the five action arrays describes one action, so all of them must be as
            // long as actionTypes.
            const std::size_t actions = actor->actionTypes.size();
            EXPECT_EQ(actor->actionLines.size(), actions);
            EXPECT_EQ(actor->actionMoveX.size(), actions);
            EXPECT_EQ(actor->actionMoveY.size(), actions);
            EXPECT_EQ(actor->actionDurations.size(), actions);
            std::size_t nextImages = 0;
            for (std::size_t k = 0; k < actions; ++k) {
                EXPECT_GE(actor->actionLines[k], 0);
                EXPECT_LT(actor->actionLines[k], static_cast<int>(event->commentLines.size()));
                EXPECT_GE(actor->actionTypes[k], 1);
                EXPECT_LE(actor->actionTypes[k], 4);
                if (actor->actionTypes[k] == 3) ++nextImages;
            }
            // Each type 3 action moves on to the next image, and the first image is there from the
            // start. Five such actions therefore need six images, and an actor without them still
            // needs one.
            EXPECT_LT(nextImages, actor->images.size());
            for (const std::string& image : actor->images) {
                EXPECT_EQ(image.rfind("event/", 0), 0u) << image;
                EXPECT_EQ(image.substr(image.size() - 4), ".png") << image;
            }
        }
    }
}

// Other tests pick actors by position, such as objects[2] of ev02 and objects[0] and objects[1] of
// ev05, so a new order here breaks those too.
TEST_F(EventDataTest, ActorNamesInListOrder) {
    const std::vector<std::vector<std::string>> expected = {
        {"ざっぼ", "zi"},
        {"ざっぼ", "zi", "悪そうな警官"},
        {"ざっぼ", "zi", "あくだまきん"},
        {"ざっぼ", "zi", "あくだまきん", "悪そうな警官"},
        {"", "ざっぼ", "zi", "改心した警官"},
        {"ざっぼ", "zi", "地元ヤンキー"},
    };
    ASSERT_EQ(data.events.size(), expected.size());
    for (std::size_t e = 0; e < expected.size(); ++e) {
        std::vector<std::string> names;
        for (const MofutaEventObject* actor : data.events[e]->objects) names.push_back(actor->name);
        EXPECT_EQ(names, expected[e]) << data.events[e]->eventId;
    }
}

TEST_F(EventDataTest, PolicemanOfSecondEventAppearsThenClosesIn) {
    const MofutaEventObject& cop = *data.getEventDataByEventID("ev02")->objects[2];
    EXPECT_EQ(cop.images, std::vector<std::string>{"event/face_police01.png"});
    EXPECT_EQ(cop.posX, 440);
    EXPECT_EQ(cop.posY, 230);
    EXPECT_EQ(cop.width, 220);
    EXPECT_EQ(cop.height, 220);
    EXPECT_EQ(cop.actionTypes, (std::vector<int>{1, 2}));
    EXPECT_EQ(cop.actionLines, (std::vector<int>{2, 13}));
    EXPECT_EQ(cop.actionMoveX, (std::vector<int>{0, 250}));
    EXPECT_EQ(cop.actionMoveY, (std::vector<int>{0, 240}));
    EXPECT_FLOAT_EQ(cop.actionDurations[1], 0.4f);
}

TEST_F(EventDataTest, ZabboOfThirdEventChangesFaceFiveTimes) {
    const MofutaEventObject& zabbo = *data.getEventDataByEventID("ev03")->objects[0];
    EXPECT_EQ(zabbo.images.front(), "event/face_zabbo_ng01.png");
    EXPECT_EQ(zabbo.images.back(), "event/face_zabbo_think01.png");
    EXPECT_EQ(zabbo.images.size(), 6u);
    EXPECT_EQ(zabbo.actionTypes, (std::vector<int>{3, 3, 3, 3, 3}));
    EXPECT_EQ(zabbo.actionLines, (std::vector<int>{4, 7, 11, 16, 18}));
    EXPECT_EQ(zabbo.posX, 0);
    EXPECT_EQ(zabbo.width, 220);
}

struct MarkerCase {
    int frameWidth;
    int frameHeight;
    int posX;
    int posY;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MarkerCase. Failures then name a case as "640x960" instead of dumping its bytes.
void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.frameWidth << "x" << c.frameHeight;
}

class EventDataMarkerTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(EventDataMarkerTest, CleanRateMarkerFollowsTheScreenLayout) {
    const MarkerCase& c = GetParam();
    MainData data = loadedFor(c.frameWidth, c.frameHeight);
    const MofutaEventObject& marker = *data.getEventDataByEventID("ev05")->objects[0];
    EXPECT_EQ(marker.images, std::vector<std::string>{"event/focus_point01.png"});
    EXPECT_EQ(marker.posX, c.posX);
    EXPECT_EQ(marker.posY, c.posY);
    EXPECT_EQ(marker.width, c.width);
    EXPECT_EQ(marker.height, c.height);
    EXPECT_EQ(marker.actionTypes, (std::vector<int>{1, 4}));
    EXPECT_EQ(marker.actionLines, (std::vector<int>{2, 4}));
    // Only the marker depends on the screen.
    const MofutaEventObject& zabbo = *data.getEventDataByEventID("ev05")->objects[1];
    EXPECT_EQ(zabbo.posY, 230);
    EXPECT_EQ(zabbo.width, 220);
}

// The two 640-wide screens keep the marker 208 above the frame height: 960 - 752 and 1136 - 928.
// The 768x1024 screen has a smaller marker at a place of its own, so it can't be derived from the
// other two.
INSTANTIATE_TEST_SUITE_P(Screens, EventDataMarkerTest,
                         testing::Values(MarkerCase{640, 960, 453, 752, 160, 100},
                                         MarkerCase{640, 1136, 453, 928, 160, 100},
                                         MarkerCase{768, 1024, 294, 684, 110, 60}));

}  // namespace
