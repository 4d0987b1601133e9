#include "engine/base/JsonMemberTexts.h"

#include <picojson.h>

#include "engine/base/JsonMending.h"
#include "engine/base/JsonNesting.h"

namespace engine {

namespace {

using Input = picojson::input<const char*>;

// Keeps the text of each member of the top-level object, skipping over its value.
class MemberTexts : public picojson::null_parse_context {
  public:
    explicit MemberTexts(JsonMemberTexts& out) : out_(out) {}

    bool parse_object_start() { return true; }
    bool parse_object_item(Input& in, const std::string& key) {
        in.skip_ws();
        const char* begin = in.cur();
        picojson::null_parse_context skip;
        if (!picojson::_parse(skip, in)) return false;
        if (!out_.values.emplace(key, std::string(begin, in.cur())).second) out_.repeatedKey = true;
        return true;
    }
    // Only an object is a document.
    bool parse_array_start() { return false; }

  private:
    JsonMemberTexts& out_;
};

bool readObject(const std::string& text, JsonMemberTexts& out) {
    if (!JsonNesting::isWithin(text)) return false;
    Input in(text.data(), text.data() + text.size());
    in.skip_ws();
    if (in.cur() == text.data() + text.size() || *in.cur() != '{') return false;
    MemberTexts members(out);
    if (!picojson::_parse(members, in)) return false;
    in.skip_ws();
    return in.cur() == text.data() + text.size();
}

}  // namespace

bool JsonMemberTexts::read(const std::string& text, JsonMemberTexts& out) {
    out = JsonMemberTexts();
    if (readObject(text, out)) return true;
    // Half a surrogate pair spoils only the value that holds it (a number too big for a
    // double is only skipped over here, never turned into one).
    std::string mended(text);
    out = JsonMemberTexts();
    out.mended = true;
    return JsonMending::mend(mended) && readObject(mended, out);
}

}  // namespace engine
