// DungeonPlayer: the three path rules of the map, which rooms the hero sees, and the fog edges
// between what he sees and what he does not.
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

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

/// The cell `dx`, `dy` away from the one the point rounds to; rooms within 1 of each other lie
/// in the same or neighbouring cells, since cells round down from the half.
[[nodiscard]] uint64_t CellKey(Vector2 p, int dx, int dy) {
  const auto cell = [](float v, int d) { return uint32_t(int(std::floor(v + 0.5f)) + d); };
  return uint64_t(cell(p.x, dx)) << 32 | cell(p.y, dy);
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

std::vector<bool> DungeonPlayer::RoomsInSight(std::span<DungeonRoom* const> rooms) const {
  std::vector<Vector2> at;
  at.reserve(rooms.size());
  for (const DungeonRoom* room : rooms) at.push_back(room->position());
  const Vector2 from = position();
  std::vector<bool> seen = PathFinding::FindPathsToEach(from, at, AcceptableSpaceToSeeThrough);
  // The room of a timed event shows whenever any connected way leads to it.
  std::vector<size_t> timed;
  std::vector<Vector2> timedAt;
  for (size_t i = 0; i < rooms.size(); ++i) {
    if (seen[i]) continue;
    const auto* event = rooms[i]->GetComponentInChildren<DungeonEvent>();
    if (!event || event->turnsToExpire == -1) continue;
    timed.push_back(i);
    timedAt.push_back(at[i]);
  }
  if (timed.empty()) return seen;
  const std::vector<bool> connected = PathFinding::FindPathsToEach(from, timedAt, AcceptableSpaceAnyRoom);
  for (size_t k = 0; k < timed.size(); ++k) seen[timed[k]] = connected[k];
  return seen;
}

void DungeonPlayer::ShowRoom(DungeonRoom& target, bool inSight) {
  auto* sprite = target.GetComponent<engine::SpriteRenderer>();
  if (!inSight && !WholeMapShows()) {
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

void DungeonPlayer::PathFromPlayerToRoom(DungeonRoom& target) {
  DungeonRoom* const one[] = {&target};
  ShowRoom(target, RoomsInSight(one).front());
}

void DungeonPlayer::FindReachableEvents() {
  for (const engine::Ref<engine::GameObject>& fade : roomFades) {
    if (fade) engine::Destroy(fade.get());
  }
  roomFades.clear();
  const std::vector<DungeonRoom*> rooms = DungeonRoom::GetAllRooms();
  const std::vector<bool> seen = RoomsInSight(rooms);
  for (size_t i = 0; i < rooms.size(); ++i) ShowRoom(*rooms[i], seen[i]);

  const DungeonSpawner* spawner = DungeonSpawner::main;
  if (!spawner || !spawner->roomFade) return;
  // A fog edge lies on each hidden room next to a shown one, on the side the shown room opens
  // to; rooms not drawn have neither. The hidden rooms are met by cell, in list order.
  std::vector<std::optional<bool>> shown;
  shown.reserve(rooms.size());
  std::unordered_map<uint64_t, std::vector<size_t>> hiddenByCell;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const auto* sprite = rooms[i]->GetComponent<engine::SpriteRenderer>();
    shown.push_back(sprite ? std::optional<bool>(sprite->enabled()) : std::nullopt);
    if (shown.back() == std::optional<bool>(false)) hiddenByCell[CellKey(rooms[i]->position(), 0, 0)].push_back(i);
  }
  std::vector<size_t> near;
  for (size_t s = 0; s < rooms.size(); ++s) {
    if (shown[s] != std::optional<bool>(true)) continue;
    const DungeonRoom* seenRoom = rooms[s];
    const Vector2 r = seenRoom->position();
    near.clear();
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const auto cell = hiddenByCell.find(CellKey(r, dx, dy));
        if (cell != hiddenByCell.end()) near.insert(near.end(), cell->second.begin(), cell->second.end());
      }
    }
    std::sort(near.begin(), near.end());
    for (size_t h : near) {
      const DungeonRoom* hidden = rooms[h];
      const Vector2 n = hidden->position();
      if (Vector2::Distance(r, n) > 1) continue;
      int edge = -1;
      if (seenRoom->right && n.x > r.x + 0.5f) {
        edge = 0;
      } else if (seenRoom->left && n.x < r.x - 0.5f) {
        edge = 1;
      } else if (seenRoom->up && n.y > r.y + 0.5f) {
        edge = 2;
      } else if (seenRoom->down && n.y < r.y - 0.5f) {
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
