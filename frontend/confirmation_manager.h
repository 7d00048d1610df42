#pragma once
// ConfirmationManager: the one yes/no box of a screen. It makes the box (`Confirm`) from its
// template under the object tagged "UI Canvas": the question, an optional explanation, an item's
// card pinned in the box, and the action the player's yes runs. Only one manager lives in a
// scene; a second one removes itself. Without a manager in the scene the shipped template
// "ConfirmationWindow" serves.
#include <functional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

class Confirm;
class ItemMovement;

namespace engine {
class GameObject;
}

class ConfirmationManager : public engine::Cloneable<ConfirmationManager> {
 public:
  static constexpr const char* kTemplate = "ConfirmationWindow";

  static inline ConfirmationManager* instance = nullptr;

  /// The box template; the shipped one when unset.
  engine::Ref<engine::GameObject> confirmationPrefab;

  /// The box shown; none when there is no template or no canvas (logged).
  static Confirm* CreateConfirmation(std::string_view message, std::string_view description,
                                     std::function<void()> delegateFunction);
  static Confirm* CreateConfirmation(std::string_view message, std::function<void()> delegateFunction) {
    return CreateConfirmation(message, "", std::move(delegateFunction));
  }
  /// The box with the item's card pinned in it.
  static Confirm* CreateConfirmation(std::string_view message, std::function<void()> delegateFunction, ItemMovement* im);

  Confirm* CreateConfirmationInstance(std::string_view message, std::string_view description,
                                      std::function<void()> delegateFunction, ItemMovement* im);
  Confirm* CreateConfirmationInstance(std::string_view message, std::function<void()> delegateFunction, ItemMovement* im) {
    return CreateConfirmationInstance(message, "", std::move(delegateFunction), im);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Confirm* CreateConfirmationInternal(const engine::GameObject* prefab, std::string_view message,
                                             std::function<void()> delegateFunction, ItemMovement* im,
                                             std::string_view description);
};
