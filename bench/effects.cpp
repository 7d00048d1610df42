// One consideration of the effect queue as the items see it: every item's effect totals, then
// the nine passes for every item of the bag, for a 40-item backpack with 15 modifiers; once with
// nothing changed since the last one, once after a modifier's value changed, as a value changer
// changes it.
#include <benchmark/benchmark.h>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/player.h"
#include "combat/status.h"
#include "items/item2.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"

namespace {

using Kind = Item2::Trigger::ActionTrigger;
using Type = Item2::Effect::Type;
using Area = Item2::Area;

constexpr int kWidth = 8, kHeight = 5;  // 40 squares, one item on each
constexpr int kModifiers = 15;

std::shared_ptr<Item2::Trigger> MakeTrigger(Kind kind, std::vector<Area> areas) {
  auto trigger = std::make_shared<Item2::Trigger>();
  trigger->trigger = kind;
  trigger->areas = std::move(areas);
  return trigger;
}

// The target is the enemy for every effect made here; a caller that needs another mathematical
// type sets it afterwards.
std::shared_ptr<Item2::Effect> MakeEffect(Type type, float value) {
  auto effect = std::make_shared<Item2::Effect>();
  effect->type = type;
  effect->value = value;
  effect->target = Item2::Effect::Target::enemy;
  return effect;
}

// The item pointers own nothing and rely on the engine of the benchmark that made the bag. The
// modifiers are shared with their owners and with the items they apply to, so changing one through
// this list changes it everywhere.
struct Bag {
  std::vector<Item2*> items;
  std::vector<std::shared_ptr<Item2::Modifier>> modifiers;
};

// Fills the scene with squares, items and modifiers, in that order of need: the modifiers come
// last because their area searches look for items already in place. The engine must be running
// before the call and outlive the returned bag.
Bag MakeBag(engine::HeadlessEngine& engine) {
  GridObject::grid = engine::GameObject::Create("Grid")->AddComponent<engine::Grid>();
  auto* hero = engine::GameObject::Create("Player Status");
  auto* player = hero->AddComponent<Player>();
  player->stats = hero->AddComponent<Status>();
  player->stats->parent = hero;
  auto* parent = &engine::GameObject::Create("GridParent")->transform();
  Bag bag;
  // Columns are the outer loop, so an item's index is x * 5 + y: item 13 stands at column 2, row
  // 3.
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 0; y < kHeight; ++y) {
      auto* go = engine::GameObject::Create("square", parent);
      go->tag = "GridSquare";
      go->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
      go->AddComponent<engine::BoxCollider2D>();
      auto* cell = go->AddComponent<GridObject>();
      cell->type = GridObject::Type::grid;
      cell->GetColliders();
      cell->UpdateGridPositions({0, 0});
      auto* square = go->AddComponent<GridSquare>();
      square->gridObject = cell;
      // Matches the item created on this same square just below.
      square->containsItem = true;

      auto* object = engine::GameObject::Create("Item " + std::to_string(bag.items.size()));
      object->tag = "Item";
      object->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
      object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
      auto* movement = object->AddComponent<ItemMovement>();
      movement->inGrid = true;
      movement->size = {1, 1};
      auto* item = object->AddComponent<Item2>();
      item->itemMovement = movement;
      movement->myItem = item;
      item->gridObject = object->AddComponent<GridObject>();
      item->gridObject->GetColliders();
      item->gridObject->UpdateGridPositions({0, 0});
      item->parentInventoryGrid = parent;
      auto combat = std::make_shared<Item2::CombattEffect>();
      // The item is not in the list yet, so the size is its own index: even items answer
      // onTurnStart and odd ones onUse, 20 of each.
      combat->trigger = MakeTrigger(bag.items.size() % 2 ? Kind::onUse : Kind::onTurnStart, {Area::self});
      combat->effect = MakeEffect(Type::Damage, 3);
      item->combatEffects.push_back(combat);
      bag.items.push_back(item);
    }
  }
  // A frame runs with all 40 items in place, before the first area search.
  engine.RunFrames(1);
  // 15 modifiers on spread-out items, each already applied to the items beside its owner.
  for (int i = 0; i < kModifiers; ++i) {
    // 37 and 40 share no factor, so the 15 owners are all different: items 0, 37, 34, 31 and so
    // on.
    Item2* owner = bag.items[size_t(i * 37 % int(bag.items.size()))];
    auto modifier = std::make_shared<Item2::Modifier>();
    modifier->name = "Modifier " + std::to_string(i);
    // Every third modifier, from 0 to 12, answers onUse; the other ten are constant.
    modifier->trigger = MakeTrigger(i % 3 ? Kind::constant : Kind::onUse, {Area::self});
    modifier->typesToModify = {Item2::ItemType::Any};
    modifier->areasToModify = {Area::adjacent};
    // Modifiers 0, 4, 8 and 12 carry poison, the other eleven damage.
    modifier->effects = {MakeEffect(i % 4 ? Type::Damage : Type::Poison, 1)};
    if (i % 5 == 0) modifier->effects.push_back(MakeEffect(Type::Damage, 0.5f));
    // Touches only the effect just added, so modifiers 0, 5 and 10 have one plain effect of 1 and
    // a multiplicative one of 0.5.
    if (i % 5 == 0) modifier->effects.back()->mathematicalType = Item2::Effect::MathematicalType::multiplicative;
    owner->modifiers.push_back(modifier);
    bag.modifiers.push_back(modifier);
    std::vector<Item2*> found;
    std::vector<GridSquare*> squares;
    owner->FindItemsAndGridsinArea(found, squares, modifier->areasToModify, Item2::AreaDistance::all);
    // Each neighbour gets the same shared modifier and not a copy, which lets a later change of
    // its value reach them all. An item beside several owners collects several modifiers.
    for (Item2* item : found) item->appliedModifiers.push_back(modifier);
  }
  return bag;
}

