#pragma once

#include <map>
#include <string>

// The members of a stored record that this version does not read (a newer version's), each
// as its JSON text as it was stored, so that the record is written back with them unchanged.
class CarriedMembers {
  public:
    // The first of a repeated key is the one kept, as for the members the record reads.
    void keep(const std::string& key, std::string json);
    // Appends `,"key":json` for each, after the members the record writes itself.
    void appendTo(std::string& out) const;
    bool empty() const { return texts_.empty(); }
    const std::map<std::string, std::string>& texts() const { return texts_; }

  private:
    std::map<std::string, std::string> texts_;
};
