#pragma once

#include <optional>

// The ring the player stands in: 5120 panorama points around, seen from its centre. The
// figures are the ones the game has always used, including where it works in single
// precision, so that throws and boxes line up exactly as players know them. The dust game
// and the battle both stand in it.
class MainGamePanorama {
  public:
    static constexpr int kCircumference = 5120;
    // 5120 / 2pi, as a double and as the float the box projection works with.
    static constexpr double kRadius = 814.8733086537949;
    static constexpr float kRadiusF = 814.8733f;
    // A full turn as the game compares it.
    static constexpr double kFullTurn = 6.283185307;
    // A thrown piece can land only once its flight progress has reached half the radius.
    static constexpr double kHalfRadius = 407.43665432689744;

    struct ScreenPlace {
        int x;
        int y;
    };

    // The host's heading as a view angle in [0, 2pi), whole turns taken out; nothing for a
    // value that is no angle.
    static std::optional<float> viewAngleFromHeading(float heading);
    // The view angle as the control step uses it: `viewAngle` is brought back by a turn when
    // it strayed past one, and the angle to draw with is returned in [0, 2pi).
    static float stepViewAngle(float& viewAngle);
    // The view angle as a point of the panorama, 0..5119.
    static int viewOffsetOf(float viewAngle);
    // How far right of the view centre a thrown piece at `worldX` is, on a screen `width`
    // wide, measured across the seam when the two stand on either side of it.
    static int distanceFromView(int viewOffset, int worldX, int width);
    // An angle laid out relative to the first heading.
    static float angleFromFirstHeading(float angle, float heading);

    // Whether an object spanning `leftEdge`..`rightEdge` is in a view of half width
    // `halfView` turned to `viewAngle` (all radians).
    static bool isInView(float viewAngle, float halfView, float rightEdge, float leftEdge);
    // Where an object at `angle`, `viewWidth` points wide, with its foot at `baseY` and
    // standing `distance` away, shows on a screen `width` wide turned to `viewAngle` in
    // [0, 2pi): the chord from the centre, seen across the seam at 2pi as well; nothing when
    // it is out of view.
    static std::optional<ScreenPlace> project(float viewAngle, float width, float angle,
                                              int viewWidth, int baseY, int distance);
};
