#pragma once
// The engine's drawing service. It lists the enabled renderers, sprite masks' owners and
// cameras, and draws a frame into a render device: each camera (by depth) clears its viewport,
// gathers the quads of every renderer into a draw list, sorts it and draws it; then the screen
// overlays (the UI canvas) add their own sorted list on top.
//
// Frames are drawn only when something looks at them: into the device the window offers (the
// GPU, or the software rasteriser) whenever the frame would look different from the one it
// shows, and on request (CaptureFrame, Camera::Render) into pictures by the software rasteriser.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace engine {

class Camera;
class CameraView;
class Light2D;
class Renderer;

class RenderSystem {
 public:
  RenderSystem();
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  static RenderSystem& current() { return Engine::current().Service<RenderSystem>(); }

  /// Screen-space drawing after every camera: quads in screen pixels, sorted among the
  /// overlay's quads by their SortKey. Returns an id for RemoveOverlay.
  using Overlay = std::function<void(DrawList& list, Vector2Int screenSize)>;
  int AddOverlay(Overlay overlay);
  void RemoveOverlay(int id);
  /// Drawing among a camera's renderers (camera and world canvases): quads in the camera's
  /// target pixels, sorted with the renderers' quads by their SortKey. Returns an id for
  /// RemoveCameraPass.
  using CameraPass = std::function<void(DrawList& list, const Camera& camera, const CameraView& view)>;
  int AddCameraPass(CameraPass pass);
  void RemoveCameraPass(int id);

  /// The quads of every listed renderer for a camera drawing into a target of this size, sorted.
  void BuildDrawList(const Camera& camera, Vector2Int targetSize, DrawList& list) const;
  /// One camera into a device's frame: clears its viewport (unless told not to) and draws.
  void RenderCamera(const Camera& camera, RenderDevice& device);
  /// A whole frame: cameras without a target texture, then the overlays.
  void RenderFrame(RenderDevice& device);
  /// The window's frame, drawn only when its draw lists, their textures or the frame's size
  /// differ from the frame drawn last (or a redraw was asked for): a screen at rest costs its
  /// lists, not its pixels. True when it drew.
  bool RenderChangedFrame(RenderDevice& device);
  /// Whether the window's last frame was drawn; false: the window still shows the one before.
  [[nodiscard]] bool windowFrameDrawn() const noexcept { return windowFrameDrawn_; }
  /// The next window frame is drawn whatever it shows (the window was uncovered or resized).
  void RedrawWindow() noexcept { redrawWindow_ = true; }
  /// A whole frame drawn by the software rasteriser into a picture.
  void RenderFrame(Texture2D& target);
  /// The frame as the screen would show it, as a new texture (screenshots).
  [[nodiscard]] TexturePtr CaptureFrame();

  /// Listed renderers in order of enabling; may hold nulls (skip them).
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  friend class Renderer;
  friend class Camera;
  friend class Light2D;
  void Add(Renderer* renderer);
  void Remove(Renderer* renderer);
  void Add(Camera* camera);
  void Remove(Camera* camera);
  void Add(Light2D* light);
  void Remove(Light2D* light);
  /// The enabled lights as the camera's view sees them.
  void GatherLights(const CameraView& view, Lighting& lighting) const;

  void Compact();

  /// One list of a frame: a camera's (in its viewport) or the overlays' (the whole frame), with
  /// the version of each quad's texture when it was listed.
  struct FramePart {
    DrawList list;
    std::optional<Rect> viewport;
    std::vector<uint64_t> textureVersions;
  };
  /// Fills `parts` with the frame's lists for a target of this size, in drawing order.
  void BuildFrame(Vector2Int size, std::vector<FramePart>& parts);
  static void DrawFrame(RenderDevice& device, const std::vector<FramePart>& parts);

  // In order of enabling, so equal sort keys draw in a stable order. Removal leaves a hole
  // (each renderer knows its slot); holes are squeezed out once they are many.
  std::vector<Renderer*> renderers_;
  size_t holes_ = 0;
  std::vector<Camera*> cameras_;
  std::vector<Camera*> drawOrder_;  // kept between frames, so drawing allocates nothing
  std::vector<Light2D*> lights_;
  std::vector<std::pair<int, Overlay>> overlays_;
  std::vector<std::pair<int, CameraPass>> cameraPasses_;
  int nextId_ = 1;
  Engine::HookId hook_ = 0;
  DrawList scratch_;
  std::vector<FramePart> frame_, windowFrame_;  // being built; last drawn into the window
  Vector2Int windowFrameSize_;
  bool windowFrameDrawn_ = false;
  bool redrawWindow_ = true;
};

}  // namespace engine
