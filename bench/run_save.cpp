// The run file written whole: a 40-item backpack and a 30-room map (each room with its event) as
// object trees with the plain keys, built in the store's memory and put on disk through the
// guarded flush (backup, temporary file, check, rename).
#include <benchmark/benchmark.h>

#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_room.h"
#include "frontend/player_stat_tracking.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/save_manager.h"

namespace {

using engine::GameObject;

/// An item as the catalogue makes one: a price, two combat effects, a use limit and its picture.
void AddItem(GameObject& parent, int n) {
  GameObject* go = GameObject::Create("Item " + std::to_string(n), &parent.transform());
  go->transform().SetLocalPosition({float(n % 8), float(n / 8), 0});
  auto* item = go->AddComponent<Item2>();
  auto cost = std::make_shared<Item2::Cost>();
  cost->baseValue = cost->currentValue = 1 + n % 3;
  item->costs = {cost};
  for (int e = 0; e < 2; ++e) {
    auto effect = std::make_shared<Item2::CombattEffect>();
    effect->trigger = std::make_shared<Item2::Trigger>();
    effect->effect = std::make_shared<Item2::Effect>();
    effect->effect->value = float(n + e);
    item->combatEffects.push_back(effect);
  }
  item->usesLimits = {std::make_shared<Item2::LimitedUses>()};
  go->AddComponent<engine::SpriteRenderer>();
}

void BM_SaveRunFile(benchmark::State& state) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  SDKRuntimeData::id = "4471";
  GameObject* managers = GameObject::Create("Managers");
  managers->AddComponent<Singleton>();
  auto* saves = managers->AddComponent<SaveManager>();
  GameObject* statistics = GameObject::Create("PlayerStatTracker");
  statistics->tag = "PlayerStatTracker";
  statistics->AddComponent<PlayerStatTracking>()->AddStat("Damage dealt", 120);

  GameObject* backpack = GameObject::Create("Inventory");
  backpack->tag = "Inventory";
  GameObject* items = GameObject::Create("ItemParent", &backpack->transform());
  for (int n = 0; n < 40; ++n) AddItem(*items, n);
  GameObject* rooms = GameObject::Create("RoomsParent");
  rooms->tag = "RoomsParent";
  for (int n = 0; n < 30; ++n) {
    GameObject* room = GameObject::Create("Room " + std::to_string(n), &rooms->transform());
    room->transform().SetLocalPosition({float(n % 6), float(n / 6), 0});
    room->AddComponent<engine::SpriteRenderer>();
    auto* walls = room->AddComponent<DungeonRoom>();
    walls->left = walls->right = n % 2 == 0;
    GameObject* event = GameObject::Create("Event", &room->transform());
    event->AddComponent<engine::SpriteRenderer>();
    auto* happening = event->AddComponent<DungeonEvent>();
    happening->AddEventProperty(DungeonEvent::EventProperty::Type::cost, n);
    walls->dungeonEvent = happening;
  }
  saves->MakeAssociations();
  saves->UpdateSettingsPath(0);
  if (!saves->WriteRunFile()) state.SkipWithError("the save failed");  // the key is derived once, outside
  for (auto _ : state) {
    if (!saves->WriteRunFile()) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveRunFile)->Unit(benchmark::kMillisecond);

}  // namespace
