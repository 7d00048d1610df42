#pragma once
// Enemy: an opponent in battle (or, marked `isPet`, a fighter on the hero's side): its authored
// stats and intentions, its slot in the line facing the hero, its intention icons, its turn, its
// reactions, its death and its flight.
//
// Sources by concept: enemy.cpp (list, queries, start, frame step, line-up, card),
// enemy_intentions.cpp (choice, power, icons, overrides), enemy_turn.cpp (turn, targets, own
// effects), enemy_responses.cpp (reactions, forms, death, flight). Authored enemies are read from
// content/enemies/ by enemy_templates.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "items/item2.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "saves/meta_progress_save_manager.h"

namespace engine {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}
class GameFlowManager;
class GameManager;
class Player;
class Status;
class StatusEffect;
class CombatPet;

class Enemy : public engine::Cloneable<Enemy, CustomInputHandler> {
 public:
  /// One step of an intention.
  struct Attack {
    enum class Type : int {
      attack, block, poison, spikes, regen, summon, pass, heal, vampire, hazard, burn, dodge, slow, weak, rage,
      haste, selfDestruct, poisonSickness, runAway, steal, freeze, curseStatus, addStatusEffect, changeAnimator
    };
    static constexpr int kTypeCount = 24;
    enum class AttackAnimation : int { attack, buff, none };

    Item2::Effect::Target target = Item2::Effect::Target::unspecified;
    Type type = Type::attack;
    std::string startingDescription;
    /// Drawing the icon also marks the backpack.
    bool reactionary = false;
    std::string description;
    engine::SpritePtr sprite;
    /// x low, y high; -999 when unset.
    engine::Vector2 powerRange{-999, -999};
    int currentPower = 0;
    bool powerIsSet = false;
    /// The sprite controller a changeAnimator step gives.
    std::string animator;
    /// Summoned enemies, hazard curses, or the status template the step adds.
    std::vector<engine::Ref<engine::GameObject>> prefabs;
    /// An addStatusEffect step shows and sets a number.
    bool isNumeric = false;
    bool hideIntention = false;
    bool ignoreScaling = false;
    AttackAnimation attackAnimation = AttackAnimation::attack;

    [[nodiscard]] std::shared_ptr<Attack> Clone() const { return std::make_shared<Attack>(*this); }
  };

  /// One intention candidate; its Clone shares the attack records.
  struct PossibleAttack {
    bool alwaysConsiderFirst = false;
    std::vector<engine::Ref<engine::GameObject>> skipIfEnemyExists;
    std::vector<std::shared_ptr<Attack>> attacks;
    /// -999: none; 999: a one-time first choice.
    int coolDown = -999;
    int currentCoolDown = 0;

    [[nodiscard]] std::shared_ptr<PossibleAttack> Clone() const { return std::make_shared<PossibleAttack>(*this); }
  };
  using Candidates = std::vector<std::shared_ptr<PossibleAttack>>;
  /// Copies of the candidates with copies of their steps (a step shared by two of them stays
  /// shared between the two copies).
  [[nodiscard]] static Candidates CopyCandidates(const Candidates& list);

  struct OnDeathEffect {
    enum class Type : int { summonOnKill, changeBadger };
    Type type = Type::summonOnKill;
    std::vector<engine::Ref<engine::GameObject>> objs;
  };

  struct EnemyProperty {
    enum class Type : int { cowardly, blocking };
    Type type = Type::cowardly;
    int value = 0;
  };

  struct EnemySwap {
    enum class StatusMigrationStyle : int {
      resetHealthKeepStatusConditions, keepHealthPercentageKeepStatusConditions,
      resetHealthKeepStatusConditionsButNotPowers
    };
    enum class Condition : int { onDeath };
    StatusMigrationStyle statusMigrationStyle = StatusMigrationStyle::resetHealthKeepStatusConditions;
    Condition condition = Condition::onDeath;
    engine::Ref<Enemy> newEnemy;
    bool doParticles = false;
  };

  struct AlternateOutfitAnimator {
    enum class Type : int { randomChance, transition, transitionOnDeath };
    Type type = Type::randomChance;
    /// Chance in percent.
    float value = 0;
    std::string animator;
  };

  /// Live enemies, in the order they were enabled.
  static inline std::vector<Enemy*> allEnemies;

