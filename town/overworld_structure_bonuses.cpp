// Overworld_Structure: who counts as a neighbour or is connected over walkable ground, the
// bonuses handed out, efficiency and the price of another copy.
//
// The recount runs on every map update and every structure card, so the reach searches work on
// scratch buffers kept between calls (a cell is marked by stamping it with the search's number)
// and a flood is made once per group of connected structures.
#include <algorithm>
#include <cstdint>

#include "backpack/path_finding.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/text/text.h"
#include "town/overworld_structure.h"

using engine::Vector2;
using engine::Vector2Int;
using Tag = GridObject::Tag;
using StructureType = Overworld_Structure::StructureType;

namespace {

constexpr Vector2Int kNeighbours[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

/// Marks on cells, cleared all at once by moving to the next stamp. The window grows to take
/// every cell it is asked about; the town occupies a small block of cells, so it settles fast.
class CellStamps {
 public:
  void Clear() {
    if (++stamp_ == 0) {  // wrapped: old marks could match again
      std::fill(marks_.begin(), marks_.end(), 0u);
      stamp_ = 1;
    }
  }
  /// Marks the cell; false when it was marked since the last Clear.
  bool Mark(Vector2Int cell) {
    uint32_t& mark = Slot(cell);
    if (mark == stamp_) return false;
    mark = stamp_;
    return true;
  }
  [[nodiscard]] bool Marked(Vector2Int cell) { return Slot(cell) == stamp_; }

 private:
  uint32_t& Slot(Vector2Int cell) {
    if (cell.x < lowX_ || cell.y < lowY_ || cell.x >= lowX_ + width_ || cell.y >= lowY_ + height_) Grow(cell);
    return marks_[size_t(cell.x - lowX_) * size_t(height_) + size_t(cell.y - lowY_)];
  }
  void Grow(Vector2Int cell) {
    const int lowX = width_ ? std::min(lowX_, cell.x - 16) : cell.x - 64;
    const int lowY = height_ ? std::min(lowY_, cell.y - 16) : cell.y - 64;
    const int highX = width_ ? std::max(lowX_ + width_, cell.x + 17) : cell.x + 64;
    const int highY = height_ ? std::max(lowY_ + height_, cell.y + 17) : cell.y + 64;
    std::vector<uint32_t> grown(size_t(highX - lowX) * size_t(highY - lowY), 0u);
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < height_; ++y) {
        grown[size_t(x + lowX_ - lowX) * size_t(highY - lowY) + size_t(y + lowY_ - lowY)] =
            marks_[size_t(x) * size_t(height_) + size_t(y)];
      }
    }
    marks_ = std::move(grown);
    lowX_ = lowX, lowY_ = lowY, width_ = highX - lowX, height_ = highY - lowY;
  }
  std::vector<uint32_t> marks_;
  uint32_t stamp_ = 1;
  int lowX_ = 0, lowY_ = 0, width_ = 0, height_ = 0;
};

/// The buffers of the reach searches (the main thread's alone).
struct ReachScratch {
  CellStamps inRing, expanded, own;
  std::vector<Vector2Int> cells, ring, result;
  std::vector<GridObject*> objects;
  std::vector<GridObject*> seenObjects;
};

ReachScratch& Scratch() {
  static ReachScratch scratch;
  return scratch;
}

