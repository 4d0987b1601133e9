/*
 * Runs a list text through JsonListReader into sinks that build the set or the records as values
 * arrive. For a record list, nextObject adds an element and answers with the sink for its members,
 * which go to the element's setMember, or to unknownMembers when the key is not read. New records
 * belong to the sink's unique_ptrs until reading ends; then their raw pointers are released into
 * the caller's list. Damage in the text does not stop this handover; it shows in the answer.
 */
#include "save/StoredListReader.h"

#include <memory>

#include "save/AreaCleanRateData.h"
#include "save/FieldStageData.h"
#include "save/JsonListReader.h"
#include "save/UsableItem.h"

namespace {

// Inserts straight into the caller's set, so strings read before a failure stay in it. A repeated
// string changes nothing and reports nothing.
class StringSetSink : public JsonListReader::ArraySink {
  public:
    explicit StringSetSink(std::set<std::string>& set) : set_(set) {}
    void onString(std::string&& text) override { set_.insert(std::move(text)); }

  private:
    std::set<std::string>& set_;
};

// Hands every string member of the current object to the record's setMember.
template <class Record>
class StringMembers : public JsonListReader::MemberSink {
  public:
    bool reads(const std::string& key) const override { return Record::readsMember(key); }
    void onUnknown(const std::string& key, std::string&& json) override {
        record->unknownMembers.keep(key, std::move(json));
    }
    bool onString(const std::string& key, std::string&& value) override {
        return record->setMember(key, value);
    }
    // Not owned. Null until the list sink points it at its newest record, so nextObject has to
    // come before any member.
    Record* record = nullptr;
};

// A list of flat records: each element object becomes one record.
template <class Record>
class RecordListSink : public JsonListReader::ArraySink {
  public:
    JsonListReader::MemberSink* nextObject() override {
        records.push_back(std::make_unique<Record>());
        // The record lives on the heap, so this pointer survives the vector's growth.
        members_.record = records.back().get();
        return &members_;
    }
    // Frees the record members_ still points at; the next nextObject must re-aim it before another
    // member arrives.
    void dropLastObject() override { records.pop_back(); }
    std::vector<std::unique_ptr<Record>> records;

  private:
    StringMembers<Record> members_;
};

// The objects of one stage, each resolved when its closing brace is read.
class FieldObjectsSink : public JsonListReader::ArraySink, public JsonListReader::MemberSink {
  public:
    explicit FieldObjectsSink(const MainData* mainData) : mainData_(mainData) {}

    JsonListReader::MemberSink* nextObject() override {
        // An object whose reading stopped before finish is still held here; this assignment frees
        // it, and it never joins a stage.
        object_ = std::make_unique<FieldObjData>();
        return this;
    }
    bool reads(const std::string& key) const override { return FieldObjData::readsMember(key); }
    void onUnknown(const std::string& key, std::string&& json) override {
        object_->unknownMembers.keep(key, std::move(json));
    }
    bool onString(const std::string& key, std::string&& value) override {
        return object_->setMember(key, value);
    }
    void finish() override {
        object_->resolveMasterRecord(mainData_);
        // The flag is not reset between stages, so one object turned down anywhere in the list
        // makes readStages answer false.
        if (!stage->adoptReadFieldObject(std::move(object_))) droppedAny = true;
    }
    using JsonListReader::ArraySink::onString;

    FieldStageData* stage = nullptr;
    // An object whose master record this version does not have was left out.
    bool droppedAny = false;

  private:
    const MainData* mainData_;
    std::unique_ptr<FieldObjData> object_;
};

// Serves as both list sink and member sink: stages.back() is the stage being filled. One
// FieldObjectsSink is shared by the stages, so nextObject has to point it at the new stage before
// that stage's objects are read.
class StagesSink : public JsonListReader::ArraySink, public JsonListReader::MemberSink {
  public:
    explicit StagesSink(const MainData* mainData) : objects_(mainData) {}

    JsonListReader::MemberSink* nextObject() override {
        stages.push_back(std::make_unique<FieldStageData>());
        objects_.stage = stages.back().get();
        return this;
    }
    void dropLastObject() override { stages.pop_back(); }
    bool reads(const std::string& key) const override { return FieldStageData::readsMember(key); }
    void onUnknown(const std::string& key, std::string&& json) override {
        stages.back()->unknownMembers.keep(key, std::move(json));
    }
    bool onString(const std::string& key, std::string&& value) override {
        return stages.back()->setMember(key, value);
    }
    JsonListReader::ArraySink* arrayOf(const std::string& key) override {
        if (key == "Objs") return &objects_;
        if (key == "DfEnemies") {
            // A StringSetSink is bound to one set for life, so each stage needs its own. The
            // member keeps it alive after this call returns its raw pointer.
            defeated_ = std::make_unique<StringSetSink>(stages.back()->DfEnemies);
            return defeated_.get();
        }
        return nullptr;
    }
    using JsonListReader::ArraySink::onString;

    std::vector<std::unique_ptr<FieldStageData>> stages;
    bool droppedAnyObject() const { return objects_.droppedAny; }

  private:
    FieldObjectsSink objects_;
    std::unique_ptr<StringSetSink> defeated_;
};

template <class Record>
void handOver(std::vector<std::unique_ptr<Record>>& records, std::vector<Record*>& out) {
    for (std::unique_ptr<Record>& record : records) out.push_back(record.release());
}

template <class Record>
bool readRecords(const std::string& text, std::vector<Record*>& out) {
    RecordListSink<Record> sink;
    const bool whole = JsonListReader::read(text, sink);
    // Done whatever `whole` says, so the records read from a damaged text still reach the caller.
    handOver(sink.records, out);
    return whole;
}

}  // namespace

bool StoredListReader::readStringSet(const std::string& text, std::set<std::string>& out) {
    StringSetSink sink(out);
    return JsonListReader::read(text, sink);
}

bool StoredListReader::readUsableItems(const std::string& text, std::vector<UsableItem*>& out) {
    return readRecords(text, out);
}

bool StoredListReader::readCleanAreas(const std::string& text,
                                      std::vector<AreaCleanRateData*>& out) {
    return readRecords(text, out);
}

bool StoredListReader::readStages(const std::string& text, const MainData* mainData,
                                  std::vector<FieldStageData*>& out) {
    StagesSink sink(mainData);
    const bool whole = JsonListReader::read(text, sink);
    for (std::unique_ptr<FieldStageData>& stage : sink.stages) {
        // A stage that fails the check stays with the sink and is deleted when this function
        // returns.
        if (stage->isCorrectData()) out.push_back(stage.release());
    }
    return whole && !sink.droppedAnyObject();
}
