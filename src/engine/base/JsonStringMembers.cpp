/*
 * Streams a JSON text through a handler that keeps the string members of the outermost object. The
 * read fills a map of its own, and when it stops at an error that mending may cure, a mended copy
 * is parsed once more. Only a parse that ends without error reaches the caller's map.
 */
#include "engine/base/JsonStringMembers.h"

#include <rapidjson/error/error.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/base/JsonMending.h"
#include "engine/base/JsonNesting.h"

namespace engine {

namespace {

// Keeps the top-level object's string members; counts depth to refuse deep nesting.
class TopLevelStrings : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TopLevelStrings> {
  public:
    explicit TopLevelStrings(std::map<std::string, std::string>& out) : out_(out) {}

    // Nulls, booleans and numbers arrive here through the base class. False ends the parse with an
    // error, so a text that is just 5 (depth 0) is refused.
    bool Default() {
        if (depth_ == 1) skipped = true;
        return depth_ > 0;
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (depth_ == 1 && !out_.emplace(key_, std::string(text, length)).second) skipped = true;
        return depth_ > 0;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (depth_ == 1) key_.assign(text, length);
        return true;
    }
    bool StartObject() {
        if (depth_ == 1) skipped = true;
        // The outermost object takes the depth from 0 to 1; a 33rd level answers false and ends
        // the parse.
        return ++depth_ <= JsonNesting::kMaxDepth;
    }
    bool EndObject(rapidjson::SizeType) {
        --depth_;
        return true;
    }
    // An array at the top is no object; deeper ones are skipped.
    bool StartArray() {
        if (depth_ == 1) skipped = true;
        return depth_ > 0 && ++depth_ <= JsonNesting::kMaxDepth;
    }

    // A member of another kind was left out, or a repeated key after its first.
    bool skipped = false;
    bool EndArray(rapidjson::SizeType) {
        --depth_;
        return true;
    }

  private:
    std::map<std::string, std::string>& out_;
    std::string key_;
    int depth_ = 0;
};

// Iterative: the parser's own stack lives on the heap, whatever the text holds.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

rapidjson::ParseErrorCode parse(std::string_view text, std::map<std::string, std::string>& out,
                                bool& skipped) {
    TopLevelStrings handler(out);
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    reader.Parse<kParseFlags>(stream, handler);
    skipped = handler.skipped;
    return reader.GetParseErrorCode();
}

bool isMendable(rapidjson::ParseErrorCode error) {
    return error == rapidjson::kParseErrorNumberTooBig ||
           error == rapidjson::kParseErrorStringUnicodeSurrogateInvalid;
}

}  // namespace

bool JsonStringMembers::read(std::string_view text, std::map<std::string, std::string>& out,
                             bool* asWritten) {
    // Filled apart from `out`, so a text that breaks off halfway adds nothing to it.
    std::map<std::string, std::string> read;
    bool skipped = false;
    rapidjson::ParseErrorCode error = parse(text, read, skipped);
    if (isMendable(error)) {
        std::string mended(text);
        if (JsonMending::mend(mended)) {
            read.clear();
            error = parse(mended, read, skipped);
            // Set after the second parse, which overwrites the flag: mended text never counts as
            // read as written.
            skipped = true;
        }
    }
    if (error != rapidjson::kParseErrorNone) return false;
    if (asWritten != nullptr) *asWritten = !skipped;
    // emplace does not overwrite: a key already in `out` keeps its value.
    for (auto& [key, value] : read) out.emplace(key, std::move(value));
    return true;
}

}  // namespace engine
