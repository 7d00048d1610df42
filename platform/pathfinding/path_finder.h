#pragma once
// The scene's path finder: owns the walking graph, scans it in the background and answers the
// walkers' path requests (see PathRequester).
//
// Both kinds of work happen in its Update, so nothing waits inside a frame: a scan tests a
// slice of nodes a frame, and a request is answered in a later frame than the one that made
// it, through its completion callback. Requests wait while a scan runs and are then answered
// from the new graph.
#include <cstdint>
#include <deque>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/pathfinding/grid_graph.h"

namespace engine {

class PathRequester;

class PathFinder : public Cloneable<PathFinder> {
 public:
  static constexpr int kNodesPerFrame = 1024;
  static constexpr int kSearchesPerFrame = 16;

  /// The path finder of the loaded scene, or null.
  static PathFinder* active() { return active_; }

  GridGraph graph;

  /// Follows one scan: advance it once a frame; it reports progress while the scan runs.
  class ScanProgress {
   public:
    /// True while the scan is still running (its progress is then `progress()`).
    bool MoveNext();
    float progress() const { return progress_; }

   private:
    friend class PathFinder;
    ScanProgress(Ref<PathFinder> finder, uint64_t scan) : finder_(std::move(finder)), scan_(scan) {}
    Ref<PathFinder> finder_;
    uint64_t scan_;
    float progress_ = 0;
  };
  /// Starts scanning the graph anew (a scan in progress starts over).
  ScanProgress ScanAsync();
  [[nodiscard]] bool isScanning() const { return scanning_; }

  [[nodiscard]] NearestNode GetNearest(Vector3 point, bool walkableOnly = true) const {
    return graph.GetNearest(point, walkableOnly);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  friend class PathRequester;
  struct Request {
    Ref<PathRequester> requester;
    uint64_t id;
    Vector3 start, end;
    int frame;
    OnPathDelegate onComplete;
  };
  void Enqueue(Request request) { requests_.push_back(std::move(request)); }
  void AnswerRequests();

  static PathFinder* active_;
  std::deque<Request> requests_;
  bool scanning_ = false;
  uint64_t scanSerial_ = 0;
};

}  // namespace engine
