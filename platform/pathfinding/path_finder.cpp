/*
 * Spreads graph scans and path searches over frames: each Update advances a running scan by one
 * slice and, once no scan runs, answers queued requests from the front. A request counts only
 * while its id equals its requester's pending id, so replacing or cancelling one needs no search
 * of the queue.
 */
#include "platform/pathfinding/path_finder.h"

#include "platform/core/time.h"
#include "platform/pathfinding/path_requester.h"

namespace engine {

PathFinder* PathFinder::active_ = nullptr;

void PathFinder::Awake() { active_ = this; }

void PathFinder::OnDestroy() {
  if (active_ == this) active_ = nullptr;
  // Requests that will never be answered no longer hold their walkers up.
  for (Request& request : requests_) {
    if (request.requester && request.requester->pending_ == request.id) request.requester->pending_ = 0;
  }
}

bool PathFinder::ScanProgress::MoveNext() {
  PathFinder* finder = finder_.get();
  if (!finder || finder->scanSerial_ != scan_ || !finder->scanning_) return false;
  progress_ = finder->graph.scanProgress();
  return true;
}

PathFinder::ScanProgress PathFinder::ScanAsync() {
  graph.BeginScan();
  scanning_ = true;
  // The new serial makes handles from earlier scans end at their next MoveNext.
  return ScanProgress(this, ++scanSerial_);
}

void PathFinder::Update() {
  if (scanning_ && graph.ContinueScan(kNodesPerFrame)) scanning_ = false;
  if (!scanning_) AnswerRequests();
}

void PathFinder::AnswerRequests() {
  int frame = Time::frameCount();
  for (int searched = 0; searched < kSearchesPerFrame && !requests_.empty(); ++searched) {
    if (requests_.front().frame >= frame) return;  // made this frame: answered from the next one
    Request request = std::move(requests_.front());
    requests_.pop_front();
    PathRequester* requester = request.requester.get();
    if (!requester || requester->pending_ != request.id) continue;  // gone, replaced or cancelled
    Path path = graph.FindPath(request.start, request.end);
    // Cleared before the callback, which may itself call StartPath; clearing afterwards would wipe
    // the new request's id.
    requester->pending_ = 0;
    if (request.onComplete) request.onComplete(path);
  }
}

}  // namespace engine
