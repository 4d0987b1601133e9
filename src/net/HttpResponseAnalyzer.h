#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Reads the game server's replies: {"Body": {"Items": [ {...}, ... ]}} or with "Items" a single
// object. A reply that cannot be read raises HttpResponseAnalyzer::Error, which the network
// worker turns into a failed request.
class HttpResponseAnalyzer {
  public:
    using Item = std::map<std::string, std::string>;
    using ItemList = std::vector<Item>;

    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // Appends one entry per item to `list`; an item with any member that is not a string is
    // left out. Answers true whenever the reply has that shape; raises Error otherwise.
    static bool analyzeListResponse(const std::string& text, ItemList& list);

    // The reply's first item; raises Error when the reply cannot be read or holds no item.
    static Item firstItem(const std::string& text);
    // The value of `key`; raises Error when the item lacks it.
    static const std::string& valueOf(const Item& item, const std::string& key);
};
