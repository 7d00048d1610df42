#pragma once
// GameFlowManager: the battle state machine. It holds the battle phase, the turn counter and the
// action flags, runs the long steps of a battle as timed sequences (combat start, the player's
// turn start, the enemies' turn, the end of a combat), keeps the combat statistics, and owns the
// effect-trigger queue through which every item effect resolves.
//
// Sources: game_flow_manager.cpp (life cycle, per-frame step, queries), effect_queue.cpp,
// battle_flow.cpp, end_combat.cpp, combat_stats.cpp; the mana searches in game_flow_manager.cpp.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backpack/path_finding.h"
#include "items/item2.h"
#include "platform/core/component.h"
#include "saves/meta_progress_save_manager.h"

class Enemy;
class GameManager;
class PetItem2;
class PetMaster;
class Player;
class PetItem2;
class Status;

class GameFlowManager : public engine::Cloneable<GameFlowManager> {
 public:
  enum class BattlePhase : int { outOfBattle = 0, playerTurn = 1, playerAction = 2, enemyTurn = 3, petTurn = 4 };

  using ActionTrigger = Item2::Trigger::ActionTrigger;
  using Statuses = std::vector<Status*>;
  using PetMasters = std::vector<PetMaster*>;

  /// One queued trigger. It may wait across frames, so it keeps weak handles.
  struct Consideration {
    /// A (modifier, item) pair already activated in the running sequence.
    using ConsiderationItems = Item2::ConsiderationItems;

    Consideration(ActionTrigger _trigger, const Item2::Items& _items, const Statuses& _stats,
                  const PetMasters& _canApplyTriggerToAllItemsAndEnemies, bool canLaunchEnemyAction);

    ActionTrigger trigger;
    std::vector<engine::Ref<Item2>> items;
    /// For the self-status triggers, the first is the combatant affected.
    std::vector<engine::Ref<Status>> stats;
    /// When not empty, only these pet masters' pets act and enemies do not respond.
    std::vector<engine::Ref<PetMaster>> canApplyTriggerToAllItemsAndEnemies;
    bool canLaunchEnemyAction;
  };
  using AlreadyActivated = Item2::AlreadyActivated;

  /// An item status effect whose application waits for the queue.
  struct ItemStatusEffectToApplyAtEndOfQueuedActions {
    ItemStatusEffectToApplyAtEndOfQueuedActions(std::string _name, Item2* _item, std::shared_ptr<Item2::Effect> _effect,
                                                bool canOnlyBeAppliedAtEndOfTotalSequence)
        : name(std::move(_name)), item(_item), effect(std::move(_effect)),
          canOnlyBeAppliedAtEndOfTotalSequence(canOnlyBeAppliedAtEndOfTotalSequence) {}

    std::string name;
    engine::Ref<Item2> item;
    std::shared_ptr<Item2::Effect> effect;
    bool canOnlyBeAppliedAtEndOfTotalSequence;
  };

  struct CombatStat {
    enum class Type : int {
      itemsUsed, damageTaken, carvingsUsed, boardsCleared, specificItemUsed, cursesReceived, damageDealt,
      invincibleHitsTaken
    };
    enum class Length : int { turn, combat };
    Type type = Type::itemsUsed;
    int value = 0;
    engine::Ref<Item2> item;
    Length length = Length::turn;
  };

  struct RecordedTypesUsed {
    enum class Length : int { thisCombat, lastCombat, thisTurn, lastTurn };
    RecordedTypesUsed(Item2::ItemType type, Length length) : type(type), length(length) {}
    Item2::ItemType type;
    Length length;
  };

  static GameFlowManager* main;

  // ---- battle flow ----
  BattlePhase battlePhase = BattlePhase::outOfBattle;
  /// 0 while a combat starts, 1 in its first player turn.
  int turnNumber = 0;
  /// The running action reached its effect moment / its animation is over.
  bool actionPerformed = true;
  bool actionFinished = true;
  bool isUsingAnItem = false;
  engine::Ref<GameManager> gameManager;
  engine::Ref<Player> player;
  /// Countdown to the end of combat once no enemy lives.
  float timeToEnd = 0.1f;
  bool isRunningAutoEnd = false;
  /// Set from outside to cancel a waiting automatic turn end.
  bool interupt = false;
  /// The player has ended the turn and the enemies have not yet taken over.
  bool endingTurn = false;
  /// The source of a combo use, or none.
  engine::Ref<Item2> selectedItem;

