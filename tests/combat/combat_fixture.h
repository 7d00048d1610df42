#pragma once
// A battle scene reduced to what statuses need: combatants with a status display and an effect
// row, a status-effect template, backpack items carrying item status effects, and the services
// that count statistics and achievements.
#include <gtest/gtest.h>

#include <string>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "frontend/player_stat_tracking.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "saves/achievement_abstractor.h"

class CombatTest : public ::testing::Test {
 protected:
  using Kind = StatusEffect::Type;
  using Math = Item2::Effect::MathematicalType;
  using ItemStatus = Item2::ItemStatusEffect::Type;

  CombatTest() {
    engine::GameObject::Create("GameFlowManager")->AddComponent<GameFlowManager>();
    stats = engine::GameObject::Create("PlayerStatTracking")->AddComponent<PlayerStatTracking>();
    engine::GameObject::Create("AchievementAbstractor")->AddComponent<AchievementAbstractor>();
    effectTemplate = engine::Templates::Create("TestStatusEffect");
    effectTemplate->AddComponent<StatusEffect>();
  }

  /// A combatant with `health` of `health`; the parent carries an Enemy unless `hero`.
  Status* Combatant(int health, bool hero = false) {
    engine::GameObject* parent = engine::GameObject::Create(hero ? "Hero" : "Enemy");
    if (hero) parent->AddComponent<Player>();
    else parent->AddComponent<Enemy>();
    engine::GameObject* display = engine::GameObject::Create("StatusDisplay");
    auto* status = display->AddComponent<Status>();
    status->parent = parent;
    status->statusEffects = &engine::GameObject::Create("StatusEffects", &display->transform())->transform();
    status->statusEffectPrefab = effectTemplate;
    status->healthText = engine::GameObject::Create("Health", &display->transform())->AddComponent<engine::TextLabel>();
    status->maxHealth = 999;
    status->health = health;
    if (hero) {
      auto* player = parent->GetComponent<Player>();
      player->stats = status;
      player->experienceText = engine::GameObject::Create("Experience", &parent->transform())->AddComponent<engine::TextLabel>();
    }
    if (!hero) parent->GetComponent<Enemy>()->stats = status;
    if (!hero) parent->GetComponent<Enemy>()->health = health;  // the enemy's start copies its authored health
    engine.RunFrames(1);  // Start: the hero's maximum health becomes its authored health
    status->maxHealth = 999;
    return status;
  }

  /// An item in the backpack carrying the item status effect.
  Item2* ItemWith(ItemStatus type, bool inGrid = true) {
    engine::GameObject* object = engine::GameObject::Create("Item");
    auto* movement = object->AddComponent<ItemMovement>();
    movement->inGrid = inGrid;
    auto* item = object->AddComponent<Item2>();
    item->itemMovement = movement;
    auto effect = std::make_shared<Item2::ItemStatusEffect>();
    effect->type = type;
    item->activeItemStatusEffects.push_back(effect);
    return item;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  PlayerStatTracking* stats = nullptr;
  engine::GameObject* effectTemplate = nullptr;
};
