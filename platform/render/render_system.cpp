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
    if (RenderDevice* device = Engine::current().backend().frameDevice()) RenderFrame(*device);
  });
}

RenderSystem::~RenderSystem() {
  if (Engine::running()) Engine::current().RemoveFrameHook(hook_);
  for (Renderer* r : renderers_) {
    if (r) r->listSlot_ = -1;
  }
}

int RenderSystem::AddOverlay(Overlay overlay) {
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
  if (renderer->listSlot_ >= 0) return;
  renderer->listSlot_ = int(renderers_.size());
  renderers_.push_back(renderer);
}

void RenderSystem::Remove(Renderer* renderer) {
  if (renderer->listSlot_ < 0) return;
  renderers_[size_t(renderer->listSlot_)] = nullptr;
  renderer->listSlot_ = -1;
  if (++holes_ > 64 && holes_ * 2 > renderers_.size()) Compact();
}

void RenderSystem::Compact() {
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
    const Color colour{light->color.r * light->intensity, light->color.g * light->intensity,
                       light->color.b * light->intensity, 1};
    if (light->lightType == Light2DType::Global) {
      lighting.ambient = {lighting.ambient.r + colour.r, lighting.ambient.g + colour.g, lighting.ambient.b + colour.b, 1};
      continue;
    }
    if (lighting.points.size() == Lighting::kMaxPointLights) continue;  // the rest go unseen
    const float scale = view.pixelsPerUnit();
    lighting.points.push_back({view.ToPixel(light->transform().position()), light->pointLightInnerRadius * scale,
                               light->pointLightOuterRadius * scale, colour});
  }
}

void RenderSystem::BuildDrawList(const Camera& camera, Vector2Int targetSize, DrawList& list) const {
  const CameraView view = camera.ViewFor(targetSize);
  GatherLights(view, list.lighting());
  for (Renderer* renderer : renderers_) {
    if (!renderer || !view.Shows(renderer->transform().position().z)) continue;
    const size_t first = list.size();
    renderer->Submit(list, view);
    if (renderer->lit()) list.MarkLit(first);
  }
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
    const SortKey first{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0};
    scratch_.AddRect(viewport, nullptr, {0, 0, 1, 1}, background, first);
  }
  BuildDrawList(camera, size, scratch_);
  device.Draw(scratch_, viewport);
}

void RenderSystem::RenderFrame(RenderDevice& device) {
  device.BeginFrame();
  if (holes_ > 0) Compact();
  // By depth, cameras of equal depth in order of enabling (an insertion, which unlike a stable
  // sort needs no buffer of its own).
  drawOrder_.clear();
  for (Camera* camera : cameras_) {
    if (camera->targetTexture) continue;
    auto at = std::upper_bound(drawOrder_.begin(), drawOrder_.end(), camera->depth,
                               [](float depth, const Camera* other) { return depth < other->depth; });
    drawOrder_.insert(at, camera);
  }
  for (Camera* camera : drawOrder_) RenderCamera(*camera, device);
  if (!overlays_.empty()) {
    scratch_.Clear();
    const Vector2Int size = device.frameSize();
    for (size_t i = 0; i < overlays_.size(); ++i) overlays_[i].second(scratch_, size);
    scratch_.Sort();
    device.Draw(scratch_, std::nullopt);
  }
  device.EndFrame();
}

void RenderSystem::RenderFrame(Texture2D& target) {
  SoftwareRasterizer rasterizer(target);
  RenderFrame(rasterizer);
}

TexturePtr RenderSystem::CaptureFrame() {
  Vector2Int size = Vector2Int{Screen::width(), Screen::height()};
  auto frame = std::make_shared<Texture2D>(size.x, size.y);
  RenderFrame(*frame);
  return frame;
}

}  // namespace engine
