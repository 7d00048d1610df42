// PathFinding: breadth-first and ranked path searches, flood fills and the item search.
#include "backpack/path_finding.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/util/random.h"
#include "town/overworld_structure.h"

using engine::Vector2;
using engine::Vector2Int;
using Location = PathFinding::Location;

// North is +y and east is +x. A diagonal moves one unit on both axes, yet it counts as a single
// step in path lengths and distance limits.
const std::vector<std::pair<std::string, Vector2>> PathFinding::directionLookup{
    {"n", {0, 1}}, {"s", {0, -1}}, {"e", {1, 0}},   {"w", {-1, 0}},
    {"ne", {1, 1}}, {"nw", {-1, 1}}, {"se", {1, -1}}, {"sw", {-1, -1}},
};
// This list and the three values below are shared by the searches and overwritten by later ones,
// so a caller must read or copy them before starting another search. A marking search begun inside
// a caller's test empties this list, but the outer search keeps its own key set and still knows
// what it has marked.
std::vector<Vector2> PathFinding::placesTried;
std::vector<Location> PathFinding::storedLocationsTried;
bool PathFinding::enableDebug = false;
Vector2 PathFinding::endingPosition{0, 0};

namespace {

// Positions are compared exactly (to the engine's 1e-5 tolerance); lattice positions are whole
// or fixed fractions, so a key on a fine fixed-point lattice tells them apart without scanning.
uint64_t PositionKey(Vector2 p) {
  // Each coordinate is rounded to the nearest 1/4096, so 1.5 becomes 6144 and 1.50001 gives the
  // same number. The cast through uint32_t keeps the sign bits of a negative value out of the
  // other half of the key.
  const auto q = [](float v) { return uint64_t(uint32_t(int32_t(std::lround(double(v) * 4096.0)))); };
  return (q(p.x) << 32) | q(p.y);
}

// A list of marked positions with a set beside it, so that "is it marked" is one lookup.
class MarkedPositions {
 public:
  // Building this object empties the bound list, so a search that returns before this point leaves
  // the previous search's positions in it. The list is held by reference and must outlive the
  // object.
  explicit MarkedPositions(std::vector<Vector2>& list) : list_(list) { list_.clear(); }
  bool Contains(Vector2 p) const { return keys_.contains(PositionKey(p)); }
  /// Marks the position; false when it was marked already.
  bool Mark(Vector2 p) {
    // The set decides and the list only records, so each position enters the list once and in the
    // order of marking.
    if (!keys_.insert(PositionKey(p)).second) return false;
    list_.push_back(p);
    return true;
  }

 private:
  std::vector<Vector2>& list_;
  std::unordered_set<uint64_t> keys_;
};

// The tried nodes of FindPath, with the fewest strikes seen per position: a node is entered
// again only with fewer strikes than every earlier visit.
class TriedLocations {
 public:
  // After a visit with 1 strike, a node with 1 or 2 strikes is refused here and one with 0 is let
  // in. Since equal counts are refused, walking in circles without losing strikes comes to an end.
  bool Enterable(const Location& c) const {
    auto it = fewestStrikes_.find(PositionKey(c.position));
    return it == fewestStrikes_.end() || it->second > c.strikeNumber;
  }
  // The map keeps only the minimum per position, while the list gets an entry for every visit, so
  // a position entered again with fewer strikes appears in it twice.
  void Add(const Location& c) {
    auto [it, added] = fewestStrikes_.try_emplace(PositionKey(c.position), c.strikeNumber);
    if (!added) it->second = std::min(it->second, c.strikeNumber);
    list.push_back(c);
  }
  std::vector<Location> list;

