/*
 * Ties a UI panel to the pad cursor for as long as the panel is enabled. Enabling puts it at the
 * front of a shared list and hands it to the cursor; the first Interact() then records canvas
 * groups and controls, and later calls keep the selection inside the panel. Update() lets the
 * panel nearest the front take the cursor over. Directional moves arrive through the
 * NavMoveCapturer that Capture() attaches to a control; OnMove() answers them by geometry,
 * selecting a control and using up the event, or leaves the event untouched.
 */
#include "core/digital_cursor_interface.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "core/digital_cursor.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"

namespace {

bool Eligible(const engine::Selectable* s) {
  return s && s->IsInteractable() && s->gameObject().activeInHierarchy() && s->navigation.mode != engine::NavigationMode::None;
}

// Null clears the selection; without a current event system the call does nothing.
void Select(engine::GameObject* object) {
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(object);
}

engine::GameObject* Selected() {
  engine::EventSystem* events = engine::EventSystem::current();
  return events ? events->currentSelectedGameObject() : nullptr;
}

struct Box {
  float minX, maxX, minY, maxY;
  /// Touching edges count as overlapping.
  [[nodiscard]] bool Overlaps(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
};

Box BoxOf(const engine::Selectable& selectable) {
  const auto* rect = selectable.GetComponent<engine::RectTransform>();
  // A control without a rectangle counts as a point, a box of zero size at its position.
  if (!rect) {
    const engine::Vector3 p = selectable.transform().position();
    return {p.x, p.x, p.y, p.y};
  }
  const auto box = DigitalCursorInterface::CalculateBoundingBox(rect->GetWorldCorners());
  return {box[0].x, box[2].x, box[1].y, box[0].y};  // top-left, bottom-left, bottom-right, top-right
}

constexpr float kShrink = 0.1f;
constexpr float kReach = 10000;
constexpr float kParentMargin = 0.5f;

/// The origin's box shrunk by 0.1 and stretched far in the move's direction.
Box ProbeBand(Box o, engine::MoveDirection direction) {
  // The shrink keeps neighbours that merely share an edge out of the band, since touching counts
  // as overlap. An origin of x 2..4, y 0..1 shrinks to 2.1..3.9, 0.1..0.9; moving right, the band
  // is x 3.9..10003.9, y 0.1..0.9.
  Box shrunk{o.minX + kShrink, o.maxX - kShrink, o.minY + kShrink, o.maxY - kShrink};
  switch (direction) {
    case engine::MoveDirection::Left: return {shrunk.minX - kReach, shrunk.minX, shrunk.minY, shrunk.maxY};
    case engine::MoveDirection::Right: return {shrunk.maxX, shrunk.maxX + kReach, shrunk.minY, shrunk.maxY};
    case engine::MoveDirection::Up: return {shrunk.minX, shrunk.maxX, shrunk.maxY, shrunk.maxY + kReach};
    case engine::MoveDirection::Down: return {shrunk.minX, shrunk.maxX, shrunk.minY - kReach, shrunk.minY};
    case engine::MoveDirection::None: break;
  }
  return shrunk;
}

/// The band an enclosing container must still reach: sideways its near edge moves 0.5 out;
/// up and down the far edge moves, which changes nothing.
Box ParentBand(Box band, engine::MoveDirection direction) {
  switch (direction) {
    case engine::MoveDirection::Left: band.maxX -= kParentMargin; break;
    case engine::MoveDirection::Right: band.minX += kParentMargin; break;
    case engine::MoveDirection::Up: band.maxY += kParentMargin; break;
    case engine::MoveDirection::Down: band.minY -= kParentMargin; break;
    case engine::MoveDirection::None: break;
  }
  return band;
}

/// Nested controls are kept by where they lie from the cursor (up and down keep the reverse).
bool NestedAhead(engine::Vector3 candidate, engine::Vector3 cursor, engine::MoveDirection direction) {
  switch (direction) {
    case engine::MoveDirection::Left: return candidate.x < cursor.x;
    case engine::MoveDirection::Right: return candidate.x > cursor.x;
    case engine::MoveDirection::Up: return candidate.y < cursor.y;
    case engine::MoveDirection::Down: return candidate.y > cursor.y;
    case engine::MoveDirection::None: break;
  }
  return false;
}

}  // namespace

std::vector<engine::Ref<DigitalCursorInterface>>& DigitalCursorInterface::digitalCursorInterfaces() {
  static std::vector<engine::Ref<DigitalCursorInterface>> panels;
  // Entries whose panel is gone are dropped at each access, so positions in the list may shift
  // between two calls.
  std::erase_if(panels, [](const auto& panel) { return !panel; });
  return panels;
}

bool DigitalCursorInterface::IsParent(const engine::Transform* parentObject, const engine::Transform* childObject) {
  if (!parentObject || !childObject) {
    engine::Debug::LogError("IsParent: both the parent and the child object must be valid");
    return false;
  }
  return parentObject != childObject && childObject->IsChildOf(*parentObject);
}

// The corners may come in any order or be rotated: (0,0), (1,1), (0,2), (-1,1) give x -1..1 and y
// 0..2, returned as (-1,2), (-1,0), (1,0), (1,2).
std::array<engine::Vector3, 4> DigitalCursorInterface::CalculateBoundingBox(const std::array<engine::Vector3, 4>& corners) {
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const engine::Vector3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {engine::Vector3{minX, maxY, 0}, {minX, minY, 0}, {maxX, minY, 0}, {maxX, maxY, 0}};
}

bool DigitalCursorInterface::Inside(const engine::GameObject* object) const {
  return object && object->transform().IsChildOf(transform());
}

void DigitalCursorInterface::OnEnable() {
  auto& panels = digitalCursorInterfaces();
  panels.insert(panels.begin(), engine::Ref<DigitalCursorInterface>(this));
  // Makes the next Interact() run SetUp() again, so groups and controls are recorded anew at each
  // enabling.
  firstFrame = true;
  if (!DigitalCursor::main) {
    std::cerr << "DigitalCursor has not assigned main, " << gameObject().name << '\n';
  } else {
    DigitalCursor::main->digitalCursorInterface = this;
  }
  if (previousSelectable) {
    auto* last = previousSelectable->gameObject().GetComponent<engine::Selectable>();
    // Its own flag: the panel's group, switched off when the panel closed, comes back below.
    if (last && last->interactable() && last->gameObject().activeInHierarchy()) Select(&last->gameObject());
    previousSelectable = {};
  }
  if (canvasGroup) {
    // Full alpha matters beyond looks: Interact() does nothing while it is below 1.
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
  }
  OnEnableInterface.Invoke();
}

void DigitalCursorInterface::OnDisable() {
  firstFrame = true;
  auto& panels = digitalCursorInterfaces();
  // The panel leaves the list before the cursor is released, so it no longer ranks when another
  // panel's Update() claims the cursor.
  std::erase_if(panels, [this](const auto& panel) { return panel.get() == this; });
  DigitalCursor* cursor = DigitalCursor::main;
  if (cursor && cursor->digitalCursorInterface.get() == this) {
    cursor->EndInteractionWithDigitalCursorInterface();
    // A selection outside this panel belongs to something else and is left alone.
    if (Inside(Selected())) Select(nullptr);
  }
  ToggleOtherCanvasGroups(true);
  OnCloseInterface.Invoke();
}

// False switches this panel's group on and the unrelated ones off; true does the reverse, as when
// the panel closes. Groups above or below the panel in the hierarchy are left as they are, because
// a canvas group also governs its children.
void DigitalCursorInterface::ToggleOtherCanvasGroups(bool toggle) {
  if (!disablesCanvasGroups) return;
  for (const engine::Ref<engine::CanvasGroup>& group : canvasGroups) {
    if (!group) continue;
    if (group == canvasGroup) {
      group->interactable = group->blocksRaycasts = !toggle;
    } else if (!group->transform().IsChildOf(transform()) && !transform().IsChildOf(group->transform())) {
      group->interactable = group->blocksRaycasts = toggle;
    }
  }
}

void DigitalCursorInterface::Update() {
  DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor) return;
  const auto& panels = digitalCursorInterfaces();
  // Iterators into one list serve as ranks: lower means enabled later. A panel missing from the
  // list ranks as end(), behind the listed ones.
  auto order = [&](const DigitalCursorInterface* panel) {
    return std::find_if(panels.begin(), panels.end(), [panel](const auto& p) { return p.get() == panel; });
  };
  // With B enabled after A the list is B, A. If the cursor holds A, B's Update() compares 0 < 1
  // and takes it; A's own compares 1 < 0 and leaves it.
  if (!cursor->digitalCursorInterface || order(this) < order(cursor->digitalCursorInterface.get())) {
    cursor->digitalCursorInterface = this;
  }
  if (scrollbar && cursor->controlStyle == DigitalCursor::ControlStyle::controller) {
    // Scaled by frame time, so the speed does not depend on the frame rate: a 0.02 s frame moves
    // the value by 0.2. Down is tested first and wins when both directions are held.
    const float step = 10 * float(engine::Time::deltaTime());
    const float stickY = cursor->moveFreeVector().y;
    if (cursor->GetInputHold("down") || stickY < -0.25f) {
      scrollbar->SetValue(scrollbar->value() - step);
    } else if (cursor->GetInputHold("up") || stickY > 0.25f) {
      scrollbar->SetValue(scrollbar->value() + step);
    }
  }
}

