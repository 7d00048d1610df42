/*
 * Keeps the lists of enabled renderers, cameras and lights and turns them into sorted draw lists,
 * one per camera and one more for the overlays. BuildFrame fills those parts and DrawFrame sends
 * them to a device; the window's frame hook goes through RenderChangedFrame, which skips the
 * drawing when nothing differs from the last window frame, while RenderFrame draws each time. The
 * lists hold plain pointers, so whatever is added must be removed before it is destroyed.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/system/display.h"
#include "platform/render/camera.h"
#include "platform/render/light_2d.h"
#include "platform/render/renderer.h"
#include "platform/render/software_rasterizer.h"

namespace engine {

RenderSystem::RenderSystem() {
  hook_ = Engine::current().AddFrameHook(FramePhase::Render, [this] {
    // Without a window device nothing is built, and the flag reads false just as it does for an
    // unchanged frame.
    RenderDevice* device = Engine::current().backend().frameDevice();
    windowFrameDrawn_ = device && RenderChangedFrame(*device);
  });
}

RenderSystem::~RenderSystem() {
  if (Engine::running()) Engine::current().RemoveFrameHook(hook_);
  // Renderers may outlive the system. Resetting their slots makes a later Remove return at once
  // and lets another system add them.
  for (Renderer* r : renderers_) {
    if (r) r->listSlot_ = -1;
  }
}

int RenderSystem::AddOverlay(Overlay overlay) {
  // Overlays and camera passes draw their ids from one counter, so an id is never shared between
  // the two, but it must go back to the matching remove method.
  overlays_.emplace_back(nextId_, std::move(overlay));
  return nextId_++;
}

void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const auto& entry) { return entry.first == id; });
}

int RenderSystem::AddCameraPass(CameraPass pass) {
  cameraPasses_.emplace_back(nextId_, std::move(pass));
  return nextId_++;
}

void RenderSystem::RemoveCameraPass(int id) {
  std::erase_if(cameraPasses_, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::Add(Renderer* renderer) {
  // The slot is the renderer's index in the list, negative when it is not listed. It makes a
  // second Add harmless and lets Remove work without a search.
  if (renderer->listSlot_ >= 0) return;
  renderer->listSlot_ = int(renderers_.size());
  renderers_.push_back(renderer);
}

void RenderSystem::Remove(Renderer* renderer) {
  if (renderer->listSlot_ < 0) return;
  // A null is left in place so that the other renderers' slots stay right. The list is compacted
  // only when more than 64 entries and more than half of it are holes: at 100 entries on the 65th
  // removal, at 200 on the 101st.
  renderers_[size_t(renderer->listSlot_)] = nullptr;
  renderer->listSlot_ = -1;
  if (++holes_ > 64 && holes_ * 2 > renderers_.size()) Compact();
}

void RenderSystem::Compact() {
  // Erasing keeps the order of the remaining renderers, but their indices shift, so every slot
  // must be rewritten.
  std::erase(renderers_, nullptr);
  for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->listSlot_ = int(i);
  holes_ = 0;
}

void RenderSystem::Add(Camera* camera) {
  if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void RenderSystem::Remove(Camera* camera) { std::erase(cameras_, camera); }

void RenderSystem::Add(Light2D* light) {
  if (std::find(lights_.begin(), lights_.end(), light) == lights_.end()) lights_.push_back(light);
}

void RenderSystem::Remove(Light2D* light) { std::erase(lights_, light); }

void RenderSystem::GatherLights(const CameraView& view, Lighting& lighting) const {
  lighting.on = !lights_.empty();
  for (const Light2D* light : lights_) {
    // Intensity is folded into the colour here, so devices get a single value per light. Global
    // lights add up: two white ones at 0.3 and 0.5 raise the ambient by 0.8.
    const Color colour{light->color.r * light->intensity, light->color.g * light->intensity,
                       light->color.b * light->intensity, 1};
    if (light->lightType == Light2DType::Global) {
      lighting.ambient = {lighting.ambient.r + colour.r, lighting.ambient.g + colour.g, lighting.ambient.b + colour.b, 1};
      continue;
    }
    // This skips rather than ends the loop, because global lights further on must still reach the
    // ambient sum.
    if (lighting.points.size() == Lighting::kMaxPointLights) continue;  // the rest go unseen
    // Radii go from world units to pixels like the centre: a radius of 2 at 50 pixels per unit
    // becomes 100.
    const float scale = view.pixelsPerUnit();
    lighting.points.push_back({view.ToPixel(light->transform().position()), light->pointLightInnerRadius * scale,
                               light->pointLightOuterRadius * scale, colour});
  }
}

void RenderSystem::BuildDrawList(const Camera& camera, Vector2Int targetSize, DrawList& list) const {
  const CameraView view = camera.ViewFor(targetSize);
  // Lights are added to what the list's lighting already holds, so callers clear the list before
  // they pass it in.
  GatherLights(view, list.lighting());
  for (Renderer* renderer : renderers_) {
    if (!renderer || !view.Shows(renderer->transform().position().z)) continue;
    // Remembers where this renderer's quads begin, so that marking them lit leaves out the
    // background and what earlier renderers submitted.
    const size_t first = list.size();
    renderer->Submit(list, view);
    if (renderer->lit()) list.MarkLit(first);
  }
  // Passes append after the renderers and before the sort, so their keys place them among the
  // renderers' quads, and this method does not mark them lit.
  for (const auto& pass : cameraPasses_) pass.second(list, camera, view);
  list.Sort();
}

void RenderSystem::RenderCamera(const Camera& camera, RenderDevice& device) {
  const Vector2Int size = device.frameSize();
  const Rect viewport = camera.ViewFor(size).pixelRect();
  scratch_.Clear();
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    Color background = camera.backgroundColor;
    background.a = 1;  // the clear replaces what was there
    // The lowest layer and order put the background first once BuildDrawList sorts the list. A
    // camera that does not clear to a colour gets no such quad and draws over what is there.
    const SortKey first{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0};
    scratch_.AddRect(viewport, nullptr, {0, 0, 1, 1}, background, first);
  }
  BuildDrawList(camera, size, scratch_);
  device.Draw(scratch_, viewport);
}

namespace {

bool SameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
bool SameVector(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  // The rectangles are read only when both are set; two absent clips are equal.
  return a.has_value() == b.has_value() && (!a || SameRect(*a, *b));
}

// Compares exactly, without a tolerance, since even a small move must be redrawn. A new quad field
// that affects the picture has to be compared here too, or the window would keep showing the old
// frame when only that field changes.
bool SameQuad(const DrawQuad& a, const DrawQuad& b) {
  return a.texture == b.texture && SameRect(a.uv, b.uv) && SameVector(a.origin, b.origin) && SameVector(a.axisX, b.axisX) &&
         SameVector(a.axisY, b.axisY) && SameColor(a.color, b.color) && SameClip(a.clip, b.clip) && a.mask == b.mask &&
         SameColor(a.outline.color, b.outline.color) && a.outline.thickness == b.outline.thickness && a.lit == b.lit &&
         a.key.layer == b.key.layer && a.key.order == b.key.order && a.key.depth == b.key.depth;
}

bool SameMask(const MaskShape& a, const MaskShape& b) {
  return a.texture == b.texture && SameRect(a.uv, b.uv) && SameVector(a.origin, b.origin) && SameVector(a.axisX, b.axisX) &&
         SameVector(a.axisY, b.axisY) && a.alphaCutoff == b.alphaCutoff;
}

bool SameLighting(const Lighting& a, const Lighting& b) {
  if (a.on != b.on || !SameColor(a.ambient, b.ambient) || a.points.size() != b.points.size()) return false;
  for (size_t i = 0; i < a.points.size(); ++i) {
    const PointLight &p = a.points[i], &q = b.points[i];
    if (!SameVector(p.centre, q.centre) || p.innerRadius != q.innerRadius || p.outerRadius != q.outerRadius ||
        !SameColor(p.color, q.color)) {
      return false;
    }
  }
  return true;
}

template <typename T, typename Same>
bool SameList(const std::vector<T>& a, const std::vector<T>& b, Same same) {
  // Order counts: the same items in another order are a different list, as drawing order can
  // change the picture.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace

void RenderSystem::BuildFrame(Vector2Int size, std::vector<FramePart>& parts) {
  // After this the list has no nulls, and the walk that each camera makes over it is as short as
  // it can be.
  if (holes_ > 0) Compact();
  // By depth, cameras of equal depth in order of enabling (an insertion, which unlike a stable
  // sort needs no buffer of its own).
  drawOrder_.clear();
  for (Camera* camera : cameras_) {
    // Cameras that render into a texture are not part of this frame.
    if (camera->targetTexture) continue;
    // The upper bound places a camera after those of equal depth: depths 0, 1, 0 give the first,
    // the third, then the second.
    auto at = std::upper_bound(drawOrder_.begin(), drawOrder_.end(), camera->depth,
                               [](float depth, const Camera* other) { return depth < other->depth; });
    drawOrder_.insert(at, camera);
  }
  // The parts keep their lists' room from frame to frame.
  parts.resize(drawOrder_.size() + (overlays_.empty() ? 0 : 1));
  for (size_t c = 0; c < drawOrder_.size(); ++c) {
    const Camera& camera = *drawOrder_[c];
    DrawList& list = parts[c].list;
    list.Clear();
    parts[c].viewport = camera.ViewFor(size).pixelRect();
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
      Color background = camera.backgroundColor;
      background.a = 1;  // the clear replaces what was there
      const SortKey first{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0};
      list.AddRect(*parts[c].viewport, nullptr, {0, 0, 1, 1}, background, first);
    }
    BuildDrawList(camera, size, list);
  }
  // The overlays share the last part, so they lie above all cameras, and one sort orders them
  // together. Its viewport is reset because a reused part may still hold a camera's.
  if (!overlays_.empty()) {
    FramePart& part = parts.back();
    part.list.Clear();
    part.viewport.reset();
    for (size_t i = 0; i < overlays_.size(); ++i) overlays_[i].second(part.list, size);
    part.list.Sort();
  }
  for (FramePart& part : parts) {
    part.textureVersions.clear();
    // A texture whose pixels change keeps its address, so comparing quads alone would miss the
    // change. The versions, one per quad and 0 for an untextured one, catch it.
    for (const DrawQuad& quad : part.list.quads()) part.textureVersions.push_back(quad.texture ? quad.texture->version() : 0);
  }
}

void RenderSystem::DrawFrame(RenderDevice& device, const std::vector<FramePart>& parts) {
  device.BeginFrame();
  for (const FramePart& part : parts) device.Draw(part.list, part.viewport);
  device.EndFrame();
}

void RenderSystem::RenderFrame(RenderDevice& device) {
  // Builds into the working frame and leaves the remembered window frame alone, so a capture
  // between two window frames does not upset their comparison.
  BuildFrame(device.frameSize(), frame_);
  DrawFrame(device, frame_);
}

bool RenderSystem::RenderChangedFrame(RenderDevice& device) {
  const Vector2Int size = device.frameSize();
  BuildFrame(size, frame_);
  const auto samePart = [](const FramePart& a, const FramePart& b) {
    return SameClip(a.viewport, b.viewport) && a.textureVersions == b.textureVersions &&
           SameLighting(a.list.lighting(), b.list.lighting()) && SameList(a.list.masks(), b.list.masks(), SameMask) &&
           SameList(a.list.quads(), b.list.quads(), SameQuad);
  };
  // The cheap tests come first; the lists are compared only when no redraw was asked for and the
  // size is the same.
  if (!redrawWindow_ && size == windowFrameSize_ && SameList(frame_, windowFrame_, samePart)) return false;
  DrawFrame(device, frame_);
  // The frame just drawn becomes the one to compare with, and the old one's storage is reused for
  // the next build, without copying either.
  std::swap(frame_, windowFrame_);
  windowFrameSize_ = size;
  redrawWindow_ = false;
  return true;
}

void RenderSystem::RenderFrame(Texture2D& target) {
  SoftwareRasterizer rasterizer(target);
  RenderFrame(rasterizer);
}

TexturePtr RenderSystem::CaptureFrame() {
  // The picture takes the screen's size and is drawn by the software rasteriser, so it needs no
  // window device.
  Vector2Int size = Vector2Int{Screen::width(), Screen::height()};
  auto frame = std::make_shared<Texture2D>(size.x, size.y);
  RenderFrame(*frame);
  return frame;
}

}  // namespace engine