 private:
  std::unordered_map<uint64_t, int> fewestStrikes_;
};

// Resolves the names once per search, so that the inner loops add plain vectors. The order is
// kept, because it decides which of two equally long ways is found first.
std::vector<Vector2> Steps(PathFinding::Directions directions) {
  std::vector<Vector2> steps;
  steps.reserve(directions.size());
  for (std::string_view d : directions) steps.push_back(PathFinding::Step(d));
  return steps;
}

// The child's path ends with its parent's position and leaves out its own. From (0,0), the node
// (1,0) has the path {(0,0)} and (2,0) has {(0,0), (1,0)}, so the path's size is the number of
// steps taken. The distance limits rely on this.
Location Child(const Location& parent, Vector2 step, int strikeNumber) {
  std::vector<Vector2> path(parent.path);
  path.push_back(parent.position);
  return Location(parent.position + step, std::move(path), strikeNumber);
}

// Counts the nodes taken from a frontier; true when the search must give up.
bool OutOfRounds(int& rounds) {
  // The counter belongs to the caller and must start at 0 for each search. The first 2000 calls
  // return false and the next one returns true, so the limit counts nodes taken out of the
  // frontier, not positions tested.
  if (rounds >= PathFinding::kMaxRounds) {
    engine::Debug::Log("Too many loops! Pathfinding stopped!");
    return true;
  }
  ++rounds;
  return false;
}

// Halves go to the even neighbour: 0.5 becomes 0, while 1.5 and 2.5 both become 2.
Vector2 Rounded(Vector2 v) { return {engine::Numbers::RoundHalfEven(v.x), engine::Numbers::RoundHalfEven(v.y)}; }

// The transform may be a child of the item, hence the lookup through the parents. A null item or
// one without an ItemMovement gives no cells, and the search then goes on from the reached node
// alone.
std::vector<Vector2> Footprint(const engine::Transform* item) {
  if (!item) return {};
  auto* movement = item->gameObject().GetComponentInParent<ItemMovement>();
  return movement ? movement->FindAllColliders() : std::vector<Vector2>{};
}

// Reaching one cell of an item queues all of its cells. They stay unmarked, so a cell of an
// item can be queued more than once.
void QueueFootprint(std::deque<PathFinding::Location>& frontier, const MarkedPositions& marked,
                    const PathFinding::Location& reached, const engine::Transform* item) {
  // The reached cell is already marked and is skipped here. If the other cells were marked as
  // well, a later step onto them would be dropped before the caller's tests saw them.
  for (Vector2 cell : Footprint(item)) {
    if (marked.Contains(cell)) continue;
    // Unlike a path made by Child, this one ends with the cell itself. If the reached node's path
    // has 2 entries, each queued cell's path has 3, so crossing an item costs one step however
    // large the item is.
    std::vector<Vector2> path = reached.path;
    path.push_back(cell);
    frontier.emplace_back(cell, std::move(path), 0);
  }
}

bool LogDebug(std::string_view label, Vector2 p) {
  // The text is built only when debugging is on, which keeps the calls inside FindPath's inner
  // loop cheap.
  if (PathFinding::enableDebug) {
    engine::Debug::Log(std::string(label) + "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
  }
  return true;
}

}  // namespace

Vector2 PathFinding::Step(std::string_view direction) {
  for (const auto& [name, step] : directionLookup) {
    if (name == direction) return step;
  }
  return {0, 0};
}

Vector2 PathFinding::SearchDirection(Vector2 startingSpace, std::string_view myDirection) {
  return startingSpace + Step(myDirection);
}

// ---- paths ----

bool PathFinding::CloseEnoughToEnd(Vector2 position, std::span<const Vector2> endingVectors) {
  // The distance must be strictly below 0.1, which absorbs small float drift while keeping
  // neighbouring unit cells apart. With no ends the answer is false.
  return std::any_of(endingVectors.begin(), endingVectors.end(),
                     [&](Vector2 end) { return Vector2::Distance(position, end) < 0.1f; });
}

bool PathFinding::FindPath(std::span<const Vector2> startingVectors, std::span<const Vector2> endingVectors,
                           const AcceptableSpace& acceptable, std::vector<Vector2>& pathList, Directions directions) {
  pathList.clear();
  // A start that equals an end succeeds at once with an empty path. The caller's test is not
  // asked, and endingPosition and storedLocationsTried keep their former values.
  for (Vector2 start : startingVectors) {
    if (std::find(endingVectors.begin(), endingVectors.end(), start) != endingVectors.end()) return true;
  }
  const std::vector<Vector2> steps = Steps(directions);
  std::deque<Location> frontier;
  // The starts enter the frontier without being tested or recorded as tried, so a later step may
  // enter a start's position again if the caller's test allows it.
  for (Vector2 start : startingVectors) frontier.emplace_back(start, std::vector<Vector2>{}, 0);
  TriedLocations tried;
  int rounds = 0;
  while (!frontier.empty()) {
    // Giving up leaves pathList empty and storedLocationsTried as the previous search left it.
    if (OutOfRounds(rounds)) return false;
    const Location parent = std::move(frontier.front());
    frontier.pop_front();
    for (Vector2 step : steps) {
      Location child = Child(parent, step, parent.strikeNumber);
      LogDebug("newLocation: ", child.position);
      // The end is checked before the ordinary step, and with isDest true, so a rule can accept as
      // a destination a place it would not let the search walk through. A refused end is still
      // tried as a step below.
      if (CloseEnoughToEnd(child.position, endingVectors) && acceptable(child, true)) {
        // The path runs from the start to the last node before the end and does not hold the end
        // itself, which goes to endingPosition. For an end right beside the start it is just
        // {start}.
        pathList = std::move(child.path);
        storedLocationsTried = std::move(tried.list);
        endingPosition = child.position;
        return true;
      }
      // The caller's test runs first because it receives the node by reference and may raise its
      // strike number. Enterable must compare the number as it stands after that.
      if (!acceptable(child, false) || !tried.Enterable(child)) continue;
      LogDebug("Adding new location: ", child.position);
      tried.Add(child);
      // Adding at the back and taking from the front handles nodes in order of their step count,
      // so the first end met is reached in the fewest steps.
      frontier.push_back(std::move(child));
    }
  }
  storedLocationsTried = std::move(tried.list);
  return false;
}

bool PathFinding::FindPath(Vector2 startingVector, Vector2 endingVector, const AcceptableSpace& acceptable,
                           std::vector<Vector2>& pathList, Directions directions) {
  // The spans only view these arrays, which live until the call below has returned.
  const Vector2 starts[] = {startingVector};
  const Vector2 ends[] = {endingVector};
  return FindPath(starts, ends, acceptable, pathList, directions);
}

bool PathFinding::FindPath(std::span<const Vector2Int> startingVectors, std::span<const Vector2Int> endingVectors,
                           const AcceptableSpace& acceptable, std::vector<Vector2>& pathList, Directions directions) {
  const std::vector<Vector2> starts(startingVectors.begin(), startingVectors.end());
  const std::vector<Vector2> ends(endingVectors.begin(), endingVectors.end());
  return FindPath(starts, ends, acceptable, pathList, directions);
}

namespace {

// The ends of a search by the cell they round to, so that a node meets only the ends within
// reach of it. Cells round down from the half, so that points within 0.5 of each other lie in
// the same or neighbouring cells.
class EndsByCell {
 public:
  // Only a view of the ends is kept, so the caller's storage must outlive this object. Cells hold
  // indices rather than points, so duplicate ends each get their own answer.
  explicit EndsByCell(std::span<const Vector2> ends) : ends_(ends) {
    for (size_t i = 0; i < ends.size(); ++i) cells_[Key(Cell(ends[i].x), Cell(ends[i].y))].push_back(i);
  }
  /// Calls `reached(i)` for every end i that CloseEnoughToEnd takes the position for.
  template <class Reached>
  void ForEachCloseTo(Vector2 position, Reached&& reached) const {
    const int cx = Cell(position.x), cy = Cell(position.y);
    // Looking at one cell alone would miss pairs across a border: 0.48 lies in cell 0 and 0.52 in
    // cell 1, though they are only 0.04 apart. The 3 by 3 block covers this, as the end tolerance
    // of 0.1 is well below 0.5.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const auto cell = cells_.find(Key(cx + dx, cy + dy));
        if (cell == cells_.end()) continue;
        for (size_t i : cell->second) {
          // Wrapping the single end in an array lets CloseEnoughToEnd decide, so both searches use
          // the same tolerance.
          const Vector2 end[] = {ends_[i]};
          if (PathFinding::CloseEnoughToEnd(position, end)) reached(i);
        }
      }
    }
  }

