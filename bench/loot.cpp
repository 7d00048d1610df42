// The loot draw of a battle reward: seven slots, each a rarity roll and up to five catalogue
// draws through the validity test, over a 500-item catalogue with 40 items in play (some of them
// one of a kind, so their names are looked up for every candidate).
#include <benchmark/benchmark.h>

#include "backpack/item_movement.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

// Measures ItemSpawner::GetItemsWithLuck against a synthetic run. A GameManager, its player and a
// catalogue of templates are wired up first, then live objects that share names with some
// templates. One frame runs before the director builds its item lists and valid items, and only
// the draws are timed. Residues of the index spread type, rarity and restrictions over the
// catalogue, so its make-up is the same in every run.
constexpr int kCatalogue = 500;
constexpr int kInPlay = 40;
const Item2::ItemType kTypes[] = {Item2::ItemType::Weapon, Item2::ItemType::Armor, Item2::ItemType::Magic,
                                  Item2::ItemType::Shield, Item2::ItemType::Potion, Item2::ItemType::Ring};

void BM_GetItemsWithLuckSevenSlots(benchmark::State& state) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::GameObject* run = engine::GameObject::Create("Run");
  auto* director = run->AddComponent<GameManager>();
  auto* catalogue = run->AddComponent<DebugItemManager>();
  auto* meta = run->AddComponent<MetaProgressSaveManager>();
  auto* runTypes = run->AddComponent<RunTypeManager>();
  auto* hero = engine::GameObject::Create("Player Status");
  auto* player = hero->AddComponent<Player>();
  player->stats = hero->AddComponent<Status>();
  player->stats->parent = hero;
  director->player = player;
  auto barred = std::make_shared<RunType::RunProperty>(RunType::RunProperty::Type::cannotFindItemOfType);
  // Rings are the templates with i % 6 == 5, so this property names 83 of the 500.
  barred->itemTypes = {Item2::ItemType::Ring};
  runTypes->runProperties.push_back(barred);

  for (int i = 0; i < kCatalogue; ++i) {
    const std::string name = "Item " + std::to_string(i);
    engine::GameObject* root = engine::Templates::Create(name);
    root->name = name;
    root->AddComponent<ItemMovement>();
    auto* item = root->AddComponent<Item2>();
    item->itemType = {kTypes[i % 6]};
    // Type and rarity both follow the parity of i, so they are not independent: Weapon, Magic and
    // Potion get only rarities 0 and 2, the other types only 1 and 3.
    item->rarity = Item2::Rarity(i % 4);
    if (i % 5 == 0) item->oneOfAKindType = Item2::OneOfAKindType::OnePerRun;
    if (i % 7 == 0) item->quickGameAvailabilityType = Item2::AvailabilityType::UnlockDependent;
    // Every second unlock-dependent template is listed, under its display name: 0, 14 and 28 are,
    // 7 and 21 are not.
    if (i % 14 == 0) meta->itemsUnlocked.push_back(Item2::GetDisplayName(name));
    catalogue->item2s.emplace_back(item);
  }
  for (int i = 0; i < kInPlay; ++i) {
    // Steps of five give "Item 0" to "Item 195", the names of the first 40 of the 100 OnePerRun
    // templates.
    auto* object = engine::GameObject::Create("Item " + std::to_string(i * 5));
    object->AddComponent<ItemMovement>()->inGrid = true;
    object->AddComponent<Item2>();
  }
  engine.RunFrames(1);
  director->BuildItemLists();
  director->SetupValidItems();

  size_t drawn = 0;
  for (auto _ : state) {
    // Zeroed before each draw, so luck left over from one iteration cannot shift the rarities of
    // the next.
    player->uncommonLuck = player->rareLuck = player->legendaryLuck = 0;
    drawn += ItemSpawner::GetItemsWithLuck(7).size();
  }
  benchmark::DoNotOptimize(drawn);
  state.SetLabel("500 templates, 40 in play");
}
BENCHMARK(BM_GetItemsWithLuckSevenSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
