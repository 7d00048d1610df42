#pragma once
// Where a frame's draw lists go. The software rasteriser draws them into a picture (headless
// runs, tests, screenshots, and the window when asked); the window's GPU device draws the same
// lists through OpenGL. The render system speaks only to this interface, so both show the same
// sorting, masks, clips, tints and blending.
#include <optional>

#include "platform/core/math.h"

namespace engine {

class DrawList;

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  /// The size of what a frame draws into, in pixels.
  [[nodiscard]] virtual Vector2Int frameSize() const = 0;
  /// Starts a frame: the whole target black.
  virtual void BeginFrame() = 0;
  /// Draws a sorted list over what is there, alpha blended ("over"); with a viewport, nothing
  /// outside it. The list's sprite masks cut only this list's masked quads.
  virtual void Draw(const DrawList& list, std::optional<Rect> viewport) = 0;
  /// Ends the frame: a picture's pixels are marked changed, the GPU's commands are sent.
  virtual void EndFrame() = 0;
};

}  // namespace engine
