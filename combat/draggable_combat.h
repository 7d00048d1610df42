#pragma once
// DraggableCombat: the drag handle on the hero and on each combat pet. During the pet hero's
// turn the player drags a combatant sideways and drops it between the others; the drop
// re-inserts its spacer by position, and the spacers' order is the line's order.
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/math.h"
#include "platform/physics/collider_pointer_input.h"

class GameFlowManager;
class Player;

class DraggableCombat : public engine::Cloneable<DraggableCombat, CustomInputHandler>,
                        public engine::ColliderPointerHandler {
 public:
  /// How far a combatant may be dragged along the line.
  static constexpr float kLeftmostX = -9.5f;
  static constexpr float kRightmostX = 0;

  /// Every handle, from waking to destruction.
  static inline std::vector<DraggableCombat*> all;

  bool isDragging = false;
  /// The combatant's spacer: the combat pet's own, else the hero's.
  engine::Ref<engine::Transform> mySpacerLocation;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<Player> player;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderPressed() override;
  /// Only in the pet hero's turn, and never for a defeated pet.
  void StartDrag();
  /// Re-inserts the spacer among the others by the dropped x.
  void StopDrag();

  /// The first handle being dragged, or null.
  [[nodiscard]] static DraggableCombat* GetDragging();
  /// The nearest handle not being dragged that lies ahead of `start` along `direction`
  /// (ties to the earlier), or null when none is nearer than 999 units.
  [[nodiscard]] static DraggableCombat* GetClosestNonDragging(engine::Vector2 start, engine::Vector2 direction);

 protected:
  void Awake() override { all.push_back(this); }
  void Start() override;
  void Update() override;
  void OnDestroy() override { std::erase(all, this); }

 private:
  [[nodiscard]] bool InPetHeroTurn() const;
  /// The spacer this handle's combatant owns now.
  [[nodiscard]] engine::Transform* OwnSpacer() const;
  void FollowCursor();
};
