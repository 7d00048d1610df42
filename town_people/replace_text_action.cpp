// ReplaceTextAction: resource names and amounts and item names put into a line.
#include "town_people/replace_text_action.h"

#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/text/text.h"

namespace {

std::string Translate(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

std::string ResourceNameKey(Overworld_ResourceManager::ResourceType type) {
  switch (type) {
    case Overworld_ResourceManager::ResourceType::Food: return "Food";
    case Overworld_ResourceManager::ResourceType::BuildingMaterial: return "Material";
    case Overworld_ResourceManager::ResourceType::Treasure: return "Treasure";
    case Overworld_ResourceManager::ResourceType::Population: return "Population";
  }
  return "";
}

std::string ResourceAmount(Overworld_ResourceManager::ResourceType type) {
  if (!Overworld_ResourceManager::main) return "0";
  for (const auto& resource : Overworld_ResourceManager::main->resources) {
    if (resource.type == type) return std::to_string(resource.amount);
  }
  return "0";
}

}  // namespace

std::string ReplaceTextAction::Replace(std::string s, const std::vector<Rule>& rules) {
  for (const Rule& rule : rules) {
    if (rule.stringToReplace.empty()) continue;
    std::string with;
    switch (rule.typeToGet) {
      case Rule::Type::OverworldResourceName: with = Translate(ResourceNameKey(rule.overworldResource)); break;
      case Rule::Type::OverworldResourceVal: with = ResourceAmount(rule.overworldResource); break;
      case Rule::Type::ItemName: with = rule.item ? Translate(Item2::GetDisplayName(rule.item->gameObject().name)) : ""; break;
      default: continue;
    }
    s = engine::Text::ReplaceAll(std::move(s), rule.stringToReplace, with);
  }
  return s;
}
