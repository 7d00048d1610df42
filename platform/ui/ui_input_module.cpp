// Pointer and navigation processing for the event system.
#include "platform/ui/ui_input_module.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_action.h"
#include "platform/input/input_system.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"

namespace engine {
namespace {

// Turns the frame's mouse, touch and action state into handler calls on game objects. Process
// first updates the selected object, then takes each pointer through a raycast, enter and exit,
// press, drag or release, and scroll, and ends with navigation. What a pointer pressed, drags and
// hovers stays in pointers_ between frames, so a press in one frame can become a click or a drag
// in a later one. Moves, submits and cancels go to the event system's selected object, which a
// press elsewhere clears.
constexpr const char* kDefaultActions = R"({
  "name": "DefaultInputActions",
  "maps": [{
    "name": "UI",
    "actions": [
      {"name": "Navigate", "type": "Value"},
      {"name": "Submit", "type": "Button"},
      {"name": "Cancel", "type": "Button"}
    ],
    "bindings": [
      {"path": "<Gamepad>/leftStick", "action": "Navigate", "processors": "StickDeadzone"},
      {"path": "<Gamepad>/dpad", "action": "Navigate"},
      {"name": "Keys", "path": "2DVector", "action": "Navigate", "isComposite": true},
      {"name": "up", "path": "<Keyboard>/upArrow", "action": "Navigate", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/downArrow", "action": "Navigate", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/leftArrow", "action": "Navigate", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/rightArrow", "action": "Navigate", "isPartOfComposite": true},
      {"path": "*/{Submit}", "action": "Submit"},
      {"path": "*/{Cancel}", "action": "Cancel"}
    ]
  }]
})";

// The longer axis wins and a tie goes to the vertical one. With a dead zone of 0.6, (0.5, 0.3)
// gives None, as 0.34 is below 0.36, while (0.5, 0.5) gives Up.
MoveDirection DetermineMoveDirection(Vector2 v, float deadZone) {
  if (v.sqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(v.x) > std::fabs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// The nearest transform that is, or is above, both objects. Null when either is null or they share
// no ancestor; HandleEnterExit then walks all the way to the root.
Transform* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = &a->transform(); t; t = t->parent()) {
    if (&b->transform() == t || b->transform().IsChildOf(*t)) return t;
  }
  return nullptr;
}

}  // namespace

UiInputModule::UiInputModule() : defaultActions_(InputActionAsset::FromJson(kDefaultActions)) {
  InputActionMap* ui = defaultActions_->FindActionMap("UI");
  moveAction = ui->FindAction("Navigate");
  submitAction = ui->FindAction("Submit");
  cancelAction = ui->FindAction("Cancel");
}

// Delegates to the default constructor, so the copy owns its own action asset and starts with no
// pointers or move timing.
UiInputModule::UiInputModule(const UiInputModule& other)
    : UiInputModule() {
  moveRepeatDelay = other.moveRepeatDelay;
  moveRepeatRate = other.moveRepeatRate;
  // Actions of the original's own asset map to the copy's; others are shared.
  auto remap = [&](InputAction* a) -> InputAction* {
    for (const auto& map : other.defaultActions_->maps) {
      for (const auto& own : map->actions()) {
        // Matched by address, then found by name in the copy's asset. If the original's
        // submitAction points at its own "Cancel", the copy's points at the copy's "Cancel", so a
        // swap survives copying.
        if (own.get() == a) return defaultActions_->FindActionMap(map->name())->FindAction(a->name());
      }
    }
    return a;
  };
  moveAction = remap(other.moveAction);
  submitAction = remap(other.submitAction);
  cancelAction = remap(other.cancelAction);
}

UiInputModule::~UiInputModule() = default;

void UiInputModule::OnEnable() { defaultActions_->Enable(); }
void UiInputModule::OnDisable() {
  if (Engine::running()) defaultActions_->Disable();
  // Forgets presses too, so one begun before disabling cannot end as a click after enabling.
  pointers_.clear();
}

const PointerEventData* UiInputModule::pointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