bool HasTag(const std::vector<Tag>& tags, Tag tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }
bool HasType(const std::vector<StructureType>& types, StructureType type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

/// A road cell: only ground objects, one of them tagged for expansion.
bool ExtendsReach(Vector2Int cell, const std::vector<Tag>& tagsForExpansion) {
  const auto at = GridObject::ObjectsAtCell(cell);
  if (at.empty()) return false;
  bool tagged = false;
  for (const GridObject* o : at) {
    if (o->type != GridObject::Type::grid) return false;
    tagged = tagged || (o->tagType != Tag::none && HasTag(tagsForExpansion, o->tagType));
  }
  return tagged;
}

/// The cells around `start` that count as nearby, in the cell index's order: the four-neighbour
/// ring grown `naturallyExpand` times, carried `extendWithPath` steps along road cells, without
/// the starting cells. Written into `out` (a scratch buffer).
void ReachOf(const std::vector<Vector2Int>& start, int extendWithPath, const std::vector<Tag>& tags,
             int naturallyExpand, std::vector<Vector2Int>& out) {
  ReachScratch& s = Scratch();
  s.inRing.Clear();
  s.ring.clear();
  auto add = [&](Vector2Int cell) {
    if (s.inRing.Mark(cell)) s.ring.push_back(cell);
  };
  for (Vector2Int c : start) {
    for (Vector2Int step : kNeighbours) add(c + step);
  }
  for (int i = 0; i < naturallyExpand; ++i) {
    const size_t count = s.ring.size();
    for (size_t k = 0; k < count; ++k) {
      for (Vector2Int step : kNeighbours) add(s.ring[k] + step);
    }
  }
  s.expanded.Clear();
  for (Vector2Int c : start) s.expanded.Mark(c);
  for (int i = 0; i < extendWithPath; ++i) {
    const size_t count = s.ring.size();
    for (size_t k = 0; k < count; ++k) {
      const Vector2Int c = s.ring[k];
      if (!s.expanded.Mark(c) || !ExtendsReach(c, tags)) continue;
      for (Vector2Int step : kNeighbours) add(c + step);
    }
  }
  s.own.Clear();
  for (Vector2Int c : start) s.own.Mark(c);
  out.clear();
  for (Vector2Int c : s.ring) {
    if (!s.own.Marked(c)) out.push_back(c);
  }
}

/// The distinct cell-index objects at the cells, in order.
void ObjectsAt(const std::vector<Vector2Int>& cells, std::vector<GridObject*>& out) {
  std::vector<GridObject*>& seen = Scratch().seenObjects;
  out.clear();
  seen.clear();
  for (Vector2Int cell : cells) {
    for (GridObject* o : GridObject::ObjectsAtCell(cell)) {
      if (std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
      seen.push_back(o);
      out.push_back(o);
    }
  }
}

}  // namespace

// ---- the recount ----

void Overworld_Structure::AllStructuresApplyAllModifiers() {
  for (Overworld_Structure* structure : structures) {
    structure->appliedModifiers.clear();
    structure->connectedStructuresViaPath.clear();
  }
  // Stable: equal priorities keep their list order, so a town always gets the same bonuses.
  std::stable_sort(structures.begin(), structures.end(),
                   [](const Overworld_Structure* a, const Overworld_Structure* b) {
                     return a->searchingPriority < b->searchingPriority;
                   });
  for (Overworld_Structure* structure : structures) {
    // A structure an earlier flood found takes that flood's result instead of flooding again.
    const auto finder = std::find_if(structures.begin(), structures.end(), [&](const Overworld_Structure* other) {
      return other != structure && other->connectedStructuresViaPath.contains(structure);
    });
    if (finder != structures.end()) {
      structure->connectedStructuresViaPath = (*finder)->connectedStructuresViaPath;
      structure->connectedStructuresViaPath.erase(structure);
      structure->connectedStructuresViaPath.insert(*finder);
    } else {
      structure->FindAllStructuresConnectedViaPath();
    }
  }
  for (Overworld_Structure* structure : structures) structure->ApplyAllModifiers();
}

void Overworld_Structure::FindAllStructuresConnectedViaPath() {
  if (!isConnectable) return;
  connectedStructuresViaPath.clear();
  std::vector<Vector2Int> start = Cells();
  if (doorGridObject) start.insert(start.end(), doorGridObject->gridPositions.begin(), doorGridObject->gridPositions.end());
  std::vector<Overworld_Structure*> found;
  PathFinding::FindConnectedStructures(
      start, [](PathFinding::Location& location, bool ending) {
        return IsTileSpace(Vector2Int(int(std::floor(location.position.x)), int(std::floor(location.position.y))), ending);
      },
      found, storedLocationsTried);
  connectedStructuresViaPath.insert(found.begin(), found.end());
}

bool Overworld_Structure::IsTileSpace(Vector2Int cell, bool ending) {
  if (ending) return true;
  bool walkable = false;
  for (const GridObject* o : GridObject::ObjectsAtCell(cell)) {
    if (o->type == GridObject::Type::item) {
      if (o->tagType == Tag::blocksPath) return false;
      walkable = walkable || o->tagType == Tag::bridge;
    } else if (o->type == GridObject::Type::grid) {
      walkable = walkable || o->tagType != Tag::water;
    }
  }
  return walkable;
}

void Overworld_Structure::AdjacentStructuresInto(int extendWithPath, std::vector<Overworld_Structure*>& out) {
  ReachScratch& s = Scratch();
  CellsInto(s.cells);
  ReachOf(s.cells, extendWithPath, tagsForExpansion, spacesNearby, s.result);
  ObjectsAt(s.result, s.objects);
  out.clear();
  for (GridObject* o : s.objects) {
    // Entries on a structure's child objects do not make it a neighbour.
    if (auto* structure = o->gameObject().GetComponent<Overworld_Structure>()) out.push_back(structure);
  }
}

std::vector<Overworld_Structure*> Overworld_Structure::GetAdjacentStructures(int extendWithPath) {
  std::vector<Overworld_Structure*> found;
  AdjacentStructuresInto(extendWithPath, found);
  return found;
}

void Overworld_Structure::AdjacentGridObjectsInto(GridObject::Type type, const std::vector<Tag>& tags,
                                                  std::vector<GridObject*>& out) {
  ReachScratch& s = Scratch();
  CellsInto(s.cells);
  ReachOf(s.cells, spacesForExpansion, tags, spacesNearby, s.result);
  ObjectsAt(s.result, s.objects);
  out.clear();
  for (GridObject* o : s.objects) {
    if (o->type == type) out.push_back(o);
  }
}

std::vector<GridObject*> Overworld_Structure::GetAdjacentGridObjects(GridObject::Type type, const std::vector<Tag>& tags) {
  std::vector<GridObject*> found;
  AdjacentGridObjectsInto(type, tags, found);
  return found;
}

void Overworld_Structure::ApplyAllModifiers() {
  // Kept between calls: the recount makes no lists of its own per structure.
  static std::vector<Overworld_Structure*> neighbours;
  static std::vector<GridObject*> ground;
  bool neighboursFound = false;
  for (Modifier& m : modifiers) {
    if (m.originName.empty()) m.originName = DisplayName();
    if (m.connectionType == Modifier::ConnectionType::connectedViaPath) {
      for (Overworld_Structure* other : connectedStructuresViaPath) {
        if (!ShareOverworldTypes(other->structureTypes, m.structureTypes)) continue;
        (m.applyToSelf ? this : other)->appliedModifiers.push_back(&m);
      }
      continue;
    }
    if (HasType(m.structureTypes, StructureType::BridgeAndWater)) {
      appliedModifiers.push_back(&m);
      continue;
    }
    if (!m.tagTypes.empty()) {
      if (!m.applyToSelf) continue;  // ground gives nothing to anyone else
      AdjacentGridObjectsInto(GridObject::Type::grid, m.tagTypes, ground);
      for (const GridObject* cell : ground) {
        if (HasTag(m.tagTypes, cell->tagType)) appliedModifiers.push_back(&m);
      }
      continue;
    }
    if (!neighboursFound) {  // the same reach for every bonus of this structure
      AdjacentStructuresInto(spacesForExpansion, neighbours);
      neighboursFound = true;
    }
    for (Overworld_Structure* other : neighbours) {
      if (other == this || !ShareOverworldTypes(other->structureTypes, m.structureTypes)) continue;
      (m.applyToSelf ? this : other)->appliedModifiers.push_back(&m);
    }
  }
}

// ---- kinds ----

bool Overworld_Structure::ShareOverworldTypes(const std::vector<StructureType>& structures,
                                              const std::vector<StructureType>& otherStructures) {
  if (HasType(structures, StructureType::Any) || HasType(otherStructures, StructureType::Any)) return true;
  return std::any_of(structures.begin(), structures.end(),
                     [&](StructureType type) { return HasType(otherStructures, type); });
}

bool Overworld_Structure::ShareStructureTypes(const std::vector<StructureType>& structureTypes1,
                                              const std::vector<StructureType>& structureTypes2) {
  return structureTypes1.empty() || structureTypes2.empty() || ShareOverworldTypes(structureTypes1, structureTypes2);
}

std::vector<Overworld_Structure*> Overworld_Structure::GetStructuresInRadius(Vector2 position, float radius) {
  std::vector<Overworld_Structure*> found;
  for (Overworld_Structure* structure : structures) {
    if (Vector2::Distance(Vector2(structure->transform().position()), position) <= radius) found.push_back(structure);
  }
  return found;
}

// ---- efficiency and prices ----

void Overworld_Structure::GetEffectTotals() {
  currentEfficiencyBonus = startingEfficiency;
  for (const Modifier* modifier : appliedModifiers) currentEfficiencyBonus += modifier->efficiencyBonus;
}

Overworld_Structure::Resources Overworld_Structure::CalculateCosts(int additional) const {
  const size_t standing = StructuresOfType(*this).size();
  int copy = standing == 0 ? 1 : additional + int(standing);
  if (engine::Text::ToLower(gameObject().name).find("rubble") != std::string::npos || !increasesCost) copy = 1;
  return Overworld_ResourceManager::MultiplyResourceCosts(costs, copy);
}

bool Overworld_Structure::PathIsAcceptable(const engine::Path& p, const Overworld_Structure& target) const {
  if (p.error() || !p.complete() || p.vectorPath.empty()) return false;
  if (Vector2::Distance(Vector2(p.vectorPath.front()), Vector2(transform().position())) > pathRadius) return false;
  return Vector2::Distance(Vector2(p.vectorPath.back()), Vector2(target.transform().position())) <= target.pathRadius;
}
