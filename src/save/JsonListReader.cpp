#include "save/JsonListReader.h"

#include <picojson.h>

#include <set>

#include "engine/base/JsonMending.h"
#include "engine/base/JsonNesting.h"

namespace {

using Input = picojson::input<const char*>;

// Each context below skips every value it has no use for, as its base does, and notes in
// `leftOut` that it did: the stored text then holds more than what was read.
class SkippingContext : public picojson::null_parse_context {
  public:
    explicit SkippingContext(bool& leftOut) : leftOut_(leftOut) {}

    bool set_null() { return leaveOut(); }
    bool set_bool(bool) { return leaveOut(); }
    bool set_int64(int64_t) { return leaveOut(); }
    bool set_number(double) { return leaveOut(); }

  protected:
    bool leaveOut() {
        leftOut_ = true;
        return true;
    }
    bool skipValue(Input& in) {
        leaveOut();
        picojson::null_parse_context skip;
        return picojson::_parse(skip, in);
    }
    bool& leftOut_;
};

// The value of one object member.
class MemberContext : public SkippingContext {
  public:
    MemberContext(JsonListReader::MemberSink& sink, const std::string& key, bool& leftOut)
        : SkippingContext(leftOut), sink_(sink), key_(key) {}

    bool parse_string(Input& in);
    bool parse_array_start();
    bool parse_array_item(Input& in, size_t);
    bool parse_object_start() { return leaveOut(); }

  private:
    JsonListReader::MemberSink& sink_;
    const std::string& key_;
    JsonListReader::ArraySink* elements_ = nullptr;
};

// One array element.
class ElementContext : public SkippingContext {
  public:
    ElementContext(JsonListReader::ArraySink& sink, bool& leftOut)
        : SkippingContext(leftOut), sink_(sink) {}

    bool parse_string(Input& in) {
        std::string text;
        if (!picojson::_parse_string(text, in)) return false;
        sink_.onString(std::move(text));
        return true;
    }
    bool parse_object_start() {
        members_ = sink_.nextObject();
        if (members_ == nullptr) leaveOut();
        return true;
    }
    bool parse_array_start() { return leaveOut(); }
    // A record was begun for this element.
    bool begunObject() const { return members_ != nullptr; }
    bool parse_object_item(Input& in, const std::string& key) {
        // A repeated key is read as the document's are: the first one counts.
        if (members_ == nullptr || !keys_.insert(key).second) return skipValue(in);
        if (!members_->reads(key)) return carryValue(in, key);
        MemberContext member(*members_, key, leftOut_);
        return picojson::_parse(member, in);
    }
    // A member the record does not know goes to it as its text, to be written back as it is.
    bool carryValue(Input& in, const std::string& key) {
        in.skip_ws();
        const char* begin = in.cur();
        picojson::null_parse_context skip;
        if (!picojson::_parse(skip, in)) return false;
        members_->onUnknown(key, std::string(begin, in.cur()));
        return true;
    }
    bool parse_object_stop() {
        if (members_ != nullptr) members_->finish();
        return true;
    }

  private:
    JsonListReader::ArraySink& sink_;
    JsonListReader::MemberSink* members_ = nullptr;
    std::set<std::string> keys_;
};

bool MemberContext::parse_string(Input& in) {
    std::string text;
    if (!picojson::_parse_string(text, in)) return false;
    if (!sink_.onString(key_, std::move(text))) leaveOut();
    return true;
}

bool MemberContext::parse_array_start() {
    elements_ = sink_.arrayOf(key_);
    if (elements_ == nullptr) leaveOut();
    return true;
}

bool MemberContext::parse_array_item(Input& in, size_t) {
    if (elements_ == nullptr) return skipValue(in);
    ElementContext element(*elements_, leftOut_);
    return picojson::_parse(element, in);
}

// One element of the list, read on its own: true when it is one whole JSON value. A record
// begun for a damaged element is dropped again.
bool readElement(std::string_view element, JsonListReader::ArraySink& sink, bool& leftOut) {
    Input in(element.data(), element.data() + element.size());
    ElementContext context(sink, leftOut);
    bool whole = picojson::_parse(context, in);
    if (whole) {
        in.skip_ws();
        whole = in.cur() == element.data() + element.size();
    }
    if (!whole && context.begunObject()) sink.dropLastObject();
    return whole;
}

}  // namespace

bool JsonListReader::read(const std::string& text, ArraySink& sink) {
    const engine::JsonNesting::ArrayElements list = engine::JsonNesting::splitArray(text);
    bool whole = list.isArray && !list.damaged;
    bool leftOut = false;
    for (const std::string_view element : list.elements) {
        if (readElement(element, sink, leftOut)) continue;
        // Half a surrogate pair or a number too big spoils only the value that holds it.
        std::string mended(element);
        if (engine::JsonMending::mend(mended) && readElement(mended, sink, leftOut)) {
            leftOut = true;
            continue;
        }
        whole = false;
    }
    return whole && !leftOut;
}
