/*
 * Checks the other direction, from the game's bridges out to the host. A test registers a
 * `HostActivity` with `setCurrent`, and `callEveryBridge` then runs the operations in a fixed
 * order and turns their results into text. `RecordingHost` logs what arrived, so both the
 * arguments and the returned answers can be compared. The same sequence is repeated with a host
 * that implements nothing and with no host at all, which must give the same results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/CameraNativeBridge.h"
#include "bridges/GyroSensorNativeBridge.h"
#include "bridges/HostActivity.h"
#include "bridges/LocationNativeBridge.h"
#include "bridges/MaioAdNativeBridge.h"
#include "bridges/ManageControllerNativeBridge.h"
#include "bridges/OpenBrowserNativeBridge.h"
#include "bridges/SocialToolNativeBridge.h"
#include "bridges/SysUtilNativeBridge.h"

namespace {

// A host that offers every method, answers what it is told and writes down each call.
class RecordingHost : public HostActivity {
  public:
    // One line per call in order of arrival, with the arguments written into the text.
    std::vector<std::string> calls;
    // What the `optional<bool>` methods return. The methods with a plain `bool` result ignore it
    // and return true from `note`.
    bool answer = true;

    bool getCurrentLocation() override { return note("getCurrentLocation"); }
    // Even when `answer` is false the optional holds a value, so a host that says no stays
    // distinct from one that gives no answer.
    std::optional<bool> startGyroSystem(int rate) override {
        note("startGyroSystem " + std::to_string(rate));
        return answer;
    }
    bool stopGyroSystem() override { return note("stopGyroSystem"); }
    std::optional<bool> isAvailableMaioAd() override {
        note("isAvailableMaioAd");
        return answer;
    }
    std::optional<bool> showMaioAds() override {
        note("showMaioAds");
        return answer;
    }
    bool changeToGameViewController() override { return note("changeToGameViewController"); }
    bool changeToDefaultViewController() override { return note("changeToDefaultViewController"); }
    bool openURL(const std::string& url) override { return note("openURL " + url); }
    std::optional<bool> tweet(const std::string& message, const std::string& image) override {
        note("tweet [" + message + "] [" + image + "]");
        return answer;
    }
    std::optional<bool> postToLineForText(const std::string& text) override {
        note("postToLineForText [" + text + "]");
        return answer;
    }
    std::optional<std::string> getVersionNo() override {
        note("getVersionNo");
        // Fixed, so the version is the same in the tests with `answer` true and false.
        return std::string("1.2.3");
    }
    std::optional<bool> isScreenFit() override {
        note("isScreenFit");
        return answer;
    }

  private:
    // Returns true so that a plain `bool` method can log its call and report success in one
    // expression.
    bool note(std::string call) {
        calls.push_back(std::move(call));
        return true;
    }
};

// A host without a single one of the methods.
class BareHost : public HostActivity {};

// Sets the host for one test and takes it away again.
class HostBridgeCalls : public testing::Test {
  protected:
    // The hosts are local variables of the test bodies, so the registered pointer must not stay
    // behind for the next test.
    void TearDown() override { HostActivity::setCurrent(nullptr); }
};

// Calls every bridge operation that reaches the host; answers what the queries said.
std::vector<std::string> callEveryBridge() {
    std::vector<std::string> answers;
    // Returns a `std::string` so that the result can be joined to the labels with `+`.
    auto yesNo = [](bool b) { return std::string(b ? "true" : "false"); };
    LocationNativeBridge::getCurrentLocation();
    answers.push_back("gyro started " + yesNo(GyroSensorNativeBridge::startGyroSystem(10)));
    GyroSensorNativeBridge::stopGyroSystem();
    answers.push_back("ad available " + yesNo(MaioAdNativeBridge::isAvailableMaioAd()));
    answers.push_back("ad shown " + yesNo(MaioAdNativeBridge::showMaioAd()));
    ManageControllerNativeBridge::changeToGameViewController();
    ManageControllerNativeBridge::changeToDefaultViewController();
    OpenBrowserNativeBridge::openURL("https://example.com/zabbo/revue_page.php?pg=a&lang=ja");
    // A null address stops in the bridge: the recorded calls hold a single openURL line, the one
    // for the address above.
    OpenBrowserNativeBridge::openURL(nullptr);
    // The host gets the message and the address as one text with a newline between them, and the
    // picture's path separately. The space at the end of the message is kept, so the newline
    // follows it directly.
    answers.push_back("tweet " +
                      yesNo(SocialToolNativeBridge::tweet(
                          "ごみ拾い #モフタ ", "https://mofuta.example/", "/data/capture001.jpg")));
    answers.push_back("line " + yesNo(SocialToolNativeBridge::postToLINE("LINE text")));
    answers.push_back("version [" + SysUtilNativeBridge::getVersionNo() + "]");
    answers.push_back("fit " + yesNo(SysUtilNativeBridge::isScreenFit()));
    // Answered without asking the host: no call is recorded for it, and it stays true when the
    // host says no or is absent.
    answers.push_back("camera " + yesNo(CameraNativeBridge::isCameraEnabled()));
    return answers;
}

}  // namespace

TEST_F(HostBridgeCalls, EveryOperationReachesItsHostMethodWithItsArguments) {
    RecordingHost host;
    HostActivity::setCurrent(&host);
    std::vector<std::string> answers = callEveryBridge();
    // Compares the whole list, so an extra, missing or reordered call fails as well as a wrong
    // argument. Changing the order in `callEveryBridge` means changing it here too.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{
                  "getCurrentLocation",
                  "startGyroSystem 10",
                  "stopGyroSystem",
                  "isAvailableMaioAd",
                  "showMaioAds",
                  "changeToGameViewController",
                  "changeToDefaultViewController",
                  "openURL https://example.com/zabbo/revue_page.php?pg=a&lang=ja",
                  "tweet [ごみ拾い #モフタ \nhttps://mofuta.example/] [/data/capture001.jpg]",
                  "postToLineForText [LINE text]",
                  "getVersionNo",
                  "isScreenFit",
              }));
    EXPECT_EQ(answers, (std::vector<std::string>{"gyro started true", "ad available true",
                                                 "ad shown true", "tweet true", "line true",
                                                 "version [1.2.3]", "fit true", "camera true"}));
}

TEST_F(HostBridgeCalls, HostAnswersArePassedOnAsTheyCome) {
    RecordingHost host;
    // Turns the six yes-or-no answers that come from the host to false. The version and the camera
    // don't depend on it.
    host.answer = false;
    HostActivity::setCurrent(&host);
    EXPECT_EQ(callEveryBridge(),
              (std::vector<std::string>{"gyro started false", "ad available false",
                                        "ad shown false", "tweet false", "line false",
                                        "version [1.2.3]", "fit false", "camera true"}));
}

TEST_F(HostBridgeCalls, AHostWithoutTheMethodsGetsTheNothingResults) {
    // Differs from the list for a host that answers no only in the version, which is empty here.
    // For the yes-or-no queries, a missing method and a refusal look alike to the game.
    const std::vector<std::string> nothing = {
        "gyro started false", "ad available false", "ad shown false", "tweet false",
        "line false",         "version []",         "fit false",      "camera true"};
    BareHost bare;
    HostActivity::setCurrent(&bare);
    EXPECT_EQ(callEveryBridge(), nothing);
    // With no host registered the bridges must still return normally, so they can't assume there
    // is one to call.
    HostActivity::setCurrent(nullptr);
    EXPECT_EQ(callEveryBridge(), nothing);
}
