#pragma once
// The UI's engine-wide bookkeeping: the canvases and raycasters that are enabled and the
// layouts waiting to be rebuilt. After LateUpdate it refits the canvases when the screen size
// changed and rebuilds the layouts marked since the last frame, so the frame draws settled
// positions and nothing is laid out twice.
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {

class Canvas;
class GraphicRaycaster;

class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  static UiSystem& current() { return Engine::current().Service<UiSystem>(); }

  /// The drawing area in pixels that screen-space canvases cover (the screen's size).
  static Vector2Int screenSize();

  const std::vector<Canvas*>& canvases() const { return canvases_; }
  const std::vector<GraphicRaycaster*>& raycasters() const { return raycasters_; }
  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  void Add(GraphicRaycaster* raycaster);
  void Remove(GraphicRaycaster* raycaster);

  /// Asks for the layout of this object (if it has a layout group or size fitter) to be
  /// rebuilt before the frame is drawn.
  void MarkLayoutDirty(Transform& transform);
  /// Rebuilds every marked layout now.
  void RebuildLayouts();

 private:
  void RefitCanvases();
  void FollowCameras();

  Engine::HookId hook_ = 0;
  Vector2Int fittedScreen_;
  std::vector<Canvas*> canvases_;
  std::vector<GraphicRaycaster*> raycasters_;
  std::vector<Ref<GameObject>> dirtyLayouts_;
};

}  // namespace engine
