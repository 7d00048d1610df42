#pragma once
// A walker's handle on the scene's path finder: one request at a time, answered in a later
// frame through the callback given with it.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/pathfinding/path.h"

namespace engine {

class PathRequester : public Cloneable<PathRequester> {
 public:
  /// Asks for a path from `start` to `end`; `onComplete` runs with the answer in a later frame,
  /// unless this requester is destroyed first or asks again (a new request replaces the old).
  void StartPath(Vector3 start, Vector3 end, OnPathDelegate onComplete);
  /// True when no request is waiting for its answer.
  [[nodiscard]] bool IsDone() const { return pending_ == 0; }
  /// Drops the waiting request: its callback will not run.
  void CancelCurrentPathRequest() { pending_ = 0; }

 private:
  friend class PathFinder;
  uint64_t pending_ = 0;
};

}  // namespace engine
