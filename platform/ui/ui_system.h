#pragma once
// The UI's engine-wide bookkeeping: the canvases and raycasters that are enabled, the screen
// size the canvases are fitted to, and the layouts waiting to be rebuilt. After LateUpdate it
// refits the canvases when the screen changed and rebuilds the layouts marked since the last
// frame, so the frame draws settled positions and nothing is laid out twice.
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

  /// The drawing area in pixels that screen-space canvases cover.
  Vector2Int screenSize() const { return screen_; }
  void SetScreenSize(Vector2Int size);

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

  Engine::HookId hook_ = 0;
  Vector2Int screen_{1280, 720};
  bool screenChanged_ = false;
  std::vector<Canvas*> canvases_;
  std::vector<GraphicRaycaster*> raycasters_;
  std::vector<Ref<GameObject>> dirtyLayouts_;
};

}  // namespace engine
