// DungeonEvent: playing an event by its kind (a fight, a dialog, an exit's doors, an event
// object), finishing it, a cave-in's collapse and an expired event's removal.
#include <algorithm>

#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "dungeon/chest.h"
#include "dungeon/custom_event.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/event_npc.h"
#include "dungeon/random_event_master.h"
#include "dungeon/simple_click_item.h"
#include "dungeon/store.h"
#include "frontend/tutorial_manager.h"
#include "heroes/parcel.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Property = DungeonEvent::EventProperty::Type;
using Type = DungeonEvent::DungeonEventType;

/// A fight's figures stand on the ground line, this far below the spawn row.
constexpr float kFightGroundY = -4.8f;
/// Doors and event objects stand in front of the scenery.
constexpr float kObjectZ = -2.5f;
/// Burst in front of the map: one unit back in depth.
constexpr Vector3 kBurstOffset{0, 0, -1};
/// Two step directions within this squared distance are one.
constexpr float kSameDirection = 1e-10f;

// The ways Play can go; `none` covers kinds that create nothing when the hero enters their room.
enum class Path { none, fight, dialog, exit, object };

[[nodiscard]] Path PathOf(Type type) {
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a new kind. The return after it catches numbers outside the enumeration.
  switch (type) {
    case Type::Enemy:
    case Type::Vadivazi:
      return Path::fight;
    case Type::Chest:
    case Type::Store:
    case Type::Chance:
    case Type::Healer:
    case Type::SimpleClickItem:
    case Type::Altar:
    case Type::Burrow:
    case Type::Parcel:
      return Path::object;
    case Type::Lock:
    case Type::EventNoNPC:
      return Path::dialog;
    case Type::Exit:
      return Path::exit;
    case Type::Elite:
    case Type::ExitAlternate:
    case Type::CaveIn:
      return Path::none;
  }
  return Path::none;
}

[[nodiscard]] engine::Transform* HeroParent() { return Player::main ? Player::main->transform().parent() : nullptr; }

void HeroIdles() {
  if (Player::main && Player::main->animator) Player::main->animator->Play("Player_Idle");
}

/// Links the event into every event component of the object and its children.
template <class... Components>
void LinkEvent(GameObject& object, DungeonEvent& event) {
  (
      [&] {
        // Runs once for each listed component type, in order, and includes inactive children, so a
        // part that wakes later already knows its event.
        for (Components* component : object.GetComponentsInChildren<Components>(true)) component->dungeonEvent = &event;
      }(),
      ...);
}

// Compares whole vectors, length included: (1, 0) and (2, 0) differ. The limit is on the squared
// distance, so steps may be about 0.00001 apart and still match.
[[nodiscard]] bool SameDirection(Vector2 a, Vector2 b) {
  const Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < kSameDirection;
}

}  // namespace

// Calling it twice leaves the event finished but creates a second exit, so callers must do it
// once. The exit stands at the event's place under the same parent.
void DungeonEvent::FinishEvent() {
  AddEventProperty(Property::finished, 0);
  if (exitPrefab) engine::Instantiate(*exitPrefab, transform().position(), 0, transform().parent());
}

float DungeonEvent::SpawnX() {
  const GameManager* run = GameManager::main;
  return run && run->spawnPosition ? run->spawnPosition->position().x : 0;
}

// The figure's box is taken as centred on it. With the spawn at x = 0, a box 2 wide and 3 high
// gives figure 0 the place (0, -3.3) and figure 1 the place (-2, -3.3). Without a box the size
// counts as zero.
Vector3 DungeonEvent::FightPosition(size_t i, const GameObject& figure) {
  const auto* box = figure.GetComponent<engine::BoxCollider2D>();
  const Vector2 size = box ? box->size() : Vector2{};
  return {SpawnX() - 2 * float(i) + 1 - size.x / 2, size.y / 2 + kFightGroundY, 1};
}

// Opens the event and hands over to the way of playing its kind. An event that is already open or
// has nothing to create is left alone, and in the second case it is not marked open either.
void DungeonEvent::Play() {
  engine::Debug::Log("Playing event " + gameObject().name);
  if (GetEventProperty(Property::open) || itemsToSpawn.empty()) return;
  AddEventProperty(Property::open, 0);
  // Resolved before the dispatch, because the fight and the dialog use these links.
  if (!gameManager) gameManager = GameManager::main;
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;
  // A fight of one figure that is no enemy is an event object: it stays one, saved so.
  if (dungeonEventType == Type::Enemy && itemsToSpawn.size() == 1 && itemsToSpawn.front() &&
      !itemsToSpawn.front()->GetComponent<Enemy>()) {
    // Changed before the switch, so this same visit already takes the object path.
    dungeonEventType = Type::Chance;
  }
  switch (PathOf(dungeonEventType)) {
    case Path::fight:
      PlayFight();
      break;
    case Path::dialog:
      PlayDialog();
      break;
    case Path::exit:
      PlayExit();
      break;
    case Path::object:
      PlayObject();
      break;
    case Path::none:
      break;
  }
}

