/*
 * Builds the single "Mods" object that carries the mod managers and survives scene changes.
 * Install adds the managers one after another, hands the item loader its templates and the text
 * writer its card windows, and only then starts loading the saved packs. Calling it again returns
 * the existing object.
 */
#include "mods/mods_install.h"

#include "cards/card_template_reader.h"
#include "core/pixel_art_sprites.h"
#include "heroes/item_template_reader.h"
#include "mods/docs_generator.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "mods/mod_text_gen.h"
#include "mods/modded_item.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"

void ModsInstall::GiveTemplates(ModItemLoader& loader) {
  for (engine::GameObject* made : ItemTemplateReader::LoadAll(engine::Application::contentPath() / "mods")) {
    if (made->name == "baseItem") loader.baseItem = made;
    if (made->name == "placeholderItem") {
      // Placeholders keep the reference they stand for in a ModdedItem, so the template gets that
      // component if its authored version lacks one.
      if (!made->GetComponent<ModdedItem>()) made->AddComponent<ModdedItem>();
      loader.placeholderItem = made;
    }
  }
  loader.modItemParent = &engine::Templates::Create("Mod Items")->transform();
  // Without the picture, the loader's tile simply stays as it was.
  if (const engine::SpritePtr cell = PixelArtSprites::Get("mods/itemPlayerholderTile")) loader.itemPlayerholderTile = cell->texture();
}

void ModsInstall::GiveCards(ModTextGen& generator) {
  // The game's one item card window serves every kind of item, carvings, pets and treats too.
  CardTemplateReader::RegisterAll();
  engine::GameObject* card = engine::Templates::Get("Card");
  generator.carvingCardPrefab = generator.petCardPrefab = generator.cardPrefab = generator.treatCardPrefab = card;
}

engine::GameObject* ModsInstall::Install() {
  if (ModLoader::main) return &ModLoader::main->gameObject();
  engine::GameObject* mods = engine::GameObject::Create("Mods");
  engine::DontDestroyOnLoad(mods);
  auto* loader = mods->AddComponent<ModLoader>();
  loader->modpackDefaultIcon = PixelArtSprites::Get("mods/modpackDefaultIcon");
  GiveTemplates(*mods->AddComponent<ModItemLoader>());
  GiveCards(*mods->AddComponent<ModTextGen>());
  mods->AddComponent<DocsGenerator>();
  // The saved selection loads once, at start-up; later loads come from the mod screen.
  loader->StartCoroutine(loader->LoadMetaFromSave());
  return mods;
}
