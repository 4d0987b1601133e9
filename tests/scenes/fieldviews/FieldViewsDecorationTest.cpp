/*
 * Checks the downloadable field decoration end to end, against a game server run by the test
 * itself. A request goes out through the real network worker, the delegate hands the reply to
 * FieldDecoration, and that asks for the pictures, which come back through the same delegate. The
 * tests then look at the image paths due today, the record in the save and the number of picture
 * requests the server received.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "gameserver/GameServer.h"
#include "net/DecoReply.h"
#include "net/DuvNetWorker.h"
#include "net/DuvNetWorkerDelegate.h"
#include "net/GameServerApi.h"
#include "save/SaveData.h"
#include "scenes/field/FieldDecoration.h"
#include "scenes/fieldviews/FieldViewsWorld.h"
#include "scenes/fieldviews/ServedDecoration.h"
#include "util/DuvUtils.h"

namespace {

// Stands for the field scene as the network worker's delegate.
class DecorationField : public DuvNetWorkerDelegate {
  public:
    DecorationField(DuvNetWorker& worker, const GameServerApi& server)
        : worker_(worker), server_(server) {}
    // Replies with another tag are neither handled nor counted. The delegate passes itself on, so
    // the pictures asked for here come back to this object.
    void DuvNetWorkerResponseBack(int tag, std::string body) override {
        if (tag == GameServerApi::kTagDeco) {
            ++replies;
            FieldDecoration::decoGetProcess(DecoReply::read(body), worker_, server_, this);
        }
    }
    void DuvNetWorkerResponseImage(engine::Image* image, int index) override {
        FieldDecoration::DuvNetWorkerResponseImage(image, index);
        ++pictures;
    }
    void DuvNetWorkerFailed() override { ++failures; }

    // The counts are not reset between fetches; fetchDecoration compares them with their values at
    // its start.
    int replies = 0;
    int pictures = 0;
    int failures = 0;

  private:
    // Both are held by reference, so the worker and the API object must outlive this delegate. The
    // fixture declares it last, which destroys it first.
    DuvNetWorker& worker_;
    const GameServerApi& server_;
};

class FieldViewsDecoration : public ::testing::Test {
  protected:
    FieldViewsDecoration() {
        ServedDecoration::addPictures(server);
        server.start();
        // The base address is read only once the server has started.
        api = std::make_unique<GameServerApi>(server.getBaseUrl());
        receiver = std::make_unique<DecorationField>(worker, *api);
    }
    ~FieldViewsDecoration() override {
        // The record is deleted here, and the save's pointer is then cleared so that nothing torn
        // down later reaches the freed object. A test that never stored one deletes null, which
        // does nothing.
        delete world.save().getDecoData();
        world.save().setDecoData(nullptr);
    }

    // Asks for the decoration as the field does and lets the reply and the `expectedPictures`
    // pictures it asks for come in.
    void fetchDecoration(int expectedPictures) {
        worker.setDelegate(receiver.get());
        worker.sendRequest(api->decoRequest("app", "eng"));
        // The goals are relative to the counts so far: after a first fetch with 3 pictures, a
        // second one expecting 0 waits for reply 2 and is content with the 3 pictures it has.
        const int replies = receiver->replies + 1;
        const int pictures = receiver->pictures + expectedPictures;
        // The wait is bounded at 3000 frames. Running out is not reported here; the checks in the
        // calling test show what did not come.
        for (int frame = 0; frame < 3000; ++frame) {
            world.runner->stepFrame();
            if (receiver->replies >= replies && receiver->pictures >= pictures) break;
            // Frames run on the virtual clock, but the server answers in real time, so each turn
            // gives it a millisecond.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        world.runner->stepFrames(3);  // the files are written at the start of a frame
    }
    int pictureRequests() const {
        int count = 0;
        for (const ReceivedRequest& request : server.getReceivedRequests()) {
            // Only pictures are fetched with GET, so the request for the decoration itself does
            // not add to the count.
            if (request.method == "GET") ++count;
        }
        return count;
    }

    FieldViewsWorld world;
    // The client goes before the server, so that no kept connection holds the server up.
    GameServer server;
    engine::HttpClient client;
    DuvNetWorker worker{client};
    std::unique_ptr<GameServerApi> api;
    std::unique_ptr<DecorationField> receiver;
};

TEST_F(FieldViewsDecoration, DownloadedDecorationIsTheFieldsLookOnlyOnItsDays) {
    const std::string today = DuvUtils::getFormattedDate();
    // The days are separated by a bar. Today stands second, so a match on the first entry alone
    // would not pass.
    ServedDecoration::serve(server, "winter", "2001/01/01|" + today);
    fetchDecoration(3);
    DecoData* deco = world.save().getDecoData();
    ASSERT_NE(deco, nullptr);
    EXPECT_TRUE(deco->isCorrectDecoData());
    const std::string background = FieldDecoration::dueFieldImagePath();
    ASSERT_EQ(background, engine::FileUtils::getInstance().getWritablePath() +
                              FieldDecoration::kFieldImageFile);
    engine::Image* picture = engine::Image::createWithImageFile(background);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getWidth(), 640);
    EXPECT_EQ(picture->getHeight(), 960);
    EXPECT_NE(FieldDecoration::dueCenterImagePath(), "");
    EXPECT_NE(FieldDecoration::dueSnowPatternPath(), "");

    // The next day is not in its list: the built-in looks come back, the files stay.
    world.runner->moveClock(24 * 3600);
    // An empty path means that no downloaded image is due.
    EXPECT_EQ(FieldDecoration::dueFieldImagePath(), "");
    EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(background));
}

TEST_F(FieldViewsDecoration, TheSameCompleteDecorationIsNotDownloadedAgainButANewOneIs) {
    ServedDecoration::serve(server, "winter", DuvUtils::getFormattedDate());
    fetchDecoration(3);
    ASSERT_EQ(pictureRequests(), 3);
    // The same id is served again and the first download was complete, so only the reply is
    // awaited and the count stays at 3.
    fetchDecoration(0);
    EXPECT_EQ(pictureRequests(), 3);

    ServedDecoration::serve(server, "spring", DuvUtils::getFormattedDate());
    fetchDecoration(3);
    EXPECT_EQ(pictureRequests(), 6);
    EXPECT_EQ(world.save().getDecoData()->getDecoId(), "spring");
}

TEST_F(FieldViewsDecoration, APictureThatNeverArrivesKeepsTheBuiltInLooks) {
    ServedDecoration::serve(server, "winter", DuvUtils::getFormattedDate(), "deco/missing.png");
    // Two of the three pictures can arrive; expecting three would spend the whole wait.
    fetchDecoration(2);
    world.advance(0.5);
    DecoData* deco = world.save().getDecoData();
    ASSERT_NE(deco, nullptr);
    // The list keeps the indexes still outstanding: the two pictures that arrived have left it,
    // and the centre image remains. One left over is enough to keep even the field image that did
    // arrive from being used.
    EXPECT_EQ(deco->requestImgIndexes, std::vector<int>{FieldDecoration::kCenterImage});
    EXPECT_FALSE(deco->isCorrectDecoData());
    EXPECT_EQ(FieldDecoration::dueFieldImagePath(), "");
}

TEST_F(FieldViewsDecoration, APictureWhoseChunkRunsPastItsEndIsRefusedAndFramesGoOn) {
    const std::string hostile = ServedDecoration::pngWithAChunkPastItsEnd();
    // Pins the size of the generated file, so that a change to the helper shows up here and not as
    // a puzzling result below.
    ASSERT_EQ(hostile.size(), 215u);
    server.addPicture("deco/hostile.png", hostile);
    ServedDecoration::serve(server, "winter", DuvUtils::getFormattedDate(), "deco/hostile.png");
    fetchDecoration(2);
    // Its reply is handled in the frame after it was asked for: these frames come back.
    world.advance(0.5);
    // Three requests show that the malformed picture was asked for like the others, so its index
    // stays in the list because its content was refused.
    EXPECT_EQ(pictureRequests(), 3);
    DecoData* deco = world.save().getDecoData();
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->requestImgIndexes, std::vector<int>{FieldDecoration::kCenterImage});
    EXPECT_FALSE(deco->isCorrectDecoData());
}

}  // namespace
