#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

// The latest entries of a record that would otherwise grow for as long as the program runs
// (the calls a stand-in service heard): beyond `capacity` the oldest entry goes.
template <class Entry>
class BoundedLog {
  public:
    using const_iterator = typename std::deque<Entry>::const_iterator;

    explicit BoundedLog(size_t capacity) : capacity_(capacity) {}

    void push_back(Entry entry) {
        if (entries_.size() == capacity_) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }
    void clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    size_t capacity() const { return capacity_; }
    const Entry& front() const { return entries_.front(); }
    const Entry& back() const { return entries_.back(); }
    const Entry& operator[](size_t index) const { return entries_[index]; }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const BoundedLog& log, const std::vector<Entry>& entries) {
        return std::equal(log.begin(), log.end(), entries.begin(), entries.end());
    }

  private:
    size_t capacity_;
    std::deque<Entry> entries_;
};

}  // namespace engine
