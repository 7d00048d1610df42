/*
 * Sets up the battle scene that item-effect tests share and offers small builders for what goes
 * into it. The constructor hangs the hero under the battle root and gives his status a row for
 * effects. Tests then add squares with MakeBag, items with Put and enemies with MakeEnemy. MakeBag
 * has to come before Put, because Put stores the current `bag` pointer in the item. The builders
 * for effects, triggers, modifiers and item statuses return loose objects that the test attaches
 * itself, while AddCombatEffect attaches its result to the item.
 */
#pragma once
// Item effects in a small battle: a bag of squares, the hero and enemies under one battle root
// with status-effect rows, and helpers that build combat effects, modifiers and item status
// effects as an item's author would.
#include <memory>
#include <string>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "combat/enemy.h"
#include "core/pop_up_manager.h"
#include "heroes/combat_pet.h"
#include "item_fixture.h"
#include "platform/core/templates.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "support/bag_squares.h"

class EffectsTest : public ItemTest {
 protected:
  using Type = Item2::Effect::Type;
  using Target = Item2::Effect::Target;
  using Math = Item2::Effect::MathematicalType;
  using Kind = Item2::Trigger::ActionTrigger;
  using Area = Item2::Area;
  using ItemType = Item2::ItemType;
  using Length = Item2::Modifier::Length;
  using ItemStatus = Item2::ItemStatusEffect::Type;
  using StatusLength = Item2::ItemStatusEffect::Length;

  EffectsTest() {
    run->AddComponent<PopUpManager>();
    // The template has to exist before GiveEffectRow runs, since that method copies the pointer
    // and would otherwise store null in the hero's status.
    effectTemplate = engine::Templates::Create("TestStatusEffect");
    effectTemplate->AddComponent<StatusEffect>();
    battle = engine::GameObject::Create("Battle");
    player->transform().SetParent(&battle->transform());
    GiveEffectRow(*player->stats);
  }

  /// A bag of `w` by `h` squares; cell (x, y) has its centre at (x + 0.5, y + 0.5).
  void MakeBag(int w, int h) {
    bag = &test_support::MakeBag(w, h);
  }

  /// An item of w by h cells in the bag with its lower-left cell at (x, y).
  Item2* Put(const char* name, int x, int y, int w = 1, int h = 1, Item2::ItemTypes types = {ItemType::Weapon}) {
    auto* go = engine::GameObject::Create(name);
    go->tag = "Item";
    // The given cell is the lower-left one, while the transform holds the centre. A 2 by 1 item
    // put at (2, 0) gets its centre at (3, 0.5) and covers cells 2 and 3 of the bottom row.
    go->transform().SetPosition({x + w / 2.0f, y + h / 2.0f, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({float(w), float(h)});
    auto* movement = go->AddComponent<ItemMovement>();
    movement->inGrid = true;
    movement->size = {float(w), float(h)};
    auto* item = go->AddComponent<Item2>();
    item->itemType = std::move(types);
    item->itemMovement = movement;
    movement->myItem = item;
    item->gridObject = go->AddComponent<GridObject>();
    // Comes after the collider has been added and placed, so there is one of the right size to
    // collect.
    item->gridObject->GetColliders();
    item->gridObject->UpdateGridPositions({0, 0});
    // Null unless MakeBag ran first.
    item->parentInventoryGrid = bag;
    engine.RunFrames(1);
    return item;
  }

  // Each status gets a row object of its own as a child, but they all share the one template as
  // prefab.
  void GiveEffectRow(Status& status) {
    status.statusEffects = &engine::GameObject::Create("StatusEffects", &status.transform())->transform();
    status.statusEffectPrefab = effectTemplate;
  }

  /// An enemy under the battle root.
  Enemy* MakeEnemy(int health) {
    auto* parent = engine::GameObject::Create("Enemy", &battle->transform());
    auto* enemy = parent->AddComponent<Enemy>();
    enemy->isTargetable = true;
    // The status sits on a child object, so `parent` is set by hand to lead back to the enemy's
    // own object.
    auto* status = engine::GameObject::Create("Enemy Status", &parent->transform())->AddComponent<Status>();
    status->parent = parent;
    enemy->stats = status;
    GiveEffectRow(*status);
    engine.RunFrames(1);
    // Written after the frame, so nothing the components do in it can replace the test's numbers.
    // The maximum of 999 leaves room above any small health value.
    status->maxHealth = 999;
    status->health = health;
    return enemy;
  }

  static std::shared_ptr<Item2::Effect> MakeEffect(Type type, float value, Target target = Target::unspecified,
                                                   Math math = Math::summative) {
    auto effect = std::make_shared<Item2::Effect>();
    effect->type = type;
    effect->value = value;
    effect->target = target;
    effect->mathematicalType = math;
    return effect;
  }

  static std::shared_ptr<Item2::Trigger> MakeTrigger(Kind kind, std::vector<Area> areas = {Area::self},
                                                     Item2::ItemTypes types = {ItemType::Any}) {
    auto trigger = std::make_shared<Item2::Trigger>();
    trigger->trigger = kind;
    trigger->areas = std::move(areas);
    trigger->types = std::move(types);
    return trigger;
  }

  // Only appends to the item's list. Tests that want another area or type filter replace the
  // trigger afterwards and then call GetEffectTotals.
  static void AddCombatEffect(Item2& item, std::shared_ptr<Item2::Effect> effect, Kind kind = Kind::onUse) {
    auto combat = std::make_shared<Item2::CombattEffect>();
    combat->trigger = MakeTrigger(kind);
    combat->effect = std::move(effect);
    item.combatEffects.push_back(std::move(combat));
  }

  // By default the modifier fires constantly from its own item and reaches adjacent items of any
  // type. Tests overwrite the trigger or the areas where they need something else.
  static std::shared_ptr<Item2::Modifier> MakeModifier(std::string name, std::vector<std::shared_ptr<Item2::Effect>> effects) {
    auto modifier = std::make_shared<Item2::Modifier>();
    modifier->name = std::move(name);
    modifier->effects = std::move(effects);
    modifier->trigger = MakeTrigger(Kind::constant);
    modifier->typesToModify = {ItemType::Any};
    modifier->areasToModify = {Area::adjacent};
    return modifier;
  }

  static std::shared_ptr<Item2::ItemStatusEffect> MakeItemStatus(ItemStatus type, StatusLength length, int num) {
    auto status = std::make_shared<Item2::ItemStatusEffect>();
    status->type = type;
    status->length = length;
    status->num = num;
    return status;
  }

  /// Runs a sequence to its end.
  void Run(engine::Coroutine routine) {
    // The sequence gets two frames, so pass only routines that finish within them.
    flow->StartCoroutine(std::move(routine));
    engine.RunFrames(2);
  }

  engine::GameObject* effectTemplate = nullptr;
  engine::GameObject* battle = nullptr;
  engine::Transform* bag = nullptr;
};
