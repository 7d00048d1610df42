// Hit-testing a canvas's graphics and ordering the hits as they are drawn.
#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

/// Sibling indices from the canvas down to the object: later paths are drawn on top.
std::vector<int> DrawPath(const Transform& object, const Transform& canvas) {
  std::vector<int> path;
  // The walk stops before the canvas, so a graphic on the canvas object itself gets an empty path,
  // which sorts below all others.
  for (const Transform* t = &object; t && t != &canvas; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

int GraphicRaycaster::sortingOrder() const {
  Canvas* c = canvas();
  return c ? c->sortingOrder() : 0;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled()) return;
  Vector2 world = c->ScreenToWorld(eventData.position);
  struct Hit {
    Graphic* graphic;
    std::vector<int> path;
  };
  std::vector<Hit> hits;
  for (Graphic* g : c->graphics()) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    // Graphic::Raycast covers the rectangle and the masks above it; the canvas groups can still
    // refuse the hit.
    if (!g->Raycast(world) || !CanvasGroup::AllowsRaycast(g->gameObject())) continue;
    hits.push_back({g, DrawPath(g->transform(), c->transform())});
  }
  // Vectors compare element by element, and a longer path beats its own prefix. Hits with paths
  // {1}, {2} and {1, 0} come out as {2}, {1, 0}, {1}: later siblings over earlier ones, children
  // over their parents.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.path > b.path; });
  int order = c->sortingOrder();
  for (size_t i = 0; i < hits.size(); ++i) {
    RaycastResult r;
    r.gameObject = &hits[i].graphic->gameObject();
    r.module = this;
    r.sortingOrder = order;
    // Depth counts down to 1, so the topmost of three hits gets 3. It ranks hits of this call
    // only, not those of other canvases.
    r.depth = static_cast<int>(hits.size() - i);
    r.screenPosition = eventData.position;
    r.worldPosition = {world.x, world.y, hits[i].graphic->transform().position().z};
    results.push_back(r);
  }
}

void GraphicRaycaster::OnEnable() { UiSystem::current().Add(this); }

void GraphicRaycaster::OnDisable() {
  // Once the engine has stopped running, UiSystem::current() is not called.
  if (Engine::running()) UiSystem::current().Remove(this);
}

}  // namespace engine
