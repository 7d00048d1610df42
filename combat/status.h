#pragma once
// Status: a combatant's health, maximum health, armor and status effects (the hero, each enemy,
// each combat pet), and every change of them. All damage and healing of a battle ends here.
//
// A status lives on its own display object, apart from the combatant it belongs to (`parent`).
// Amounts are signed: negative is damage, positive healing. Triggers that a change queues
// resolve later, in the effect sequence, never inside the change.
#include <optional>
#include <string>
#include <vector>

#include "combat/status_effect.h"
#include "presentation/effect_particle_system.h"
#include "items/item2.h"
#include "platform/core/component.h"

namespace engine {
class Animator;
class BoxCollider2D;
class CanvasGroup;
class Image;
class Slider;
class TextLabel;
}
class CombatPet;
class Enemy;
class GameFlowManager;
class GameManager;
class Player;
class StatusEffectShowMobile;

class Status : public engine::Cloneable<Status> {
 public:
  using MathematicalType = Item2::Effect::MathematicalType;

  /// Every enabled status, in the order they were enabled.
  static inline std::vector<Status*> allStatuses;

  /// Hidden while the run director says so.
  engine::Ref<engine::GameObject> showCardButton;
  /// The touch panel of this display's status cards; it records itself when it starts.
  engine::Ref<StatusEffectShowMobile> statusEffectShowMobile;
  /// The combatant's object.
  engine::Ref<engine::GameObject> parent;
  /// When set, the display hangs above this instead of above `parent`.
  engine::Ref<engine::Transform> followParent;
  /// Fades the whole display.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// The armor icon and its "beginShield" / "endShield" animations.
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Animator> iconAnimator;
  /// Shows health + "/" + maxHealth.
  engine::Ref<engine::TextLabel> healthText;
  /// Shows armor; its object is active only while armor is above 0.
  engine::Ref<engine::TextLabel> armorText;
  /// health / maxHealth.
  engine::Ref<engine::Slider> healthSlider;
  /// The floating number template: a text with a 2D rigid body.
  engine::Ref<engine::GameObject> damageIndicator;
  int health = 10;
  int maxHealth = 10;
  int maxHealthBeforeItems = 10;
  int armor = 0;
  /// The container whose children are the status effects, in row order.
  engine::Ref<engine::Transform> statusEffects;
  engine::Ref<engine::GameObject> statusEffectPrefab;
  /// The charm marker template.
  engine::Ref<engine::GameObject> clarmObj;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  bool charmedThisTurn = false;
  engine::Ref<Player> playerScript;
  engine::Ref<Enemy> enemyScript;
  engine::Ref<CombatPet> combatPet;
  /// onTakeDamage has been queued since the effect queue last cleared its constant effects.
  bool hasReactedToOnTakeDamage = false;
  /// Where the status cards appear.
  engine::Ref<engine::Transform> m_cardsTrans;
  engine::Ref<engine::BoxCollider2D> boxCollider;

  // ---- health ----
  void SetHealth(int amount);
  void SetMaxHP(int amount);
  void ClampHealth();
  /// The core change: zombie, vampiric items, hit reactions, the round to 1, invincible, effigy, death.
  void ChangeHealth(int amount, Item2* attackingItem, bool overrideZombie);
  /// Armor takes a blockable hit first (unless the item pierces), then the core change.
  void ChangeHealth(int amount, bool blockable, Item2* attackingItem);

  // ---- armor ----
  void ChangeArmor(float amount, MathematicalType mathematicalType);
  void EndArmor();

  // ---- attacks (negative amounts; the attacker may be none) ----
  void Attack(Status* attacker, int amount, Item2* attackingItem, bool isProjectile, bool ignoreRoughHide,
              bool ignoreRageAndWeak);
  /// The attacker heals by what gets past armor, then attacks.
  void Vampire(Status* attacker, int amount, Item2* attackingItem);

  // ---- turn ticks ----
  engine::Coroutine ConsiderBurn();
  engine::Coroutine NextTurn();
  engine::Coroutine TurnEnd();

  // ---- charm and battle ----
  [[nodiscard]] bool IsCharmed();
  void ConsiderEndCharm();
  void EndCombat();
  void ResetForNewConsiderationSequence() { hasReactedToOnTakeDamage = false; }

  // ---- status effects ----
  /// The value of the first effect of the kind; -999 when there is none.
  [[nodiscard]] int GetStatusEffectValue(StatusEffect::Type statusType) const;
  [[nodiscard]] StatusEffect* GetStatusEffectOfType(StatusEffect::Type type) const;
  [[nodiscard]] std::vector<StatusEffect*> GetStatusEffects() const;
  /// Adds, stacks or multiplies an effect; -999 of a kind removes it.
  void AddStatusEffect(StatusEffect::Type statusType, float value, MathematicalType mathematicalType);
  void AddStatusEffectFromPrefab(const engine::GameObject& statusEffectPrefab, bool setValue, int value);
  void RemoveAllPowers();

  /// Shows or hides the whole display (bound to buttons and animation events).
  void Show(bool show);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  [[nodiscard]] bool HasEffect(StatusEffect::Type type) const { return GetStatusEffectOfType(type) != nullptr; }
  /// The value of a kind, or 0 when the combatant lacks it.
  [[nodiscard]] int ValueOrZero(StatusEffect::Type type) const;
  [[nodiscard]] bool IsHero() const;
  [[nodiscard]] bool ParentIsLiveHero() const;
  void RefreshDisplay();
  void RefreshDisplay(int shownHealth);
  void CopyHealthToPetItem();
  /// The floating number of a hit: at this display's x and the parent's y, flying up and sideways.
  engine::GameObject* SpawnHitIndicator(const std::string& text, std::optional<engine::Color> color = {}) const;
  [[nodiscard]] engine::Vector3 ArmorIndicatorPosition() const;
  void CreateCharmMarker();
  void PlayParticles(EffectParticleSystem::ParticleType particleType) const;
  void Queue(Item2::Trigger::ActionTrigger trigger, Item2* item, const std::vector<Status*>& statuses) const;
};
