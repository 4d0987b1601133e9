#pragma once

#include <string>

// Reads the save data's list texts with picojson straight into the records, without building
// a JSON tree first: a JSON array whose elements are strings or objects, the objects' members
// strings or arrays of the same kind. Values of any other type are skipped.
class JsonListReader {
  public:
    class ArraySink;

    // Receives the members of one object.
    class MemberSink {
      public:
        virtual ~MemberSink() = default;
        virtual void onString(const std::string& key, std::string&& value) = 0;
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
    };

    // False when `text` is not a JSON array; the sink may have been given elements before
    // an error was found, so callers keep what they read until this answers true.
    static bool read(const std::string& text, ArraySink& sink);
};
