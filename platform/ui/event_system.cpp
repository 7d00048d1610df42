// Selection, rays over all canvases, and running the input module each frame.
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_input_module.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {
// Enabled systems in order of enabling. The last one is current, so disabling it hands control
// back to the one enabled before it.
std::vector<EventSystem*>& Enabled() {
  static std::vector<EventSystem*> systems;
  return systems;
}
}  // namespace

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void EventSystem::OnEnable() { Enabled().push_back(this); }
void EventSystem::OnDisable() { std::erase(Enabled(), this); }

void EventSystem::Start() {
  // A selection made before Start is kept.
  if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject);
}

// The old object hears OnDeselect while selected_ still names it; the new one is stored before its
// OnSelect runs. Requests made by either handler are dropped, not queued. Passing null only clears
// the selection.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (selecting_) return;  // a select or deselect handler asked for another selection
  if (selected_.get() == selected) return;
  selecting_ = true;
  BaseEventData data;
  if (GameObject* old = selected_.get()) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
  selected_ = selected;
  if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  auto raycasters = UiSystem::current().raycasters();
  // Highest canvas first; a stable sort keeps each raycaster's own topmost-first order.
  std::stable_sort(raycasters.begin(), raycasters.end(),
                   [](GraphicRaycaster* a, GraphicRaycaster* b) { return a->sortingOrder() > b->sortingOrder(); });
  for (GraphicRaycaster* r : raycasters) {
    if (r->isActiveAndEnabled()) r->Raycast(eventData, results);
  }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto* module = GetComponent<UiInputModule>();
  // Without an input module on the same object the answer is false.
  return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::SendMove(AxisEventData& eventData) {
  GameObject* target = selected_.get();
  if (!target) return;
  // A move handler may destroy the object. This reference then turns null, and the raw target must
  // not be used again.
  Ref<GameObject> alive(target);
  ExecuteEvents::Execute<IMoveHandler>(target, eventData, &IMoveHandler::OnMove);
  if (eventData.used() || !alive) return;
  // The Selectable's own move runs second, so a handler can prevent it by calling Use on the
  // event.
  if (auto* selectable = target->GetComponent<Selectable>(); selectable && selectable->isActiveAndEnabled()) {
    selectable->OnMove(eventData);
  }
}

void EventSystem::Update() {
  // With several systems enabled, only the current one processes input, so no input is handled
  // twice in a frame.
  if (current() != this) return;
  if (auto* module = GetComponent<UiInputModule>(); module && module->isActiveAndEnabled()) module->Process(*this);
}

}  // namespace engine
