/*
 * Pins down how HttpResponseAnalyzer turns a reply into a list of string maps, and how AppIdReply
 * and DecoReply build on that list. Items are looked up inside Body; an array can give several, a
 * single object gives a list of one. A reply of another shape raises an Error, and the readers
 * raise the same Error when no item is left or a key is missing.
 */
#include <gtest/gtest.h>

#include "net/AppIdReply.h"
#include "net/DecoReply.h"
#include "net/HttpResponseAnalyzer.h"

using Item = HttpResponseAnalyzer::Item;

TEST(NetHttpResponseAnalyzerTest, ReadsAnArrayOfItemsOrASingleItem) {
    HttpResponseAnalyzer::ItemList list;
    EXPECT_TRUE(HttpResponseAnalyzer::analyzeListResponse(
        R"({"Body":{"Items":[{"a":"1","b":"x"},{"a":"2"}]}})", list));
    EXPECT_EQ(list,
              (HttpResponseAnalyzer::ItemList{Item{{"a", "1"}, {"b", "x"}}, Item{{"a", "2"}}}));

    // Cleared by hand, so the test does not depend on whether the analyzer empties a list it is
    // given.
    list.clear();
    EXPECT_TRUE(HttpResponseAnalyzer::analyzeListResponse(
        R"({"Head":{},"Body":{"Items":{"app_id":"ab\u3042"}}})", list));
    EXPECT_EQ(list, (HttpResponseAnalyzer::ItemList{Item{{"app_id", "abあ"}}}));
}

TEST(NetHttpResponseAnalyzerTest, LeavesOutAnItemWithANonStringMember) {
    HttpResponseAnalyzer::ItemList list;
    // One bad member costs the whole item: the first is dropped for the number n although its a is
    // a string, the third for its null. The call still succeeds with what remains.
    EXPECT_TRUE(HttpResponseAnalyzer::analyzeListResponse(
        R"({"Body":{"Items":[{"a":"1","n":2},{"a":"3"},{"a":null}]}})", list));
    EXPECT_EQ(list, (HttpResponseAnalyzer::ItemList{Item{{"a", "3"}}}));

    // A reply whose only item is left out holds nothing, so its reader fails.
    EXPECT_THROW(AppIdReply::read(R"({"Body":{"Items":{"app_id":17}}})"),
                 HttpResponseAnalyzer::Error);
}

TEST(NetHttpResponseAnalyzerTest, RaisesAnErrorOnAReplyOfAnotherShape) {
    // The texts leave the expected path at different steps: no JSON, JSON cut short, an array at
    // the top, Items outside Body, a Body that is text, a key in the wrong case, and Items that
    // hold or are plain text.
    const char* replies[] = {
        "",
        "OK",
        R"({"Body":)",
        R"(["Body"])",
        R"({"Items":[{"a":"1"}]})",
        R"({"Body":"Items"})",
        R"({"Body":{"items":[]}})",
        R"({"Body":{"Items":["a"]}})",
        R"({"Body":{"Items":"a"}})",
    };
    for (const char* reply : replies) {
        HttpResponseAnalyzer::ItemList list;
        EXPECT_THROW(HttpResponseAnalyzer::analyzeListResponse(reply, list),
                     HttpResponseAnalyzer::Error)
            << reply;
    }
}

TEST(NetHttpResponseAnalyzerTest, ReadersTakeTheFirstItemAndNeedEveryKey) {
    // Further items are ignored, not treated as an error.
    EXPECT_EQ(
        AppIdReply::read(R"({"Body":{"Items":[{"app_id":"first"},{"app_id":"second"}]}})").appId,
        "first");
    EXPECT_THROW(AppIdReply::read(R"({"Body":{"Items":[]}})"), HttpResponseAnalyzer::Error);

    const DecoReply deco = DecoReply::read(
        R"({"Body":{"Items":{"deco_id":"xmas","deco_on":"1","snow_on":"0","field_image":"f.png",)"
        R"("center_image":"","snow_pattern":"s.png","exec_date":"2026/12/24|2026/12/25"}}})");
    EXPECT_EQ(deco.decoId, "xmas");
    // Flags travel as text: "1" reads as true and "0" as false.
    EXPECT_TRUE(deco.decoOn);
    EXPECT_FALSE(deco.snowOn);
    EXPECT_EQ(deco.fieldImage, "f.png");
    // An empty center_image counts as present, whereas the keys missing from the reply below raise
    // an Error.
    EXPECT_EQ(deco.centerImage, "");
    EXPECT_EQ(deco.snowPattern, "s.png");
    EXPECT_EQ(deco.execDate, "2026/12/24|2026/12/25");

    EXPECT_THROW(DecoReply::read(R"({"Body":{"Items":{"deco_id":"xmas","deco_on":"1"}}})"),
                 HttpResponseAnalyzer::Error);
}

TEST(NetHttpResponseAnalyzerTest, AReplyNestedDeeperThanAnyReplyFails) {
    // About 290 KiB of objects, under the reply size limit, would run the parser off the stack.
    std::string objects = R"({"Body":{"Items":)";
    std::string arrays = objects;
    // Both texts are built because objects and arrays each add a level, and the depth limit has to
    // hold for either.
    for (int i = 0; i < 50000; ++i) {
        objects += R"({"a":)";
        arrays += "[";
    }
    for (const std::string& reply : {objects, arrays}) {
        HttpResponseAnalyzer::ItemList list;
        EXPECT_THROW(HttpResponseAnalyzer::analyzeListResponse(reply, list),
                     HttpResponseAnalyzer::Error);
    }
    // The server's own shapes are far shallower.
    HttpResponseAnalyzer::ItemList list;
    EXPECT_TRUE(HttpResponseAnalyzer::analyzeListResponse(
        R"({"Body":{"Items":[{"a":"1"},{"b":{"c":[[["d"]]]}}]}})", list));
    // The second item goes for its non-string member b, which leaves one; the nesting itself is no
    // error at this depth.
    EXPECT_EQ(list.size(), 1u);
}
