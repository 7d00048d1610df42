/*
 * Moves a map monster room by room towards the hero once a straight, open way has woken it.
 * ConsiderWaking and SetPath both search from the monster's position to the hero and keep the
 * result in `outPath`; they differ in the acceptance rule they hand to PathFinding. SetPath turns
 * that path into `destination` and `active`, which Move then uses, so SetPath has to run before
 * each Move. Move changes the parent room first and only then slides the figure to the middle of
 * its new room.
 */
#include "dungeon/dungeon_vadivazi.h"

#include <algorithm>

#include "combat/combat_calls.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kMoveSpeed = 10;
constexpr float kArrivedWithin = 0.1f;

/// The rule both searches share: a room must stand there, open on the side entered.
[[nodiscard]] bool RoomOpenTowards(const PathFinding::Location& location) {
  const DungeonRoom* room = DungeonRoom::RoomAt(location.position);
  if (!room) return false;
  // The first location of a search has no room before it, so it needs only a room; later ones are
  // also tested for the side they are entered from.
  return location.path.empty() || DungeonPlayer::EnteredSideOpen(*room, location.path.back(), location.position);
}

}  // namespace

Vector2 DungeonVadivazi::position() const {
  const Vector3 at = transform().position();
  return {at.x, at.y};
}

bool DungeonVadivazi::HeroPosition(Vector2& at) const {
  // Falls back on the current hero when the stored reference is empty, for instance before Start
  // has set it. Without a hero, `at` is left untouched.
  const DungeonPlayer* hero = dungeonPlayer ? dungeonPlayer.get() : DungeonPlayer::main;
  if (!hero) return false;
  at = hero->position();
  return true;
}

bool DungeonVadivazi::AcceptableSpaceWakeVadivazi(Location& location, bool) {
  const std::vector<Vector2>& path = location.path;
  if (path.size() > 1) {
    // The step into the new location must equal each earlier step. After (0,0), (1,0) the location
    // (2,0) passes, while (1,1) has the step (0,1) and is refused. With fewer than two locations
    // behind it there is no direction to keep yet.
    const Vector2 step = location.position - path.back();
    for (size_t i = 1; i < path.size(); ++i) {
      if (!(path[i] - path[i - 1] == step)) return false;
    }
  }
  return RoomOpenTowards(location);
}

bool DungeonVadivazi::AcceptableSpaceVadivazi(Location& location, bool) { return RoomOpenTowards(location); }

void DungeonVadivazi::ConsiderWaking() {
  start = position();
  Vector2 hero;
  if (!HeroPosition(hero) || !PathFinding::FindPath(start, hero, AcceptableSpaceWakeVadivazi, outPath)) return;
  if (auto* sprite = GetComponent<engine::SpriteRenderer>(); sprite && awakeSprite) sprite->sprite = awakeSprite;
  combat::PlaySound("wheelSFX");
  asleep = false;
  PlayAwakeAnimation();
}

void DungeonVadivazi::SetPath() {
  // Back to the room's middle before `start` is read, so a slide that was cut short can't shift
  // the point the search begins from.
  transform().SetLocalPosition(kRestingPosition);
  start = position();
  Vector2 hero;
  const bool found = HeroPosition(hero) && PathFinding::FindPath(start, hero, AcceptableSpaceVadivazi, outPath);
  if (!found) outPath.clear();
  // Entry 0 is the monster's own room, so the next room is entry 1. A single entry means that the
  // hero's room is the next one. No hero or no way empties the path, and Move then returns at
  // once.
  if (outPath.size() >= 2) {
    destination = outPath[1];
    active = true;
  } else if (outPath.size() == 1) {
    destination = hero;
    active = true;
  } else {
    destination = start;
    active = false;
  }
}

engine::Coroutine DungeonVadivazi::Move() {
  if (!active) co_return;
  transform().SetLocalPosition(kRestingPosition);
  SetNewRoom(destination.x, destination.y);
  // SetNewRoom has already used the old value and kept the world position, so the local position
  // is now the offset from the new room, and (0, 0) is its middle. Clearing this earlier would
  // lose the target.
  destination = {0, 0};
  while (Vector2::Distance({transform().localPosition().x, transform().localPosition().y}, destination) > kArrivedWithin) {
    // Scaled by the frame time: a frame of 0.02 seconds moves it 0.2 units.
    transform().SetLocalPosition(
        Vector3::MoveTowards(transform().localPosition(), {0, 0, 0}, kMoveSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame();
  }
  transform().SetLocalPosition({0, 0, 0});
  // The slide also drew z towards 0, so the resting depth is set again at the end.
  transform().SetLocalPosition(kRestingPosition);
}

void DungeonVadivazi::PlayAwakeAnimation() {
  if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->Play("vadivaziAwake", 0, 0);
}

void DungeonVadivazi::SetNewRoom(float x, float y) {
  for (DungeonRoom* room : DungeonRoom::GetAllDungeonRooms(PathFinding::GetObjectsAtVector({x, y}))) {
    transform().SetParent(&room->transform(), true);
  }
}

void DungeonVadivazi::Start() {
  dungeonPlayer = DungeonPlayer::main;
  destination = position();
  if (!asleep) PlayAwakeAnimation();
  // Collected first, so that the children aren't being walked while some of them are destroyed.
  std::vector<engine::GameObject*> loadLeftovers;
  for (engine::Transform* child : transform().children()) {
    if (child->gameObject().CompareTag("DestroyOnLoad")) loadLeftovers.push_back(&child->gameObject());
  }
  for (engine::GameObject* leftover : loadLeftovers) engine::Destroy(leftover);
  if (effectPrefab) engine::Instantiate(*effectPrefab, transform().position(), 0, &transform());
}
