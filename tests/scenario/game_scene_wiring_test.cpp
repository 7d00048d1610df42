// The scene "Game" as it is built for a run: every template, prefab and transform the run
// director, the floor spawner and the hero's map figure need is set by the scene or its
// installers, so that no step of play finds an empty reference where the game meant an object.
#include <functional>
#include <string>
#include <vector>

#include "battle_scene.h"
#include "dungeon/dungeon_spawner.h"

namespace scenario {
namespace {

/// One reference a component of the scene needs, and whether it is set.
struct Wire {
  const char* component;
  const char* field;
  std::function<bool()> set;
};

template <class Owner, class Field>
Wire Needs(const char* component, const char* field, Owner* const& owner, Field Owner::*member) {
  return {component, field, [&owner, member] { return owner && bool(owner->*member); }};
}

TEST_F(BattleScene, EveryReferenceTheRunNeedsIsSetOnceTheSceneIsBuilt) {
  Open({Character::CharacterName::Dadod, {}});
  GameManager* const& gm = GameManager::main;
  DungeonSpawner* const& spawner = DungeonSpawner::main;
  DungeonPlayer* const& figure = DungeonPlayer::main;
  const std::vector<Wire> wires = {
      // The run director's templates.
      Needs("GameManager", "goldIndicatorPrefab", gm, &GameManager::goldIndicatorPrefab),
      Needs("GameManager", "curseIndicatorPrefab", gm, &GameManager::curseIndicatorPrefab),
      Needs("GameManager", "itemAtlasPrefab", gm, &GameManager::itemAtlasPrefab),
      Needs("GameManager", "popUpPrefab", gm, &GameManager::popUpPrefab),
      Needs("GameManager", "statsBoxPrefab", gm, &GameManager::statsBoxPrefab),
      Needs("GameManager", "selectItemOnDeadPrefab", gm, &GameManager::selectItemOnDeadPrefab),
      Needs("GameManager", "selectItemDialoguePrefab", gm, &GameManager::selectItemDialoguePrefab),
      Needs("GameManager", "luckyMessagePrefab", gm, &GameManager::luckyMessagePrefab),
      Needs("GameManager", "itemDestroyParticlePrefab", gm, &GameManager::itemDestroyParticlePrefab),
      Needs("GameManager", "textAmountPrefab", gm, &GameManager::textAmountPrefab),
      Needs("GameManager", "petPlacementIcon", gm, &GameManager::petPlacementIcon),
      Needs("GameManager", "fadeOutPrefab", gm, &GameManager::fadeOutPrefab),
      Needs("GameManager", "sharePanel", gm, &GameManager::sharePanel),
      Needs("GameManager", "highlightAreaForValidPlacement", gm, &GameManager::highlightAreaForValidPlacement),
      Needs("GameManager", "chest", gm, &GameManager::chest),
      Needs("GameManager", "store", gm, &GameManager::store),
      // The run director's transforms.
      Needs("GameManager", "itemsParent", gm, &GameManager::itemsParent),
      Needs("GameManager", "playerTransform", gm, &GameManager::playerTransform),
      Needs("GameManager", "inventoryTransform", gm, &GameManager::inventoryTransform),
      Needs("GameManager", "mapTransform", gm, &GameManager::mapTransform),
      Needs("GameManager", "promptTrans", gm, &GameManager::promptTrans),
      Needs("GameManager", "tutorialText", gm, &GameManager::tutorialText),
      Needs("GameManager", "spawnPosition", gm, &GameManager::spawnPosition),
      Needs("GameManager", "eventsParent", gm, &GameManager::eventsParent),
      Needs("GameManager", "targetTransform", gm, &GameManager::targetTransform),
      // The floor spawner's templates.
      Needs("DungeonSpawner", "exitPrefab", spawner, &DungeonSpawner::exitPrefab),
      Needs("DungeonSpawner", "victoryChestPrefab", spawner, &DungeonSpawner::victoryChestPrefab),
      Needs("DungeonSpawner", "kingsGuardFirstEncounter", spawner, &DungeonSpawner::kingsGuardFirstEncounter),
      Needs("DungeonSpawner", "roomFade", spawner, &DungeonSpawner::roomFade),
      Needs("DungeonSpawner", "roomsParent", spawner, &DungeonSpawner::roomsParent),
      // The hero's map figure.
      Needs("DungeonPlayer", "footStepPrefab", figure, &DungeonPlayer::footStepPrefab),
  };
  for (const Wire& wire : wires) EXPECT_TRUE(wire.set()) << wire.component << "." << wire.field << " is not set";
}

}  // namespace
}  // namespace scenario
