/*
 * Carries a mod item through a run save by turning its pictures and modpack name into plain data,
 * then rebuilding the live objects after loading. GatherExtraKeys and GetSpriteData fill the saved
 * fields. On the way back, OnEnable or Start reaches Restore, which remakes the pictures,
 * registers the texts again and starts a delayed coroutine for the references. That coroutine
 * first puts placeholders into empty positions and then has the item loader resolve them, so the
 * order of the two steps matters.
 */
#include "mods/modded_item.h"

#include "core/language_table.h"
#include "heroes/item_sprite_changer.h"
#include "items/item2.h"
#include "items/value_changer_ex.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_log.h"
#include "mods/mod_utils.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/guid.h"

namespace {

// PNG bytes can be stored where a texture object cannot; sprites without a texture are left out,
// so the saved list may be shorter than the sprite changer's.
void AddPicture(std::vector<ModdedItem::SpriteData>& list, const char* name, const engine::SpritePtr& sprite) {
  if (sprite && sprite->texture()) list.push_back({name, sprite->texture()->EncodeToPNG()});
}

}  // namespace

void ModdedItem::GatherExtraKeys() {
  if (!ModLoader::main || textKeys.contains(kModpackNameKey)) return;
  const std::string name = NormaliseLanguageKey(fromModpack ? fromModpack->displayName : std::string());
  std::map<std::string, std::string> texts;
  for (const auto& [language, terms] : ModLoader::main->languageTerms) {
    // Languages without a translation of the name are skipped, so the stored map can be empty;
    // AddKeysBack relies on that to recognise a pack without a name.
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
  // Builds a separate map because the pack name changes its key on the way, and textKeys must not
  // be altered while it is being iterated. If a registration throws, textKeys keeps its earlier
  // content.
  for (auto& [key, languages] : textKeys) {
    std::string name = key;
    if (key == kModpackNameKey) {
      // A pack without a name has no texts to carry: its items come back without one.
      if (languages.empty()) continue;
      if (!fromModpack) fromModpack = std::make_shared<ModLoader::ModpackInfo>();
      // A fresh GUID keeps this restored name from colliding with other packs' names. As
      // "modpackName" itself is not carried over, a later GatherExtraKeys can gather the name
      // anew.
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

void ModdedItem::OnEnable() {
  if (gotEnabled) return;
  gotEnabled = true;
  Restore();
}

void ModdedItem::Restore() {
  if (!reloaded) return;
  // Cleared before the work starts, so the Start that follows OnEnable does not restore a second
  // time.
  reloaded = false;
  ReloadSprites();
  try {
    AddKeysBack();
  } catch (const std::exception& error) {
    // A bad text must not keep the item's references from coming back.
    ModLog::LogError(fromModpack ? fromModpack->internalName : std::string(), "item",
                     "Cannot restore item texts --> " + ModUtils::FullText(error));
  }
  StartCoroutine(ResolvePlaceholders());
}

void ModdedItem::ReloadSprites() {
  auto* changer = gameObject().GetComponent<ItemSpriteChanger>();
  // Emptied first because the loop below appends; otherwise the restored pictures would follow
  // those already in the list.
  if (changer) changer->sprites.clear();
  auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
  for (const SpriteData& picture : sprites) {
    if (picture.name == "main" && renderer) {
      renderer->sprite = ModUtils::LoadNewSprite(picture.png, float(spriteScale));
    } else if (picture.name == "changer" && changer) {
      changer->sprites.push_back(ModUtils::LoadNewSprite(picture.png, float(spriteScale)));
    }
  }
}

engine::Coroutine ModdedItem::ResolvePlaceholders() {
  co_await engine::WaitForSeconds{kResolveDelay};
  // Must come before the loader's call below, which replaces placeholders and so needs them in
  // place.
  RefsToPlaceholder();
  Item2* item = gameObject().GetComponent<Item2>();
  if (!item || !ModItemLoader::main) co_return;
  try {
    ModItemLoader::main->ResolvePlaceholders(*item);
  } catch (const std::exception& error) {
    ModLog::LogError(fromModpack ? fromModpack->internalName : std::string(), "item",
                     "Cannot resolve item placeholder --> " + ModUtils::FullText(error));
  }
}

void ModdedItem::RefsToPlaceholder() {
  ModItemLoader* loader = ModItemLoader::main;
  Item2* item = gameObject().GetComponent<Item2>();
  if (!loader || !item) return;
  const auto fill = [&](std::vector<engine::Ref<engine::GameObject>>& positions, const std::vector<StringList>& refs, size_t index) {
    if (index >= refs.size()) return;
    // Stops at the shorter of the two lists and leaves filled positions alone: with 3 positions
    // and 2 saved references, the third stays as it is.
    for (size_t j = 0; j < positions.size() && j < refs[index].list.size(); ++j) {
      if (!positions[j]) positions[j] = loader->CreatePlaceholder(refs[index].list[j], gameObject());
    }
  };
  for (size_t i = 0; i < item->createEffects.size(); ++i) {
    // A null effect is skipped but still uses up its index, so the later effects stay matched with
    // their entries in createEffectRefs.
    if (item->createEffects[i]) fill(item->createEffects[i]->itemsToCreate, createEffectRefs, i);
  }
  const std::vector<ValueChangerEx*> changers = gameObject().GetComponentsInChildren<ValueChangerEx>(true);
  // Matching is by position alone, so the changers must be found in the same order as when
  // valueChangerRefs was filled.
  for (size_t k = 0; k < changers.size(); ++k) fill(changers[k]->itemPrefabs, valueChangerRefs, k);
}
