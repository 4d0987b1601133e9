/*
 * Turns the callbacks of four bridge delegate interfaces into text lines appended to one vector,
 * so a test can compare what arrived and in what order. Nothing here clears the vector, so lines
 * pile up for the life of the scene unless its user empties it.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "bridges/GyroSensorNativeBridgeDelegate.h"
#include "bridges/LocationNativeBridgeDelegate.h"
#include "bridges/MaioAdNativeBridgeDelegate.h"
#include "bridges/SocialToolNativeBridgeDelegate.h"
#include "engine/core/Scene.h"

// A scene that takes every host call and writes each down as a line ("location [渋谷区]",
// "gyro 0.00 0.00 1.50", "ad finished", "tweet", "fb", "line").
class RecordingScene : public engine::Scene,
                       public LocationNativeBridgeDelegate,
                       public GyroSensorNativeBridgeDelegate,
                       public MaioAdNativeBridgeDelegate,
                       public SocialToolNativeBridgeDelegate {
  public:
    ENGINE_CREATE_FUNC(RecordingScene)

    std::vector<std::string> calls;
    // The z of the latest gyro call, unrounded, where the line in `calls` keeps two decimals; 0
    // until the first call.
    float lastHeading = 0;

    void LocationNativeBridgeGetCurrentLocationResult(const std::string& areaName) override {
        calls.push_back("location [" + areaName + "]");
    }
    void updateGyroParams(float x, float y, float z) override {
        // snprintf cuts a line after 95 characters instead of writing past the buffer.
        char line[96];
        std::snprintf(line, sizeof line, "gyro %.2f %.2f %.2f", x, y, z);
        calls.push_back(line);
        lastHeading = z;
    }
    void MaioAdNativeBridgeDelegateFinishAdMovie() override { calls.push_back("ad finished"); }
    void SocialToolNativeBridgeTweetSuccess() override { calls.push_back("tweet"); }
    void SocialToolNativeBridgeFbSuccess() override { calls.push_back("fb"); }
    void SocialToolNativeBridgeLINESuccess() override { calls.push_back("line"); }
};