 private:
  // The floor is needed for negatives: -0.7 gives floor(-0.2) = -1, while a bare int conversion
  // would cut it to 0. Each cell runs from half below its number up to, but not including, half
  // above.
  static int Cell(float v) { return int(std::floor(v + 0.5f)); }
  static uint64_t Key(int x, int y) { return uint64_t(uint32_t(x)) << 32 | uint32_t(y); }

  std::span<const Vector2> ends_;
  std::unordered_map<uint64_t, std::vector<size_t>> cells_;
};

}  // namespace

// FindPath for one end explores exactly as this search does until it meets that end: a node
// taken for an end stops it there, a node refused as the end is refused as a step as well. So
// the ends this search meets, in the same rounds, are those FindPath finds one by one.
std::vector<bool> PathFinding::FindPathsToEach(Vector2 startingVector, std::span<const Vector2> endingVectors,
                                               const AcceptableSpace& acceptable, Directions directions) {
  std::vector<bool> found(endingVectors.size(), false);
  // Counts the ends still without an answer, so the search can stop as soon as it reaches 0. It
  // must drop exactly once for each end set to found.
  size_t left = endingVectors.size();
  for (size_t i = 0; i < endingVectors.size(); ++i) {
    if (endingVectors[i] == startingVector) {
      found[i] = true;
      --left;
    }
  }
  const EndsByCell ends(endingVectors);
  const std::vector<Vector2> steps = Steps(directions);
  std::deque<Location> frontier;
  frontier.emplace_back(startingVector, std::vector<Vector2>{}, 0);
  TriedLocations tried;
  int rounds = 0;
  while (left > 0 && !frontier.empty()) {
    // At the limit the ends met so far stay true and the rest stay false, as FindPath would also
    // have given up on those.
    if (OutOfRounds(rounds)) break;
    const Location parent = std::move(frontier.front());
    frontier.pop_front();
    for (Vector2 step : steps) {
      Location child = Child(parent, step, parent.strikeNumber);
      // The destination answer is fetched only when an unfound end is near, and at most once per
      // child. All ends near the same child share it.
      std::optional<bool> takenAsEnd;
      ends.ForEachCloseTo(child.position, [&](size_t i) {
        if (found[i]) return;
        if (!takenAsEnd) {
          // The rule may change the node it is given. Asking with a copy keeps such changes out of
          // the step test below, which needs the child as Child made it.
          Location asEnd = child;
          takenAsEnd = acceptable(asEnd, true);
        }
        if (*takenAsEnd) {
          found[i] = true;
          --left;
        }
      });
      // A child that served as an end is still tried as a step, because other ends may lie beyond
      // it.
      if (!acceptable(child, false) || !tried.Enterable(child)) continue;
      tried.Add(child);
      frontier.push_back(std::move(child));
    }
  }
  return found;
}

