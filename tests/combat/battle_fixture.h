/*
 * Sets up a battle on top of CombatTest and gives tests the parts to fill it: grid items, enemies
 * and waits. Items made here write the triggers they answer into the shared journal, and a test
 * runs the engine to a phase or until effects are done, then compares the journal with strings
 * built by Entry. The grid must exist before an item is made, which the constructor sees to.
 */
#pragma once
// A battle scene: the run director, the flow manager, meta progress, the hero and enemies, and
// backpack items whose scripted behaviours write every trigger they answer into one journal.
#include <string>
#include <vector>

#include "backpack/grid_object.h"
#include "combat_fixture.h"
#include "heroes/special_item.h"
#include "platform/core/time.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "support/trigger_journal.h"

class BattleTest : public CombatTest {
 protected:
  using Trigger = Item2::Trigger::ActionTrigger;
  using Phase = GameFlowManager::BattlePhase;

  BattleTest() {
    GridObject::grid = engine::GameObject::Create("Grid")->AddComponent<engine::Grid>();
    auto* run = engine::GameObject::Create("Run");
    gameManager = run->AddComponent<GameManager>();
    meta = run->AddComponent<MetaProgressSaveManager>();
    // The flow manager is not created here but taken from its static main, so it has to exist by
    // the time this body runs.
    flow = GameFlowManager::main;
    hero = Combatant(10, true);
  }

  /// An item lying in the grid at the cell, answering the listed trigger kinds.
  Item2* GridItem(const std::string& name, engine::Vector2 cell, std::vector<Trigger> answers = {}) {
    auto* object = engine::GameObject::Create(name);
    object->tag = "Item";
    // Half a unit is added to reach the middle of the cell: cell (2, 1) puts the item at (2.5,
    // 1.5), where its one unit collider fills that cell exactly.
    object->transform().SetPosition({cell.x + 0.5f, cell.y + 0.5f, 0});
    object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* movement = object->AddComponent<ItemMovement>();
    movement->size = {1, 1};
    movement->inGrid = true;
    auto* item = object->AddComponent<Item2>();
    // Item and movement point at each other, and both links are set by hand.
    item->itemMovement = movement;
    movement->myItem = item;
    item->gridObject = object->AddComponent<GridObject>();
    // The colliders are gathered after the box was added and before the grid positions are worked
    // out.
    item->gridObject->GetColliders();
    item->gridObject->UpdateGridPositions({0, 0});
    RecordTriggers(*object, journal, answers, {.takesAFrame = true});
    return item;
  }

  Enemy* AnEnemy(float x) {
    // Combatant returns the status, so the enemy is reached through the status's parent.
    Status* status = Combatant(5);
    auto* enemy = status->parent->GetComponent<Enemy>();
    enemy->transform().SetPosition({x, 0});
    // One default attack is added, so the enemy's list of possible attacks is not empty.
    enemy->possibleAttacks.push_back(std::make_shared<Enemy::PossibleAttack>());
    return enemy;
  }

  static std::string Entry(const std::string& item, Trigger kind) {
    // The kind is written as its number: an item "Sword" with a kind of value 3 gives "Sword:3".
    return item + ":" + std::to_string(static_cast<int>(kind));
  }

  bool RunUntilPhase(Phase phase) {
    // The result is that of RunUntil, so a test should check it before relying on the phase.
    return engine.RunUntil([&] { return flow->battlePhase == phase; });
  }
  bool RunUntilIdle() {
    return engine.RunUntil([&] { return !flow->isCheckingEffects; });
  }

  GameManager* gameManager = nullptr;
  MetaProgressSaveManager* meta = nullptr;
  GameFlowManager* flow = nullptr;
  Status* hero = nullptr;
  std::vector<std::string> journal;
};