bool DigitalCursorInterface::SetUp() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) {
    engine::Debug::LogError("DigitalCursorInterface: " + gameObject().name);
    engine::Debug::LogError("DigitalCursorInterface: Missing canvas group");
    // The panel cannot work without its group, so the component is destroyed. Returning false
    // leaves firstFrame set, which keeps Interact() from going past the setup.
    engine::Destroy(this);
    return false;
  }
  canvasGroups.clear();
  for (engine::CanvasGroup* group : engine::FindObjectsOfType<engine::CanvasGroup>()) canvasGroups.emplace_back(group);
  GetSelectables();
  // Must come after canvasGroup and canvasGroups are filled: the toggle walks that list and tells
  // this panel's group apart by comparing with canvasGroup.
  ToggleOtherCanvasGroups(false);
  return true;
}

void DigitalCursorInterface::Interact() {
  if (!isActiveAndEnabled()) return;
  // The call that sets the panel up ends there; selection handling starts with the next one.
  if (firstFrame) {
    if (SetUp()) firstFrame = false;
    return;
  }
  if (canvasGroup && canvasGroup->alpha < 1) return;
  if (!engine::EventSystem::current()) return;
  if (DigitalCursor::main && DigitalCursor::main->GetInputDown("cancel")) OnCancelInput.Invoke();
  // Also true when nothing is selected. The default control needs only to be active here, while
  // the fallback loop asks for full eligibility.
  if (!Inside(Selected())) {
    if (defaultSelectable && defaultSelectable->gameObject().activeInHierarchy()) {
      Select(&defaultSelectable->gameObject());
    } else {
      GetSelectables();
      for (const auto& s : selectables) {
        if (Eligible(s.get())) Select(&s->gameObject());  // the last eligible one stays selected
      }
    }
  }
  // The selection is read again because the branch above may have changed it. OnEnable() uses the
  // remembered control to restore it.
  if (engine::GameObject* selected = Selected(); Inside(selected)) previousSelectable = &selected->transform();
}

