#pragma once

#include <string>

// Reads the save data's list texts with picojson straight into the records, without building
// a JSON tree first: a JSON array whose elements are strings or objects, the objects' members
// strings or arrays of the same kind. Values of any other type are skipped. Each element is
// read on its own, so a damaged one (truncated, nested too deep, broken) costs only itself.
class JsonListReader {
  public:
    class ArraySink;

    // Receives the members of one object.
    class MemberSink {
      public:
        virtual ~MemberSink() = default;
        // Whether `key` is one of the record's own members. The value of any other key goes
        // to onUnknown instead, whatever its kind, as its JSON text as it stands.
        virtual bool reads(const std::string&) const { return true; }
        virtual void onUnknown(const std::string&, std::string&&) {}
        // False when the value was not taken as written (a mended number, a key the sink
        // does not read).
        virtual bool onString(const std::string& key, std::string&& value) = 0;
        // Where the elements of the array member `key` go; null skips them.
        virtual ArraySink* arrayOf(const std::string&) { return nullptr; }
        // The object's closing brace has been read.
        virtual void finish() {}
    };

    // Receives the elements of one array.
    class ArraySink {
      public:
        virtual ~ArraySink() = default;
        virtual void onString(std::string&&) {}
        // Where the members of the next element object go; null skips it.
        virtual MemberSink* nextObject() { return nullptr; }
        // The element object last begun by nextObject() was damaged: forget it. Called on
        // the list's own sink only, for its top-level elements.
        virtual void dropLastObject() {}
    };

    // Hands every readable element to `sink`; false when something was left out: `text` is
    // no JSON array, an element could not be read or was mended, a value of another kind was
    // skipped, or a key was repeated in an object (its first value is the one read). Members
    // handed to onUnknown are not left out.
    static bool read(const std::string& text, ArraySink& sink);
};
