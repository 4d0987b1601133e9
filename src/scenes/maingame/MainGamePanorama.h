#pragma once

// The ring the player stands in: 5120 panorama points around, seen from its centre. The
// figures are the ones the game has always used, including where it works in single
// precision, so that throws and boxes line up exactly as players know them.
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
};
