#pragma once

#include <string>

namespace engine {
class Node;
}

// Uses an owned item on the field: a stamina recovery, an icon mallet that calls objects
// onto the field, or a maximum-stamina increase. The field scene holds the comment feed, the
// stamina gauge, the item panel and the parameter-up dialog at their tags; the new objects of
// a mallet are the field's to place.
class FieldItemUser {
  public:
    static constexpr int kTypeRecovery = 1;
    static constexpr int kTypeMallet = 9;
    static constexpr int kTypeMaxStaminaUp = 11;
    static constexpr int kMaxFieldObjects = 10;

    static constexpr int kStatusTag = 7;
    static constexpr int kCommentTag = 8;
    static constexpr int kItemPanelTag = 12;
    static constexpr int kParamUpTag = 15;

    // One of the first owned entry of `itemId` is used when it has a count, the area is
    // known and the item does something now; the answer is how many new objects the field
    // must put out (a mallet's), 0 for every other outcome. `view` is the item's panel view.
    static int useItem(engine::Node* field, const std::string& itemId, engine::Node* view,
                       int fieldObjectCount, bool areaKnown);
};