void DigitalCursorInterface::GetSelectables() {
  if (timeSinceLastGet > 0) {
    // Time runs down per call, not per frame. With one call per 0.03 s frame, 0.1 goes to 0.07,
    // 0.04, 0.01, then -0.02, and the fifth call refreshes.
    timeSinceLastGet -= float(engine::Time::deltaTime());
    return;
  }
  timeSinceLastGet = kRefreshSeconds;
  FoceGetSelectables();
}

void DigitalCursorInterface::Capture(engine::Selectable& selectable) {
  // A control that already has a capturer keeps it, along with the panel it reports to, so
  // repeated calls add nothing.
  if (!selectable.GetComponent<NavMoveCapturer>()) selectable.gameObject().AddComponent<NavMoveCapturer>()->cursorInterface = this;
}

void DigitalCursorInterface::FoceGetSelectables() {
  selectables.clear();
  for (engine::Selectable* s : gameObject().GetComponentsInChildren<engine::Selectable>()) {
    selectables.emplace_back(s);
    // Chosen once, in hierarchy order; a default that is already set is not replaced here, even if
    // it is no longer eligible.
    if (!defaultSelectable && Eligible(s)) defaultSelectable = s;
    Capture(*s);
  }
}

engine::Selectable* DigitalCursorInterface::GetClosestSelectable(engine::Vector2 point) {
  GetSelectables();
  engine::Selectable* best = nullptr;
  // Starting at infinity lets the first eligible control win. Distance is taken to a control's
  // position, not to the edge of its box.
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& s : selectables) {
    if (!Eligible(s.get())) continue;
    const engine::Vector3 p = s->transform().position();
    const float d = engine::Vector2::Distance({p.x, p.y}, point);
    if (d < bestDistance) {
      bestDistance = d;
      best = s.get();
    }
  }
  return best;
}

