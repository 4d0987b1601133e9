/*
 * Keeps the server's decoration in the save data and its pictures as files under fixed names.
 * decoGetProcess replaces the record and requests the pictures, DuvNetWorkerResponseImage turns
 * each answer into a file, and the due…Path methods tell the field which files may be shown now.
 * The picture index ties a request to its answer, its file name and its canvas size.
 */
#include "scenes/field/FieldDecoration.h"

#include <utility>

#include "app/GameApp.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "net/DecoReply.h"
#include "net/DuvNetWorker.h"
#include "net/GameServerApi.h"
#include "save/SaveData.h"
#include "ui/StretchedSprite.h"
#include "util/DuvUtils.h"

namespace {

SaveData& save() {
    return *GameApp::getInstance()->saveData;
}

struct PictureFile {
    const char* name;
    int width;
    int height;
};

// The file and canvas of each picture index; nothing for an index the game does not know.
const PictureFile* pictureFileOf(int index) {
    // The rows must stay in the order of the index constants, which start at 1: index 3 reads row
    // 2, the snow pattern. The table is static because a pointer into it is returned.
    static constexpr PictureFile kFiles[] = {
        {FieldDecoration::kFieldImageFile, 640, 960},
        {FieldDecoration::kCenterImageFile, 480, 600},
        {FieldDecoration::kSnowPatternFile, 32, 32},
    };
    if (index < FieldDecoration::kFieldImage || index > FieldDecoration::kSnowPattern) {
        return nullptr;
    }
    return &kFiles[index - FieldDecoration::kFieldImage];
}

}  // namespace

void FieldDecoration::decoGetProcess(const DecoReply& reply, DuvNetWorker& worker,
                                     const GameServerApi& server, DuvNetWorkerDelegate* receiver) {
    // A matching id alone is not enough to keep the record: one that is not complete is dropped
    // and all its pictures are requested again.
    DecoData* held = save().getDecoData();
    if (held != nullptr && held->getDecoId() == reply.decoId && held->isCorrectDecoData()) return;
    delete held;

    auto* deco = new DecoData();
    deco->setDecoOn(reply.decoOn);
    deco->setSnowOn(reply.snowOn);
    deco->setDecoId(reply.decoId);
    // The dates arrive as one string joined by bars, so "a|b" becomes two entries.
    deco->execDates = DuvUtils::split(reply.execDate, "|");
    save().setDecoData(deco);

    // Set before the first request, so that the answers have somewhere to go.
    worker.setDelegate(receiver);
    const std::pair<const std::string*, int> pictures[] = {{&reply.fieldImage, kFieldImage},
                                                           {&reply.centerImage, kCenterImage},
                                                           {&reply.snowPattern, kSnowPattern}};
    for (const auto& [path, index] : pictures) {
        // An empty path means that the decoration has no such picture, so nothing is requested or
        // noted as outstanding. For the others the index is noted before the request goes out and
        // taken off again when its answer arrives.
        if (path->empty()) continue;
        deco->requestImgIndexes.push_back(index);
        worker.getImageData(server.decoImageUrl(*path), index);
    }
}

void FieldDecoration::DuvNetWorkerResponseImage(engine::Image* image, int index) {
    DecoData* deco = save().getDecoData();
    const PictureFile* file = pictureFileOf(index);
    // An answer without a record, with an unknown index or without an image changes nothing, and
    // its index stays among the outstanding ones.
    if (deco == nullptr || file == nullptr || image == nullptr) return;
    switch (index) {
        case kFieldImage:
            deco->setFieldImage(file->name);
            break;
        case kCenterImage:
            deco->setCenterImage(file->name);
            break;
        default:
            deco->setSnowPattern(file->name);
            break;
    }
    deco->deleteRequestImgIndex(index);

    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + file->name;
    // File names are the same for every decoration, so a texture cached under this path would
    // still show the previous picture. The old file goes too, and until the new one is written
    // dueFilePath answers with an empty path.
    engine::TextureCache::getInstance().removeTextureForKey(path);
    if (files.isFileExist(path)) files.removeFile(path);

    const engine::Size canvas(static_cast<float>(file->width), static_cast<float>(file->height));
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    engine::RenderTexture* target = engine::RenderTexture::create(file->width, file->height);
    if (texture == nullptr || target == nullptr) return;
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
    // The picture is stretched to the canvas whatever its own size: a 320 by 480 field image is
    // drawn at 640 by 960. The anchor and position at the corner make it cover the canvas exactly.
    StretchedSprite::stretch(picture, canvas);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    target->drawNode(picture);
    target->saveToFile(file->name, engine::ImageFormat::Png);
}

std::string FieldDecoration::dueFilePath(const std::string& fileName) {
    const DecoData* deco = save().getDecoData();
    // An empty name has to be refused here, because the path would otherwise be the writable
    // directory itself.
    if (deco == nullptr || fileName.empty() || !deco->isCorrectDecoData() ||
        !deco->isDecoExceDate()) {
        return "";
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + fileName;
    return files.isFileExist(path) ? path : "";
}

std::string FieldDecoration::dueFieldImagePath() {
    const DecoData* deco = save().getDecoData();
    // The record is checked here as well as in dueFilePath, since the file name is read from it
    // before that call.
    return deco == nullptr ? "" : dueFilePath(deco->getFieldImage());
}

std::string FieldDecoration::dueCenterImagePath() {
    const DecoData* deco = save().getDecoData();
    return deco == nullptr ? "" : dueFilePath(deco->getCenterImage());
}

std::string FieldDecoration::dueSnowPatternPath() {
    const DecoData* deco = save().getDecoData();
    return deco == nullptr ? "" : dueFilePath(deco->getSnowPattern());
}
