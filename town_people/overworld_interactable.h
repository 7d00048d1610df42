#pragma once
// Overworld_Interactable: a town object that offers one action per pad key. The registry holds
// every enabled one; the avatar asks it for the nearest of each key to show the key prompts, and
// a pointer press picks the nearest near the pointer.
#include <limits>
#include <optional>
#include <vector>

#include "core/input_handler.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/ui_event.h"
#include "town_people/overworld_interactive_object.h"

namespace engine {
class Collider2D;
}

class Overworld_Interactable : public engine::Cloneable<Overworld_Interactable, Overworld_InteractiveObject> {
 public:
  using Key = InputHandler::Key;

  /// What the interactable does when one key is pressed near it.
  struct interactable_Action {
    Key key = Key::A;
    /// None until the interactable starts, which then wires its object's own use to it.
    std::optional<engine::UiEvent<>> keyEvent;
    bool isSelected = false;
  };

  /// The nearest interactable offering one key, as a query found it.
  struct ClosestOfType {
    Overworld_Interactable* closestInteractable = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    Key key = Key::A;
  };

  /// Every enabled interactable, in the order they were enabled.
  static inline std::vector<Overworld_Interactable*> interactables;

  engine::Ref<engine::Collider2D> collider;
  Key key = Key::A;
  bool isSelected = false;
  std::vector<interactable_Action> interactable_Actions;

  /// The collider's point nearest to (x, y); the object's position without a collider.
  [[nodiscard]] engine::Vector2 GetClosestPointOnCollider(float x, float y) const;
  [[nodiscard]] static Overworld_Interactable* GetClosestInteractable(float x, float y);
  /// The nearest within `maxDistance`; on equal distances the one enabled first.
  [[nodiscard]] static Overworld_Interactable* GetClosestInteractable(float x, float y, float maxDistance);
  /// One entry per key offered within `maxDistance`, each with the nearest interactable
  /// offering it, in the order the keys were first met.
  [[nodiscard]] static std::vector<ClosestOfType> GetClosestInteractableOfEachType(float x, float y, float maxDistance);
  static void SetAllAsNotSelected();
  void SetAsNotSelected();

  void Interact() override { Interact(Key::A); }
  /// Fires the first action of that key, while the town is free to move.
  void Interact(Key pressed);

 protected:
  void OnEnable() override { interactables.push_back(this); }
  void OnDisable() override { std::erase(interactables, this); }
  void Start() override;

 private:
  [[nodiscard]] float DistanceTo(engine::Vector2 point) const;
};
