// A mod item's own record in the run save: its numbers and file, its modpack by internal name,
// its texts (even those holding the record separator), its pictures and its references to other
// mod items, and the modpack's name carried along and registered again on load.
#include "heroes/item_sprite_changer.h"
#include "mods/mod_loader.h"
#include "mods/modded_item.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "saves/component_serializers.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

namespace SaveStore = engine::SaveStore;
// Written without encryption so that a test can edit the stored text and put it back.
const engine::SaveSettings kPlain("modRun.sav", engine::SaveLocation::File, engine::SaveEncryption::None);

// The internal name is the same for every pack; only the display name varies, since the tests
// differ in what becomes of it.
std::shared_ptr<ModLoader::ModpackInfo> Pack(const std::string& name) {
  auto pack = std::make_shared<ModLoader::ModpackInfo>();
  pack->displayName = name;
  pack->internalName = "slimepack";
  return pack;
}

// The width serves as the picture's identity: it can still be read after the PNG is decoded.
engine::SpritePtr Picture(int width) { return engine::Sprite::Create(std::make_shared<engine::Texture2D>(width, 2)); }

// Holds one object with a renderer, a sprite changer and a mod item. The serializers are
// registered before anything is saved, and each picture has its own width so that its source can
// be told after loading.
class ModdedItemSave : public SavesTest {
 protected:
  ModdedItemSave() {
    RegisterComponentSerializers();
    object = engine::GameObject::Create("Slime Arrow");
    object->AddComponent<engine::SpriteRenderer>()->sprite = Picture(4);
    object->AddComponent<ItemSpriteChanger>()->sprites = {Picture(3), Picture(5)};
    item = object->AddComponent<ModdedItem>();
  }
  /// Saves the item and loads it back into a fresh mod item component.
  ModdedItem& RoundTrip() {
    SaveStore::Save("item", *object, kPlain);
    // With the old component gone, whatever the test reads afterwards was rebuilt from the record.
    // `item` points at a destroyed component from here on; use the returned reference instead.
    engine::DestroyImmediate(item);
    SaveStore::LoadInto("item", *object, kPlain);
    return *object->GetComponent<ModdedItem>();
  }

  engine::GameObject* object = nullptr;
  ModdedItem* item = nullptr;
};

TEST_F(ModdedItemSave, TheRecordComesBackWithTextsHoldingTheSeparatorAndListsWithGaps) {
  item->id = 7;
  item->hash = "9f2c";
  item->file = "mods/slime/arrow.json";
  item->spriteScale = 32;
  item->fromModpack = Pack("Slime Pack");
  // The separator appears after plain text and right after a backslash, and the text ends in a
  // backslash, so both characters must be escaped for it to survive. The blank after each \x1e
  // also ends the hex escape; a letter from a to f there would be read as part of it.
  const std::string awkward = "Shoots\x1e twice \\ then\\\x1e rests\\";
  item->textKeys = {{"slime arrow", {{"english", awkward}, {"chinese", "粘液箭"}}}};
  // The empty middle list must keep its place, or the third effect's references would move to the
  // second effect.
  item->createEffectRefs = {{{"KNW###Banana"}}, {}, {{"slimepack###Goo", "slimepack###Ooze"}}};
  item->valueChangerRefs = {{{"KNW###Rock"}}};

  const ModdedItem& loaded = RoundTrip();
  EXPECT_TRUE(loaded.reloaded);
  EXPECT_EQ(loaded.id, 7);
  EXPECT_EQ(loaded.hash, "9f2c");
  EXPECT_EQ(loaded.file, "mods/slime/arrow.json");
  EXPECT_EQ(loaded.spriteScale, 32);
  ASSERT_NE(loaded.fromModpack, nullptr);
  EXPECT_EQ(loaded.fromModpack->internalName, "slimepack");
  EXPECT_EQ(loaded.fromModpack->displayName, "") << "only the internal name is kept";
  ASSERT_TRUE(loaded.textKeys.contains("slime arrow"));
  EXPECT_EQ(loaded.textKeys.at("slime arrow").at("english"), awkward);
  EXPECT_EQ(loaded.textKeys.at("slime arrow").at("chinese"), "粘液箭");
  ASSERT_EQ(loaded.createEffectRefs.size(), 3u);
  EXPECT_EQ(loaded.createEffectRefs[0].list, (std::vector<std::string>{"KNW###Banana"}));
  EXPECT_TRUE(loaded.createEffectRefs[1].list.empty()) << "a create effect without references stays an empty list";
  EXPECT_EQ(loaded.createEffectRefs[2].list, (std::vector<std::string>{"slimepack###Goo", "slimepack###Ooze"}));
  ASSERT_EQ(loaded.valueChangerRefs.size(), 1u);
  EXPECT_EQ(loaded.valueChangerRefs[0].list, (std::vector<std::string>{"KNW###Rock"}));
}

