#pragma once
// The answer to a path request: whether a path was found, and its waypoints.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class PathState { Pending, Complete, Error };

struct Path {
  PathState state = PathState::Pending;
  /// The centres of the graph nodes walked, from the start's node to the goal's node.
  std::vector<Vector3> vectorPath;
  /// Why the search failed, for the log.
  std::string errorLog;

  bool error() const { return state == PathState::Error; }
  bool complete() const { return state == PathState::Complete; }
};

using OnPathDelegate = std::function<void(const Path&)>;

}  // namespace engine
