// RunTypeManager: starting a new run: the figures, the items the run depends on, the starting
// items and carvings, the hero's health and the tutorials shown again.
#include <string>

#include "combat/player.h"
#include "combat/status.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "heroes/carving.h"
#include "heroes/zodo.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/run_property_type_names.h"
#include "run/run_type_manager.h"

namespace {

using Type = RunTypeManager::Type;

engine::GameObject* CreateAtOrigin(const engine::GameObject& original, engine::Transform* parent = nullptr) {
  return engine::Instantiate(original, engine::Vector3::zero(), 0, parent);
}

void LogAdded(Type type) { engine::Debug::Log("Added property " + std::string(EnumName(type))); }

}  // namespace

void RunTypeManager::StartNewRun() {
  // The figures and items are made ahead of the hero check, so a missing hero stops only the steps
  // after it. CreateNPC tests for the hero itself.
  CreateNPC(Type::startFromAssignedPrefab);
  engine::Debug::Log("Created NPC");
  CreateRequired(Type::mustKeep);
  engine::Debug::Log("Created must keep");
  CreateRequired(Type::puzzleMode);
  engine::Debug::Log("Created puzzle mode");
  CreateStarterItems();
  engine::Debug::Log("Created starter items");
  Player* hero = Player::main;
  if (!hero) {
    engine::Debug::LogError("A new run without a hero");
    return;
  }
  hero->NewRun();
  engine::Debug::Log("Initialized player for run");
  Status* stats = hero->stats.get();
  // Read after NewRun, so the bonus adds to the maximum the hero has by then: 40 with a value of
  // 10 asks for 50, and health is set to the new maximum.
  if (const Property* more = CheckForRunProperty(Type::increaseHP); more && stats) {
    LogAdded(Type::increaseHP);
    stats->SetMaxHP(stats->maxHealth + more->value);
    stats->SetHealth(stats->maxHealth);
  }
  // Comes after increaseHP because it sets a fixed maximum: with both present, the maximum asked
  // for last is this value, without the bonus.
  if (const Property* set = CheckForRunProperty(Type::setHP); set && stats) {
    LogAdded(Type::setHP);
    stats->SetMaxHP(set->value);
    stats->ChangeHealth(set->value, nullptr, false);
  }
  if (CheckForRunProperty(Type::resetTutorials) && TutorialManager::main) {
    LogAdded(Type::resetTutorials);
    // A new list takes the old one's place instead of clearing it, so another holder of the old
    // list keeps its contents.
    TutorialManager::main->completedTutorials = std::make_shared<std::vector<std::string>>();
  }
}

void RunTypeManager::CreateNPC(Type type) {
  const Player* hero = Player::main;
  const GameManager* run = GameManager::main;
  if (!hero) return;
  engine::Transform* parent = hero->transform().parent();
  // One unit to the left of the spawn point: a spawn x of 3 gives 2. Without a spawn point it is
  // -1, as if the spawn stood at 0.
  const float x = run && run->spawnPosition ? run->spawnPosition->position().x - 1 : -1;
  for (const auto& record : runProperties) {
    if (!record || record->type != type) continue;
    for (const auto& figure : record->assignedPrefabs) {
      if (!figure) continue;
      engine::GameObject* made = CreateAtOrigin(*figure, parent);
      // Height comes from the template, so figures of different sizes keep their own standing
      // height; x and depth are the same for all of them.
      made->transform().SetLocalPosition({x, figure->transform().localPosition().y, -2.5f});
    }
  }
}

void RunTypeManager::CreateRequired(Type type) {
  const GameManager* run = GameManager::main;
  for (const auto& record : runProperties) {
    if (!record || record->type != type) continue;
    for (const auto& item : record->assignedPrefabs) {
      if (!item) continue;
      engine::GameObject* made = CreateAtOrigin(*item);
      if (auto* picture = made->GetComponent<engine::SpriteRenderer>(); picture && run) {
        picture->SetSharedMaterial(run->outlineItemMaterial);
      }
      // The made copy is recorded, not its template, so CheckIfAssignedItemIsInProperty can later
      // recognise this very object.
      record->assignedGameObject.emplace_back(made);
    }
  }
}

void RunTypeManager::CreateStarterItems() {
  for (const auto& record : runProperties) {
    if (!record) continue;
    if (record->type == Type::startWith) {
      for (const auto& item : record->assignedPrefabs) {
        if (!item) continue;
        engine::GameObject* made = CreateAtOrigin(*item);
        // Only a carving goes on to the deck; other items stay where they were made.
        if (made->GetComponent<Carving>()) StartCoroutine(AddToDeck(made));
      }
    } else if (record->type == Type::startWithItemFromTown && Singleton::Instance) {
      // These items come from the global state; the record only says that they are wanted, and its
      // own templates are not read.
      for (const auto& item : Singleton::Instance->otherPrefabObjectsToSpawn) {
        if (item) CreateAtOrigin(*item);
      }
    }
  }
}

engine::Coroutine RunTypeManager::AddToDeck(engine::Ref<engine::GameObject> x) {
  co_await engine::WaitForSeconds(2);
  // Both are tested after the wait, since the carving or the hero may have gone during those two
  // seconds.
  if (x && Zodo::main) Zodo::main->AddNewCarvingToUndrawn(*x);
}
