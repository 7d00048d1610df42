#pragma once
// A map that any thread may read and change at once (the save layer's cache is one: the main
// thread fills it while the writer thread's callback reads it). Every operation is atomic on
// its own; values go in and come out as copies, so no reference into the map escapes its lock.
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class Value, class Hash = std::hash<Key>>
class ConcurrentDictionary {
 public:
  /// Adds the entry unless the key is present; true when added.
  bool TryAdd(const Key& key, Value value) {
    std::unique_lock lock(mutex_);
    return entries_.try_emplace(key, std::move(value)).second;
  }
  /// Adds the entry or replaces the key's value.
  void AddOrReplace(const Key& key, Value value) {
    std::unique_lock lock(mutex_);
    entries_.insert_or_assign(key, std::move(value));
  }
  [[nodiscard]] std::optional<Value> TryGetValue(const Key& key) const {
    std::shared_lock lock(mutex_);
    auto it = entries_.find(key);
    return it == entries_.end() ? std::nullopt : std::optional<Value>(it->second);
  }
  /// Takes the key's entry out; its value when it was present.
  std::optional<Value> TryRemove(const Key& key) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    std::optional<Value> removed(std::move(it->second));
    entries_.erase(it);
    return removed;
  }
  /// Removes every entry for which `remove(key, value)` holds; how many were removed.
  template <class Predicate>
  std::size_t RemoveIf(Predicate&& remove) {
    std::unique_lock lock(mutex_);
    return std::erase_if(entries_, [&](const auto& entry) { return remove(entry.first, entry.second); });
  }
  void Clear() {
    std::unique_lock lock(mutex_);
    entries_.clear();
  }
  [[nodiscard]] bool ContainsKey(const Key& key) const {
    std::shared_lock lock(mutex_);
    return entries_.contains(key);
  }
  [[nodiscard]] std::size_t Count() const {
    std::shared_lock lock(mutex_);
    return entries_.size();
  }
  /// A copy of every entry as it stood at one moment, in no particular order.
  [[nodiscard]] std::vector<std::pair<Key, Value>> Snapshot() const {
    std::shared_lock lock(mutex_);
    return {entries_.begin(), entries_.end()};
  }

 private:
  mutable std::shared_mutex mutex_;
  std::unordered_map<Key, Value, Hash> entries_;
};

}  // namespace engine