// False for an unknown pointer. For the mouse ask with -1: the ids of the other two buttons, -2
// and -3, never get a pointerEnter.
bool UiInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = pointerData(pointerId);
  return data && data->pointerEnter;
}

void UiInputModule::Process(EventSystem& es) {
  bool selectedUsedInput = false;  // a focused input field keeps the keys from navigation
  if (GameObject* selected = es.currentSelectedGameObject()) {
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    selectedUsedInput = data.used();
  }
  const InputSystem& input = Input::system();
  if (input.mousePresent()) {
    for (int button = 0; button < 3; ++button) {
      PointerInput in;
      in.position = input.mousePosition();
      in.pressed = input.GetMouseButtonDown(button);
      in.released = input.GetMouseButtonUp(button);
      in.button = button;
      // The wheel goes with one button only, or each turn would be sent three times.
      if (button == 0) in.scroll = input.mouseScrollDelta();
      ProcessPointer(es, -1 - button, in, false);
    }
  }
  for (const Touch& t : input.touches()) {
    if (t.fromMouse) continue;  // the mouse itself is a pointer already
    PointerInput in;
    in.position = t.position;
    in.pressed = t.phase == TouchPhase::Began;
    in.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    ProcessPointer(es, t.fingerId, in, true);
  }
  if (es.sendNavigationEvents && !selectedUsedInput) ProcessNavigation(es);
}

void UiInputModule::ProcessPointer(EventSystem& es, int pointerId, const PointerInput& in, bool leavesOnRelease) {
  PointerEventData& data = pointers_[pointerId];
  data.Reset();
  data.pointerId = pointerId;
  data.button = PointerEventData::InputButton(in.button);
  // Uses the previous position, so it must come before the next line. A press has no movement: a
  // new finger's state holds no earlier position to measure from.
  data.delta = in.pressed ? Vector2{} : in.position - data.position;
  data.position = in.position;
  data.scrollDelta = in.scroll;
  bool hovers = pointerId >= 0 || pointerId == -1;  // the right and middle buttons share the left's hover

  std::vector<RaycastResult> hits;
  es.RaycastAll(data, hits);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();

  if (hovers) HandleEnterExit(data, current);
  // Press comes before release, so a tap that begins and ends within one frame still clicks.
  if (in.pressed) ProcessPress(es, data, current);
  if (!in.released) ProcessDrag(es, data);
  if (in.released) {
    ProcessRelease(data, current);
    // A lifted finger hovers over nothing, so its exits are sent while its state still exists.
    if (leavesOnRelease) HandleEnterExit(data, nullptr);
  }
  if (data.scrollDelta.sqrMagnitude() > 0 && current) {
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, data, &IScrollHandler::OnScroll);
  }
  // Must stay last, as data refers to the entry erased here.
  if (leavesOnRelease && in.released) pointers_.erase(pointerId);
}

void UiInputModule::ProcessPress(EventSystem& es, PointerEventData& data, GameObject* current) {
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Pressing elsewhere moves the selection away from what no longer takes it.
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
  // A press on nothing selectable clears the selection too; a press within the selected object
  // keeps it.
  if (selectHandler != es.currentSelectedGameObject()) es.SetSelectedGameObject(nullptr);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, data, &IPointerDownHandler::OnPointerDown);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // Falls back to the click handler, so pointerPress is also set when nothing handles the down.
  data.pointerPress = pressed ? pressed : clickHandler;
  data.rawPointerPress = current;
  data.pointerClick = clickHandler;
  data.clickTime = Time::unscaledTime();
  // May be an ancestor of the pressed object, such as a scroll area around a button. Dragging
  // itself starts in ProcessDrag.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
  if (GameObject* drag = data.pointerDrag.get()) {
    // Runs after useDragThreshold is set to true, so the handler can turn it off for this press.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void UiInputModule::ProcessRelease(PointerEventData& data, GameObject* current) {
  // The up goes to what was pressed, wherever the pointer is now.
  if (GameObject* press = data.pointerPress.get()) ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // A click needs press and release to resolve to the same handler, not the same object: pressing
  // a button's icon and releasing over its caption counts.
  if (GameObject* click = data.pointerClick.get(); click && click == clickHandler && data.eligibleForClick) {
    ++data.clickCount;
    ExecuteEvents::Execute<IPointerClickHandler>(click, data, &IPointerClickHandler::OnPointerClick);
  }
  if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
  }
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
}

