#include "mods/modded_item.h"

#include "core/language_table.h"
#include "heroes/item_sprite_changer.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/guid.h"

namespace {

void AddPicture(std::vector<ModdedItem::SpriteData>& list, const char* name, const engine::SpritePtr& sprite) {
  if (sprite && sprite->texture()) list.push_back({name, sprite->texture()->EncodeToPNG()});
}

}  // namespace

void ModdedItem::GatherExtraKeys() {
  if (!ModLoader::main || textKeys.contains(kModpackNameKey)) return;
  const std::string name = NormaliseLanguageKey(fromModpack ? fromModpack->displayName : std::string());
  std::map<std::string, std::string> texts;
  for (const auto& [language, terms] : ModLoader::main->languageTerms) {
    if (auto text = terms.find(name); text != terms.end()) texts[language] = text->second;
  }
  textKeys[kModpackNameKey] = std::move(texts);
}

const std::vector<ModdedItem::SpriteData>& ModdedItem::GetSpriteData() {
  std::vector<SpriteData> gathered;
  if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) AddPicture(gathered, "main", renderer->sprite);
  if (auto* changer = gameObject().GetComponent<ItemSpriteChanger>()) {
    for (const engine::SpritePtr& sprite : changer->sprites) AddPicture(gathered, "changer", sprite);
  }
  sprites = std::move(gathered);
  return sprites;
}

void ModdedItem::AddKeysBack() {
  if (!ModLoader::main) return;
  std::map<std::string, std::map<std::string, std::string>> registered;
  for (auto& [key, languages] : textKeys) {
    std::string name = key;
    if (key == kModpackNameKey) {
      // A pack without a name has no texts to carry: its items come back without one.
      if (languages.empty()) continue;
      if (!fromModpack) fromModpack = std::make_shared<ModLoader::ModpackInfo>();
      name = "PACKNAME" + engine::Guid::NewGuid();
      fromModpack->displayName = name;
    }
    engine::OrderedJson texts = engine::OrderedJson::object();
    for (const auto& [language, text] : languages) texts[language] = text;
    // Registered again with reload: the restored item's own text replaces one already there.
    ModLoader::main->AddTextKey(texts, name, "reloaded item keys ", true, false);
    registered[name] = languages;
  }
  textKeys = std::move(registered);
}
