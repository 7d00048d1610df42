// Canvas fitting and layout rebuilding after LateUpdate.
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/system/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"

namespace engine {

UiSystem::UiSystem() {
  fittedScreen_ = screenSize();
  hook_ = Engine::current().AddFrameHook(FramePhase::LateUpdate, [this] {
    if (!(screenSize() == fittedScreen_)) RefitCanvases();
    FollowCameras();
    RebuildLayouts();
  });
}

UiSystem::~UiSystem() {
  if (Engine::running()) Engine::current().RemoveFrameHook(hook_);
}

Vector2Int UiSystem::screenSize() { return {Screen::width(), Screen::height()}; }

void UiSystem::RefitCanvases() {
  fittedScreen_ = screenSize();
  auto canvases = canvases_;
  for (Canvas* c : canvases) c->FitToScreen();
}

void UiSystem::FollowCameras() {
  // Camera canvases stay in front of their cameras as they move (a few canvases a frame).
  for (Canvas* c : canvases_) {
    if (c->renderMode == RenderMode::ScreenSpaceCamera && c->isRootCanvas()) c->FitToScreen();
  }
}

void UiSystem::Add(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}
void UiSystem::Remove(Canvas* canvas) { std::erase(canvases_, canvas); }
void UiSystem::Add(GraphicRaycaster* r) {
  if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}
void UiSystem::Remove(GraphicRaycaster* r) { std::erase(raycasters_, r); }

void UiSystem::MarkLayoutDirty(Transform& transform) {
  GameObject& object = transform.gameObject();
  if (!object.GetComponent<LayoutController>()) return;
  for (const auto& d : dirtyLayouts_) {
    if (d.get() == &object) return;
  }
  dirtyLayouts_.emplace_back(&object);
}

void UiSystem::RebuildLayouts() {
  // Children's sizes feed their parents' layouts: rebuild the deepest first. Rebuilding may
  // mark more (a parent group whose child resized); a few rounds settle any real tree.
  for (int round = 0; round < 8 && !dirtyLayouts_.empty(); ++round) {
    auto dirty = std::move(dirtyLayouts_);
    dirtyLayouts_.clear();
    auto depth = [](const Ref<GameObject>& o) {
      int d = 0;
      for (Transform* t = o->transform().parent(); t; t = t->parent()) ++d;
      return d;
    };
    std::erase_if(dirty, [](const Ref<GameObject>& o) { return !o; });
    std::stable_sort(dirty.begin(), dirty.end(), [&](const auto& a, const auto& b) { return depth(a) > depth(b); });
    for (const auto& object : dirty) {
      if (!object || !object->activeInHierarchy()) continue;
      // Own size first, then the children placed in it.
      auto controllers = object->GetComponents<LayoutController>();
      for (LayoutController* c : controllers) {
        if (c->isActiveAndEnabled()) c->ResizeSelf();
      }
      for (LayoutController* c : controllers) {
        if (c->isActiveAndEnabled()) c->ArrangeChildren();
      }
    }
  }
}

}  // namespace engine
