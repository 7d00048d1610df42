#include "mods/modded_item.h"

#include <algorithm>
#include <cctype>

#include "heroes/item_sprite_changer.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/guid.h"

namespace {

std::string Normalised(std::string text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

void AddPicture(std::vector<ModdedItem::SpriteData>& list, const char* name, const engine::SpritePtr& sprite) {
  if (sprite && sprite->texture()) list.push_back({name, sprite->texture()->EncodeToPNG()});
}

}  // namespace

void ModdedItem::GatherExtraKeys() {
  if (!ModLoader::main || textKeys.contains(kModpackNameKey)) return;
  const std::string name = Normalised(fromModpack ? fromModpack->displayName : std::string());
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
      if (!fromModpack) fromModpack = std::make_shared<ModLoader::ModpackInfo>();
      name = "PACKNAME" + engine::Guid::NewGuid();
      fromModpack->displayName = name;
    }
    // A text registered again replaces the one there: the restored item's own wins.
    for (const auto& [language, text] : languages) ModLoader::main->languageTerms[Normalised(language)][Normalised(name)] = text;
    registered[name] = languages;
  }
  textKeys = std::move(registered);
}