  // ---- the effect queue ----
  std::vector<Consideration> queuedConsiderations;
  bool isCheckingEffects = false;
  bool isnNewCheck = false;
  /// Set before an item's apply routine starts; the routine clears it when it ends.
  bool isWaitingForItemRoutine = false;
  bool isPocketTradered = false;
  std::vector<ItemStatusEffectToApplyAtEndOfQueuedActions> itemStatusEffectsToApplyAtEndOfQueuedActions;
  /// The items destroyed since the current top-level effect sequence began.
  std::vector<engine::Ref<Item2>> itemsDestroyedInThisEffectSequence;

  // ---- statistics ----
  std::vector<CombatStat> combatStats;
  std::vector<RecordedTypesUsed> recordedTypesUsed;

  // ---- the end of a combat ----
  std::vector<MetaProgressSaveManager::MetaProgressMarker> markers;
  bool endingCombat = false;
  bool combatEndedAbruptly = false;

  // ---- battle flow (battle_flow.cpp) ----
  void StartCombat();
  /// Ends the player's turn; ignored while the queue is busy or a turn end is under way.
  void EndTurn();
  engine::Coroutine AutoEndTurn();
  [[nodiscard]] bool AnyEnemiesAlive() const;
  [[nodiscard]] bool IsLivingNonCoward() const;
  /// Whether input may start an action now.
  [[nodiscard]] bool IsComplete() const;
  void PerformActionEffect() { actionPerformed = true; }
  void CompleteAction() { actionFinished = true; }
  engine::Coroutine EndPlayerAction();

  // ---- the end of a combat (end_combat.cpp) ----
  engine::Coroutine EndCombat();
  void EndCombatAbruptly();
  void AddMarker(MetaProgressSaveManager::MetaProgressMarker marker) { markers.push_back(marker); }
  void DoAllSavedDestroys();
  void EndCombatMusicSwitch(bool levelUp);

  // ---- the effect queue (effect_queue.cpp) ----
  void ConsiderAllEffectsPublic(ActionTrigger trigger, Item2* activeItem, const Statuses& stat,
                                bool canLaunchEnemyAction, bool tryToCheckEarly);
  void ConsiderAllEffectsPublicList(ActionTrigger trigger, Item2::Items activeItems, const Statuses& stat,
                                    const PetMasters& canApplyTriggerToAllItemsAndEnemies, bool tryToCheckEarly,
                                    bool canLaunchEnemyAction);
  /// Keeps exactly one endOfActions consideration at the back of the queue.
  void AddEndToConsiderations();
  /// Whether a queued consideration of that trigger holds every given item.
  [[nodiscard]] bool CheckForEffectQueue(ActionTrigger trigger, const Item2::Items& activeItems) const;
  /// Re-evaluates every constant effect, ahead of anything else queued.
  void CheckConstants();
  void AddItemStatusEffectToApplyAtEndOfQueuedActions(Item2& item, Item2::ItemStatusEffect::Type type,
                                                      Item2::ItemStatusEffect::Length length, int value);

  // ---- statistics (combat_stats.cpp) ----
  void AddCombatStat(CombatStat::Type type, int value, Item2* item);
  /// The turn's first entry, or the whole combat's sum; -1 when nothing counts.
  [[nodiscard]] int GetCombatStat(CombatStat::Type type, CombatStat::Length length) const;
  [[nodiscard]] int GetCombatStatSpecificItem(const Item2* item, CombatStat::Length length) const;
  void ResetCombatStatsForTurn();
  /// Queues onFirstUse at an item's first use since the last roll-over; counts every use.
  void ConsideFirstUse(Item2& item);
  void RecordItemUse(const Item2::ItemTypes& types);
  void AddItemTypesUsed(Item2::ItemType type, RecordedTypesUsed::Length length);
  void AddItemTypesUsed(Item2::ItemType type, const std::vector<RecordedTypesUsed::Length>& lengths);
  void ClearRecordedItemTypesOfLength(RecordedTypesUsed::Length length);
  void SwapRecordedItemTurns();
  void SwapRecordedItemCombats();
  [[nodiscard]] bool HasUsedItemType(const Item2::ItemTypes& types, RecordedTypesUsed::Length length) const;
  [[nodiscard]] bool HasUsedItemType(Item2::ItemType type, RecordedTypesUsed::Length length) const;

