#pragma once
// Feeds the event system from the input system: the mouse and every finger as pointers
// (enter, exit, down, up, click, drag, scroll), and the navigate, submit and cancel actions
// as moves, submits and cancels sent to the selected object.
//
// The module builds its own "UI" actions ("Navigate": left stick, d-pad and arrow keys;
// "Submit" and "Cancel": the controls with those usages). The game may point `submitAction`
// and `cancelAction` elsewhere, for instance swap them when the pad's A and B are exchanged.
#include <map>
#include <memory>

#include "platform/core/component.h"
#include "platform/ui/event_data.h"

namespace engine {

class EventSystem;
class InputAction;
class InputActionAsset;

class UiInputModule : public Cloneable<UiInputModule> {
 public:
  UiInputModule();
  UiInputModule(const UiInputModule& other);
  ~UiInputModule() override;

  InputAction* moveAction = nullptr;
  InputAction* submitAction = nullptr;
  InputAction* cancelAction = nullptr;
  /// The module's own actions, for re-pointing the ones above.
  InputActionAsset& defaultActions() const { return *defaultActions_; }

  /// Seconds a held direction waits before repeating, then between repeats.
  float moveRepeatDelay = 0.5f;
  float moveRepeatRate = 0.1f;

  void Process(EventSystem& eventSystem);
  bool IsPointerOverGameObject(int pointerId) const;
  /// The pointer's state as of this frame, or null when the pointer is unknown.
  const PointerEventData* pointerData(int pointerId) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PointerInput {
    Vector2 position;
    bool pressed = false, released = false;
    Vector2 scroll;
    int button = 0;
  };
  void ProcessPointer(EventSystem& es, int pointerId, const PointerInput& in, bool leavesOnRelease);
  void ProcessPress(EventSystem& es, PointerEventData& data, GameObject* current);
  void ProcessRelease(PointerEventData& data, GameObject* current);
  void ProcessDrag(EventSystem& es, PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void ProcessNavigation(EventSystem& es);

  std::unique_ptr<InputActionAsset> defaultActions_;
  std::map<int, PointerEventData> pointers_;
  MoveDirection lastMove_ = MoveDirection::None;
  double nextMoveTime_ = 0;
  int consecutiveMoves_ = 0;
};

}  // namespace engine
