#pragma once
// A battle with the hero, the run director and the authored enemies of content/enemies/ as
// templates; enemies are created from them by name.
#include <string>

#include "combat/enemy.h"
#include "combat/enemy_catalogue.h"
#include "combat/status_effect.h"
#include "combat_fixture.h"
#include "core/langauge_manager.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

class EnemyTest : public CombatTest {
 protected:
  using Step = Enemy::Attack::Type;

  EnemyTest() {
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);
    director = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    director->floorsPerLevel = 4;
    // The hero's bag, into which thrown curses and hazards must be placed.
    engine::GameObject::Create("Bag")->tag = "GridParent";
    flow = GameFlowManager::main;
    hero = Combatant(50, true);
    // Items first: the enemies name the curses their hazards bring.
    (void)DebugItemManager::LoadTo("Items");
    (void)DebugItemManager::LoadTo("Enemies");
  }

  /// A live enemy from its template, started, standing at `x`.
  Enemy* Spawn(const std::string& name, float x = 0) {
    engine::GameObject* object = engine::Instantiate(*engine::Templates::Get(name), engine::Vector3{x, 0, 0}, 0);
    engine.RunFrames(1);
    object->transform().SetPosition({x, 0, 0});
    return object->GetComponent<Enemy>();
  }

  /// An enemy whose only candidates are the given one-step intentions, in order.
  Enemy* WithCandidates(std::vector<Enemy::Attack::Type> kinds) {
    Enemy* enemy = Spawn("Rat");
    enemy->possibleAttacks.clear();
    for (Step kind : kinds) {
      auto candidate = std::make_shared<Enemy::PossibleAttack>();
      auto step = std::make_shared<Enemy::Attack>();
      step->type = kind;
      step->powerRange = {1, 1};
      candidate->attacks.push_back(step);
      enemy->possibleAttacks.push_back(candidate);
    }
    return enemy;
  }

  void Choose(Enemy& enemy) { enemy.StartCoroutine(enemy.SetIntention()); }

  /// Plays the enemy's turn to its end, or until it waits for the player to place what it threw.
  void RunTurn(Enemy& enemy) {
    bool done = false;
    enemy.StartCoroutine([](Enemy& e, bool& flag) -> engine::Coroutine {
      co_await e.Turn();
      flag = true;
    }(enemy, done));
    engine.RunUntil([&] { return done || director->inventoryPhase == GameManager::InventoryPhase::specialReorganization; }, 30);
  }

  void AddRunProperty(RunType::RunProperty::Type type, int value) {
    RunTypeManager* manager = RunTypeManager::Find();
    if (!manager) manager = engine::GameObject::Create("RunTypeManager")->AddComponent<RunTypeManager>();
    auto property = std::make_shared<RunType::RunProperty>();
    property->type = type;
    property->value = value;
    manager->runProperties.push_back(property);
  }

  GameManager* director = nullptr;
  GameFlowManager* flow = nullptr;
  Status* hero = nullptr;
};
