// DungeonPlayer: the player's move request with its refusals, the walk from room to room with
// the monsters' turns and the timed events' count after each step, and the way back.
#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_movement_manager.h"
#include "backpack/item_pouch.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/langauge_manager.h"
#include "core/pixel_art_sprites.h"
#include "core/singleton.h"
#include "dungeon/chest.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/event_npc.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/dungeon_vadivazi.h"
#include "dungeon/random_event_master.h"
#include "dungeon/simple_click_item.h"
#include "dungeon/store.h"
#include "frontend/tutorial_manager.h"
#include "heroes/character.h"
#include "heroes/parcel.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/save_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Property = RunType::RunProperty::Type;

/// The walk reached a point when this close.
constexpr float kAtPoint = 0.01f;
/// Footprints and footstep sounds, in seconds.
constexpr float kFirstFootprint = 0.09f, kFootprintEvery = 0.07f;
constexpr float kFirstFootstep = 0.18f, kFootstepEvery = 0.22f;
/// Footprints lie above the map.
constexpr float kFootprintZ = 2.15f;
/// The z of the monsters of a hidden room.
constexpr float kHiddenZ = 1000;
/// Extra time before the arrival after a monster woke or moved.
constexpr float kWokeWait = 0.5f, kMovedWait = 0.25f;

[[nodiscard]] bool InTutorialStep(TutorialManager::TutorialSequence step) {
  return TutorialManager::main && TutorialManager::main->tutorialSequence == step;
}

[[nodiscard]] std::string Text(const std::string& key) { return combat::GetTextByKey(key); }

/// The first item outside the backpack that the hero may not leave behind, or none.
[[nodiscard]] Item2* ItemThatMustComeAlong() {
  for (Item2* item : Item2::GetAllItems()) {
    const bool outside = !item->itemMovement || !item->itemMovement->inGrid;
    if (!outside || item->destroyed) continue;
    if (RunTypeManager::CheckIfAssignedItemIsInProperty(Property::mustKeep, &item->gameObject()) ||
        item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::cannotBeLeft)) {
      return item;
    }
  }
  return nullptr;
}

[[nodiscard]] bool PuzzlePlacementInvalid() {
  const RunType::RunProperty* puzzle = RunTypeManager::CheckForRunProperty(Property::puzzleMode);
  return puzzle && ItemMovementManager::main && !ItemMovementManager::main->CheckAllForValidPlacementBool(*puzzle);
}

/// An event dialog stands open and has not finished; a finished one on its way out holds no one.
[[nodiscard]] bool EventDialogUnfinished() {
  if (!RandomEventMaster::IsOpen()) return false;
  return std::ranges::any_of(engine::FindObjectsOfType<RandomEventMaster>(),
                             [](const RandomEventMaster* dialog) { return !dialog->finished; });
}

[[nodiscard]] bool BattleOn() {
  return GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
}

/// Setting out: the room's merchant, dialog figure and parcel carrier take their leave, and the
/// merchant's unsold stock and the click items' untaken gifts are parked with the room's event
/// before the loose items are cleared away, so that the next visit finds them again.
void SayFarewells() {
  if (Store* store = engine::FindObjectOfType<Store>()) store->GoodBye();
  if (EventNPC* npc = engine::FindObjectOfType<EventNPC>()) npc->GoodBye();
  if (Parcel::main) Parcel::main->Goodbye();
  for (SimpleClickItem* clickItem : engine::FindObjectsOfType<SimpleClickItem>()) clickItem->StoreItems();
}

/// Setting out: the room's chests, merchants and doors can no longer be used.
void CloseTheRoom() {
  for (engine::GameObject* visual : engine::GameObject::FindGameObjectsWithTag("InteractiveVisualClickMe")) {
    engine::Destroy(visual);
  }
  // Nothing left behind can be opened any more while the hero walks on.
  for (Chest* chest : engine::FindObjectsOfType<Chest>()) chest->isOpen = true;
  for (Store* store : engine::FindObjectsOfType<Store>()) store->isOpen = true;
  for (Door* door : engine::FindObjectsOfType<Door>()) door->isOpen = true;
}

}  // namespace