void DigitalCursorInterface::OnMove(engine::AxisEventData& eventData, engine::Selectable& origin) {
  if (origin.navigation.mode != engine::NavigationMode::Automatic || !navRaycastOverride) return;
  const engine::MoveDirection direction = eventData.moveDir;
  const Box band = ProbeBand(BoxOf(origin), direction);
  // An open drop-down's list lies over the controls below it: the pad stays among its entries.
  const engine::Dropdown* list = origin.GetComponentInParent<engine::Dropdown>();
  if (list && !list->IsExpanded()) list = nullptr;
  const auto inList = [list](const engine::Selectable* s) {
    return std::ranges::any_of(list->items(), [s](const auto& entry) { return entry.get() == &s->gameObject(); });
  };
  std::vector<engine::Selectable*> candidates, nested;
  // Gathers the controls afresh instead of using the timed `selectables`, so one added a moment
  // ago can already be reached.
  for (engine::Selectable* s : gameObject().GetComponentsInChildren<engine::Selectable>()) {
    if (list && !inList(s)) continue;
    if (s == &origin || !s->isActiveAndEnabled() || s->navigation.mode == engine::NavigationMode::None ||
        !s->gameObject().activeInHierarchy() || !s->IsInteractable()) {
      continue;
    }
    Capture(*s);
    candidates.push_back(s);
    if (s->transform().IsChildOf(origin.transform())) nested.push_back(s);
  }
  std::vector<engine::Selectable*> kept;
  // Controls nested in the origin come first: if one passes the test against the cursor's
  // position, the band is not searched at all.
  if (DigitalCursor::main) {
    const engine::Vector3 cursor = DigitalCursor::main->transform().position();
    for (engine::Selectable* s : nested) {
      if (NestedAhead(s->transform().position(), cursor, direction)) kept.push_back(s);
    }
  }
  if (kept.empty()) {
    for (engine::Selectable* s : candidates) {
      const Box box = BoxOf(*s);
      if (!box.Overlaps(band)) continue;
      if (IsParent(&s->transform(), &origin.transform())) {
        engine::Debug::Log("Colliding with parent");
        // A container surrounds the origin and would nearly always meet the band, so it must reach
        // further out. For an origin starting at x 2, a left move's band ends at 2.1 and the
        // stricter one at 1.6: a container starting at 1.8 is dropped, one at 1.5 stays.
        if (!box.Overlaps(ParentBand(band, direction))) continue;
      }
      kept.push_back(s);
    }
  }
  if (kept.empty()) return;  // the interface's own navigation takes the move
  const engine::Vector3 from = origin.transform().position();
  // Nearest to the origin's position first; squared distances give the same order without a root.
  // The stable sort keeps hierarchy order on ties.
  std::stable_sort(kept.begin(), kept.end(), [&](engine::Selectable* a, engine::Selectable* b) {
    return (a->transform().position() - from).sqrMagnitude() < (b->transform().position() - from).sqrMagnitude();
  });
  Select(&kept.front()->gameObject());
  eventData.Use();
}

void DigitalCursorInterface::Toggle(bool toggle) {
  SetEnabled(toggle);
  DigitalCursor* cursor = DigitalCursor::main;
  // Reads the flag after setting it. Unlike EndInteractionWithDigitalCursorInterface(), this
  // release does not move the cursor.
  if (!enabled() && cursor && cursor->digitalCursorInterface.get() == this) {
    cursor->digitalCursorInterface = nullptr;
    Select(nullptr);
  }
}

void DigitalCursorInterface::SelectGameWorld(engine::GameObject* x) {
  // A null object keeps the old destination. While a panel holds the cursor the target just waits;
  // ending the interaction places the cursor on it, unless free stick movement has cleared it
  // first.
  if (DigitalCursor::main && x) DigitalCursor::main->gameWorldDestinationTransform = &x->transform();
}

void DigitalCursorInterface::FoceSelectElement() {
  // Skips the refresh timer so that controls just added can be chosen. The selection itself goes
  // to the panel the cursor currently holds.
  FoceGetSelectables();
  if (DigitalCursor::main) DigitalCursor::main->SelectClosestInDigitalCursorInterface();
}

void NavMoveCapturer::OnMove(engine::AxisEventData& eventData) {
  auto* selectable = GetComponent<engine::Selectable>();
  // The control on this object becomes the origin of the search. Without a panel or a control the
  // event stays unused.
  if (cursorInterface && selectable) cursorInterface->OnMove(eventData, *selectable);
}

void NavMoveCapturer::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "contextualaction") {
    for (engine::Selectable* s : gameObject().GetComponentsInChildren<engine::Selectable>()) {
      // Picks exactly the controls that directional moves pass over. Each matching button is
      // clicked, not just the first.
      if (s->navigation.mode != engine::NavigationMode::None || !s->IsInteractable()) continue;
      if (auto* button = s->GetComponent<engine::Button>()) button->onClick.Invoke();
    }
  }
  CustomInputHandler::OnPressStart(keyName, overrideKeyName);
}
