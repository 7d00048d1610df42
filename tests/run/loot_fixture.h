#pragma once
// A headless run with a small catalogue of item templates, for the loot lists, the validity test,
// the rarity roll and the spawning of loot.
#include <functional>
#include <string>
#include <vector>

#include "heroes/debug_item_manager.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/util/random.h"
#include "run/item_spawner.h"
#include "saves/meta_progress_save_manager.h"
#include "tests/items/item_fixture.h"

class LootTest : public ItemTest {
 protected:
  using Type = Item2::ItemType;
  using Rarity = Item2::Rarity;
  using Property = RunType::RunProperty;

  LootTest() {
    catalogue = run->AddComponent<DebugItemManager>();
    meta = run->AddComponent<MetaProgressSaveManager>();
    gameManager->player = player;
  }

  struct TemplateSpec {
    const char* name = "Sword";
    Item2::ItemTypes types{Type::Weapon};
    Rarity rarity = Rarity::Common;
    /// Cells of its collider, in a row.
    int cells = 1;
  };

  /// An item template listed in the catalogue.
  Item2* Template(const TemplateSpec& spec) {
    engine::GameObject* root = engine::Templates::Create(spec.name);
    root->name = spec.name;
    root->tag = "Item";
    root->AddComponent<engine::BoxCollider2D>()->SetSize({float(spec.cells), 1});
    auto* movement = root->AddComponent<ItemMovement>();
    movement->size = {float(spec.cells), 1};
    auto* item = root->AddComponent<Item2>();
    item->itemType = spec.types;
    item->rarity = spec.rarity;
    movement->myItem = item;
    catalogue->items.emplace_back(root);
    catalogue->item2s.emplace_back(item);
    return item;
  }

  /// The kind lists and the pool built as the run director builds them.
  void BuildPool() {
    gameManager->BuildItemLists();
    gameManager->SetupValidItems();
  }

  Property& AddRunProperty(Property::Type type, int value = 0, Item2::ItemTypes types = {}) {
    auto property = std::make_shared<Property>(type, value);
    property->itemTypes = std::move(types);
    runTypes->runProperties.push_back(property);
    return *property;
  }

  /// Seeds the shared generator so that its next whole-number draw in [0, 100) is `value`.
  static void NextDrawIs(int value) {
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      if (engine::Random::Range(0, 100) == value) {
        engine::Random::InitState(seed);
        return;
      }
    }
  }

  static std::vector<std::string> Names(const std::vector<Item2*>& items) {
    std::vector<std::string> names;
    for (const Item2* item : items) names.push_back(item ? item->gameObject().name : "none");
    return names;
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<Item2>>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item ? item->gameObject().name : "none");
    return names;
  }

  DebugItemManager* catalogue = nullptr;
  MetaProgressSaveManager* meta = nullptr;
};