  // ---- mana and connections (game_flow_manager.cpp) ----
  /// Whether the mana networks the item touches hold at least `cost`.
  [[nodiscard]] bool TestForMana(const Item2& activeItem, int cost, bool isSummoning) const;
  /// The in-grid items outside pouches reached from the item's cells through in-grid conductive
  /// items and mana stones, each once, the item itself included.
  [[nodiscard]] static std::vector<PathFinding::TransformAndPath> FindAllItemsOfTypeConnected(Item2* activeItem);

  /// The path of cells from the item to the stone through conductive items and mana stones, as
  /// world points; empty when there is none.
  [[nodiscard]] std::vector<engine::Vector2> FindManaPath(Item2& activeItem, engine::Transform& manaStone) const;
  /// Sends a mana flow along the path between the item and the stone: from the stone to the item,
  /// or the other way when `reverse`; the stone's contents are left alone. No path, no flow.
  void FlowMana(Item2& activeItem, engine::Transform& manaStone, bool reverse);
  /// The token that shows mana flowing.
  engine::Ref<engine::GameObject> manaFlowPrefab;

  // ---- player actions (player_actions.cpp) ----
  /// The costs a combo pays per target; none after a selection by click.
  std::optional<Item2::CostList> selectedCosts = Item2::CostList{};
  /// The player clicked the item: use it, select it for a combo, or use the selection on it.
  void ConsiderUse(Item2* activeItem, bool dontShowNegative);
  void SelectItem(Item2* activeItem, std::optional<Item2::CostList> costs);
  void DeselectItem();
  /// Marks the items the selected combo item may be used on.
  void DetermineItemsThatCanBeComboed();
  /// Pays for, animates and queues the triggers of one item use; uses started together run in turn.
  engine::Coroutine UseItem(engine::Ref<Item2> activeItem, bool forceUse, bool alternateUse,
                            Item2::PlayerAnimation playerAnimation = Item2::PlayerAnimation::UseDefault,
                            bool skipAnimation = false, bool isVE8Test = false);
  /// Uses the item at once for its mana and gold, without animation, energy or phase change.
  void ConsiderItemUseIndirect(Item2* activeItem);
  /// A pet item's pet on the line shows that it acts.
  static void ConsiderPetAnimation(Item2& activeItem);

  // ---- the hero's own actions (hero_actions.cpp) ----
  /// The damage a scratch of that base power deals now: scratch bonuses, rage and weak, at least 1.
  [[nodiscard]] static int GetScratchPower(int power);
  /// Attacks the targeted enemy once per doubling item, for one payment.
  engine::Coroutine Scratch(int power, int APCostOverride, bool projectile);
  /// Starts a summon when the pet may be put on the line now.
  void ConsiderSummon(PetItem2* petItem2);
  engine::Coroutine Summon(engine::Ref<PetItem2> petItem);
  /// Charms the targeted enemy for one action point.
  engine::Coroutine Whistle();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// The last step of an item use: the phase returns to the player's turn.
  void EndItemUse();
  engine::Coroutine StartCombatRoutine();
  engine::Coroutine PlayerTurnStart();
  engine::Coroutine EnemyTurn();
  struct Gathered;
  /// Evaluates the first consideration, then the rest of the queue until it is empty.
  engine::Coroutine ConsiderAllEffects(Consideration first);
  engine::Coroutine EvaluateConsideration(Consideration consideration);
  void Gather(const Consideration& consideration, const Item2::Items& activeItems, const Item2::Items& candidates,
              Gathered& gathered) const;
  engine::Coroutine ApplyGathered(const Consideration& consideration, Item2::Items activeItems,
                                  std::vector<engine::Ref<Item2>> candidates, Gathered& gathered);
  /// Starts an item routine and waits while it has not cleared isWaitingForItemRoutine.
  engine::Coroutine AwaitItemRoutine(engine::Coroutine routine);
  void PrepareConstantClearWhile(const Item2::Items& candidates);
  void FinishSequence();
  [[nodiscard]] engine::WaitWhile WhileQueueBusy() const;

  /// The (modifier, item) pairs activated in the running sequence.
  std::shared_ptr<AlreadyActivated> alreadyActivatedItems_;
};