TEST_F(ModdedItemSave, ThePicturesAreTheRenderersAndTheChangersAsPng) {
  const ModdedItem& loaded = RoundTrip();
  ASSERT_EQ(loaded.sprites.size(), 3u);
  // The renderer's picture comes first as "main", then the changer's in their own order.
  const std::vector<std::pair<std::string, int>> expected{{"main", 4}, {"changer", 3}, {"changer", 5}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(loaded.sprites[i].name, expected[i].first);
    const auto picture = engine::Texture2D::Decode(loaded.sprites[i].png);
    ASSERT_TRUE(picture) << i;
    EXPECT_EQ(picture->width(), expected[i].second);
  }
}

TEST_F(ModdedItemSave, AnEntryWrittenWithoutEscapesReadsAsItStandsAndABrokenOneIsSkipped) {
  SaveStore::Save("item", *object, kPlain);
  std::string text = SaveStore::LoadRawString(kPlain);
  const std::string empty = "\"textKeys\":[]";
  ASSERT_NE(text.find(empty), std::string::npos);
  // An entry is language, key and text joined by the separator, written here as a JSON escape. The
  // first has all three parts and no escaping of its own; the second lacks one.
  text.replace(text.find(empty), empty.size(), "\"textKeys\":[\"english\\u001ebow\\u001eA bow\",\"english\\u001eno text\"]");
  SaveStore::SaveRaw(text, kPlain);
  engine::DestroyImmediate(item);
  engine::LogCapture log;
  SaveStore::LoadInto("item", *object, kPlain);
  const ModdedItem& loaded = *object->GetComponent<ModdedItem>();
  EXPECT_EQ(loaded.textKeys.at("bow").at("english"), "A bow");
  // The broken entry costs only itself: it is logged with its number of parts, and the good one
  // beside it is kept.
  EXPECT_EQ(loaded.textKeys.size(), 1u);
  EXPECT_TRUE(log.Contains("'textKeys' entry has 2 parts"));
}

TEST_F(ModdedItemSave, TheModpacksNameTravelsWithTheItemAndIsRegisteredAgain) {
  auto* mods = engine::GameObject::Create("Mods")->AddComponent<ModLoader>();
  // The loader is reached through a static pointer, so it is set before the save and cleared at
  // the end of the test.
  ModLoader::main = mods;
  mods->languageTerms = {{"english", {{"slime pack", "Slime Pack"}}}, {"chinese", {{"slime pack", "粘液包"}}}};
  // The blanks and capitals differ from the stored term "slime pack", yet the Chinese name is
  // found below, so the lookup trims and lowers the name.
  item->fromModpack = Pack(" Slime Pack ");
  item->textKeys = {{"slime arrow", {{"english", "Slime Arrow"}}}};

  const ModdedItem& loaded = RoundTrip();
  ASSERT_NE(loaded.fromModpack, nullptr);
  // After loading, the display name is no longer the name itself but a generated key under which
  // the translations are registered.
  const std::string key = loaded.fromModpack->displayName;
  ASSERT_TRUE(key.starts_with("PACKNAME")) << key;
  // The 8 is the length of "PACKNAME".
  EXPECT_EQ(key.size(), 8u + 36u);
  EXPECT_TRUE(loaded.textKeys.contains(key));
  // The fixed key from the record is replaced by the generated one, not kept beside it.
  EXPECT_FALSE(loaded.textKeys.contains(ModdedItem::kModpackNameKey));
  std::string lowered = key;
  // The loader keeps its terms under lower case keys, while the pack holds the key as generated.
  // The unsigned char parameter matters because tolower is undefined for negative values.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  EXPECT_EQ(mods->languageTerms.at("chinese").at(lowered), "粘液包");
  EXPECT_EQ(mods->languageTerms.at("english").at("slime arrow"), "Slime Arrow");
  ModLoader::main = nullptr;
}

}  // namespace
}  // namespace saves_test