  // ---- authored ----
  engine::SpritePtr attackSprite;
  engine::SpritePtr blockSprite;
  /// Run at the very end of the death, just before the object goes.
  std::vector<std::function<void(Enemy&)>> onDeath;
  bool ignoreOrderAndAlwaysDoActionsInOrder = false;
  std::vector<engine::Ref<engine::GameObject>> statusEffectsToStartWithPrefabs;
  std::vector<engine::Ref<engine::GameObject>> statusEffectsToGainEachTurnPrefabs;
  /// All must hold for `objectToCreateOnEncounter` to be made; an empty list holds.
  std::vector<MetaProgressSaveManager::MetaProgressCondition> conditionsForCreateEncounter;
  engine::Ref<engine::GameObject> objectToCreateOnEncounter;
  /// Recorded in meta progress when the enemy starts.
  MetaProgressSaveManager::MetaProgressMarker metaProgressMarkerOnMeeting = MetaProgressSaveManager::MetaProgressMarker::none;
  /// Granted by the battle's end once the enemy has been met in it.
  MetaProgressSaveManager::MetaProgressMarker metaProgressMarkerOnDefeating = MetaProgressSaveManager::MetaProgressMarker::none;
  bool isPet = false;
  /// The heroes the enemy is meant for; not read by the battle.
  std::vector<Character::CharacterName> validForCharacters;
  /// Holder of the intention icons; moved under "EnemyIntentParent" at start.
  engine::Ref<engine::Transform> enemyIntentParent;
  engine::Ref<engine::GameObject> enemyIntentPrefab;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<engine::Animator> positionAnimator;
  engine::Ref<engine::Animator> spriteAnimator;
  /// The controller of the sprite animations, by name (kept even without a sprite animator).
  std::string spriteAnimatorController;
  bool isShadow = false;
  engine::Ref<engine::GameObject> transformParticles;
  engine::Ref<CombatPet> combatPet;
  /// The form a swap without its own new form uses.
  engine::Ref<Enemy> rat2;
  std::vector<EnemySwap> enemySwaps;
  std::vector<AlternateOutfitAnimator> alternateOutfitAnimators;
  engine::Ref<Status> stats;
  float timeToDisplayCard = 0;
  engine::Ref<engine::GameObject> cardPrefab;
  engine::Ref<engine::GameObject> previewCard;
  /// Item effects only reach a targeted enemy once it is targetable.
  bool isTargetable = false;
  /// Paid out when the enemy flees while charmed.
  int goldHeld = 0;
  std::vector<std::shared_ptr<Item2::CombattEffect>> combattEffects;
  int health = 3;
  int xp = 3;
  std::vector<OnDeathEffect> onDeathEffects;
  Candidates possibleAttacks;
  std::string alternateName;
  std::string defaultAnimator;
  std::string alternateAnimator;
  Candidates alternatePossibleAttacks;
  bool isPerformingAlternateAttacks = false;
  Candidates possibleAttacksStart;
  std::shared_ptr<PossibleAttack> myNextAttack;
  std::shared_ptr<PossibleAttack> myOverrideIntention;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  bool dead = false;
  std::string displayName;
  std::vector<engine::Ref<Item2>> rewardItems;
  /// Authored descriptions; not read by the battle.
  std::vector<std::string> displayDesc;
  /// Default icons by position (0 to 25).
  std::vector<engine::SpritePtr> intentionSprites;
  /// Created by a summoning step: always cowardly, with a wide slot.
  bool isSummon = false;
  engine::Ref<engine::GameObject> enemySpacerPrefab;
  engine::Ref<engine::Transform> mySpacerLocation;
  std::vector<EnemyProperty> enemyProperties;
  /// Position, among the eligible candidates, of the next ordinary choice.
  int actionNum = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<Player> player;
  bool setHealthToStats = true;
  bool startFlipped = false;
  /// A death of this enemy does not mark it dead (an authored death ends the battle instead).
  bool deathAbruptlyEndsCombat = false;
  Candidates storedAttacks;