struct DungeonPlayer::Walk {
  /// The points still to reach, in the local space of the figure's parent; the head is next.
  std::vector<Vector3> path;
  /// The monsters of the floor when the walk began, in the order found.
  std::vector<engine::Ref<DungeonVadivazi>> monsters;
  float footprintTimer = kFirstFootprint;
  float footstepTimer = kFirstFootstep;
  /// Time left before the arrival once the path is used up.
  float waitTime = 0;
  bool firstStep = true;
};

// ---- the move request ----

bool DungeonPlayer::FindPathFromClosestRoom(Vector2 to, std::vector<Vector2>& path) const {
  const DungeonRoom* closest = FindClosestRoom();
  return closest && PathFinding::FindPath(closest->position(), to, AcceptableSpace, path);
}

void DungeonPlayer::Refuse(const std::string& key, const std::string& after) {
  if (GameManager* run = GameManager::main) run->CreatePopUp(Text(key) + after);
  Shake();
}

void DungeonPlayer::MoveTo(float x, float y, DungeonRoom* dest) {
  if (InTutorialStep(TutorialManager::TutorialSequence::organizeChest)) return;
  if (!Item2::GetItemOfType(Item2::ItemType::Core, Item2::GetAllItemsOutsideGrid()).empty()) {
    Refuse("gmVE81");
    return;
  }
  if (const Item2* item = ItemThatMustComeAlong()) {
    Refuse("gm44", " " + Text(item->displayName));
    return;
  }
  if (locked) return;
  if (PuzzlePlacementInvalid()) {
    Refuse("gm45");
    return;
  }
  if (BattleOn()) {
    Refuse("gm37");
    return;
  }
  if (EventDialogUnfinished()) {
    Refuse("gm38");
    return;
  }
  if (InABlockedroom() && isMoving) return;
  std::vector<Vector2> path;
  if (!FindPathFromClosestRoom({x, y}, path)) {
    if (isMoving) return;
    MoveToClosestRoom();
    Refuse("gm39");
    return;
  }
  GameManager* run = GameManager::main;
  if (room.get() == dest || (run && run->IsConsideringCurseReplacement())) return;
  room = dest;
  // An iron-man run keeps no save to go back to: every accepted move deletes it.
  if (Singleton::Instance && Singleton::Instance->ironMan) SaveManager::DeleteSave(Singleton::Instance->saveNumber);
  StopAllCoroutines();
  if (run) run->EndCurseReplacement();
  StartCoroutine(MoveToRoom(x, y, false));
}

// ---- the walk ----

void DungeonPlayer::LeaveFootprint(Vector3 target) {
  const Vector3 local = transform().localPosition();
  float angle = 0;
  Vector3 axis{1, 0, 0};
  float reach = 0.1f;
  if (target.y < local.y - kAtPoint) {
    angle = float(engine::Random::Cosmetic().Range(170, 191));
  } else if (target.x < local.x - kAtPoint) {
    angle = float(engine::Random::Cosmetic().Range(80, 101));
    axis = {0, 1, 0};
  } else if (target.x > local.x + kAtPoint) {
    angle = float(engine::Random::Cosmetic().Range(-100, -79));
    axis = {0, 1, 0};
  } else {
    reach = 0.12f;
  }
  const float offset = engine::Random::Cosmetic().Range(-0.1f, reach);
  const Vector3 at = transform().position() + axis * offset + Vector3{0, 0, kFootprintZ};
  // Footprints belong to the floor: they go with its rooms when the next floor is laid.
  const DungeonSpawner* spawner = DungeonSpawner::main;
  engine::Transform* floor = spawner && spawner->roomsParent ? spawner->roomsParent.get() : transform().parent();
  engine::GameObject* footprint = engine::Instantiate(*footStepPrefab, at, angle, floor);
  if (!playerScript) {
    playerScript = Player::main;
    return;
  }
  auto* sprite = footprint->GetComponent<engine::SpriteRenderer>();
  if (sprite && playerScript->chosenCharacter) sprite->sprite = PixelArtSprites::Get(playerScript->chosenCharacter->footstepSprite);
}

