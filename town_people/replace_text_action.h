#pragma once
// ReplaceTextAction: the conversation action that puts a resource's name or amount, or an item's
// name, into the next line shown: its rule joins the conversation manager's rules, which the
// manager applies to that line and its choices and then forgets.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"
#include "town/overworld_resource_manager.h"

class Item2;

class ReplaceTextAction : public engine::DialogueAction {
 public:
  struct Rule {
    enum class Type : int { OverworldResourceName, OverworldResourceVal, ItemName };
    std::string stringToReplace = "/x";
    Type typeToGet = Type::OverworldResourceName;
    Overworld_ResourceManager::ResourceType overworldResource = Overworld_ResourceManager::ResourceType::Food;
    engine::Ref<Item2> item;
  };

  Rule rule;

  static std::unique_ptr<ReplaceTextAction> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;

  /// `s` with every occurrence of each rule's text replaced, rule by rule in order (later rules
  /// see the earlier ones' results). A resource type the town does not list shows 0.
  [[nodiscard]] static std::string Replace(std::string s, const std::vector<Rule>& rules);
};