std::vector<Location> PathFinding::SortByRank(std::vector<Location> objects) {
  // The stable sort keeps nodes of equal rank in the order they were added, so ties follow the
  // order of directions and the result is repeatable.
  std::stable_sort(objects.begin(), objects.end(),
                   [](const Location& a, const Location& b) { return a.rankValue < b.rankValue; });
  return objects;
}

bool PathFinding::FindPathRanked(Vector2 startingVector, Vector2 endingVector, const RankedSpace& acceptable,
                                 std::vector<Vector2>& pathList, Directions directions) {
  pathList.clear();
  // This return comes before the marks are set up, so placesTried keeps the positions of an
  // earlier search.
  if (startingVector == endingVector) return true;
  MarkedPositions marked(placesTried);
  std::vector<Location> open{Location(startingVector, {}, 0)};
  int rounds = 0;
  while (!open.empty()) {
    if (OutOfRounds(rounds)) return false;
    // Sorting before each pick puts the lowest total cost at the front, where the next line takes
    // it.
    open = SortByRank(std::move(open));
    const Location parent = std::move(open.front());
    open.erase(open.begin());
    for (std::string_view direction : directions) {
      Location child = Child(parent, Step(direction), 0);
      // The end must match by the vector's own equality here, not within the 0.1 that FindPath
      // allows.
      if (child.position == endingVector && acceptable(child, true) != -1) {
        pathList = std::move(child.path);
        return true;
      }
      int cost = acceptable(child, false);
      // The first node to reach a position fixes its path and rank, and later ones are skipped.
      // Refused positions stay unmarked, so they are asked about again from other neighbours.
      if (cost == -1 || marked.Contains(child.position)) continue;
      marked.Mark(child.position);
      const bool diagonal = direction == "ne" || direction == "se" || direction == "nw" || direction == "sw";
      // The surcharge makes a diagonal dearer than a straight step of the same cost: from a parent
      // of rank 20, a cost of 10 gives rank 30 going east and 36 going northeast.
      if (diagonal) cost += 6;
      child.rankValue = parent.rankValue + cost;
      open.push_back(std::move(child));
    }
  }
  return false;
}

