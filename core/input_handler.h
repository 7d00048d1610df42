#pragma once
// InputHandler: ties one control of a screen (a button, a toggle, an authored event, an object
// the cursor can press) to one logical pad key, shows the key's icon beside it and fires the
// control when the key is pressed, held or tapped as `pressType` asks.
//
// Several handlers may claim the same key at once (a window over a window, the map and the
// backpack in battle). For each key and press type the one that claimed it last owns it (it
// has the icon; without an icon a handler hears no key); when the owner goes away the previous
// claimant without a setup key takes it back. Handlers outside the top modal window are mute
// while one is open.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_event.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class ControllerIcon;

class InputHandler : public engine::Cloneable<InputHandler> {
 public:
  enum class Key { A, B, X, Y, LeftBumper, RightBumper, LeftTrigger, RightTrigger, Up, Down, Left, Right, Start, Select, None };
  enum class PressType { Instant, Hold, Toggler, InstantOrHold };
  enum class ShowIcon { Always, Never, ControllerOnly };
  enum class Animated { Animated, NotAnimated };

  struct StoredInputHandler {
    engine::Ref<InputHandler> inputHandler;
    Key key = Key::None;
    PressType pressType = PressType::Instant;
  };

  /// Every enabled handler, in the order enabled.
  static inline std::vector<InputHandler*> inputHandlers;
  /// The claims, most recent first; one per handler.
  static inline std::vector<StoredInputHandler> storedInputHandlers;

  engine::UiEvent<> customEvent;
  ShowIcon showIcon = ShowIcon::Never;
  PressType pressType = PressType::Instant;
  bool requiresHoldText = false;
  /// A modifier: while not None the handler owns its key only while this one is held.
  Key setupKey = Key::None;
  Key key = Key::None;
  /// Further keys that count as pressing `key`; they claim nothing.
  std::vector<Key> alternateKeys;
  Animated animated = Animated::NotAnimated;
  /// When set, the icon follows its centre instead of the handler's upper-right corner.
  engine::Ref<engine::Transform> controllerIconTransform;
  /// When set, the icon is re-parented under it.
  engine::Ref<engine::Transform> buttonParent;
  /// The live icon; none while the handler does not own its key.
  engine::Ref<ControllerIcon> controllerIcon;
  engine::Ref<engine::RectTransform> rectTransform;

  void UpdateIcon();
  void ChangeKeys(Key newKey, std::vector<Key> newAlternateKeys);
  void SetKey(Key newKey) { key = newKey; }
  void SetAsCancel();
  void LaunchCustomEvent() { customEvent.Invoke(); }
  /// Performs the handler's action; the icon calls it when its press cycle completes.
  void Launch();
  [[nodiscard]] static std::string GetKeyName(Key key);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ReceiveInput();
  [[nodiscard]] bool Held(Key k) const;
  /// Gives up the key: no icon, the claim moves to the back, the previous claimant takes over.
  void Yield();
  void DestroyIcon();
  void AddToStoredInputHandlers();
  void CheckForConflictingInputHandlers();
  void ConsiderDisabledInputHandlers();
  static void CleanInputHandlerList();
};
