// The cursor's dispatch: which handlers lie under it (world colliders, then interface hits),
// the cursor and press notifications, and the queries about what is under it.
#include <algorithm>

#include "combat/status_effect.h"
#include "core/custom_input_handler.h"
#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"

namespace {
using HandlerList = std::vector<engine::Ref<CustomInputHandler>>;

bool Contains(const HandlerList& list, const CustomInputHandler* handler) {
  return std::find(list.begin(), list.end(), handler) != list.end();
}

/// Handlers on the object and its active descendants (the object first), then on its ancestors.
HandlerList CandidatesOf(engine::GameObject& object) {
  HandlerList out;
  for (CustomInputHandler* h : object.GetComponentsInChildren<CustomInputHandler>()) out.emplace_back(h);
  for (engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
    for (CustomInputHandler* h : t->gameObject().GetComponents<CustomInputHandler>()) {
      // An ancestor handler already listed is not added again, since a second entry would be
      // notified twice.
      if (!Contains(out, h)) out.emplace_back(h);
    }
  }
  return out;
}

/// The hits of one raycaster at a screen point, in its order.
std::vector<engine::RaycastResult> HitsAt(engine::GraphicRaycaster& raycaster, engine::Vector2 screen) {
  engine::PointerEventData data;
  data.position = screen;
  data.pressPosition = screen;
  std::vector<engine::RaycastResult> hits;
  raycaster.Raycast(data, hits);
  return hits;
}
}  // namespace

void DigitalCursor::ConsiderFindingGraphicsRaycasters() {
  // The cached list is kept while it has entries and all of them are alive; one expired reference
  // is enough to rebuild the whole list.
  bool rebuild = graphicRaycasters.empty() ||
                 std::any_of(graphicRaycasters.begin(), graphicRaycasters.end(), [](const auto& r) { return !r; });
  if (!rebuild) return;
  graphicRaycasters.clear();
  // The UI keeps its enabled raycasters listed, so no walk over the scene is needed.
  std::vector<engine::GraphicRaycaster*> found = engine::UiSystem::current().raycasters();
  // Highest sorting order first, which GetCurrentUITop relies on when it returns the first match.
  // The stable sort keeps the UI's own order among equals.
  std::stable_sort(found.begin(), found.end(),
                   [](auto* a, auto* b) { return a->sortingOrder() > b->sortingOrder(); });
  graphicRaycasters.assign(found.begin(), found.end());
}

// Returns true when the press was spent on the selected control. Button, toggle and dropdown are
// tried in that order, and a button that does not qualify falls through to the next kind instead
// of ending the search.
bool DigitalCursor::ConfirmClicksSelectedControl() {
  if (currentlyLockedToUI || digitalCursorInterface || !GetInputDown("confirm")) return false;
  engine::EventSystem* events = engine::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (!selected) return false;
  if (auto* button = selected->GetComponentInChildren<engine::Button>()) {
    // Only clicks wired in the authored layout count: code-added listeners belong to flows
    // that reach the button in their own way.
    if (button->IsInteractable() && button->onClick.GetPersistentEventCount() > 0) {
      button->onClick.Invoke();
      return true;
    }
  }
  if (auto* toggle = selected->GetComponentInChildren<engine::Toggle>()) {
    toggle->SetIsOn(!toggle->isOn());
    return true;
  }
  if (auto* dropdown = selected->GetComponentInChildren<engine::Dropdown>()) {
    dropdown->Show();
    return true;
  }
  return false;
}

