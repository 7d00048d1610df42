#pragma once
// One authored JSON object read key by key: every key a reader takes is its own, and `Done`
// refuses the keys nobody took, naming the object ("where") and the key, so that a misspelt
// field cannot silently do nothing. The engine's own readers (UI templates, dialogue graphs)
// share it.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json.h"

namespace engine {

class JsonKeys {
 public:
  JsonKeys(const OrderedJson& json, std::string where) : json_(json), where_(std::move(where)) {
    if (!json.is_object()) throw std::invalid_argument(where_ + ": expected an object");
  }
  /// The key's value, or null when the object has none.
  const OrderedJson* Take(const char* key) {
    if (!json_.contains(key)) return nullptr;
    taken_.emplace_back(key);
    return &json_.at(key);
  }
  /// The key's value read into `field` when the key is there; a value of the wrong kind is
  /// refused with the key.
  template <class T>
  void Read(const char* key, T& field) {
    const OrderedJson* value = Take(key);
    if (!value) return;
    try {
      field = value->get<T>();
    } catch (const nlohmann::json::exception&) {
      throw std::invalid_argument(where_ + ": \"" + key + "\" has the wrong kind of value " + value->dump());
    }
  }
  /// Refuses the first key nobody took, unless `isExtra(key)` claims it.
  template <class IsExtra>
  void Done(IsExtra isExtra) const {
    for (const auto& [key, value] : json_.items()) {
      if (std::find(taken_.begin(), taken_.end(), key) != taken_.end() || isExtra(key)) continue;
      throw std::invalid_argument(where_ + ": unknown key \"" + key + "\"");
    }
  }
  void Done() const {
    Done([](const std::string&) { return false; });
  }
  const std::string& where() const { return where_; }

 private:
  const OrderedJson& json_;
  std::string where_;
  std::vector<std::string> taken_;
};

}  // namespace engine
