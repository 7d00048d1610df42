#pragma once
// DungeonRoomIndex: the rooms of the floor map by grid cell, so that the map's path searches
// find the room at a point without walking the whole room list at every step. A point's room
// is the first of the list (in list order) within 0.5 of it; rooms stand on whole units, so
// only the point's cell and its eight neighbours can hold one. The index rebuilds itself when
// the list changes or a room has moved since it was built.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

class DungeonRoom;

class DungeonRoomIndex {
 public:
  /// The first room of `rooms` within 0.5 of the point, or none. `listVersion` changes
  /// whenever `rooms` does.
  [[nodiscard]] DungeonRoom* At(engine::Vector2 point, const std::vector<DungeonRoom*>& rooms, uint64_t listVersion);

 private:
  [[nodiscard]] bool Current(const std::vector<DungeonRoom*>& rooms, uint64_t listVersion) const;
  void Rebuild(const std::vector<DungeonRoom*>& rooms, uint64_t listVersion);

  /// The list positions of the rooms whose position rounds to the cell, ascending.
  std::unordered_map<uint64_t, std::vector<int>> cells_;
  std::vector<engine::Vector2> positions_;
  uint64_t listVersion_ = ~uint64_t{0};
  uint64_t transformEpoch_ = ~uint64_t{0};
};
