#include "mods/item_exporter.h"

#include "core/langauge_manager.h"
#include "heroes/item2_enum_names.h"
#include "items/item2.h"
#include "platform/text/culture.h"
#include "platform/text/text.h"

std::string ItemExporter::TitleName(const Item2& item) {
  const std::string key = Item2::GetDisplayName(item.gameObject().name);
  const std::string name = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
  return engine::Text::ToTitleCase(engine::Text::ToLower(name));
}

engine::OrderedJson ItemExporter::SerializeItem(const Item2& item, const std::filesystem::path&) {
  engine::OrderedJson document;
  document["name"] = TitleName(item);
  document["rarity"] = EnumNames<Item2Records::Rarity>::names.at(size_t(item.rarity));
  engine::OrderedJson types = engine::OrderedJson::array();
  for (Item2::ItemType type : item.itemType) types.push_back(EnumNames<Item2Records::ItemType>::names.at(size_t(type)));
  document["type"] = std::move(types);
  return document;
}
