#pragma once
// StatusEffect: one lasting condition on a combatant (poison, regen, spikes, charm, an enemy's
// power...): a child object of its Status's effect row with a kind, a value, an optional second
// value, a timing rule and an icon with a number.
//
// The rules that read a kind in an attack or a turn live in Status; this type holds how values
// change and what a change or a removal sets off, the timing per kind, icons, names and cards.
#include <memory>
#include <string>
#include <vector>

#include "combat/enemy.h"
#include "combat/status_effect_type.h"
#include "core/custom_input_handler.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class Image;
}
class Status;

class StatusEffect : public engine::Cloneable<StatusEffect, CustomInputHandler> {
 public:
  using Type = StatusEffectType;
  static constexpr int kTypeCount = 31;

  enum class DecreasesTime : int {
    startOfTurn, endOfTurn, never, remainsEvenAfterCombat, clearsFullyAtEndOfTurn, clearsFullyAtStartOfTurn
  };

  /// A status effect described in authored data; the battle rules do not read it.
  struct StatusEffectToAdd {
    enum class Target : int { player, enemy, allEnemies };
    enum class Useage : int { active, passive };
    StatusEffectToAdd(Target target, Type statusEffectType, int value)
        : target(target), statusEffectType(statusEffectType), value(value), startingValue(value) {}
    Target target;
    Type statusEffectType;
    int value;
    Useage useage = Useage::active;
    int startingValue;
  };

  /// Every enabled status effect, in order of enabling.
  static inline std::vector<StatusEffect*> allStatusEffects;

  std::string animatorControllerToApplyToEnemyIfReacted;
  engine::Ref<engine::GameObject> border;
  engine::Ref<engine::Image> mainSpriteRenderer;
  engine::SpritePtr overrideSprite;
  /// Indexed as GetSpriteFromType says: 29 entries.
  std::vector<engine::SpritePtr> sprites;
  Type type = Type::poison;
  int value = 0;
  /// The armor Wary and Sturdy give; "/y" in texts.
  int secondaryValue = 0;
  engine::Ref<engine::GameObject> cardPrefab;
  engine::Ref<engine::GameObject> previewCard;
  float timeToDisplayCard = 0;
  std::string displayName = "Attack";
  /// Pulses the icon whenever the value is redrawn.
  engine::Ref<engine::Animator> animator;
  bool isNumeric = true;
  std::shared_ptr<Enemy::PossibleAttack> possibleAttack;
  std::vector<std::shared_ptr<Enemy::PossibleAttack>> possibleAttacks;
  std::vector<engine::Ref<engine::GameObject>> enemyScriptsRelated;
  DecreasesTime decreasesTimeType = DecreasesTime::endOfTurn;
  engine::Ref<Status> status;
  engine::Ref<engine::Transform> m_cardShowTransform;
  bool isShowCard = false;

  [[nodiscard]] static constexpr bool IsPower(Type type) noexcept {
    return static_cast<int>(type) >= static_cast<int>(Type::reactive) && static_cast<int>(type) <= static_cast<int>(Type::Sturdy);
  }
  [[nodiscard]] static constexpr bool CanBeCleansed(Type type) noexcept { return !IsPower(type); }
  /// The kind's localisation key; "" outside the kinds.
  [[nodiscard]] static std::string GetNameKeyFromType(Type type);
  [[nodiscard]] static std::string GetDescriptionKeyFromType(Type type);
  [[nodiscard]] engine::SpritePtr GetSpriteFromType(Type type) const;

  void SetValue(int num);
  void ChangeValue(int num);
  /// Redraws the effect for its value.
  void UpdateValue();
  /// What the icon's number shows: the value, or nothing for a non-numeric effect.
  [[nodiscard]] std::string NumberText() const;

  /// Removes the effect with its removal effect (reactions, armor, ending zombie modifiers).
  void RemoveStatusEffect();
  /// The turn ticks' removal: reactive and Sturdy lapse without their removal effect.
  void RemoveChangeIntentionXWithoutEffect();

  [[nodiscard]] std::string GetStatusEffectDescription() const;
  /// The card text: a power header for powers, then the description.
  [[nodiscard]] std::string CardText() const;
  void Show();
  void ShowCard();
  void RemoveCard();

  /// Adds `num` of a kind to the status a little later, once no effect sequence runs.
  static engine::Coroutine AddStatusEffect(engine::Ref<Status> status, Type type, int num);

  void OnCursorHold() override {}
  void OnCursorEnd() override {}
  /// A copy owns the intentions it gives the enemy, so a reaction changes no template.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  /// Lost stacks turn into fire while an item converts status effects to burn.
  void ConsiderConvertingToBurn(int lost);
  void RepairSelfReferencingIntentions();
  void ApplyTimingOfKind();
  void React(Enemy& enemy);
  void CreateCard();
};
