#pragma once
// Small builders for UI tests: canvases, rectangles and controls placed in canvas pixels.
#include <string>

#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_input_module.h"

namespace engine::testing {

inline Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  go->AddComponent<GraphicRaycaster>();
  return canvas;
}

/// A rectangle of `size` whose centre sits at `centre`, in the parent's pixels from its centre.
inline GameObject* MakeRect(const std::string& name, Transform& parent, Vector2 centre, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent);
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(centre);
  return go;
}

template <class Control>
Control* MakeControl(const std::string& name, Transform& parent, Vector2 centre, Vector2 size = {100, 40}) {
  GameObject* go = MakeRect(name, parent, centre, size);
  auto* image = go->AddComponent<Image>();
  auto* control = go->AddComponent<Control>();
  control->targetGraphic = image;
  return control;
}

inline EventSystem* MakeEventSystem() {
  GameObject* go = GameObject::Create("EventSystem");
  go->AddComponent<UiInputModule>();
  return go->AddComponent<EventSystem>();
}

/// The screen point at the centre of a UI object (screen-space canvases: world is screen).
inline Vector2 ScreenCentre(GameObject& go) {
  auto corners = go.GetComponent<RectTransform>()->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace engine::testing
