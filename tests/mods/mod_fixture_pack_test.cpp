// The example modpack (tests/mods/fixture_packs/example), which uses every key of the item file:
// each of its items reads whole, with its pictures, texts, costs and behaviours.
#include "core/pixel_art_sprites.h"
#include "cards/context_menu_button_and_cost.h"
#include "heroes/carving.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/mana_stone.h"
#include "mods/modded_item.h"
#include "platform/render/sprite_renderer.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

// Copies the example pack into the mods folder, loads it and checks that its item files come out
// as finished items. The constructor's order matters: the folder has to exist and hold the copied
// pack before the pictures go in, and the pack is opened after both. Read then loads one item file
// through the shared loader and hands its Item2 to the test, which reaches the other components
// through that item's game object.
class ExamplePack : public ModsTest {
 protected:
  ExamplePack() {
    const fs::path folder = DataFolder() / "Mods" / "example";
    fs::create_directories(folder);
    // The recursive option is needed because the pack has subfolders, such as Items/stones;
    // without it the files in them would stay behind.
    fs::copy(fs::path(SATCHEL_TESTS_DIR) / "mods" / "fixture_packs" / "example", folder, fs::copy_options::recursive);
    // The pack's pictures are the game's own, so they need no sources of their own here.
    for (const auto& [picture, sprite] : {std::pair{"Items/ember_blade.png", "items/Boar Spear"},
                                          std::pair{"Items/ember_blade_cold.png", "items/Bone Dagger"},
                                          std::pair{"Items/stones/glow_stone.png", "mods/itemPlayerholderTile"}}) {
      // copy_file makes no folders and throws when the target exists, so the pack must bring
      // Items/stones with it and hold no picture of these names.
      fs::copy_file(PixelArtSprites::Folder() / (std::string(sprite) + ".png"), folder / picture);
    }
    pack = Pack("example");
  }
  Item2& Read(const std::string& file) {
    // The name is relative to Items and may itself contain a folder, as "stones/Glow Stone.json"
    // does.
    return *items->LoadItemFromFile(*pack, (fs::path(pack->baseDir) / "Items" / file).string())->GetComponent<Item2>();
  }
  std::shared_ptr<ModLoader::ModpackInfo> pack;
};

TEST_F(ExamplePack, TheEmberBladeReadsEveryKey) {
  const Item2& blade = Read("Ember Blade.json");
  EXPECT_EQ(mods->languageTerms["chinese (simplified)"]["example ember blade"], "余烬之刃");
  EXPECT_EQ(blade.rarity, Item2::Rarity::Rare);
  EXPECT_EQ(blade.itemType, (Item2::ItemTypes{Item2::ItemType::Weapon, Item2::ItemType::Melee}));
  EXPECT_EQ(blade.validForZones.size(), 2u);
  EXPECT_EQ(blade.costs.size(), 2u);
  EXPECT_EQ(blade.costs[1]->baseValue, -1337000);
  EXPECT_EQ(blade.combatEffects.size(), 2u);
  EXPECT_EQ(blade.combatEffects[0]->effect->value, -1337001);
  EXPECT_EQ(blade.combatEffects[1]->effect->effectOverrideKey, "hidden");
  EXPECT_EQ(blade.createEffects.size(), 1u);
  EXPECT_EQ(blade.modifiers.size(), 1u);
  EXPECT_EQ(blade.addModifiers[0]->lengthForThisModifier, Item2::Modifier::Length::forCombat);
  EXPECT_EQ(blade.movementEffects[0]->rotationAmount, 90);
  EXPECT_EQ(blade.playerAnimation, Item2::PlayerAnimation::OverheadAttack);
  EXPECT_EQ(blade.activeItemStatusEffects.size(), 1u);
  EXPECT_EQ(blade.gameObject().GetComponent<ItemSpriteChanger>()->sprites.size(), 2u);
  // The count of two above does not prove that the pictures were found, since a missing one still
  // takes a slot as a placeholder; the log tells the two apart.
  EXPECT_FALSE(log.Contains("Could not load sprite"));
  EXPECT_EQ(blade.gameObject().GetComponent<ModdedItem>()->valueChangerRefs.size(), 2u);
}

TEST_F(ExamplePack, TheStoneAndTheCarvingAreTheirKinds) {
  const Item2& stone = Read("stones/Glow Stone.json");
  EXPECT_EQ(stone.gameObject().GetComponent<ManaStone>()->currentPower, 3);
  const Item2& carving = Read("Oak Carving.json");
  EXPECT_EQ(carving.gameObject().GetComponent<Carving>()->summoningCosts[0]->baseValue, 1);
  // The last option is the one that sells the carving. An empty "sell_costs" would give 5, so a 3
  // shows that the file's own price was read.
  EXPECT_EQ(carving.contextMenuOptions.back()->costs[0]->baseValue, 3);
}

}  // namespace
}  // namespace mods_test
