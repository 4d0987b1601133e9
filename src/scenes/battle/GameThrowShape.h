#pragma once

// The flight of a thrown geta: how far it gets along its arc per control step and how many
// points it climbs in the first half and sinks in the second. A strong flick throws long
// and low, a weak one short and high. Worked out in single precision and truncated, as the
// game has always done: on the 640 x 854 screen a short throw keeps climbing as it "falls".
struct GameThrowShape {
    int progressStep;
    int riseStep;
    int fallStep;

    // `dy`: the flick's upward length; `height`: the scene's; `launchY`: where it starts.
    static GameThrowShape forFlick(int dy, int screenKind, float height, float launchY);
};
