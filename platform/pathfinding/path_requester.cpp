/*
 * Stamps a request with a fresh id and queues it on the active path finder; without one, the
 * callback never runs.
 */
#include "platform/pathfinding/path_requester.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/pathfinding/path_finder.h"

namespace engine {

void PathRequester::StartPath(Vector3 start, Vector3 end, OnPathDelegate onComplete) {
  PathFinder* finder = PathFinder::active();
  if (!finder) {
    Debug::LogError("PathRequester: no path finder in the scene; the path request is dropped");
    return;
  }
  // Shared by all requesters and incremented before use, so the first id is 1.
  static uint64_t nextRequest = 0;
  pending_ = ++nextRequest;
  finder->Enqueue({this, pending_, start, end, Time::frameCount(), std::move(onComplete)});
}

}  // namespace engine