// ---- flood fills ----

void PathFinding::FindAvailableSpaces(Vector2 startingVector, int distance, const AcceptableSpace& acceptable,
                                      std::vector<Location>& availableSpacesList, Directions directions) {
  // The fill runs on whole cells, so the start is snapped first and every position found is a
  // whole step away from it.
  const Vector2 start = Rounded(startingVector);
  // The start is listed without asking the caller's test, so the list has at least one entry even
  // when nothing around is acceptable.
  availableSpacesList.assign(1, Location(start, {}, 0));
  MarkedPositions marked(placesTried);
  marked.Mark(start);
  const std::vector<Vector2> steps = Steps(directions);
  std::deque<Location> frontier{Location(start, {}, 0)};
  int rounds = 0;
  while (!frontier.empty()) {
    if (OutOfRounds(rounds)) return;
    const Location parent = std::move(frontier.front());
    frontier.pop_front();
    for (Vector2 step : steps) {
      // Marking comes before the test, so the caller is asked about a position at most once and a
      // refusal from one side holds for all sides.
      if (!marked.Mark(parent.position + step)) continue;
      Location child = Child(parent, step, 0);
      if (!acceptable(child, false)) continue;
      availableSpacesList.push_back(child);
      // The parent's path size is its step count. With distance 1 the start's neighbours are
      // queued, and their neighbours are listed but not queued, so the list reaches distance + 1
      // steps. A distance of 0 still lists the direct neighbours.
      if (int(parent.path.size()) < distance) frontier.push_back(std::move(child));
    }
  }
}

void PathFinding::FindRandomConnectedSpaces(Vector2 startingVector, int distance, const SpaceTest& acceptable,
                                            std::vector<Location>& availableSpacesList, int numToFind) {
  const Vector2 start = Rounded(startingVector);
  availableSpacesList.assign(1, Location(start, {}, 0));
  MarkedPositions marked(placesTried);
  marked.Mark(start);
  // The order lives outside the loop, so each round reshuffles what the round before left behind.
  std::vector<std::string_view> order(kDefaultDirections.begin(), kDefaultDirections.end());
  std::deque<Location> frontier{Location(start, {}, 0)};
  int rounds = 0;
  while (!frontier.empty()) {
    if (OutOfRounds(rounds)) return;
    const Location parent = std::move(frontier.front());
    frontier.pop_front();
    // A fresh library generator with its default seed shuffles the directions, apart from the
    // game's shared generator: the saved random state does not reproduce this shape.
    std::mt19937 shuffle;
    // The generator starts anew each round and hands out the same four keys, so one fixed
    // rearrangement is applied again and again: e, w, n, s becomes w, e, s, n, and the round after
    // turns it back.
    std::vector<std::pair<uint32_t, std::string_view>> keyed;
    for (std::string_view d : order) keyed.emplace_back(shuffle(), d);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < order.size(); ++i) order[i] = keyed[i].second;

    for (std::string_view direction : order) {
      const Vector2 step = Step(direction);
      if (!marked.Mark(parent.position + step)) continue;
      Location child = Child(parent, step, 0);
      if (!acceptable(child)) continue;
      availableSpacesList.push_back(child);
      // The start counts towards the number, so asking for 4 ends with the start and three others.
      // Fewer come back when the distance or the round limit ends the fill first.
      if (int(availableSpacesList.size()) >= numToFind) return;
      if (int(parent.path.size()) < distance) {
        // Inserting at a random place instead of at the back breaks up the even rings of a
        // breadth-first fill and makes the shape irregular.
        const int at = engine::Random::Range(0, int(frontier.size()));
        frontier.insert(frontier.begin() + at, std::move(child));
      }
    }
  }
}

