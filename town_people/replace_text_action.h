#pragma once
// ReplaceTextAction: the conversation action that puts a resource's name or amount, or an item's
// name, into the next line shown. So far its rule and the substitution the conversation manager
// applies to every line and choice; the action node comes with the conversation actions.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "town/overworld_resource_manager.h"

class Item2;

class ReplaceTextAction {
 public:
  struct Rule {
    enum class Type : int { OverworldResourceName, OverworldResourceVal, ItemName };
    std::string stringToReplace = "/x";
    Type typeToGet = Type::OverworldResourceName;
    Overworld_ResourceManager::ResourceType overworldResource = Overworld_ResourceManager::ResourceType::Food;
    engine::Ref<Item2> item;
  };

  /// `s` with every occurrence of each rule's text replaced, rule by rule in order (later rules
  /// see the earlier ones' results).
  [[nodiscard]] static std::string Replace(std::string s, const std::vector<Rule>& rules);
};
