#pragma once
// Item templates made in code, for battles that need an item of exactly known behaviour, and a
// journal of the triggers items answer: a recorder on an item (a template or a placed copy)
// writes "<item>:<trigger>" each time the effect queue applies that trigger to it.
#include <memory>
#include <string>
#include <vector>

#include "app/scene_sprites.h"
#include "backpack/backpack_look.h"
#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/trigger_journal.h"

namespace scenario {

using Trigger = Item2::Trigger::ActionTrigger;

inline std::string Entry(const std::string& item, Trigger kind) {
  return Item2::GetDisplayName(item) + ":" + std::to_string(static_cast<int>(kind));
}

/// Makes `item` write the triggers of the listed kinds into the journal.
inline void Record(engine::GameObject& item, std::vector<std::string>& journal, const std::vector<Trigger>& kinds) {
  RecordTriggers(item, journal, kinds, {.displayNames = true});
}

/// A one-cell item template with the backpack's look: used for one action point, its effect
/// reaches `target`.
inline Item2* PracticeItem(const std::string& name, Item2::Effect::Type type, float value, Item2::Effect::Target target,
                           engine::Color32 colour) {
  engine::GameObject* root = engine::Templates::Create(name);
  root->tag = "Item";
  root->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  root->AddComponent<engine::SpriteRenderer>()->sprite = app::FramedSprite(16, 16, colour, {20, 20, 20, 255}, 16);
  root->AddComponent<engine::Animator>();
  auto* item = root->AddComponent<Item2>();
  auto* movement = root->AddComponent<ItemMovement>();
  item->itemMovement = movement;
  movement->myItem = item;
  item->gridObject = root->AddComponent<GridObject>();
  movement->gridObject = item->gridObject;
  engine::GameObject* preview = engine::GameObject::Create("preview", &root->transform());
  movement->mousePreview = &preview->transform();
  movement->mousePreviewRenderer = preview->AddComponent<engine::SpriteRenderer>();
  BackpackLook::Get().GiveTemplateValues(*movement, *item);

  auto cost = std::make_shared<Item2::Cost>();
  cost->type = Item2::Cost::Type::energy;
  cost->baseValue = cost->currentValue = 1;
  item->costs.push_back(cost);
  auto trigger = std::make_shared<Item2::Trigger>();
  trigger->trigger = Trigger::onUse;
  trigger->areas = {Item2::Area::self};
  trigger->types = {Item2::ItemType::Any};
  auto effect = std::make_shared<Item2::Effect>();
  effect->type = type;
  effect->value = value;
  effect->target = target;
  auto combat = std::make_shared<Item2::CombattEffect>();
  combat->trigger = trigger;
  combat->effect = effect;
  item->combatEffects.push_back(combat);
  return item;
}

/// A practice item that may move in combat within `moveArea`: moving it uses it, and its use
/// pushes the nearest item on its right one square on.
inline Item2* PracticeBumper(const std::string& name, Item2::Area moveArea) {
  Item2* bumper = PracticeItem(name, Item2::Effect::Type::Damage, 1, Item2::Effect::Target::enemy, {90, 160, 220, 255});
  auto movable = std::make_shared<Item2::ItemStatusEffect>();
  movable->type = Item2::ItemStatusEffect::Type::canBeMovedInCombat;
  movable->length = Item2::ItemStatusEffect::Length::permanent;
  bumper->activeItemStatusEffects.push_back(movable);
  bumper->moveArea = moveArea;
  auto push = std::make_shared<Item2::MovementEffect>();
  push->trigger = std::make_shared<Item2::Trigger>();
  push->trigger->trigger = Trigger::onUse;
  push->itemsToMove = {Item2::Area::right};
  push->areaDistance = Item2::AreaDistance::closest;
  push->movementAmount = {1, 0};
  bumper->movementEffects.push_back(push);
  return bumper;
}

}  // namespace scenario
