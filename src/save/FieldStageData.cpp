/*
 * Writes and reads one area's field record and manages the lifetime of the objects in it. `Objs`
 * holds raw owning pointers: a read object arrives in a unique_ptr, adoptReadFieldObject releases
 * it into the list, and from then on removal, clearing or the destructor deletes it. The text is
 * built by appending to one string, with the two lists written as JSON arrays between the string
 * members and the carried ones.
 */
#include "save/FieldStageData.h"

#include <algorithm>
#include <limits>

#include "save/JsonText.h"

FieldStageData::~FieldStageData() {
    clearFieldObjList();
}

std::string FieldStageData::toSerialize() const {
    std::string out;
    appendSerialized(out);
    return out;
}

void FieldStageData::appendSerialized(std::string& out) const {
    out.push_back('{');
    JsonText::appendMember(out, "id", id);
    out.push_back(',');
    JsonText::appendMember(out, "areaName", areaName);
    out.append(",\"Objs\":");
    appendFieldObjects(out);
    out.append(",\"DfEnemies\":");
    JsonText::appendStringArray(out, DfEnemies);
    unknownMembers.appendTo(out);
    out.push_back('}');
}

std::string FieldStageData::toSerializeFieldObjects() const {
    std::string out;
    appendFieldObjects(out);
    return out;
}

std::string FieldStageData::toSerializeDefeatedEnemies() const {
    return JsonText::stringArray(DfEnemies);
}

void FieldStageData::appendFieldObjects(std::string& out) const {
    out.push_back('[');
    // A flag rather than the index decides the comma, because skipped objects leave none: if the
    // first is skipped, the second is still written without one.
    bool first = true;
    for (const FieldObjData* object : Objs) {
        // Only readable objects reach the list; a hand-made one without a master record
        // has no type or id to be written with.
        if (object->gameObject == nullptr) continue;
        if (!first) out.push_back(',');
        first = false;
        object->appendSerialized(out);
    }
    out.push_back(']');
}

// Read elements are added to what `Objs` and `DfEnemies` already hold; neither is cleared first.
void FieldStageData::initFromJsonData(const picojson::object& object, const MainData* mainData) {
    for (const auto& [key, value] : object) {
        if (value.is<std::string>()) {
            setMember(key, value.get<std::string>());
        } else if (value.is<picojson::array>()) {
            if (key == "Objs") {
                for (const picojson::value& element : value.get<picojson::array>()) {
                    if (!element.is<picojson::object>()) continue;
                    auto fieldObject = std::make_unique<FieldObjData>();
                    fieldObject->initFromJsonData(element.get<picojson::object>(), mainData);
                    // The answer can be ignored here: a refused object is deleted along with its
                    // unique_ptr.
                    adoptReadFieldObject(std::move(fieldObject));
                }
            } else if (key == "DfEnemies") {
                for (const picojson::value& element : value.get<picojson::array>()) {
                    if (element.is<std::string>()) DfEnemies.insert(element.get<std::string>());
                }
            }
        }
    }
}

bool FieldStageData::setMember(const std::string& key, const std::string& value) {
    if (key == "id") {
        id = value;
    } else if (key == "areaName") {
        areaName = value;
    } else {
        return false;
    }
    return true;
}

// Includes the two array members, which setMember refuses because it takes only strings.
bool FieldStageData::readsMember(const std::string& key) {
    return key == "id" || key == "areaName" || key == "Objs" || key == "DfEnemies";
}

bool FieldStageData::adoptReadFieldObject(std::unique_ptr<FieldObjData> object) {
    if (object->gameObject == nullptr) return false;
    // Ownership passes to the list here, so nothing else may delete the object afterwards.
    Objs.push_back(object.release());
    return true;
}

int FieldStageData::getFieldObjNextSeqNo() const {
    if (Objs.empty()) return 1;
    if (Objs.back()->id < std::numeric_limits<int>::max()) return Objs.back()->id + 1;
    // The sequence has run out at the top (only a hand-edited save gets there): the smallest
    // number that no object holds.
    int free = 1;
    // Ids 1, 2, 4 and 2147483647 give 3. Among n objects one of the first n + 1 numbers must be
    // free, so the search ends.
    while (std::any_of(Objs.begin(), Objs.end(),
                       [free](const FieldObjData* object) { return object->id == free; }))
        ++free;
    return free;
}

// Pointers to these objects held elsewhere dangle after this call.
void FieldStageData::clearFieldObjList() {
    for (FieldObjData* object : Objs) delete object;
    Objs.clear();
}

bool FieldStageData::removeFieldObjById(int id) {
    auto match =
        std::find_if(Objs.begin(), Objs.end(), [id](const FieldObjData* f) { return f->id == id; });
    if (match == Objs.end()) return false;
    // Erasing drops only the pointer, so the object is deleted first, while `match` is still
    // valid. Just the first object with this id goes.
    delete *match;
    Objs.erase(match);
    return true;
}
