#pragma once

#include <string>

namespace engine {
class Image;
}
struct DecoReply;
class DuvNetWorker;
class DuvNetWorkerDelegate;
class GameServerApi;

// The seasonal decoration the game server sends: a field background, a centre figure and a
// snow-flake pattern, downloaded once per launch into picture files of the writable directory
// and shown from the next field scene on, on the days of its date list.
class FieldDecoration {
  public:
    static constexpr int kFieldImage = 1;
    static constexpr int kCenterImage = 2;
    static constexpr int kSnowPattern = 3;

    static constexpr const char* kFieldImageFile = "deco_field_bg01.png";
    static constexpr const char* kCenterImageFile = "deco_center_img01.png";
    static constexpr const char* kSnowPatternFile = "deco_snow_pattern01.png";

    // Takes the decoration reply: the held decoration stays when it is this one and complete;
    // otherwise a new record replaces it and each of its pictures is requested from `server`
    // through `worker`, the answers going to `receiver`.
    static void decoGetProcess(const DecoReply& reply, DuvNetWorker& worker,
                               const GameServerApi& server, DuvNetWorkerDelegate* receiver);
    // Stores a downloaded picture as the file of its index (1 field, 2 centre, 3 snow) at the
    // picture's canvas size; the file exists from the next frame on.
    static void DuvNetWorkerResponseImage(engine::Image* image, int index);

    // The full path of a decoration file when the decoration is complete, due today and the
    // file is there; empty otherwise, so that the field keeps its built-in looks.
    static std::string dueFilePath(const std::string& fileName);
    static std::string dueFieldImagePath();
    static std::string dueCenterImagePath();
    static std::string dueSnowPatternPath();
};