void UiInputModule::ProcessDrag(EventSystem& es, PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(es.pixelDragThreshold);
    // Compares squares to spare a root. With a threshold of 10, a move of (6, 8) gives 100 against
    // 100 and starts the drag.
    bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
    if (data.useDragThreshold && !far) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
  }
  // A drag that leaves the pressed object releases the press without a click.
  if (GameObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
    // The test compares objects, not positions: once a scroll area around a button starts
    // dragging, the button gets its up at once. An object that handles both keeps its press and
    // can still be clicked on release.
    ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // pointerDrag is read again because the handlers called above may have changed it.
  if (data.delta.sqrMagnitude() > 0 && data.pointerDrag) {
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
  }
}

void UiInputModule::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Also taken when the entered object is gone: what is left in hovered gets its exit, and the
    // new chain is entered from scratch. The copy keeps the loop valid if a handler changes the
    // list.
    auto hovered = data.hovered;
    for (const auto& h : hovered) {
      if (GameObject* o = h.get()) ExecuteEvents::Execute<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
    }
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.get() == newEnter) return;
  // Objects above both stay hovered. Moving between two children of a panel exits one and enters
  // the other, and the panel hears nothing.
  Transform* common = CommonRoot(data.pointerEnter.get(), newEnter);
  if (GameObject* old = data.pointerEnter.get()) {
    for (Transform* t = &old->transform(); t && t != common; t = t->parent()) {
      ExecuteEvents::Execute<IPointerExitHandler>(&t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
      std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h.get() == &t->gameObject(); });
    }
  }
  data.pointerEnter = newEnter;
  // Enters from the innermost object outwards. Moving from a child to its parent enters nothing,
  // as the parent is itself the common root.
  for (Transform* t = &newEnter->transform(); t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(&t->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(&t->gameObject());
  }
}

void UiInputModule::ProcessNavigation(EventSystem& es) {
  GameObject* selected = es.currentSelectedGameObject();
  if (moveAction) {
    Vector2 v = moveAction->ReadValue<Vector2>();
    MoveDirection dir = DetermineMoveDirection(v, 0.6f);
    double now = Time::unscaledTime();
    if (dir == MoveDirection::None) {
      consecutiveMoves_ = 0;
    } else if (dir != lastMove_ || now >= nextMoveTime_) {
      // A new direction counts as the first move and sets the long delay, later ones the short
      // one. With the defaults, a direction held from 0 s moves at about 0, 0.5, 0.6 and 0.7 s.
      consecutiveMoves_ = dir == lastMove_ ? consecutiveMoves_ + 1 : 1;
      nextMoveTime_ = now + (consecutiveMoves_ == 1 ? moveRepeatDelay : moveRepeatRate);
      if (selected) {
        AxisEventData move;
        move.moveVector = v;
        move.moveDir = dir;
        es.SendMove(move);
      }
    }
    // Stored for None too, so letting go and pushing the same way again moves at once.
    lastMove_ = dir;
  }
  // Read again, since the move may have changed the selection; a submit in the same frame goes to
  // the new object.
  selected = es.currentSelectedGameObject();
  if (!selected) return;
  BaseEventData data;
  if (submitAction && submitAction->WasPressedThisFrame()) {
    ExecuteEvents::Execute<ISubmitHandler>(selected, data, &ISubmitHandler::OnSubmit);
  }
  // The submit handler may have cleared or changed the selection, so it is looked up once more.
  if (cancelAction && cancelAction->WasPressedThisFrame() && es.currentSelectedGameObject()) {
    ExecuteEvents::Execute<ICancelHandler>(es.currentSelectedGameObject(), data, &ICancelHandler::OnCancel);
  }
}

}  // namespace engine
