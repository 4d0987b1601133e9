#include "save/JsonListReader.h"

#include <picojson.h>

namespace {

using Input = picojson::input<std::string::const_iterator>;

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

// The whole text: an array, nothing else.
class ListContext : public picojson::deny_parse_context {
  public:
    explicit ListContext(JsonListReader::ArraySink& sink) : sink_(sink) {}

    bool parse_array_start() { return true; }
    bool parse_array_item(Input& in, size_t) {
        ElementContext element(sink_);
        return picojson::_parse(element, in);
    }
    bool parse_array_stop(size_t) { return true; }
    // Missing from the base; a top-level object is refused at its start anyway.
    bool parse_object_stop() { return false; }

  private:
    JsonListReader::ArraySink& sink_;
};

}  // namespace

bool JsonListReader::read(const std::string& text, ArraySink& sink) {
    ListContext context(sink);
    std::string error;
    picojson::_parse(context, text.begin(), text.end(), &error);
    return error.empty();
}
