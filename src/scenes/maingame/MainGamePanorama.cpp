/*
 * Does the angle and seam arithmetic shared by the scene and the ring of boxes, without keeping
 * any state. Headings become view angles, view angles become panorama offsets for thrown pieces,
 * and project places boxes on screen. Angles and offsets grow towards the left of the screen.
 */
#include "scenes/maingame/MainGamePanorama.h"

#include <cmath>
#include <cstdlib>

std::optional<float> MainGamePanorama::viewAngleFromHeading(float heading) {
    if (!std::isfinite(heading)) return std::nullopt;
    // fmod keeps the sign of the heading, so a negative rest gets one turn added: -1 becomes about
    // 5.283.
    const double angle = std::fmod(static_cast<double>(heading), kFullTurn);
    return static_cast<float>(angle < 0 ? angle + kFullTurn : angle);
}

// A negative angle within one turn stays negative in the caller's variable; only the returned copy
// is made positive.
float MainGamePanorama::stepViewAngle(float& viewAngle) {
    if (viewAngle > kFullTurn) viewAngle = static_cast<float>(viewAngle - kFullTurn);
    if (viewAngle < -kFullTurn) viewAngle = static_cast<float>(viewAngle + kFullTurn);
    return viewAngle < 0 ? static_cast<float>(viewAngle + kFullTurn) : viewAngle;
}

int MainGamePanorama::viewOffsetOf(float viewAngle) {
    int offset = static_cast<int>(viewAngle / kFullTurn * kCircumference);
    if (offset < 0) offset = static_cast<int>(offset + 5120.0);
    return offset;
}

// With width 640, offset 100 and worldX 5100 stand on either side of the seam and give 100 + 20 =
// 120, not -5000. The reverse pair gives -120.
int MainGamePanorama::distanceFromView(int viewOffset, int worldX, int width) {
    const bool offsetNearStart = 0 <= viewOffset && viewOffset <= width;
    if (offsetNearStart && worldX > kCircumference - width) {
        return viewOffset + (kCircumference - worldX);
    }
    if (!offsetNearStart && kCircumference - width <= viewOffset && viewOffset < kCircumference &&
        0 <= worldX && worldX <= width) {
        return -(kCircumference - viewOffset) - worldX;
    }
    return viewOffset - worldX;
}

float MainGamePanorama::angleFromFirstHeading(float angle, float heading) {
    float laidOut = angle + heading;
    // The wrap uses 6.28 and takes off one turn at most: 5 + 2 gives 0.72. A result of exactly 0
    // is replaced by 0.1.
    if (laidOut >= 6.28) laidOut = static_cast<float>(laidOut - 6.28);
    if (laidOut == 0) laidOut = 0.1f;
    return laidOut;
}

bool MainGamePanorama::isInView(float viewAngle, float halfView, float rightEdge, float leftEdge) {
    // Angles above limit are taken one turn lower. With halfView 0.374, a view at 6.2 becomes
    // about -0.083 and spans -0.457 to 0.291.
    const double limit = kFullTurn - halfView;
    const float x = viewAngle > limit ? static_cast<float>(viewAngle - kFullTurn) : viewAngle;
    const float low = x - halfView;
    const float high = x + halfView;
    const float right = rightEdge > limit ? static_cast<float>(rightEdge - kFullTurn) : rightEdge;
    const float left = leftEdge > limit ? static_cast<float>(leftEdge - kFullTurn) : leftEdge;
    return (low <= right && right < high) || (low <= left && left < high) ||
           (left <= high && high < right) || (left <= low && low < right);
}

std::optional<MainGamePanorama::ScreenPlace> MainGamePanorama::project(float viewAngle, float width,
                                                                       float angle, int viewWidth,
                                                                       int baseY, int distance) {
    const float halfView = std::atan2(width * 0.5f, kRadiusF);
    const double limit = kFullTurn - halfView;
    const float halfWidth =
        std::atan2(static_cast<float>(static_cast<int>(viewWidth * 0.5)), kRadiusF);
    if (!isInView(viewAngle, halfView, angle + halfWidth, angle - halfWidth)) return std::nullopt;

    // Near the seam both angles are taken on the same side of 0.
    float seenView = viewAngle;
    float seenObject = angle;
    if (viewAngle > limit) {
        seenView = static_cast<float>(viewAngle - kFullTurn);
        if (angle > limit) seenObject = static_cast<float>(angle - kFullTurn);
    } else if (viewAngle < halfView && angle > limit) {
        seenObject = static_cast<float>(angle - kFullTurn);
    }

    // For a difference of 0.2 the chord is 162 points. The absolute value makes a leftover whole
    // turn harmless, as it only flips the sign of the sine.
    const int chord =
        std::abs(static_cast<int>(2 * kRadiusF * std::sin((seenObject - seenView) * 0.5)));
    bool drawnLeft = seenObject >= seenView;
    // Here the view was moved below 0 but the object may not have been. View 6.2 and object 5.7
    // would compare as left, though the object stands to the right.
    if (viewAngle > limit && kFullTurn - 2 * halfView < angle && angle < viewAngle) {
        drawnLeft = false;
    }
    const int x = static_cast<int>(drawnLeft ? width * 0.5f - chord : width * 0.5f + chord);
    // At the full radius there is no shift. At distance 500, baseY 300 rises to 362 while baseY
    // 200 drops to 156.
    const int y = baseY > 279 ? baseY + static_cast<int>((kRadiusF - distance) * 0.2)
                              : baseY + static_cast<int>((distance - kRadiusF) * 0.14);
    return ScreenPlace{x, y};
}