engine::Coroutine DungeonPlayer::WorldTurn(Walk& walk) {
  for (const engine::Ref<DungeonVadivazi>& monster : walk.monsters) {
    if (!monster) continue;
    if (monster->asleep) {
      monster->ConsiderWaking();
      if (!monster->asleep) walk.waitTime = kWokeWait;
      continue;
    }
    co_await engine::WaitForFixedUpdate();
    if (!monster) continue;
    monster->SetPath();
    if (monster->outPath.size() == 1) {
      // Next to the hero: it moves into his room while the walk waits, and the walk ends there.
      monster->transform().SetLocalPosition(DungeonVadivazi::kRestingPosition);
      monster->StopAllCoroutines();
      co_await monster->StartCoroutine(monster->Move());
      GameManager::DespawnAllDungeonVisuals();
      walk.path.clear();
      room = FindClosestRoom();
    } else if (monster->outPath.size() >= 2) {
      monster->transform().SetLocalPosition(DungeonVadivazi::kRestingPosition);
      monster->StopAllCoroutines();
      monster->StartCoroutine(monster->Move());
      walk.waitTime = kMovedWait;
    }
  }
  for (DungeonEvent* event : DungeonEvent::FindAllDungeonEvents()) {
    if (event->turnsToExpire == -1) continue;
    --event->turnsToExpire;
    event->UpdateText();
    if (event->turnsToExpire == 0) event->DestroyWithParticles();
  }
}