// The event counts as finished as soon as the fight begins, not when it is won, and its exit is
// made at that moment. Empty entries are skipped but keep their place in the row.
void DungeonEvent::PlayFight() {
  for (size_t i = 0; i < itemsToSpawn.size(); ++i) {
    if (!itemsToSpawn[i]) continue;
    GameObject* figure = engine::Instantiate(*itemsToSpawn[i], HeroParent());
    // Placed after creation, because the position depends on the box of the figure itself.
    figure->transform().SetLocalPosition(FightPosition(i, *figure));
  }
  FinishEvent();
  // Set before StartCombat, so the combat can already read which kind of event began it.
  if (gameManager) gameManager->currentEventType = dungeonEventType;
  if (gameFlowManager) gameFlowManager->StartCombat();
}

void DungeonEvent::PlayDialog() {
  if (gameManager) gameManager->viewingEvent = true;
  // One dialog is drawn from the list, not all of them. Play has already refused an empty list, so
  // there is an entry to draw.
  const auto& drawn = itemsToSpawn[size_t(engine::Random::Range(0, int(itemsToSpawn.size())))];
  if (drawn) {
    engine::Transform* parent = gameManager ? gameManager->eventsParent.get() : nullptr;
    GameObject* dialog = engine::Instantiate(*drawn, parent);
    dialog->transform().SetLocalPosition(Vector3::zero());
    if (auto* master = dialog->GetComponentInChildren<RandomEventMaster>(true)) master->dungeonEvent = this;
  }
  HeroIdles();
}

// Sets the doors in a row to the left, each at its template's own height: with the spawn at x = 0
// they stand at -1, -3, -5.
void DungeonEvent::PlayExit() {
  const float s = SpawnX();
  for (size_t i = 0; i < itemsToSpawn.size(); ++i) {
    if (!itemsToSpawn[i]) continue;
    const Vector3 at{s - 2 * float(i) - 1, itemsToSpawn[i]->transform().position().y, kObjectZ};
    GameObject* made = engine::Instantiate(*itemsToSpawn[i], at, 0, HeroParent());
    // Every door of this exit gets the event's number, which Door::WalkToDoor later passes on to
    // the choice of the next level.
    if (auto* door = made->GetComponentInChildren<Door>(true)) door->doorNumber = doorNumber;
  }
  HeroIdles();
}

// Creates the objects and links them back to this event. Unlike a fight, the event is not finished
// here; that is left to the objects, which reach it through the link.
void DungeonEvent::PlayObject() {
  const float s = SpawnX();
  const TutorialManager* tutorial = TutorialManager::main;
  // The first object stands 3 left of the spawn in this tutorial and 1 left otherwise; further
  // ones follow at steps of 2.
  const float a = tutorial && tutorial->playType == TutorialManager::PlayType::vuzitorial ? -3.0f : -1.0f;
  for (size_t i = 0; i < itemsToSpawn.size(); ++i) {
    if (!itemsToSpawn[i]) continue;
    GameObject* object = engine::Instantiate(*itemsToSpawn[i], HeroParent());
    object->transform().SetLocalPosition({s - 2 * float(i) + a, itemsToSpawn[i]->transform().position().y, kObjectZ});
    LinkEvent<EventNPC, Store, Chest, SimpleClickItem, Parcel, CustomEvent>(*object, *this);
  }
  HeroIdles();
}

// ---- collapse and removal ----

void DungeonEvent::Pass(Vector2 direction) {
  if (IsFinished() || dungeonEventType != Type::CaveIn) return;
  // Either way along the axis counts: with `caveIn` (1, 0), steps (1, 0) and (-1, 0) collapse the
  // room, while (0, 1) passes without effect.
  if (!SameDirection(direction, caveIn) && !SameDirection(direction, -caveIn)) return;
  if (destroyParticles) engine::Instantiate(*destroyParticles, transform().position() + kBurstOffset, 0);
  if (!particles.empty() && particles.front()) engine::Destroy(particles.front().get());
  combat::PlaySound("hitShield");
  // From here on IsFinished holds, so a later pass returns at the top and the room collapses only
  // once.
  FinishEvent();
  if (DungeonRoom* room = GetComponentInParent<DungeonRoom>()) {
    // The side the hero came in by caves in behind him.
    if (SameDirection(direction, {1, 0})) room->leftBlocked = true;
    if (SameDirection(direction, {-1, 0})) room->rightBlocked = true;
    if (SameDirection(direction, {0, 1})) room->downBlocked = true;
    if (SameDirection(direction, {0, -1})) room->upBlocked = true;
  }
  const Vector3 at = transform().position();
  // Comes after the blocked sides are set, so the sprites and then the reachable events are worked
  // out from the new state of the room.
  DungeonRoom::ChooseAllSpritesInArea(at.x, at.y);
  if (DungeonPlayer::main) DungeonPlayer::main->FindReachableEvents();
}

void DungeonEvent::DestroyWithParticles() {
  if (destroyParticles) engine::Instantiate(*destroyParticles, transform().position() + kBurstOffset, 0);
  // -1 is the value for never, so the count cannot expire again while the object still exists.
  turnsToExpire = -1;
  combat::PlaySound("negative");
  if (parentRoomSR) parentRoomSR->SetEnabled(false);
  if (DungeonRoom* room = GetComponentInParent<DungeonRoom>(); room && DungeonPlayer::main) {
    DungeonPlayer::main->PathFromPlayerToRoom(*room);
  }
  // Comes last: the room is found through this object's parents, and the path is worked out while
  // the event is still in place.
  engine::Destroy(&gameObject());
}
