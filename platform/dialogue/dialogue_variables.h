#pragma once
// DialogueVariables: the keyed values a conversation's "set" nodes write and its "test"
// conditions read. A value is any JSON value; one never set reads as false.
#include <map>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace engine {

class DialogueVariables {
 public:
  void Set(std::string_view name, OrderedJson value) { values_.insert_or_assign(std::string(name), std::move(value)); }
  [[nodiscard]] OrderedJson Get(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? OrderedJson(false) : found->second;
  }
  [[nodiscard]] bool Equals(std::string_view name, const OrderedJson& value) const { return Get(name) == value; }
  void Clear() { values_.clear(); }

 private:
  std::map<std::string, OrderedJson, std::less<>> values_;
};

}  // namespace engine
