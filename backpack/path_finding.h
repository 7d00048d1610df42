#pragma once
// PathFinding: static searches over a lattice of unit steps (backpack cells, dungeon rooms,
// town tiles). Each walks from start positions to neighbours in a given order of directions and
// asks the caller's test whether a position may be entered; they differ in what they collect and
// when they stop. Every search gives up after taking 2000 nodes from its frontier.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class Overworld_Structure;

class PathFinding : public engine::Cloneable<PathFinding> {
 public:
  /// One search node.
  struct Location {
    engine::Vector2 position;
    std::vector<engine::Vector2> path;  // the positions walked before this one, the start first
    int rankValue = 0;
    int strikeNumber = 0;
    Location() = default;
    Location(engine::Vector2 position_, std::vector<engine::Vector2> path_, int strikeNumber_)
        : position(position_), path(std::move(path_)), strikeNumber(strikeNumber_) {}
  };

  /// One search result: the transform found and the path to it.
  struct TransformAndPath {
    engine::Ref<engine::Transform> t;
    std::vector<engine::Vector2> pathList;
  };

  using AcceptableSpace = std::function<bool(Location&, bool isDest)>;
  using RankedSpace = std::function<int(Location&, bool isDest)>;  // -1 refuses, else the cost
  using SpaceTest = std::function<bool(Location&)>;
  using TransformTest = std::function<engine::Transform*(Location&)>;

  static constexpr int kMaxRounds = 2000;
  static constexpr std::array<std::string_view, 4> kDefaultDirections{"e", "w", "n", "s"};
  using Directions = std::span<const std::string_view>;

  /// Direction names and their steps, in the order they were filled in.
  static const std::vector<std::pair<std::string, engine::Vector2>> directionLookup;
  /// The positions marked by the latest search that marks positions.
  static std::vector<engine::Vector2> placesTried;
  /// The tried nodes of the latest FindPath that ended, or FindAcceptableConnectedSpaces that ran dry.
  static std::vector<Location> storedLocationsTried;
  static bool enableDebug;
  /// Where the latest successful FindPath reached its end.
  static engine::Vector2 endingPosition;

  /// The step of a direction name; an unknown name steps nowhere.
  [[nodiscard]] static engine::Vector2 Step(std::string_view direction);

  static bool FindPath(std::span<const engine::Vector2> startingVectors, std::span<const engine::Vector2> endingVectors,
                       const AcceptableSpace& acceptable, std::vector<engine::Vector2>& pathList,
                       Directions directions = kDefaultDirections);
  static bool FindPath(engine::Vector2 startingVector, engine::Vector2 endingVector, const AcceptableSpace& acceptable,
                       std::vector<engine::Vector2>& pathList, Directions directions = kDefaultDirections);
  static bool FindPath(std::span<const engine::Vector2Int> startingVectors,
                       std::span<const engine::Vector2Int> endingVectors, const AcceptableSpace& acceptable,
                       std::vector<engine::Vector2>& pathList, Directions directions = kDefaultDirections);
  /// For each end, whether FindPath from the start to that end alone would find a way, answered
  /// by one search for all of them. It holds for rules that leave a node as it was when they
  /// refuse it as a destination (every rule of the map does).
  [[nodiscard]] static std::vector<bool> FindPathsToEach(engine::Vector2 startingVector,
                                                        std::span<const engine::Vector2> endingVectors,
                                                        const AcceptableSpace& acceptable,
                                                        Directions directions = kDefaultDirections);
  [[nodiscard]] static bool CloseEnoughToEnd(engine::Vector2 position, std::span<const engine::Vector2> endingVectors);

  static bool FindPathRanked(engine::Vector2 startingVector, engine::Vector2 endingVector, const RankedSpace& acceptable,
                             std::vector<engine::Vector2>& pathList, Directions directions = kDefaultDirections);
  [[nodiscard]] static std::vector<Location> SortByRank(std::vector<Location> objects);

  static void FindAvailableSpaces(engine::Vector2 startingVector, int distance, const AcceptableSpace& acceptable,
                                  std::vector<Location>& availableSpacesList, Directions directions = kDefaultDirections);
  static void FindRandomConnectedSpaces(engine::Vector2 startingVector, int distance, const SpaceTest& acceptable,
                                        std::vector<Location>& availableSpacesList, int numToFind);
  static void FindAcceptableConnectedSpaces(std::span<const engine::Vector2Int> startingVectors,
                                            const SpaceTest& winning, const AcceptableSpace& acceptable,
                                            std::vector<engine::Vector2>& winningSpaces,
                                            Directions directions = kDefaultDirections);
  static void FindConnectedStructures(std::span<const engine::Vector2Int> startingVectors,
                                      const AcceptableSpace& acceptable,
                                      std::vector<Overworld_Structure*>& structures,
                                      std::vector<engine::Vector2>& vecsTried);

  /// Every transform reachable through acceptable nodes, passing through whole items: reaching
  /// one cell of an acceptable item queues all of its cells.
  [[nodiscard]] static std::vector<TransformAndPath> SearchForItems(engine::Transform* startingItem,
                                                                    engine::Vector2 startingVector, int distance,
                                                                    const TransformTest& acceptable,
                                                                    const TransformTest& winning,
                                                                    Directions directions = kDefaultDirections);
  static engine::Transform* SearchForItem(engine::Transform* startingItem, engine::Vector2 startingVector, int distance,
                                          const TransformTest& acceptable, const TransformTest& winning,
                                          std::vector<engine::Vector2>& pathList,
                                          Directions directions = kDefaultDirections);
  [[nodiscard]] static bool TransformFound(const std::vector<TransformAndPath>& list, const engine::Transform* t);

  [[nodiscard]] static std::vector<engine::GameObject*> GetObjectsAtVector(engine::Vector2 position);
  /// A free place for a new backpack square.
  [[nodiscard]] static bool OpenGridSpace(Location& loc);
  [[nodiscard]] static bool GridSpaceHere(Location& loc, bool meaningless);
  [[nodiscard]] static engine::Vector2 SearchDirection(engine::Vector2 startingSpace, std::string_view myDirection);
};
