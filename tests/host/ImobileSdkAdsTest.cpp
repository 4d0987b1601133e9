/*
 * Drives the static ImobileSdkAds through one sequence of calls and compares its whole log at the
 * end. Registration decides what show accepts: the long form needs an inline spot and the short
 * form a full-screen one, while other pairings are logged with "refused" at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ImobileSdkAds.h"

TEST(HostImobileSdkAds, RecordsCallsAndRefusesSpotsItDoesNotKnow) {
    ImobileSdkAds::reset();
    ImobileSdkAds::setTestMode(false);
    ImobileSdkAds::registerSpotInline("pub", "media", "banner");
    ImobileSdkAds::registerSpotFullScreen("pub", "media", "full");
    ImobileSdkAds::show("banner", 1, 0, 2, true);
    ImobileSdkAds::show("full");
    ImobileSdkAds::show("full", 1, 1, 2, false);  // a full-screen spot is not a banner
    ImobileSdkAds::show("banner");                // nor the other way round
    ImobileSdkAds::show("unknown");
    EXPECT_FALSE(ImobileSdkAds::isTestMode());
    // Comparing the whole vector checks the order and rules out extra entries; bools are logged as
    // 0 or 1.
    EXPECT_EQ(ImobileSdkAds::calls(),
              (std::vector<std::string>{
                  "setTestMode 0", "registerSpotInline pub media banner",
                  "registerSpotFullScreen pub media full", "show banner 1 0 2 1", "show full",
                  "show full 1 1 2 0 refused", "show banner refused", "show unknown refused"}));
    ImobileSdkAds::reset();
    EXPECT_TRUE(ImobileSdkAds::calls().empty());
}