void PathFinding::FindAcceptableConnectedSpaces(std::span<const Vector2Int> startingVectors, const SpaceTest& winning,
                                                const AcceptableSpace& acceptable, std::vector<Vector2>& winningSpaces,
                                                Directions directions) {
  winningSpaces.clear();
  const std::vector<Vector2> steps = Steps(directions);
  std::deque<Location> frontier;
  for (Vector2Int start : startingVectors) frontier.emplace_back(Vector2(start), std::vector<Vector2>{}, 0);
  TriedLocations tried;
  int rounds = 0;
  while (!frontier.empty()) {
    if (OutOfRounds(rounds)) return;
    const Location parent = std::move(frontier.front());
    frontier.pop_front();
    for (Vector2 step : steps) {
      Location child = Child(parent, step, parent.strikeNumber);
      // The node is queued as a copy because the winning test below still needs it.
      if (acceptable(child, false) && tried.Enterable(child)) {
        tried.Add(child);
        frontier.push_back(child);
      }
      // The winning test is asked even for a node that was just refused, so a place the search may
      // not enter can still win when it borders the region.
      if (winning(child)) {
        winningSpaces.push_back(child.position);
        // The search ends with the first winner, so winningSpaces holds one position or none.
        return;
      }
    }
  }
  storedLocationsTried = std::move(tried.list);
}

void PathFinding::FindConnectedStructures(std::span<const Vector2Int> startingVectors, const AcceptableSpace& acceptable,
                                          std::vector<Overworld_Structure*>& structures,
                                          std::vector<Vector2>& vecsTried) {
  structures.clear();
  vecsTried.clear();
  // This search keeps its own visited set and reports through vecsTried, so placesTried is left
  // alone.
  std::unordered_set<uint64_t> visited;
  std::unordered_set<Overworld_Structure*> found;
  std::deque<Location> queue;
  for (Vector2Int start : startingVectors) {
    queue.emplace_back(Vector2(start), std::vector<Vector2>{}, 0);
    vecsTried.push_back(Vector2(start));
    visited.insert(PositionKey(Vector2(start)));
  }
  int rounds = 0;
  while (!queue.empty()) {
    if (OutOfRounds(rounds)) return;
    const Location parent = std::move(queue.front());
    queue.pop_front();
    for (std::string_view direction : kDefaultDirections) {
      const Vector2 p = parent.position + Step(direction);
      if (!visited.insert(PositionKey(p)).second) continue;
      vecsTried.push_back(p);
      // The path stays empty because only the structures and the visited positions are reported.
      Location child(p, {}, parent.strikeNumber);
      // Structures on refused cells at the edge of the region are collected too.
      for (GridObject* entry : GridObject::ObjectsAtCell(GridObject::WorldToCell(p))) {
        if (entry->type != GridObject::Type::item) continue;
        auto* structure = entry->GetComponentInParent<Overworld_Structure>();
        // A structure that covers several cells is met once per cell. The set lets only the first
        // meeting through, and the list keeps the order of discovery.
        if (structure && found.insert(structure).second) structures.push_back(structure);
      }
      if (acceptable(child, false)) queue.push_back(std::move(child));
    }
  }
}

// ---- item searches ----

bool PathFinding::TransformFound(const std::vector<TransformAndPath>& list, const engine::Transform* t) {
  return std::any_of(list.begin(), list.end(), [&](const TransformAndPath& e) { return e.t.get() == t; });
}

