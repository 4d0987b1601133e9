#include "save/JsonListReader.h"

#include <picojson.h>

#include "engine/base/JsonMending.h"
#include "engine/base/JsonNesting.h"

namespace {

using Input = picojson::input<const char*>;

// Each context below accepts and skips every value it has no use for, as its base does.

// The value of one object member.
class MemberContext : public picojson::null_parse_context {
  public:
    MemberContext(JsonListReader::MemberSink& sink, const std::string& key)
        : sink_(sink), key_(key) {}

    bool parse_string(Input& in);
    bool parse_array_start();
    bool parse_array_item(Input& in, size_t);

  private:
    JsonListReader::MemberSink& sink_;
    const std::string& key_;
    JsonListReader::ArraySink* elements_ = nullptr;
};

// One array element.
class ElementContext : public picojson::null_parse_context {
  public:
    explicit ElementContext(JsonListReader::ArraySink& sink) : sink_(sink) {}

    bool parse_string(Input& in) {
        std::string text;
        if (!picojson::_parse_string(text, in)) return false;
        sink_.onString(std::move(text));
        return true;
    }
    bool parse_object_start() {
        members_ = sink_.nextObject();
        return true;
    }
    // A record was begun for this element.
    bool begunObject() const { return members_ != nullptr; }
    bool parse_object_item(Input& in, const std::string& key) {
        if (members_ == nullptr) {
            picojson::null_parse_context skip;
            return picojson::_parse(skip, in);
        }
        MemberContext member(*members_, key);
        return picojson::_parse(member, in);
    }
    bool parse_object_stop() {
        if (members_ != nullptr) members_->finish();
        return true;
    }

  private:
    JsonListReader::ArraySink& sink_;
    JsonListReader::MemberSink* members_ = nullptr;
};

bool MemberContext::parse_string(Input& in) {
    std::string text;
    if (!picojson::_parse_string(text, in)) return false;
    sink_.onString(key_, std::move(text));
    return true;
}

bool MemberContext::parse_array_start() {
    elements_ = sink_.arrayOf(key_);
    return true;
}

bool MemberContext::parse_array_item(Input& in, size_t) {
    if (elements_ == nullptr) {
        picojson::null_parse_context skip;
        return picojson::_parse(skip, in);
    }
    ElementContext element(*elements_);
    return picojson::_parse(element, in);
}

// One element of the list, read on its own: true when it is one whole JSON value. A record
// begun for a damaged element is dropped again.
bool readElement(std::string_view element, JsonListReader::ArraySink& sink) {
    Input in(element.data(), element.data() + element.size());
    ElementContext context(sink);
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
    for (const std::string_view element : list.elements) {
        if (readElement(element, sink)) continue;
        // Half a surrogate pair or a number too big spoils only the value that holds it.
        std::string mended(element);
        if (engine::JsonMending::mend(mended) && readElement(mended, sink)) continue;
        whole = false;
    }
    return whole;
}
