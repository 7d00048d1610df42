// Selection states, tint transitions and directional navigation between controls.
#include "platform/ui/selectable.h"

#include <algorithm>
#include <limits>

#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {
// Tracks pointer and selection flags for a control, derives one state from them and shows it as a
// tint on the target graphic. Event handlers change a flag and then call ApplyTransition. Enabled
// controls share one list, joined in OnEnable and left in OnDisable, which directional searches
// scan. A move picks a target, by authored link or by search, and selects it through the event
// system; the selection flag itself changes in OnSelect and OnDeselect.
std::vector<Selectable*>& Enabled() {
  static std::vector<Selectable*> all;
  return all;
}

/// The point where a ray from the rectangle's centre in `dir` leaves it.
Vector2 PointOnRectEdge(const Rect& rect, Vector2 dir) {
  // Scales the larger component to 1 so that the offset reaches a side: {0.6, 0.8} becomes {0.75,
  // 1}, half the height up. A zero direction skips the division and yields the centre.
  if (dir.sqrMagnitude() > 0) dir = dir / std::max(std::fabs(dir.x), std::fabs(dir.y));
  return rect.center() + Vector2{rect.width * dir.x * 0.5f, rect.height * dir.y * 0.5f};
}
}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() { return Enabled(); }

void Selectable::OnEnable() {
  Enabled().push_back(this);
  ApplyTransition();
}

// The list holds bare pointers, so a control must leave it here. Clearing the pointer flags keeps
// a control from coming back highlighted or pressed when it is enabled again.
void Selectable::OnDisable() {
  std::erase(Enabled(), this);
  pointerInside_ = pointerDown_ = false;
  ApplyTransition();
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // A control that stops being interactable gives up the selection, but only if the event system
  // still holds this very object.
  if (!interactable && hasSelection_) {
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
  }
  ApplyTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the priority: a control both selected and held down shows as pressed,
// and a disabled one ignores its other flags.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// The state is worked out afresh on each call, so code that changes a flag must call this
// afterwards or the old tint stays.
void Selectable::ApplyTransition() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  switch (currentSelectionState()) {
    case SelectionState::Normal: g->tint = colors.normalColor; break;
    case SelectionState::Highlighted: g->tint = colors.highlightedColor; break;
    case SelectionState::Pressed: g->tint = colors.pressedColor; break;
    case SelectionState::Selected: g->tint = colors.selectedColor; break;
    case SelectionState::Disabled: g->tint = colors.disabledColor; break;
  }
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
  dir = dir.normalized();
  auto* rect = GetComponent<RectTransform>();
  Vector2 localDir = transform().InverseTransformDirection(dir);
  // Distances start at this control's edge, not its centre, so its own size does not count against
  // a neighbour.
  Vector2 from = transform().TransformPoint(rect ? PointOnRectEdge(rect->rect(), localDir) : Vector2{});
  Selectable* best = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (Selectable* s : Enabled()) {
    if (s == this || !s->IsInteractable() || s->navigation.mode == NavigationMode::None) continue;
    auto* r = s->GetComponent<RectTransform>();
    Vector2 centre = s->transform().TransformPoint(r ? r->rect().center() : Vector2{});
    Vector2 toward = centre - from;
    // Ahead in the direction, and preferring near and straight ahead: dot / distance squared.
    float dot = Vector2::Dot(dir, toward);
    // Drops controls behind or exactly beside the start. One centred on the start also has a dot
    // of 0, so the division below never sees a zero distance.
    if (dot <= 0) continue;
    // A control 100 straight ahead scores 100 / 10000 = 0.01; one 100 ahead and 100 aside scores
    // 100 / 20000 = 0.005. On a tie the one enabled earlier wins.
    float score = dot / toward.sqrMagnitude();
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

namespace {
bool MovesHorizontally(NavigationMode m) { return m == NavigationMode::Horizontal || m == NavigationMode::Automatic; }
bool MovesVertically(NavigationMode m) { return m == NavigationMode::Vertical || m == NavigationMode::Automatic; }
}  // namespace

// Explicit mode returns the authored target as it is, even null, without searching. Otherwise the
// control's own left is turned into a world direction, so a rotated control navigates along its
// own axes.
Selectable* Selectable::FindSelectableOnLeft() const {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnLeft.get();
  return MovesHorizontally(navigation.mode) ? FindSelectable(transform().TransformDirection({-1, 0, 0})) : nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnRight.get();
  return MovesHorizontally(navigation.mode) ? FindSelectable(transform().TransformDirection({1, 0, 0})) : nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnUp.get();
  return MovesVertically(navigation.mode) ? FindSelectable(transform().TransformDirection({0, 1, 0})) : nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnDown.get();
  return MovesVertically(navigation.mode) ? FindSelectable(transform().TransformDirection({0, -1, 0})) : nullptr;
}

void Selectable::OnMove(AxisEventData& eventData) {
  switch (eventData.moveDir) {
    case MoveDirection::Left: Navigate(FindSelectableOnLeft()); break;
    case MoveDirection::Right: Navigate(FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(FindSelectableOnUp()); break;
    case MoveDirection::Down: Navigate(FindSelectableOnDown()); break;
    case MoveDirection::None: break;
  }
}

void Selectable::Navigate(Selectable* target) {
  // Authored targets may be disabled, unlike those found in the list of enabled controls.
  if (target && target->isActiveAndEnabled()) target->Select();
}

void Selectable::Select() {
  auto* es = EventSystem::current();
  // Does nothing while the event system is already changing the selection, so a selection handler
  // cannot start a nested change.
  if (es && !es->alreadySelecting()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && navigation.mode != NavigationMode::None) {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
  }
  // Set even when the control is not interactable; the state stays Disabled because that test
  // comes first.
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  ApplyTransition();
}

}  // namespace engine