std::vector<PathFinding::TransformAndPath> PathFinding::SearchForItems(engine::Transform* startingItem,
                                                                       Vector2 startingVector, int distance,
                                                                       const TransformTest& acceptable,
                                                                       const TransformTest& winning,
                                                                       Directions directions) {
  std::vector<TransformAndPath> result;
  std::unordered_set<const engine::Transform*> inResult;
  // A null result means nothing was found at that node. A transform met again is dropped, so the
  // path kept is the one it was first reached by.
  auto report = [&](engine::Transform* w, const std::vector<Vector2>& path) {
    if (w && inResult.insert(w).second) result.push_back({w, path});
  };
  MarkedPositions marked(placesTried);
  marked.Mark(startingVector);
  std::deque<Location> frontier{Location(startingVector, {}, 0)};
  for (Vector2 cell : Footprint(startingItem)) {
    // These cells can be marked at once because the loop below tests each of them for a win. Their
    // path already holds the cell itself, so they count as one step towards the distance, while
    // startingVector counts as none.
    if (marked.Mark(cell)) frontier.emplace_back(cell, std::vector<Vector2>{cell}, 0);
  }
  for (Location& node : frontier) report(winning(node), node.path);

  const std::vector<Vector2> steps = Steps(directions);
  int rounds = 0;
  while (!frontier.empty()) {
    // The callers (mana networks, the connected area, scripted triggers) need a list: at the
    // limit they get what was found so far.
    if (OutOfRounds(rounds)) return result;
    const Location parent = std::move(frontier.front());
    frontier.pop_front();
    for (Vector2 step : steps) {
      if (!marked.Mark(parent.position + step)) continue;
      Location child = Child(parent, step, 0);
      // A win is reported before the acceptable test, so items on the rim of the region are
      // returned though the search does not pass through them.
      report(winning(child), child.path);
      engine::Transform* a = acceptable(child);
      // The distance stops only the expansion. With a distance of 0 the neighbours of
      // startingVector are still tested and reported.
      if (!a || int(parent.path.size()) >= distance) continue;
      frontier.push_back(child);
      QueueFootprint(frontier, marked, child, a);
    }
  }
  return result;
}

engine::Transform* PathFinding::SearchForItem(engine::Transform* startingItem, Vector2 startingVector, int distance,
                                              const TransformTest& acceptable, const TransformTest& winning,
                                              std::vector<Vector2>& pathList, Directions directions) {
  pathList.clear();
  MarkedPositions marked(placesTried);
  marked.Mark(startingVector);
  std::deque<Location> frontier{Location(startingVector, {}, 0)};
  for (Vector2 cell : Footprint(startingItem)) {
    // Unlike in SearchForItems, the starting item's cells stay unmarked and are not tested up
    // front. They can still win later when a step from a neighbour lands on them.
    if (!marked.Contains(cell)) frontier.emplace_back(cell, std::vector<Vector2>{cell}, 0);
  }
  const std::vector<Vector2> steps = Steps(directions);
  int rounds = 0;
  while (!frontier.empty()) {
    // At the limit the result is the same as for a search that found nothing: null and an empty
    // pathList.
    if (OutOfRounds(rounds)) return nullptr;
    const Location parent = std::move(frontier.front());
    frontier.pop_front();
    for (Vector2 step : steps) {
      if (!marked.Mark(parent.position + step)) continue;
      Location child = Child(parent, step, 0);
      // A node must be acceptable before it can win here, whereas SearchForItems also reports wins
      // on refused nodes.
      engine::Transform* a = acceptable(child);
      if (!a) continue;
      if (engine::Transform* w = winning(child)) {
        // The path leaves out the winning node's own position, as Child made it.
        pathList = std::move(child.path);
        return w;
      }
      if (int(parent.path.size()) >= distance) continue;
      frontier.push_back(child);
      QueueFootprint(frontier, marked, child, a);
    }
  }
  return nullptr;
}

// ---- point queries ----

std::vector<engine::GameObject*> PathFinding::GetObjectsAtVector(Vector2 position) {
  std::vector<engine::GameObject*> out;
  // There is one entry per collider hit, so an object with two colliders over the point can appear
  // twice.
  for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(position)) out.push_back(&c->gameObject());
  return out;
}

namespace {
bool SquareAt(Vector2 p) {
  auto objects = PathFinding::GetObjectsAtVector(p);
  return std::any_of(objects.begin(), objects.end(), [](engine::GameObject* o) { return o->CompareTag("GridSquare"); });
}
}  // namespace

bool PathFinding::OpenGridSpace(Location& loc) {
  const Vector2 p = loc.position;
  // The bounds are inclusive and come first, so the physics query runs only for points inside
  // them. The lower edge is 0.5, not 0 as in GridSpaceHere: (0,0) may hold a square but is never
  // offered as a free place.
  return p.x >= -5 && p.x <= 5 && p.y >= 0.5f && p.y <= 5 && !SquareAt(p);
}

// The unused flag makes the signature fit AcceptableSpace, so destinations and steps get the same
// answer.
bool PathFinding::GridSpaceHere(Location& loc, bool /*meaningless*/) {
  const Vector2 p = loc.position;
  return p.x >= -5 && p.x <= 5 && p.y >= 0 && p.y <= 5 && SquareAt(p);
}
