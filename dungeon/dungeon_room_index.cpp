/*
 * Answers which room lies at a point from grid cells that hold list indices instead of room
 * pointers. Each query first checks the stored positions against the list it is given, rebuilds
 * them if they differ, and then takes the lowest index within reach. The caller must therefore
 * pass the list together with its own version number.
 */
#include "dungeon/dungeon_room_index.h"

#include <cmath>
#include <limits>

#include "dungeon/dungeon_room.h"
#include "platform/core/transform.h"

namespace {

constexpr float kRoomReach = 0.5f;

[[nodiscard]] int Cell(float v) noexcept { return int(std::lround(v)); }

// The cast to 32 bits keeps a negative y out of x's half: (1, -1) gives 0x00000001FFFFFFFF.
[[nodiscard]] uint64_t Key(int x, int y) noexcept { return uint64_t(uint32_t(x)) << 32 | uint32_t(y); }

}  // namespace

bool DungeonRoomIndex::Current(const std::vector<DungeonRoom*>& rooms, uint64_t listVersion) const {
  if (listVersion != listVersion_ || rooms.size() != positions_.size()) return false;
  if (engine::Transform::ChangeEpoch() == transformEpoch_) return true;
  // Something moved somewhere (the hero, a monster): the index stands while no room did.
  for (size_t i = 0; i < rooms.size(); ++i) {
    if (!(rooms[i]->position() == positions_[i])) return false;
  }
  return true;
}

void DungeonRoomIndex::Rebuild(const std::vector<DungeonRoom*>& rooms, uint64_t listVersion) {
  cells_.clear();
  positions_.clear();
  positions_.reserve(rooms.size());
  for (size_t i = 0; i < rooms.size(); ++i) {
    const engine::Vector2 at = rooms[i]->position();
    positions_.push_back(at);
    // Indices are added in rising order, which the early exit in `At` relies on.
    cells_[Key(Cell(at.x), Cell(at.y))].push_back(int(i));
  }
  listVersion_ = listVersion;
}

DungeonRoom* DungeonRoomIndex::At(engine::Vector2 point, const std::vector<DungeonRoom*>& rooms, uint64_t listVersion) {
  if (!Current(rooms, listVersion)) Rebuild(rooms, listVersion);
  // Stored even without a rebuild, so the next query skips comparing positions until a transform
  // changes again.
  transformEpoch_ = engine::Transform::ChangeEpoch();
  int first = std::numeric_limits<int>::max();
  const int cx = Cell(point.x), cy = Cell(point.y);
  // Rounding can put a point in the next cell: x = 2.5 falls in cell 3, yet a room at 2 is still
  // within reach.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const auto cell = cells_.find(Key(cx + dx, cy + dy));
      if (cell == cells_.end()) continue;
      for (int i : cell->second) {
        if (i >= first) break;
        if (engine::Vector2::Distance(positions_[size_t(i)], point) <= kRoomReach) first = i;
      }
    }
  }
  return first == std::numeric_limits<int>::max() ? nullptr : rooms[size_t(first)];
}
