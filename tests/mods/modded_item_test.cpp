// Mod items in a run: after a reload their live copies are swapped for fresh ones, at most 500
// a time, and one read back from a run save gets its pictures, texts and references again.
#include <algorithm>

#include "items/item2.h"
#include "mods/modded_item.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

class ModdedItemTest : public ModsTest {
 protected:
  // The tests never hand this parent to the loader: ReplaceSpawnedItems takes no argument and has
  // to come upon the live items by itself, so the tag must be set before it is called.
  ModdedItemTest() {
    pack = Pack("archer");
    engine::GameObject* parent = engine::GameObject::Create("Items");
    parent->tag = "ItemParent";
    itemParent = &parent->transform();
  }
  // Writes the file and loads it at once. Calling it again with the same name overwrites the file,
  // which is how the tests act out a reload. The json must describe a loadable item, because the
  // result is dereferenced straight away.
  Item2& Load(const std::string& name, const std::string& json) {
    return *items->LoadItemFromFile(*pack, ItemFile(*pack, name, json))->GetComponent<Item2>();
  }
  // The loaded item serves as the template; its copies under itemParent are the live ones.
  engine::GameObject& Spawn(const Item2& item) { return *engine::Instantiate(item.gameObject(), itemParent); }
  /// How many mod log lines of the test hold the fragment.
  int Logged(const std::string& fragment) const {
    // Counts lines, not occurrences, over everything logged since the test began.
    return int(std::count_if(log.lines().begin(), log.lines().end(),
                             [&](const auto& line) { return line.second.find(fragment) != std::string::npos; }));
  }
  std::vector<std::string> LiveNames() const {
    std::vector<std::string> names;
    for (engine::Transform* child : itemParent->children()) names.push_back(child->gameObject().name);
    return names;
  }

  std::shared_ptr<ModLoader::ModpackInfo> pack;
  engine::Transform* itemParent = nullptr;
};

constexpr const char* kBow = R"({"name": "Bow", "shape": ["X"], "type": ["Weapon"]})";

TEST_F(ModdedItemTest, ALiveItemIsSwappedForTheFreshItemOfItsFileEvenUnderANewName) {
  Item2& bow = Load("bow", kBow);
  engine::GameObject& live = Spawn(bow);
  live.transform().SetPosition({3, 2, 0});
  // Same file, new item name: the live bow can be matched to this version by its file but not by
  // what it is called.
  Item2& renamed = Load("bow", R"({"name": "Longbow", "shape": ["XX"], "type": ["Weapon"]})");
  items->ReplaceSpawnedItems();
  // The frame gives an old copy whose removal waits for the end of the frame time to go before the
  // children are counted.
  engine.RunFrames(1);
  ASSERT_EQ(itemParent->childCount(), 1);
  engine::GameObject& swapped = itemParent->GetChild(0)->gameObject();
  // Only the beginning is compared, so a suffix on the copy's name does no harm.
  EXPECT_TRUE(swapped.name.starts_with(renamed.gameObject().name)) << swapped.name;
  EXPECT_EQ(swapped.transform().position().x, 3);
}

TEST_F(ModdedItemTest, AnItemWithoutAFreshVersionStaysAndIsNamedInTheLog) {
  Item2& bow = Load("bow", kBow);
  engine::GameObject& live = Spawn(bow);
  // File, id and lookup name are all changed, so that none of the three leads back to the bow that
  // is still loaded.
  live.GetComponent<ModdedItem>()->file = "gone.json";
  live.GetComponent<ModdedItem>()->id = 99;
  live.GetComponent<ModdedItem>()->lookupName = "archer###gone";
  live.name = "Gone";
  items->ReplaceSpawnedItems();
  EXPECT_EQ(LiveNames(), std::vector<std::string>{"Gone"});
  EXPECT_EQ(Logged("Could not find Gone"), 1);
}

