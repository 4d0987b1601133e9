#pragma once

#include <string>
#include <utility>
#include <vector>

// The seasonal decoration the game server sent for this launch; never stored.
class DecoData {
  public:
    virtual ~DecoData() = default;

    virtual bool getDecoOn() const { return decoOn_; }
    virtual void setDecoOn(bool on) { decoOn_ = on; }
    virtual std::string getDecoId() const { return decoId_; }
    virtual void setDecoId(std::string id) { decoId_ = std::move(id); }
    virtual std::string getFieldImage() const { return fieldImage_; }
    virtual void setFieldImage(std::string name) { fieldImage_ = std::move(name); }
    virtual std::string getCenterImage() const { return centerImage_; }
    virtual void setCenterImage(std::string name) { centerImage_ = std::move(name); }
    virtual bool getSnowOn() const { return snowOn_; }
    virtual void setSnowOn(bool on) { snowOn_ = on; }
    virtual std::string getSnowPattern() const { return snowPattern_; }
    virtual void setSnowPattern(std::string name) { snowPattern_ = std::move(name); }

    // Today's local date is one of the exec dates.
    bool isDecoExceDate() const;
    // Drops the first pending request equal to `index`, if any.
    void deleteRequestImgIndex(int index);
    // No download pending and every named file still in the writable directory.
    bool isCorrectDecoData() const;

    // Days the decoration shows, as "%04d/%02d/%02d".
    std::vector<std::string> execDates;
    // Image downloads still to handle: 1 field image, 2 centre image, 3 snow pattern.
    std::vector<int> requestImgIndexes;

  private:
    bool decoOn_ = false;
    std::string decoId_;
    std::string fieldImage_;
    std::string centerImage_;
    bool snowOn_ = false;
    std::string snowPattern_;
};