engine::Coroutine DungeonPlayer::MoveToRoom(float x, float y, bool simple) {
  if (!playerScript) playerScript = Player::main;
  Walk walk;
  std::vector<Vector2> points;
  const DungeonRoom* closest = FindClosestRoom();
  if (simple) {
    if (closest) points = {closest->position(), {x, y}};
  } else if (!FindPathFromClosestRoom({x, y}, points)) {
    MoveToClosestRoom();
    Shake();
    // An abandoned walk returns to the room it left.
    if (isMoving && closest) co_await MoveToRoom(closest->position().x, closest->position().y, false);
    co_return;
  }
  GameManager* run = GameManager::main;
  if (run) run->travelling = true;

  SayFarewells();
  if (run) run->RemoveItemsOutsideGrid();
  ItemPouch::AllPouchesMarkAllItemsAsOwned();
  Item2::MarkAllAsOwned();
  if (GameFlowManager::main) GameFlowManager::main->DoAllSavedDestroys();
  ItemPouch::CloseAllPouches();
  CloseTheRoom();
  if (Player::main && Player::main->characterName == Character::CharacterName::Zodo && Zodo::main) {
    for (const engine::Ref<engine::GameObject>& card : Zodo::main->GetAllCards()) {
      if (!card) continue;
      const bool wasActive = card->activeSelf();
      card->SetActive(true);
      if (auto* item = card->GetComponent<Item2>()) item->isOwned = true;
      card->SetActive(wasActive);
    }
  }
  DeleteEventOnMap();
  if (Player::main && Player::main->stats) Player::main->stats->ClampHealth();

  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();

  SetBackgroundRunning(true);
  if (Player::main && Player::main->animator) Player::main->animator->Play("Player_Run");
  combat::PlaySound("moveHere");
  isMoving = true;
  if (run && run->limitedItemReorganize) run->FinishLimitedItemSelection();
  if (run) run->standardSpawnAfter = false;

  points.push_back({x, y});
  const engine::Transform* parent = transform().parent();
  for (Vector2 point : points) {
    const Vector3 world{point.x, point.y, 0};
    walk.path.push_back(parent ? parent->InverseTransformPoint(world) : world);
  }
  for (DungeonVadivazi* monster : engine::FindObjectsOfType<DungeonVadivazi>()) {
    walk.monsters.emplace_back(monster);
    if (monster->transform().localPosition().z != kHiddenZ) monster->transform().SetLocalPosition(DungeonVadivazi::kRestingPosition);
  }

  while (true) {
    if (walk.path.empty()) {
      isMoving = false;
      if (run) run->travelling = false;
      MoveToClosestRoom();
      ArriveAnimation();
      while (walk.waitTime > 0) {
        SetBackgroundRunning(false);
        walk.waitTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
      }
      Arrive();
      co_return;
    }
    const Vector3 local = transform().localPosition();
    lastSpace = {local.x, local.y};
    if (walk.path.size() == 1) GameManager::DespawnAllDungeonVisuals();
    const Vector3 target{walk.path.front().x, walk.path.front().y, local.z};

    while (Vector2::Distance({transform().localPosition().x, transform().localPosition().y}, {target.x, target.y}) > kAtPoint) {
      const float dt = engine::Time::deltaTime();
      transform().SetLocalPosition(Vector3::MoveTowards(transform().localPosition(), target, speedOfMovement * dt));
      walk.footprintTimer -= dt;
      walk.footstepTimer -= dt;
      if (walk.footstepTimer <= 0) {
        combat::PlaySoundPitched("footstep", 0.85f, 1.15f);
        walk.footstepTimer = kFootstepEvery;
      }
      if (walk.footprintTimer <= 0) {
        walk.footprintTimer = kFootprintEvery;
        if (footStepPrefab) LeaveFootprint(target);
      }
      co_await engine::NextFrame();
    }

    transform().SetLocalPosition(target);
    const Vector2 at = position();
    const bool inRoom = DungeonRoom::GetRoom(at.x, at.y) != nullptr;
    if (inRoom) {
      dungeonEvent = GetRelevantEvent(at.x, at.y);
      if (dungeonEvent && walk.path.size() > 1) {
        const Vector3 next = walk.path[1];
        dungeonEvent->Pass({next.x - target.x, next.y - target.y});
      }
    }
    walk.waitTime = 0;
    if (!walk.firstStep) co_await WorldTurn(walk);
    // Walked back out of a locked door, the hero leaves the room whose event bars the way.
    if (inRoom && !(walk.firstStep && isMovingFromLockedDoor)) {
      dungeonEvent = GetRelevantEvent(at.x, at.y);
      if (dungeonEvent && (!dungeonEvent->passable || dungeonEvent->dungeonEventType == DungeonEvent::DungeonEventType::Vadivazi)) {
        GameManager::DespawnAllDungeonVisuals();
        walk.path.clear();
        room = FindClosestRoom();
      }
    }
    walk.firstStep = false;
    if (!walk.path.empty()) walk.path.erase(walk.path.begin());
  }
}

engine::Coroutine DungeonPlayer::FindWay() {
  GameManager* run = GameManager::main;
  isMovingFromLockedDoor = true;
  if (run) run->travelling = true;
  co_await engine::WaitForSeconds(1);
  if (run) {
    run->travelling = false;
    run->ShowMap(false);
    run->travelling = true;
  }
  isMoving = true;
  co_await engine::WaitForSeconds(0.6f);
  co_await engine::WaitForFixedUpdate();
  room = nullptr;
  const engine::Transform* parent = transform().parent();
  const Vector3 back = parent ? parent->TransformPoint({lastSpace.x, lastSpace.y, 0}) : Vector3{lastSpace.x, lastSpace.y, 0};
  StartCoroutine(MoveToRoom(back.x, back.y, true));
  co_await engine::WaitForSeconds(0.6f);
  if (run) run->travelling = false;
  isMovingFromLockedDoor = false;
}
