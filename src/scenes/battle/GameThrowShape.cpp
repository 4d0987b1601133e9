#include "scenes/battle/GameThrowShape.h"

#include "scenes/maingame/MainGamePanorama.h"

namespace {

constexpr int kScreenKindShort = 2;
// A flick at least this long upwards throws long.
constexpr int kLongFlickShort = 140;
constexpr int kLongFlickTall = 180;

// Frames of the arc and where it turns and ends, measured down from the top of the screen.
struct Arc {
    int frames;
    int riseTarget;
    int fallTarget;
};
constexpr Arc kLongArc{16, 100, 450};
constexpr Arc kShortArc{12, 400, 700};

}  // namespace

GameThrowShape GameThrowShape::forFlick(int dy, int screenKind, float height, float launchY) {
    const int longFrom = screenKind == kScreenKindShort ? kLongFlickShort : kLongFlickTall;
    const Arc& arc = dy >= longFrom ? kLongArc : kShortArc;
    const float halfFrames = static_cast<float>(arc.frames / 2);
    const float room = height - launchY;
    return {static_cast<int>(static_cast<float>(MainGamePanorama::kRadius / arc.frames) + 1.0),
            static_cast<int>((room - static_cast<float>(arc.riseTarget)) / halfFrames),
            static_cast<int>((room - static_cast<float>(arc.fallTarget)) / halfFrames)};
}
