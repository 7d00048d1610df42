#pragma once
// StatusEffectShowMobile: on a phone, the press-to-open panel on a combatant's status display
// (the hero's, an enemy's or a pet's). A press inside its area opens the cards of all the
// combatant's status effects; for an enemy it also targets it and opens its intention cards.
// One panel is open at a time: opening one closes the one opened before.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class Button;
class Camera;
class RectTransform;
}  // namespace engine
class Enemy;
class Status;
class StatusEffect;

class StatusEffectShowMobile : public engine::Cloneable<StatusEffectShowMobile> {
 public:
  /// The press area, in the local units of the button's rectangle around its pivot, edges included.
  static constexpr float kAreaLeft = -90, kAreaRight = 190, kAreaBottom = -370, kAreaTop = 170;

  /// The panel opened last, shared by every panel of the scene.
  static inline engine::Ref<StatusEffectShowMobile> effectShowLast;

  /// The status effects shown; gathered again on each open and close.
  std::vector<engine::Ref<StatusEffect>> statusEffects;
  /// The container whose children are the combatant's status effects.
  engine::Ref<engine::Transform> m_statusEffectTransform;
  /// Where the cards are laid out.
  engine::Ref<engine::Transform> m_cardTransform;
  /// Its rectangle gives the press area its place and units.
  engine::Ref<engine::Button> button;
  /// The status cards are open.
  bool isShow = false;
  /// The panel is open.
  bool isSelect = false;
  /// The combatant, found on the parent object when the panel starts.
  engine::Ref<Status> statusParent;
  engine::Ref<engine::RectTransform> effectRT;
  engine::Ref<engine::Camera> cam;

  [[nodiscard]] static bool InPressArea(engine::Vector2 local) {
    return local.x >= kAreaLeft && local.x <= kAreaRight && local.y >= kAreaBottom && local.y <= kAreaTop;
  }

  /// Opens the panel (closing the one opened before).
  void GetStatusEffects();
  /// Closes the panel.
  void DelectStatus();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// The combatant's enemy, when the combatant is one.
  [[nodiscard]] Enemy* CombatantEnemy() const;
  /// The status effects of the row, in order.
  [[nodiscard]] std::vector<StatusEffect*> EffectsInRow() const;
};
