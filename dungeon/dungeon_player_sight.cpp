// DungeonPlayer: the three path rules of the map, which rooms the hero sees, and the fog edges
// between what he sees and what he does not.
#include <algorithm>

#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "run/run_type_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

/// Where a hidden room parks its children, and where a shown room keeps them.
constexpr Vector3 kHiddenChildren{0, 0, 1000};
constexpr Vector3 kShownChildren{0, 0, -1};

/// The event of the room's first child decides whether a path may pass: a room without
/// children, or whose first child carries no event, lets it through.
[[nodiscard]] bool FirstChildLetsThrough(const DungeonRoom& room) {
  const engine::Transform& t = room.transform();
  if (t.childCount() == 0) return true;
  const auto* event = t.GetChild(0)->gameObject().GetComponent<DungeonEvent>();
  return !event || event->passable;
}

/// The room a path rule's candidate stands in, or none.
[[nodiscard]] DungeonRoom* RoomOf(const PathFinding::Location& location) { return DungeonRoom::RoomAt(location.position); }

/// The whole map shows: the tutorial is not over, or the run lets the hero see everything.
[[nodiscard]] bool WholeMapShows() {
  const TutorialManager* tutorial = TutorialManager::main;
  if (tutorial && tutorial->tutorialSequence != TutorialManager::TutorialSequence::trulyDone) return true;
  return RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::youCanSeeTheWholeMap) != nullptr;
}

void PlaceChildren(DungeonRoom& room, Vector3 local) {
  for (engine::Transform* child : room.transform().children()) child->SetLocalPosition(local);
}

}  // namespace

bool DungeonPlayer::EnteredSideOpen(const DungeonRoom& room, Vector2 from, Vector2 to) noexcept {
  if (to.x > from.x && !room.left) return false;
  if (to.x < from.x && !room.right) return false;
  if (to.y > from.y && !room.down) return false;
  if (to.y < from.y && !room.up) return false;
  return true;
}

bool DungeonPlayer::AcceptableSpace(Location& location, bool isDest) {
  const DungeonRoom* room = RoomOf(location);
  if (!room) return false;
  if (!location.path.empty()) {
    // A quarter unit of slack: the walk's own points are whole rooms, the figure's may not be.
    const Vector2 p = location.position, q = location.path.back();
    if (q.x < p.x - 0.25f && !room->left) return false;
    if (q.x > p.x + 0.25f && !room->right) return false;
    if (q.y < p.y - 0.25f && !room->down) return false;
    if (q.y > p.y + 0.25f && !room->up) return false;
  }
  return isDest || FirstChildLetsThrough(*room);
}

bool DungeonPlayer::AcceptableSpaceAnyRoom(Location& location, bool) {
  const DungeonRoom* room = RoomOf(location);
  if (!room) return false;
  return location.path.empty() || EnteredSideOpen(*room, location.path.back(), location.position);
}

bool DungeonPlayer::AcceptableSpaceToSeeThrough(Location& location, bool isDest) {
  const DungeonRoom* room = RoomOf(location);
  if (!room) return false;
  const std::vector<Vector2>& path = location.path;
  if (!path.empty() && !EnteredSideOpen(*room, path.back(), location.position)) return false;
  // The strike count is how far sight has gone past the first room that bars the way: one
  // room in any direction, then only straight on.
  const int strikes = location.strikeNumber;
  if (path.size() >= 2) {
    const Vector2 q = path.back(), beforeQ = path[path.size() - 2];
    if (strikes > 1 && !(location.position - q == q - beforeQ)) return false;
    if (strikes >= 1) location.strikeNumber = strikes + 1;
  }
  if (isDest || FirstChildLetsThrough(*room)) return true;
  return ++location.strikeNumber == 1;
}

void DungeonPlayer::PathFromPlayerToRoom(DungeonRoom& target) {
  std::vector<Vector2> path;
  const Vector2 from = position(), to = target.position();
  bool visible = PathFinding::FindPath(from, to, AcceptableSpaceToSeeThrough, path);
  if (!visible) {
    // The room of a timed event shows whenever any connected way leads to it.
    const auto* event = target.GetComponentInChildren<DungeonEvent>();
    if (event && event->turnsToExpire != -1) visible = PathFinding::FindPath(from, to, AcceptableSpaceAnyRoom, path);
  }
  auto* sprite = target.GetComponent<engine::SpriteRenderer>();
  if (!visible && !WholeMapShows()) {
    if (sprite) {
      sprite->color = {1, 1, 1, 0};
      sprite->SetEnabled(false);
    }
    PlaceChildren(target, kHiddenChildren);
    target.canBeSeenOnMap = false;
    target.DisableInterface();
    return;
  }
  if (sprite) sprite->SetEnabled(true);
  PlaceChildren(target, kShownChildren);
  target.canBeSeenOnMap = true;
  target.EnableInterface();
}

void DungeonPlayer::FindReachableEvents() {
  for (const engine::Ref<engine::GameObject>& fade : roomFades) {
    if (fade) engine::Destroy(fade.get());
  }
  roomFades.clear();
  const std::vector<DungeonRoom*> rooms = DungeonRoom::GetAllRooms();
  for (DungeonRoom* target : rooms) PathFromPlayerToRoom(*target);

  const DungeonSpawner* spawner = DungeonSpawner::main;
  if (!spawner || !spawner->roomFade) return;
  const auto shown = [](const DungeonRoom* r) {
    const auto* sprite = r->GetComponent<engine::SpriteRenderer>();
    return sprite ? std::optional<bool>(sprite->enabled()) : std::nullopt;
  };
  for (const DungeonRoom* seen : rooms) {
    if (shown(seen) != std::optional<bool>(true)) continue;
    const Vector2 r = seen->position();
    for (const DungeonRoom* hidden : rooms) {
      if (shown(hidden) != std::optional<bool>(false)) continue;
      const Vector2 n = hidden->position();
      if (Vector2::Distance(r, n) > 1) continue;
      int edge = -1;
      if (seen->right && n.x > r.x + 0.5f) {
        edge = 0;
      } else if (seen->left && n.x < r.x - 0.5f) {
        edge = 1;
      } else if (seen->up && n.y > r.y + 0.5f) {
        edge = 2;
      } else if (seen->down && n.y < r.y - 0.5f) {
        edge = 3;
      }
      if (edge < 0) continue;
      engine::GameObject* fade =
          engine::Instantiate(*spawner->roomFade, hidden->transform().position(), 0, spawner->roomsParent.get());
      auto* fadeSprite = fade->GetComponent<engine::SpriteRenderer>();
      if (fadeSprite && size_t(edge) < spawner->roomFadeSprites.size()) fadeSprite->sprite = spawner->roomFadeSprites[size_t(edge)];
      roomFades.emplace_back(fade);
    }
  }
}