  // ---- queries over the live enemies ----
  [[nodiscard]] static bool EnemiesAlive();
  [[nodiscard]] static int EnemiesAliveCount();
  [[nodiscard]] static std::vector<Enemy*> GetEnemiesAlive();
  [[nodiscard]] static std::vector<Status*> GetAllEnemyStats();
  [[nodiscard]] static Enemy* GetSelectedEnemy();
  [[nodiscard]] static Status* GetSelectedEnemyStatus();
  [[nodiscard]] static Enemy* GetFrontMostEnemy();
  [[nodiscard]] static Enemy* GetBackmostEnemy();
  [[nodiscard]] static std::vector<Enemy*> SortEnemiesLeftToRight(const std::vector<Enemy*>& objects);
  static void AllEnemiesNextTurnStarts();
  /// The name cut at its first "(" and then at the later of "variant" / "Variant".
  [[nodiscard]] static std::string GetRealName(const std::string& name);
  /// Seconds of the named clip of the animator's controller; -1 when it has none.
  [[nodiscard]] static float GetClipLength(const engine::Animator* animator, const std::string& name);
  /// Places a new enemy in free space left of the spawn point.
  static void SetEnemyPosition(Enemy& newEnemy);
  [[nodiscard]] static bool IsMatching(const engine::GameObject& a, const engine::GameObject& b);
  [[nodiscard]] static bool IsMatchingAny(const std::vector<engine::Ref<engine::GameObject>>& enemies,
                                          const engine::GameObject& enemy);

  // ---- the enemy itself ----
  void NextTurnStarts();
  [[nodiscard]] bool CheckForProperty(EnemyProperty::Type type) const;
  void AddProperty(EnemyProperty::Type type);
  void MakeReferences();
  void ChangeAnimator(const std::string& controller);
  void ApplyAlternateOutfit(const AlternateOutfitAnimator& outfit) { ChangeAnimator(outfit.animator); }
  void PlayAnimation(const std::string& state) const;
  void HurtAnimation() const { PlayAnimation("enemyPos_hurt"); }
  void DodgeAnimation() const { PlayAnimation("enemyPos_dodge"); }
  void SetPos();
  void SetStatsHealth();
  void RemoveCard();
  void SelectEnemy();
  void ApplyToCard(engine::GameObject& card);
  [[nodiscard]] std::vector<StatusEffect*> GetAllPowers() const;
  void OnPressStart(const std::string&, bool) override {}
  /// A copy owns its intentions and reactive effects (enemy_copy.cpp).
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override;

  // ---- intentions ----
  engine::Coroutine SetIntention();
  static void SetAllEnemyIntentionsBackup();
  /// Rolls and scales the power of one step.
  static void SetCurrentPower(Attack& attack);
  void CreateIntentionObject();
  void UpdateIntentionRageAndWeak();
  [[nodiscard]] bool HasCurrentIntentType(Attack::Type type) const;
  void ConsiderActionOverride();
  static void AllEnemiesConsiderActionOverride();
  void ChangeIntention(Attack::Type type);
  void RevertIntentionBack();
  void ChangeIntentionPerm(std::shared_ptr<PossibleAttack> possibleAttack);
  void ChangeIntentionPerm(const Candidates& possibleAttacks);
  void ChangeIntentionPerm(Attack::Type type, Attack::AttackAnimation attackAnimation, engine::Vector2 powerRange);
  /// Turns the shown intention's attacks on the hero into blocks and its blocks into attacks.
  void ConsiderIntentSwapFeedbackMicrophone();

  // ---- the turn ----
  engine::Coroutine Turn();
  engine::Coroutine ApplyEffect(std::shared_ptr<Item2::CombattEffect> combattEffect);

  // ---- responses, forms, death, flight ----
  engine::Coroutine ConsiderActionResponse(Item2::Trigger::ActionTrigger trigger, std::vector<Status*> statsEffected,
                                           std::vector<Item2::ItemType> itemTypes);
  void SwitchToAlternate();
  /// Turns the enemy into another form instead of dying; true when it did.
  [[nodiscard]] bool ConsiderSwap(EnemySwap::Condition condition);
  engine::Coroutine Die();
  engine::Coroutine OnDeathEffects();
  engine::Coroutine RunAway();
  void EndCombatAbruptly();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  void OwnRecords();
  [[nodiscard]] bool IsCharmed() const;
  [[nodiscard]] int OwnStatusValue(int type) const;
  void FindManagers();
  void LineUpAtStart();
  void FollowCharmSide();
  engine::Coroutine EnableSpriteAnimatorLater();
  void DrawStep(const std::shared_ptr<Attack>& stepRef, int& iconsDrawn);
  void PayOutWealth();
  /// The statuses a step reaches, by the rules of charm, blocking and curses.
  [[nodiscard]] std::vector<Status*> ResolveTargets(const Attack& step, const std::vector<Enemy*>& notCharmed,
                                                    const std::vector<Enemy*>& charmed) const;
  engine::Coroutine PerformStep(Attack& step, Status& target);
  engine::Coroutine Summon(Attack& step);
  engine::Coroutine PlaceHazards(Attack& step);
  void Steal(Attack& step, Status& target);
};
