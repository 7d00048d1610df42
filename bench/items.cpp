// The item sweeps every consideration of the effect queue repeats: filter the live items of the
// grid by type and take them in position order, with 200 items (a full bag and the hand).
#include <benchmark/benchmark.h>

#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/testing/headless_engine.h"

namespace {

constexpr int kItems = 200;
const Item2::ItemType kTypes[] = {Item2::ItemType::Weapon, Item2::ItemType::Armor, Item2::ItemType::Magic,
                                  Item2::ItemType::Carving, Item2::ItemType::Potion};

/// 200 started items on a 20 x 10 grid in shuffled order; every fifth is a carving, some of
/// which lie outside the grid.
Item2::Items MakeBag(engine::HeadlessEngine& engine) {
  Item2::Items items;
  for (int i = 0; i < kItems; ++i) {
    const int cell = (i * 37) % kItems;
    auto* object = engine::GameObject::Create("Item " + std::to_string(i));
    object->transform().SetPosition({float(cell % 20), float(cell / 20)});
    auto* movement = object->AddComponent<ItemMovement>();
    movement->size = {1, 1};
    auto* item = object->AddComponent<Item2>();
    item->itemType = {kTypes[i % 5]};
    movement->inGrid = !(item->itemType[0] == Item2::ItemType::Carving && i % 2);
    items.push_back(item);
  }
  engine.RunFrames(1);
  return items;
}

void BM_FilterGridItemsByTypeInPositionOrder(benchmark::State& state) {
  engine::HeadlessEngine engine;
  MakeBag(engine);
  const Item2::ItemTypes wanted{Item2::ItemType::Weapon, Item2::ItemType::Magic};
  for (auto _ : state) benchmark::DoNotOptimize(Item2::GetItemsOfTypes(wanted, Item2::GetAllItemsInGrid()));
  state.SetLabel("200 items, order kept between grid changes");
}
BENCHMARK(BM_FilterGridItemsByTypeInPositionOrder)->Unit(benchmark::kMicrosecond);

void BM_FilterAndSortAfterAnItemMoved(benchmark::State& state) {
  engine::HeadlessEngine engine;
  Item2::Items items = MakeBag(engine);
  const Item2::ItemTypes wanted{Item2::ItemType::Weapon, Item2::ItemType::Magic};
  float x = 0;
  for (auto _ : state) {
    items[0]->transform().SetPosition({x += 0.5f, 3});  // forces a fresh sort
    benchmark::DoNotOptimize(Item2::GetItemsOfTypes(wanted, Item2::GetAllItemsInGrid()));
  }
  state.SetLabel("200 items, sorted afresh every time");
}
BENCHMARK(BM_FilterAndSortAfterAnItemMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
