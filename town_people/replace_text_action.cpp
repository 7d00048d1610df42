// ReplaceTextAction: resource names and amounts and item names put into a line.
#include "town_people/replace_text_action.h"

#include <stdexcept>

#include "core/langauge_manager.h"
#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "platform/text/text.h"
#include "town_people/conditions/dialogue_template_names.h"
#include "town_people/overworld_conversation_manager.h"

template <>
struct EnumNames<ReplaceTextAction::Rule::Type> {
  static constexpr std::array<std::string_view, 3> names{"OverworldResourceName", "OverworldResourceVal", "ItemName"};
};
template <>
struct EnumNames<Overworld_ResourceManager::ResourceType> {
  static constexpr std::array<std::string_view, 4> names{"Food", "BuildingMaterial", "Treasure", "Population"};
};

namespace {

// Without a language manager the key itself serves as the text.
std::string Translate(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

std::string ResourceNameKey(Overworld_ResourceManager::ResourceType type) {
  switch (type) {
    case Overworld_ResourceManager::ResourceType::Food: return "Food";
    // This key differs from the authored name "BuildingMaterial" above, so the two sets of names
    // cannot be merged.
    case Overworld_ResourceManager::ResourceType::BuildingMaterial: return "Material";
    case Overworld_ResourceManager::ResourceType::Treasure: return "Treasure";
    case Overworld_ResourceManager::ResourceType::Population: return "Population";
  }
  return "";
}

// A missing manager, list or entry reads as "0", so the line still shows a number. The first entry
// of the type decides; entries are not summed.
std::string ResourceAmount(Overworld_ResourceManager::ResourceType type) {
  if (!Overworld_ResourceManager::main || !Overworld_ResourceManager::main->resources) return "0";
  for (const auto& resource : *Overworld_ResourceManager::main->resources) {
    if (resource.type == type) return std::to_string(resource.amount);
  }
  return "0";
}

}  // namespace

std::unique_ptr<ReplaceTextAction> ReplaceTextAction::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<ReplaceTextAction>();
  authored::Fields fields(json);
  fields.With("rule", [&](const engine::OrderedJson& value) {
    Rule& rule = action->rule;
    authored::Fields ruleFields(value);
    ruleFields.Read("stringToReplace", rule.stringToReplace);
    ruleFields.Read("typeToGet", rule.typeToGet);
    ruleFields.Read("overworldResource", rule.overworldResource);
    ruleFields.With("item", [&](const engine::OrderedJson& name) {
      rule.item = DialogueTemplateNames::Template(name).GetComponent<Item2>();
      // A template without an Item2 stops the reading here; otherwise Replace would quietly put an
      // empty text into the line.
      if (!rule.item) throw std::invalid_argument("no item named " + name.dump());
    });
    ruleFields.Done();
  });
  fields.Done();
  return action;
}

// Changes no text itself: it queues a copy of the rule, and amounts and translations are looked up
// only when Replace runs.
void ReplaceTextAction::Start(engine::DialogueController&) {
  if (Overworld_ConversationManager::main) Overworld_ConversationManager::main->currentReplaceRules.push_back(rule);
}

// Rules apply in order, each to the result of the one before, so a later rule can also match text
// an earlier one put in. If the first turns "#" into "Food" and the second turns "Food" into "12",
// then "#" ends as "12".
std::string ReplaceTextAction::Replace(std::string s, const std::vector<Rule>& rules) {
  for (const Rule& rule : rules) {
    // An empty search text names no place in the line, so the rule is passed over.
    if (rule.stringToReplace.empty()) continue;
    std::string with;
    switch (rule.typeToGet) {
      case Rule::Type::OverworldResourceName: with = Translate(ResourceNameKey(rule.overworldResource)); break;
      case Rule::Type::OverworldResourceVal: with = ResourceAmount(rule.overworldResource); break;
      // Without an item the replacement is empty, so the placeholder disappears from the line.
      case Rule::Type::ItemName: with = rule.item ? Translate(Item2::GetDisplayName(rule.item->gameObject().name)) : ""; break;
      // This continues the loop over the rules, not just the switch, so a rule of unknown type
      // leaves its placeholder standing.
      default: continue;
    }
    s = engine::Text::ReplaceAll(std::move(s), rule.stringToReplace, with);
  }
  return s;
}
