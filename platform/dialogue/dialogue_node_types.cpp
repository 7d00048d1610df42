// DialogueNodeTypes: the registry of condition and action types, and the runner's own "test".
#include "platform/dialogue/dialogue_node_types.h"

#include <stdexcept>

#include "platform/dialogue/dialogue_controller.h"
#include "platform/json/json_keys.h"

namespace engine {
namespace {

/// The runner's own condition: a variable of the conversation equals a value.
class TestVariable : public DialogueCondition {
 public:
  TestVariable(std::string variable, OrderedJson value) : variable_(std::move(variable)), value_(std::move(value)) {}
  // The stored JSON is compared whole. A variable never set reads as false, so a test for false
  // holds before any node has written it, and a test for true does not.
  bool Holds(DialogueController& controller, const DialogueNode&) override {
    return controller.variables().Equals(variable_, value_);
  }

 private:
  std::string variable_;
  OrderedJson value_;
};

/// The entry's type and fields: {"TypeName": {fields}}.
std::pair<std::string, OrderedJson> TypeAndFields(const OrderedJson& entry) {
  // The size is checked before begin() is read, so an empty object is refused and never
  // dereferenced. {"a": {}, "b": {}} is refused for its two names, and {"a": 1} because its fields
  // are not an object.
  if (!entry.is_object() || entry.size() != 1 || !entry.begin().value().is_object()) {
    throw std::invalid_argument("expected {\"TypeName\": {fields}}, found " + entry.dump());
  }
  return {entry.begin().key(), entry.begin().value()};
}

template <class Built, class Builders>
std::unique_ptr<Built> Build(const Builders& builders, const OrderedJson& entry, std::string_view kind) {
  auto [type, fields] = TypeAndFields(entry);
  const auto builder = builders.find(type);
  if (builder == builders.end()) throw std::invalid_argument("unknown " + std::string(kind) + " type \"" + type + "\"");
  // Whatever std::exception the builder throws leaves here as std::invalid_argument naming the
  // kind and type. The null check sits inside the try to get the same prefix: action "Walk": its
  // builder made nothing.
  try {
    auto built = builder->second(fields);
    if (!built) throw std::invalid_argument("its builder made nothing");
    return built;
  } catch (const std::exception& e) {
    throw std::invalid_argument(std::string(kind) + " \"" + type + "\": " + e.what());
  }
}

}  // namespace

DialogueNodeTypes::DialogueNodeTypes() {
  RegisterCondition("test", [](const OrderedJson& fields) -> std::unique_ptr<DialogueCondition> {
    JsonKeys keys(fields, "test");
    std::string variable;
    keys.Read("variable", variable);
    const OrderedJson* value = keys.Take("value");
    keys.Done();
    if (variable.empty()) throw std::invalid_argument("test: no \"variable\"");
    // Without a "value" the test is against true: {"test": {"variable": "met"}} holds once met is
    // true.
    return std::make_unique<TestVariable>(std::move(variable), value ? *value : OrderedJson(true));
  });
}

void DialogueNodeTypes::RegisterCondition(std::string name, ConditionBuilder builder) {
  conditions_.insert_or_assign(std::move(name), std::move(builder));
}

void DialogueNodeTypes::RegisterAction(std::string name, ActionBuilder builder) {
  actions_.insert_or_assign(std::move(name), std::move(builder));
}

std::unique_ptr<DialogueCondition> DialogueNodeTypes::BuildCondition(const OrderedJson& entry) const {
  return Build<DialogueCondition>(conditions_, entry, "condition");
}

std::unique_ptr<DialogueAction> DialogueNodeTypes::BuildAction(const OrderedJson& entry) const {
  return Build<DialogueAction>(actions_, entry, "action");
}

// Built on the first call, with "test" already in place. The game's own types must be registered
// here before a graph naming them is built, or Build throws for an unknown type.
DialogueNodeTypes& DialogueNodeTypes::Game() {
  static DialogueNodeTypes types;
  return types;
}

}  // namespace engine
