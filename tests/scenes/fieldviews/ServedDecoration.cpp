/*
 * Builds the pictures and the reply that the decoration tests have the local game server hand out.
 * The reply names pictures by the same constants under which addPictures stores them, so a test
 * needs both calls for the names to lead to bytes.
 */
#include "scenes/fieldviews/ServedDecoration.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

std::string ServedDecoration::picturePng(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 220, 255, 255));
    engine::Image* image = engine::Image::create();
    image->initWithSurface(surface);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The encoder writes only to a file here, so the bytes go through a fixed name in the writable
    // path, which must be set beforehand. If nothing can be read back, the result is empty.
    const std::string path = files.getWritablePath() + "served_picture.png";
    std::string error;
    image->saveToFile(path, engine::ImageFormat::Png, error);
    std::string bytes = files.getContents(path).value_or("");
    files.removeFile(path);
    return bytes;
}

std::string ServedDecoration::pngWithAChunkPastItsEnd() {
    // Binary mode and stream buffer iterators keep each byte as it is, white space included.
    std::ifstream in(std::string(MOFUTA_TEST_SOURCE_DIR) +
                         "/fuzz/regressions/picture/chunk-longer-than-the-bytes-left.png",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ServedDecoration::addPictures(GameServer& server) {
    server.addPicture(GameServer::kDecoFieldPicture, picturePng(64, 96));
    server.addPicture(GameServer::kDecoCenterPicture, picturePng(48, 60));
    server.addPicture(GameServer::kDecoSnowPicture, picturePng(16, 16));
}

void ServedDecoration::serve(GameServer& server, const std::string& id, const std::string& dates,
                             const std::string& centerPicture) {
    // The arguments go into the JSON unescaped, so they must hold no quotes or backslashes.
    const std::string item = R"({"deco_id":")" + id +
                             R"(","deco_on":"1","snow_on":"1","field_image":")" +
                             GameServer::kDecoFieldPicture + R"(","center_image":")" +
                             centerPicture + R"(","snow_pattern":")" +
                             GameServer::kDecoSnowPicture + R"(","exec_date":")" + dates + R"("})";
    server.setReply(GameServer::Endpoint::Deco, {200, GameServer::listReply("[" + item + "]"), {}});
}