/// The item side of one consideration: totals, then the nine passes for every item.
void Consider(const std::vector<Item2*>& candidates, Kind trigger, const Item2::Items& activeItems) {
  // Comes ahead of the passes, so any change made to a modifier since the last call is met here
  // first.
  Item2::GetAllEffectTotals();
  const Item2::ActionTriggers triggers{trigger};
  // The result lists are new on each call, so the figure includes their growth.
  std::vector<Item2::ActiveModifiers> modifiers;
  std::vector<Item2::ActiveCreateEffect> creates;
  std::vector<Item2::ActiveEffect> effects;
  std::vector<Item2::ActiveSpecialEffects> specials;
  std::vector<Item2::ActiveEnergyEmitterEffects> energies;
  std::vector<Item2::ActiveAddModifiers> added;
  std::vector<Item2::ActiveValueChangers> changers;
  std::vector<Item2::ActiveMovementEffect> movements;
  for (Item2* item : candidates) {
    // Writes into the same list as ConsiderModifiers below, so constant self modifiers and the
    // others end up together.
    item->ConsiderConstantSelfModifiers(triggers, activeItems, modifiers);
    item->ConsiderCreateEffects(triggers, activeItems, creates);
    item->ConsiderEffects(triggers, activeItems, effects);
    item->ConsiderModifiers(triggers, activeItems, modifiers);
    item->ConsiderSpecialEffects(triggers, activeItems, specials);
    item->ConsiderEnergyEffects(triggers, activeItems, energies);
    item->ConsiderAddModifiers(triggers, activeItems, added);
    item->ConsiderValueChangers(triggers, activeItems, changers);
    item->ConsiderMovementEffects(triggers, activeItems, movements);
  }
  benchmark::DoNotOptimize(effects.data());
  benchmark::DoNotOptimize(modifiers.data());
}

// Item 13 has an odd index, so its own damage effect answers onUse. The candidate list is fetched
// anew in each iteration and its cost is part of the figure.
void BM_ConsiderOneItemUsed(benchmark::State& state) {
  engine::HeadlessEngine engine;
  Bag bag = MakeBag(engine);
  const Item2::Items used{bag.items[13]};
  for (auto _ : state) Consider(Item2::GetAllItemsInGrid(), Kind::onUse, used);
  state.SetLabel("40 items, 15 modifiers, onUse of one item");
}
BENCHMARK(BM_ConsiderOneItemUsed)->Unit(benchmark::kMicrosecond);

void BM_ConsiderAfterAModifierChanged(benchmark::State& state) {
  engine::HeadlessEngine engine;
  Bag bag = MakeBag(engine);
  const Item2::Items used{bag.items[13]};
  // A reference into the shared effect, valid while the bag holds the modifier. Modifier 1 is a
  // constant one with a single damage effect, owned by item 37.
  Item2::Effect& changed = *bag.modifiers[1]->effects[0];
  for (auto _ : state) {
    // Switches between 1 and 2, so every iteration finds a value different from the one before; a
    // fixed assignment would change something only once.
    changed.value = changed.value == 1 ? 2 : 1;
    Consider(Item2::GetAllItemsInGrid(), Kind::onUse, used);
  }
  state.SetLabel("40 items, 15 modifiers, onUse of one item, a modifier changed");
}
BENCHMARK(BM_ConsiderAfterAModifierChanged)->Unit(benchmark::kMicrosecond);

void BM_ConsiderConstantsOverTheWholeBag(benchmark::State& state) {
  engine::HeadlessEngine engine;
  Bag bag = MakeBag(engine);
  for (auto _ : state) {
    // One list serves as both candidates and active items, and is fetched inside the timed loop.
    const Item2::Items candidates = Item2::GetAllItemsInGrid();
    Consider(candidates, Kind::constant, candidates);  // no active item: every candidate counts
  }
  state.SetLabel("40 items, 15 modifiers, constant with every item active");
}
BENCHMARK(BM_ConsiderConstantsOverTheWholeBag)->Unit(benchmark::kMicrosecond);

}  // namespace