TEST_F(ModdedItemTest, TheSwapWalksFiveHundredItemsAndStopsAtTheFiveHundredAndFirst) {
  // The two counts sit on either side of the limit: 500 must pass without a word and 501 must log
  // the warning once.
  for (const int count : {500, 501}) {
    // Walks a copy of the list, because destroying a child takes it out of the parent's own list
    // during the loop. The removal has to be immediate, or the 500 objects of the first round
    // would be counted with the 501 of the second.
    for (engine::Transform* child : std::vector<engine::Transform*>(itemParent->children())) engine::DestroyImmediate(&child->gameObject());
    // These objects carry no mod component, so the limit is on the children walked and not on the
    // mod items among them.
    for (int i = 0; i < count; ++i) engine::GameObject::Create("Plain", itemParent);
    // The log is not cleared between the rounds, so only the difference counts.
    const int before = Logged("Too many items active!");
    items->ReplaceSpawnedItems();
    EXPECT_EQ(Logged("Too many items active!") - before, count == 501 ? 1 : 0) << count;
  }
}

TEST_F(ModdedItemTest, AnItemReadBackFromASaveGetsItsPicturesTextsAndTwoSecondsLaterItsReferences) {
  // So far the arrow is only a file; it is there for the bow's "create_items" to refer to.
  ItemFile(*pack, "arrow", R"({"name": "Arrow", "shape": ["X"], "type": ["Weapon"]})");
  pack->keysAdded.clear();
  Item2& bow = Load("bow", R"({"name": "Bow", "shape": ["X"], "type": ["Weapon"],
      "create_effects": [{"trigger": "onCombatStart", "type": "inOpenSpace", "create_items": ["Arrow"], "number_of_items": 1}]})");
  // Loading the whole pack brings in the arrow as well, which the end of the test looks up as
  // "archer###arrow".
  mods->LoadModpack(*pack);
  ModdedItem& modded = *bow.GetComponent<ModdedItem>();
  ASSERT_EQ(modded.createEffectRefs.size(), 1u);
  // Copied before GatherExtraKeys runs, so keys that call might add are not among those removed
  // and looked for below.
  const std::map textKeys = modded.textKeys;
  modded.GatherExtraKeys();
  const std::vector<ModdedItem::SpriteData> pictures = modded.GetSpriteData();

  // What the run save brings back: the fields, no objects behind the references, no texts.
  engine::GameObject* saved = engine::Instantiate(bow.gameObject(), itemParent);
  auto* restored = saved->GetComponent<ModdedItem>();
  // The reference and the sprite are blanked and the texts removed, so whatever is found later
  // must have been restored and cannot be left over from the copy.
  saved->GetComponent<Item2>()->createEffects[0]->itemsToCreate[0] = nullptr;
  saved->GetComponent<engine::SpriteRenderer>()->sprite = nullptr;
  // Marks the copy as read from a save. It is set before the next frame runs, so that frame
  // already treats it as such.
  restored->reloaded = true;
  for (const auto& [key, languages] : textKeys) mods->RemoveTextKey(key);

  engine.RunFrames(1);
  // Stops the test here if there is no sprite, since the comparison below dereferences it.
  ASSERT_TRUE(saved->GetComponent<engine::SpriteRenderer>()->sprite);
  ASSERT_FALSE(pictures.empty());
  // The restored sprite is compared by its encoded picture, because it need not be the same object
  // as before.
  EXPECT_EQ(saved->GetComponent<engine::SpriteRenderer>()->sprite->texture()->EncodeToPNG(), pictures[0].png);
  for (const auto& [key, languages] : textKeys) EXPECT_TRUE(mods->languageTerms["english"].contains(key)) << key;
  // After one frame the pictures and texts are back but the reference is still empty: that part
  // waits for the delay.
  EXPECT_FALSE(saved->GetComponent<Item2>()->createEffects[0]->itemsToCreate[0]);
  // The extra half second keeps the check clear of the exact moment the delay runs out.
  engine.RunSeconds(ModdedItem::kResolveDelay + 0.5f);
  // The reference must point to the very object in the lookup, not to a copy or a placeholder.
  EXPECT_EQ(saved->GetComponent<Item2>()->createEffects[0]->itemsToCreate[0].get(),
            &items->modItemLookup.at("archer###arrow")->gameObject());
  EXPECT_EQ(Logged("Cannot resolve"), 0);
}

}  // namespace
}  // namespace mods_test
