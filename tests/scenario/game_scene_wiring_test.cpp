// The scene "Game" as it is built for a run: every template, prefab and transform the run
// director, the run save, the floor spawner and the hero's map figure need is set by the scene or
// its installers, so that no step of play finds an empty reference where the game meant an object.
#include <functional>
#include <string>
#include <vector>

#include "battle_scene.h"
#include "dungeon/dungeon_spawner.h"
#include "saves/save_manager.h"

namespace scenario {
namespace {

/// One reference a component of the scene needs, and whether it is set.
struct Wire {
  // A borrowed pointer that the wire never frees, so the text has to outlive the wire. The rows
  // below pass string literals, which live for the whole program.
  const char* component;
  // Typed by hand beside the member pointer, and nothing ties the two together: if a member is
  // renamed, the compiler flags the pointer but not this text, and a failure would then name the
  // old field.
  const char* field;
  // Runs only when called, so making a wire reads nothing from the scene. It refers to the owner
  // pointer rather than copying it, so a wire must not be called after that pointer variable is
  // gone.
  std::function<bool()> set;
};

// Owner is deduced from both the pointer and the member, and the two must agree: a member
// inherited from a base class gives a pointer to member of the base, and the call does not
// compile. Field may be any type that converts to bool, such as a raw pointer. A std::vector does
// not convert, which is why lists go through NeedsSome.
template <class Owner, class Field>
Wire Needs(const char* component, const char* field, Owner* const& owner, Field Owner::*member) {
  // The owner is tested first because reading a member through a null pointer is undefined; a
  // missing owner therefore gives false, the same answer as an empty field. The member is captured
  // by copy since it is a by-value parameter that ends with this call, while the owner is the
  // caller's variable and outlives it.
  return {component, field, [&owner, member] { return owner && bool(owner->*member); }};
}

/// A list of templates or pictures, set when it holds at least one.
template <class Owner, class Entry>
Wire NeedsSome(const char* component, const char* field, Owner* const& owner, std::vector<Entry> Owner::*member) {
  // Only the count decides: no list and a missing owner both give false, and a list of one entry
  // gives true. The entries themselves are not looked at, so a list whose single entry is null
  // still counts as set.
  return {component, field, [&owner, member] { return owner && !(owner->*member).empty(); }};
}

// A new reference that play depends on gets one row in the table, with Needs for a single object
// and NeedsSome for a list. The member must be accessible from here, because the row takes its
// address.
TEST_F(BattleScene, EveryReferenceTheRunNeedsIsSetOnceTheSceneIsBuilt) {
  // The scene is opened before any wire is called, since the wires judge what the components hold
  // at that moment. The second list is empty because this test never starts a battle and needs no
  // opponent.
  Open({Character::CharacterName::Dadod, {}});
  // Bound as a reference to a pointer so that the wires have a named variable to refer to until
  // the test body ends. It is not checked for null here, as each wire does that itself.
  GameManager* const& gm = GameManager::main;
  // Serves both kinds of row: single templates and transforms through Needs, and the picture, room
  // and level lists through NeedsSome.
  DungeonSpawner* const& spawner = DungeonSpawner::main;
  // If this is null, the three DungeonPlayer rows at the end of the table fail one by one and the
  // test does not crash.
  DungeonPlayer* const& figure = DungeonPlayer::main;
  // Used by three rows, so a missing SaveManager shows up as three failures with the same
  // component name.
  SaveManager* const& saves = SaveManager::main;
  // Building the table calls no check; it only stores the names and the closures. The order of the
  // rows affects nothing but the order in which failures are printed.
  const std::vector<Wire> wires = {
      // The run director's text widgets.
      Needs("GameManager", "endReorganizeText", gm, &GameManager::endReorganizeText),
      Needs("GameManager", "skipDamageText", gm, &GameManager::skipDamageText),
      Needs("GameManager", "txtHideReward", gm, &GameManager::txtHideReward),
      Needs("GameManager", "goldText", gm, &GameManager::goldText),
      Needs("GameManager", "curseText", gm, &GameManager::curseText),
      Needs("GameManager", "floorText", gm, &GameManager::floorText),
      Needs("GameManager", "levelName", gm, &GameManager::levelName),
      Needs("GameManager", "levelPart", gm, &GameManager::levelPart),
      // Its buttons and panels.
      Needs("GameManager", "mapandInventoryButtons", gm, &GameManager::mapandInventoryButtons),
      Needs("GameManager", "mapButton", gm, &GameManager::mapButton),
      Needs("GameManager", "inventoryButton", gm, &GameManager::inventoryButton),
      Needs("GameManager", "endTurnButton", gm, &GameManager::endTurnButton),
      Needs("GameManager", "stopActionButton", gm, &GameManager::stopActionButton),
      Needs("GameManager", "finishReorganizingButton", gm, &GameManager::finishReorganizingButton),
      Needs("GameManager", "skipReorganizingButton", gm, &GameManager::skipReorganizingButton),
      Needs("GameManager", "HideReward", gm, &GameManager::HideReward),
      Needs("GameManager", "btnShowOrHideCarvingn", gm, &GameManager::btnShowOrHideCarvingn),
      Needs("GameManager", "afterBattleButton", gm, &GameManager::afterBattleButton),
      Needs("GameManager", "battleActionButtons", gm, &GameManager::battleActionButtons),
      Needs("GameManager", "outOfBattleButtons", gm, &GameManager::outOfBattleButtons),
      Needs("GameManager", "reorganizePrompt", gm, &GameManager::reorganizePrompt),
      Needs("GameManager", "rotateButton", gm, &GameManager::rotateButton),
      Needs("GameManager", "rightRotateButton", gm, &GameManager::rightRotateButton),
      Needs("GameManager", "retryButton", gm, &GameManager::retryButton),
      Needs("GameManager", "retryRunButton", gm, &GameManager::retryRunButton),
      Needs("GameManager", "quitToMenuButton", gm, &GameManager::quitToMenuButton),
      Needs("GameManager", "quitToRodaruzButton", gm, &GameManager::quitToRodaruzButton),
      Needs("GameManager", "fadeOut", gm, &GameManager::fadeOut),
      Needs("GameManager", "levelTransition", gm, &GameManager::levelTransition),
      Needs("GameManager", "carvingSpacerForVuzi", gm, &GameManager::carvingSpacerForVuzi),
      // Its transforms.
      Needs("GameManager", "itemsParent", gm, &GameManager::itemsParent),
      Needs("GameManager", "combatVisualTransform", gm, &GameManager::combatVisualTransform),
      Needs("GameManager", "playerTransform", gm, &GameManager::playerTransform),
      Needs("GameManager", "inventoryTransform", gm, &GameManager::inventoryTransform),
      Needs("GameManager", "mapTransform", gm, &GameManager::mapTransform),
      Needs("GameManager", "promptTrans", gm, &GameManager::promptTrans),
      Needs("GameManager", "tutorialText", gm, &GameManager::tutorialText),
      Needs("GameManager", "spawnPosition", gm, &GameManager::spawnPosition),
      Needs("GameManager", "eventsParent", gm, &GameManager::eventsParent),
      Needs("GameManager", "targetTransform", gm, &GameManager::targetTransform),
      // Its input handlers, renderers and materials.
      Needs("GameManager", "mapInputHandler", gm, &GameManager::mapInputHandler),
      Needs("GameManager", "inventoryInputHandler", gm, &GameManager::inventoryInputHandler),
      Needs("GameManager", "announcementAnimator", gm, &GameManager::announcementAnimator),
      Needs("GameManager", "globalLight", gm, &GameManager::globalLight),
      Needs("GameManager", "backgroundColorSquareRenderer", gm, &GameManager::backgroundColorSquareRenderer),
      // Its templates.
      Needs("GameManager", "goldIndicatorPrefab", gm, &GameManager::goldIndicatorPrefab),
      Needs("GameManager", "curseIndicatorPrefab", gm, &GameManager::curseIndicatorPrefab),
      Needs("GameManager", "itemAtlasPrefab", gm, &GameManager::itemAtlasPrefab),
      Needs("GameManager", "options", gm, &GameManager::options),
      Needs("GameManager", "popUpPrefab", gm, &GameManager::popUpPrefab),
      Needs("GameManager", "statsBoxPrefab", gm, &GameManager::statsBoxPrefab),
      Needs("GameManager", "selectItemOnDeadPrefab", gm, &GameManager::selectItemOnDeadPrefab),
      Needs("GameManager", "selectItemDialoguePrefab", gm, &GameManager::selectItemDialoguePrefab),
      Needs("GameManager", "luckyMessagePrefab", gm, &GameManager::luckyMessagePrefab),
      Needs("GameManager", "itemDestroyParticlePrefab", gm, &GameManager::itemDestroyParticlePrefab),
      Needs("GameManager", "textAmountPrefab", gm, &GameManager::textAmountPrefab),
      Needs("GameManager", "petPlacementIcon", gm, &GameManager::petPlacementIcon),
      Needs("GameManager", "enemySpacer", gm, &GameManager::enemySpacer),
      Needs("GameManager", "fadeOutPrefab", gm, &GameManager::fadeOutPrefab),
      Needs("GameManager", "sharePanel", gm, &GameManager::sharePanel),
      Needs("GameManager", "highlightAreaForValidPlacement", gm, &GameManager::highlightAreaForValidPlacement),
      Needs("GameManager", "highlightAreaForValidMovement", gm, &GameManager::highlightAreaForValidMovement),
      Needs("GameManager", "emitterHeatInformationGameObject", gm, &GameManager::emitterHeatInformationGameObject),
      Needs("GameManager", "chest", gm, &GameManager::chest),
      Needs("GameManager", "store", gm, &GameManager::store),
      // The run save's templates and the references it restores.
      Needs("SaveManager", "missionMaster", saves, &SaveManager::missionMaster),
      Needs("SaveManager", "itemController", saves, &SaveManager::itemController),
      Needs("SaveManager", "screenshotCamera", saves, &SaveManager::screenshotCamera),
      // The floor spawner's templates.
      Needs("DungeonSpawner", "exitPrefab", spawner, &DungeonSpawner::exitPrefab),
      Needs("DungeonSpawner", "victoryChestPrefab", spawner, &DungeonSpawner::victoryChestPrefab),
      Needs("DungeonSpawner", "kingsGuardFirstEncounter", spawner, &DungeonSpawner::kingsGuardFirstEncounter),
      Needs("DungeonSpawner", "roomFade", spawner, &DungeonSpawner::roomFade),
      Needs("DungeonSpawner", "roomsParent", spawner, &DungeonSpawner::roomsParent),
      Needs("DungeonSpawner", "player", spawner, &DungeonSpawner::player),
      Needs("DungeonSpawner", "brambleOrCryptRooms", spawner, &DungeonSpawner::brambleOrCryptRooms),
      NeedsSome("DungeonSpawner", "roomFadeSprites", spawner, &DungeonSpawner::roomFadeSprites),
      NeedsSome("DungeonSpawner", "roomSprites", spawner, &DungeonSpawner::roomSprites),
      NeedsSome("DungeonSpawner", "roomSprites2", spawner, &DungeonSpawner::roomSprites2),
      NeedsSome("DungeonSpawner", "roomSprites3", spawner, &DungeonSpawner::roomSprites3),
      NeedsSome("DungeonSpawner", "dungeonRoomBlockPrefabs", spawner, &DungeonSpawner::dungeonRoomBlockPrefabs),
      NeedsSome("DungeonSpawner", "dungeonRoomAttachmentPrefabs", spawner, &DungeonSpawner::dungeonRoomAttachmentPrefabs),
      NeedsSome("DungeonSpawner", "dungeonBossRoomsPrefabs", spawner, &DungeonSpawner::dungeonBossRoomsPrefabs),
      NeedsSome("DungeonSpawner", "dungeonFinalBossRoomsPrefabs", spawner, &DungeonSpawner::dungeonFinalBossRoomsPrefabs),
      NeedsSome("DungeonSpawner", "dungeonLevels", spawner, &DungeonSpawner::dungeonLevels),
      // The hero's map figure.
      Needs("DungeonPlayer", "footStepPrefab", figure, &DungeonPlayer::footStepPrefab),
      Needs("DungeonPlayer", "player", figure, &DungeonPlayer::player),
      Needs("DungeonPlayer", "playerTransform", figure, &DungeonPlayer::playerTransform),
  };
  // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every
  // reference that is unset. With goldText and chest both empty it prints "GameManager.goldText is
  // not set" and "GameManager.chest is not set". The loop must stay inside this test body, where
  // the four pointers the wires refer to are still alive.
  for (const Wire& wire : wires) EXPECT_TRUE(wire.set()) << wire.component << "." << wire.field << " is not set";
}

}  // namespace
}  // namespace scenario