void DigitalCursor::GetInteractionEvents() {
  // A spent confirm skips the whole dispatch for this frame. lastUpdateHoveringObjects stays as it
  // was, so the next dispatch compares against the last one that really ran.
  if (ConfirmClicksSelectedControl()) return;

  engine::Vector3 p = transform().position();
  HandlerList found;
  float bestDepth = 9999999;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({p.x, p.y})) {
    engine::GameObject& object = hit->gameObject();
    float z = object.transform().position().z;
    // The smallest z wins, and on equal z the later hit replaces the earlier. Hits at z 2, -1 and
    // 0, all with handlers, leave only the handlers of the one at -1.
    if (z > bestDepth) continue;
    HandlerList candidates = CandidatesOf(object);
    // An object without handlers is skipped before bestDepth changes, so it does not block a
    // handler lying behind it.
    if (candidates.empty()) continue;
    bestDepth = z;
    found = std::move(candidates);
  }

  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 screen = camera->WorldToScreenPoint(p);
    // Unlike the world hits, interface hits do not compete by depth: every enabled handler
    // directly on a hit object is appended after the world handlers.
    for (const auto& raycaster : graphicRaycasters) {
      if (!raycaster) continue;
      for (const engine::RaycastResult& hit : HitsAt(*raycaster, {screen.x, screen.y})) {
        if (!hit.gameObject) continue;
        for (CustomInputHandler* h : hit.gameObject->GetComponents<CustomInputHandler>()) {
          if (h->enabledInterface && !Contains(found, h)) found.emplace_back(h);
        }
      }
    }
  }

  for (const auto& h : found) {
    if (!h) continue;
    if (!Contains(lastUpdateHoveringObjects, h)) h->OnCursorStart();
    // The handler is tested again because OnCursorStart may have destroyed it. A newly reached
    // handler gets both start and hold in the same frame.
    if (h) h->OnCursorHold();
  }
  // Ends are sent after the starts and holds, so when the cursor passes from one handler to
  // another, the new one hears its start before the old one hears its end.
  for (const auto& h : lastUpdateHoveringObjects) {
    if (h && !Contains(found, h)) h->OnCursorEnd();
  }

  // Handlers may queue or remove buttons while they run, which would invalidate iterators into
  // inputListeners, so the loop walks a copy.
  std::vector<InputListener> snapshot = inputListeners;
  for (const InputListener& listener : snapshot) {
    for (const auto& h : found) {
      // Checked anew for each button, as an earlier one may have destroyed or disabled the
      // handler. A disabled world handler thus still hears the cursor arrive and leave, but gets
      // no buttons.
      if (!h || !h->enabledInterface) continue;
      switch (listener.type) {
        case InputListener::Type::hold: h->OnPressHold(listener.name); break;
        case InputListener::Type::release: h->OnPressEnd(listener.name); break;
        case InputListener::Type::press: h->OnPressStart(listener.name, false); break;
      }
    }
  }
  // Must come last: the start and end tests above need the previous frame's list.
  lastUpdateHoveringObjects = std::move(found);
}

// Asks twice: the event system about its pointer, then the raycasters about the cursor's own
// position, which may differ when the pad moves it. Any hit counts, with or without a handler.
bool DigitalCursor::OverUI() {
  ConsiderFindingGraphicsRaycasters();
  if (engine::EventSystem* events = engine::EventSystem::current(); events && events->IsPointerOverGameObject()) {
    return true;
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  engine::Vector3 screen = camera->WorldToScreenPoint(transform().position());
  return std::any_of(graphicRaycasters.begin(), graphicRaycasters.end(), [&](const auto& r) {
    return r && r->isActiveAndEnabled() && !HitsAt(*r, {screen.x, screen.y}).empty();
  });
}

// Reports on the interface's selection, not on what lies under the cursor; without an event system
// nothing can be selected, so the answer is true.
bool DigitalCursor::NoUIElements() const {
  engine::EventSystem* events = engine::EventSystem::current();
  return !events || !events->currentSelectedGameObject();
}

engine::GameObject* DigitalCursor::GetCurrentUITop() {
  ConsiderFindingGraphicsRaycasters();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  engine::Vector3 screen = camera->WorldToScreenPoint(transform().position());
  for (const auto& raycaster : graphicRaycasters) {
    if (!raycaster) continue;
    for (const engine::RaycastResult& hit : HitsAt(*raycaster, {screen.x, screen.y})) {
      if (!hit.gameObject) continue;
      // Only a handler on the hit object itself counts, not one on a parent. Hits without an
      // enabled handler are passed over and the search goes on below them.
      auto* handler = hit.gameObject->GetComponent<CustomInputHandler>();
      if (handler && handler->enabledInterface) return hit.gameObject.get();
    }
  }
  return nullptr;
}

// Looks at currentPosition, the last settled place, whereas the dispatch uses the transform. An
// object with two colliders at the point is listed twice.
std::vector<engine::GameObject*> DigitalCursor::ObjsHere() const {
  std::vector<engine::GameObject*> out;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(currentPosition)) out.push_back(&hit->gameObject());
  return out;
}

// World handlers come first in the list, so an interface handler is at the front only when no
// world handler was found. The reference is tested because the object may have gone since the
// dispatch.
bool DigitalCursor::IsHoveringOnStatusEffect() const {
  return !lastUpdateHoveringObjects.empty() && lastUpdateHoveringObjects.front() &&
         lastUpdateHoveringObjects.front()->GetComponent<StatusEffect>();
}
