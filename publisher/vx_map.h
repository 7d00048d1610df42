#pragma once
// The free maps of an SDK record: keys compared ignoring case, each key kept as first written and
// in its first position, enumerated in insertion order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/text.h"

template <class V>
class VXMap {
 public:
  using Entry = std::pair<std::string, V>;

  [[nodiscard]] const V* find(std::string_view key) const {
    for (const Entry& entry : entries_) {
      if (engine::Text::EqualsIgnoreCase(entry.first, key)) return &entry.second;
    }
    return nullptr;
  }
  void set(std::string_view key, V value) {
    for (Entry& entry : entries_) {
      if (engine::Text::EqualsIgnoreCase(entry.first, key)) {
        entry.second = std::move(value);
        return;
      }
    }
    entries_.emplace_back(std::string(key), std::move(value));
  }
  void erase(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return engine::Text::EqualsIgnoreCase(entry.first, key); });
  }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] size_t size() const { return entries_.size(); }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};
