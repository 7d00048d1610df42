// The small lists of items outside a run: the catalogue items of what the town stores, rebuilt
// at most once a second; a structure's stored names; a town slot's entry; and the item
// materials that give items, carvings, treats and blessings their look.
#include <gtest/gtest.h>

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/source_tree.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "run/item_shader_manager.h"
#include "run/item_slot.h"
#include "run/item_storage.h"
#include "run/items_held.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_inventory_item_button.h"

namespace {

// A catalogue of two items beside the stored progress. The two catalogue lists run in parallel:
// index 0 is the moss and index 1 the carving, which the tests rely on when they compare entries.
class TownItemLists : public ::testing::Test {
 protected:
  TownItemLists() {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    meta = managers->AddComponent<MetaProgressSaveManager>();
    catalogue = managers->AddComponent<DebugItemManager>();
    for (const char* name : {"Healing Moss", "Fang Carving"}) {
      engine::GameObject* object = engine::GameObject::Create(name);
      catalogue->items.emplace_back(object);
      catalogue->item2s.emplace_back(object->AddComponent<Item2>());
    }
  }

  // Members are built before the constructor's body runs, so the engine is already up when that
  // body creates its objects.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  MetaProgressSaveManager* meta = nullptr;
  DebugItemManager* catalogue = nullptr;
};

TEST_F(TownItemLists, TheHeldItemsAreRebuiltAtMostOnceASecondAndUnknownNamesLeaveNoEntry) {
  // Four names, one of them unknown, give three entries. Case does not matter, the stored order is
  // kept and the repeated carving counts twice.
  meta->storedItems = {"FANG CARVING", "Lost Relic", "Healing Moss", "Fang Carving"};
  auto* held = engine::GameObject::Create("Held")->AddComponent<ItemsHeld>();
  // The first rebuild happens in this frame, without a call from the test.
  engine.RunFrames(1);
  ASSERT_TRUE(held->gottenItems);
  ASSERT_EQ(held->storedItems.size(), 3u);
  EXPECT_EQ(held->storedItems[0].get(), catalogue->item2s[1].get());
  EXPECT_EQ(held->storedItems[1].get(), catalogue->item2s[0].get());

  // Storage now holds one name, but both calls fall within the second and leave the old three
  // entries in place.
  meta->storedItems = {"Healing Moss"};
  held->GetAllItemsIfNotAlready();
  held->GetAllItemsIfNotAlready();
  EXPECT_EQ(held->storedItems.size(), 3u) << "within a second of the last rebuild";
  // Moves the time of the last rebuild back by 1.1 seconds instead of waiting, which puts the next
  // call just past the limit.
  held->lastTimeChecked -= std::chrono::milliseconds(1100);
  held->GetAllItemsIfNotAlready();
  EXPECT_EQ(held->storedItems.size(), 1u);
  meta->storedItems.clear();
  // Comes straight after a rebuild, so the empty result shows that the forced call ignores the
  // one-second limit.
  held->ForceGetAllItems();
  EXPECT_TRUE(held->storedItems.empty());

  // One list per scene: a second removes only itself.
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->AddComponent<ItemsHeld>();
  engine.RunFrames(1);
  EXPECT_EQ(ItemsHeld::main, held);
  // Only the component is gone; its object lives on and can still be asked.
  EXPECT_EQ(other->GetComponent<ItemsHeld>(), nullptr);
}

TEST_F(TownItemLists, AStructureStoresEveryNamedItemRepeatsKept) {
  ItemStorage storage;
  // Three names go in and two are stored: the empty one is skipped.
  storage.AddStoredItems({"Healing Moss", "", "Healing Moss"});
  EXPECT_EQ(storage.storedItems, (std::vector<std::string>{"Healing Moss", "Healing Moss"}));
}

TEST_F(TownItemLists, ASlotFindsItsWindowAndTheEntryAmongItsDirectChildren) {
  engine::GameObject* window = engine::GameObject::Create("Window");
  auto* building = window->AddComponent<Overworld_BuildingInterface>();
  // Placed under the window, since the slot finds its building interface among the objects above
  // it.
  engine::GameObject* slotObject = engine::GameObject::Create("Slot", &window->transform());
  auto* slot = slotObject->AddComponent<ItemSlot>();
  engine::GameObject* deeper = engine::GameObject::Create("Frame", &slotObject->transform());
  // An entry two levels below the slot, which a search through all descendants would wrongly
  // return.
  engine::GameObject::Create("Entry", &deeper->transform())->AddComponent<Overworld_InventoryItemButton>();
  engine.RunFrames(1);
  EXPECT_EQ(slot->overworld_BuildingInterface.get(), building);
  EXPECT_EQ(slot->GetItemButton(), nullptr) << "only direct children hold the slot's entry";
  auto* entry = engine::GameObject::Create("Entry", &slotObject->transform())->AddComponent<Overworld_InventoryItemButton>();
  EXPECT_EQ(slot->GetItemButton(), entry);
}

TEST_F(TownItemLists, AMaterialReachesEveryRendererOfTheItemAndAValueOutsideTheFourClearsThem) {
  engine::GameObject* managerObject = engine::GameObject::Create("Shaders");
  auto* shaders = managerObject->AddComponent<ItemShaderManager>();
  // Four separate material objects, so comparing pointers tells which kind was applied.
  for (auto* material : {&shaders->defaultItemMaterial, &shaders->defaultCarvingMaterial,
                         &shaders->defaultTreatMaterial, &shaders->defaultBlessingMaterial}) {
    *material = std::make_shared<engine::Material>();
  }
  engine::GameObject* item = engine::GameObject::Create("Rune");
  std::vector<engine::SpriteRenderer*> renderers{item->AddComponent<engine::SpriteRenderer>()};
  engine::GameObject* part = engine::GameObject::Create("Part", &item->transform());
  renderers.push_back(part->AddComponent<engine::SpriteRenderer>());
  engine::GameObject* hidden = engine::GameObject::Create("Hidden", &part->transform());
  renderers.push_back(hidden->AddComponent<engine::SpriteRenderer>());
  // Switched off before the material is set: an inactive part two levels down must receive it too,
  // or it would look wrong once shown.
  hidden->SetActive(false);

  ItemShaderManager::SetMaterial(item, ItemShaderManager::MaterialType::defaultCarving);
  for (const auto* renderer : renderers) EXPECT_EQ(renderer->sharedMaterial(), shaders->defaultCarvingMaterial);
  // One past the last of the four kinds, 0 to 3. No material belongs to it, so the renderers end
  // up with none instead of keeping the carving's.
  ItemShaderManager::SetMaterial(item, static_cast<ItemShaderManager::MaterialType>(4));
  for (const auto* renderer : renderers) EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  ItemShaderManager::SetMaterial(nullptr, ItemShaderManager::MaterialType::defaultItem);  // nothing to change

  // One manager per scene: a second destroys its whole object.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
  second->AddComponent<ItemShaderManager>();
  engine.RunFrames(1);
  EXPECT_EQ(ItemShaderManager::main, shaders);
  // The Ref turns false once its object is destroyed; a plain pointer could not be asked any more.
  EXPECT_FALSE(second) << "a second manager's object is destroyed";
}

}  // namespace
