#pragma once
// DialogueNodeTypes: the condition and action types a dialogue graph may name, each registered
// by name with a builder that reads its fields from the JSON object the graph gives it. A
// builder refuses what it cannot read (an unknown field, a name that resolves to nothing) by
// throwing, and the whole graph is refused with it.
//
// A graph names a type and its fields as {"TypeName": {fields}}. The runner's own condition
// "test" is registered from the start: {"test": {"variable": name, "value": v}} holds while the
// variable equals v (one never set is false).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dialogue/dialogue_action.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

namespace engine {

class DialogueNodeTypes {
 public:
  using ConditionBuilder = std::function<std::unique_ptr<DialogueCondition>(const OrderedJson& fields)>;
  using ActionBuilder = std::function<std::unique_ptr<DialogueAction>(const OrderedJson& fields)>;

  DialogueNodeTypes();

  /// Registers a type by name; registering a name again replaces its builder.
  void RegisterCondition(std::string name, ConditionBuilder builder);
  void RegisterAction(std::string name, ActionBuilder builder);
  /// A type whose fields are read by `T::Read(fields)`, returning a unique_ptr<T>.
  template <class T>
  void RegisterCondition(std::string name) {
    RegisterCondition(std::move(name), [](const OrderedJson& fields) -> std::unique_ptr<DialogueCondition> { return T::Read(fields); });
  }
  template <class T>
  void RegisterAction(std::string name) {
    RegisterAction(std::move(name), [](const OrderedJson& fields) -> std::unique_ptr<DialogueAction> { return T::Read(fields); });
  }

  [[nodiscard]] bool HasCondition(std::string_view name) const { return conditions_.contains(name); }
  [[nodiscard]] bool HasAction(std::string_view name) const { return actions_.contains(name); }

  /// Builds from {"TypeName": {fields}}; throws std::invalid_argument for an unknown type or
  /// whatever the type's builder refuses.
  [[nodiscard]] std::unique_ptr<DialogueCondition> BuildCondition(const OrderedJson& entry) const;
  [[nodiscard]] std::unique_ptr<DialogueAction> BuildAction(const OrderedJson& entry) const;

  /// The types the game registers, shared by everything that loads the game's graphs.
  static DialogueNodeTypes& Game();

 private:
  std::map<std::string, ConditionBuilder, std::less<>> conditions_;
  std::map<std::string, ActionBuilder, std::less<>> actions_;
};

}  // namespace engine
