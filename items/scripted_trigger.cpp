// ScriptedTrigger: the condition values, the checks, and the recursion with its costs.
#include "items/scripted_trigger.h"

#include <algorithm>

#include "backpack/connection_manager.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"

using Condition = ScriptedTrigger::ScriptedTriggerType;
using Kind = Item2::Trigger::ActionTrigger;
using CombatStat = GameFlowManager::CombatStat;

namespace {
bool Has(const ScriptedTrigger::ActionTriggers& triggers, Kind kind) {
  return std::find(triggers.begin(), triggers.end(), kind) != triggers.end();
}
// Without a game flow manager the answer is false, so a trigger with onlyInCombat set stays silent
// then.
bool InBattle() {
  return GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
}
}  // namespace

// The list holds raw pointers, so an entry left behind would dangle and ResetTimesPerformed would
// write through it. Erasing a pointer that is already gone does nothing, so running this after
// OnDestroy is harmless.
ScriptedTrigger::~ScriptedTrigger() { std::erase(allTriggers, this); }

void ScriptedTrigger::Awake() {
  // The search keeps each trigger in the list once, even if Awake runs again.
  if (std::find(allTriggers.begin(), allTriggers.end(), this) == allTriggers.end()) allTriggers.push_back(this);
}

// Until this has run, item is empty, and CheckTrigger2 and ConsiderRecursion both return early.
void ScriptedTrigger::Start() { item = gameObject().GetComponent<Item2>(); }

void ScriptedTrigger::OnDestroy() { std::erase(allTriggers, this); }

void ScriptedTrigger::ResetTimesPerformed() {
  for (ScriptedTrigger* trigger : allTriggers) trigger->currentTimesPerformed = 0;
}

// Reads the number that CheckTrigger2 compares and changes nothing itself. Where a manager, player
// or item is missing, the result is 0, except for invisible charges, which give -1 without an
// item.
int ScriptedTrigger::GetValue() const {
  switch (scriptedTriggerType) {
    case Condition::whenConnectedToXItemsOfType:
      return int(ConnectionManager::FindAllItemsOfTypeConnected(item.get(), itemTypes).size());
    // There is no count for this condition: CheckTrigger2 asks the game flow manager about mana
    // directly.
    case Condition::whenOutOfMana: return 0;
    case Condition::whenXInvisibleCharges:
      return item ? item->GetStatusEffectValue(Item2::ItemStatusEffect::Type::invisbleCharge) : -1;
    case Condition::whenXMana:
      return ConnectionManager::main && item ? ConnectionManager::main->SumAvailableMana(*item, false) : 0;
    case Condition::whenMoreThanXBlock:
    case Condition::whenEqualToOrLessThanXBlock:
      return Player::main && Player::main->stats ? Player::main->stats->armor : 0;
    case Condition::whenDealtNoDamage:
      return GameFlowManager::main ? GameFlowManager::main->GetCombatStat(CombatStat::Type::damageDealt,
                                                                          CombatStat::Length::turn)
                                   : 0;
    case Condition::whenYouHaveEnergy: {
      if (!Player::main) return 0;
      const EnergyBall* ball = EnergyBall::GetCurrentEnergyBall();
      // With a current ball, its energyValue plus one is used in place of the action points: an
      // energyValue of 2 is compared as 3.
      if (Player::main->characterName == Character::CharacterName::VE8 && ball) return ball->energyValue + 1;
      return Player::main->AP;
    }
    case Condition::repeatMultipleTimes: return currentTimesPerformed;
  }
  return 0;
}

// The authored triggerValue applies unless the threshold follows the hits taken this combat.
int ScriptedTrigger::Threshold() const {
  if (triggerValueType != TriggerValueType::numberOfInvincbleHitsTaken) return triggerValue;
  const int hits = GameFlowManager::main
                       ? GameFlowManager::main->GetCombatStat(CombatStat::Type::invincibleHitsTaken, CombatStat::Length::combat)
                       : 0;
  // The lower bound keeps the threshold from reaching 0, which a value of 0 would already satisfy
  // in the "at least" conditions. So 0 hits give 1, 5 give 5 and 1200 give 999.
  return std::clamp(hits, 1, 999);
}

// A pass carrying the recursive kind counts as well as one carrying triggerType. That is how a
// pass queued by ConsiderRecursion reaches the same trigger again.
bool ScriptedTrigger::Asked(const ActionTriggers& triggers) const {
  return (Has(triggers, triggerType) || Has(triggers, Kind::recursive)) && (!onlyInCombat || InBattle());
}

// The guards come before the value is read, and the order matters for invisible charges: a pass
// that does not concern this trigger must not use them up.
bool ScriptedTrigger::CheckTrigger2(const ActionTriggers& triggers) {
  if (!item || !item->gameObject().GetComponent<ItemMovement>()) return false;
  // A destroyed item can still answer the pass that reports its destruction, but no other.
  if (item->destroyed && !Has(triggers, Kind::onDestroy)) return false;
  if (!Asked(triggers)) return false;
  const int value = GetValue();
  const int threshold = Threshold();
  switch (scriptedTriggerType) {
    case Condition::whenConnectedToXItemsOfType:
    case Condition::whenXMana:
    case Condition::whenMoreThanXBlock:  // an armor equal to the threshold is enough
    case Condition::whenYouHaveEnergy: return value >= threshold;
    // The threshold plays no part here: the condition holds when the test for 1 mana fails, and
    // also when there is no manager to ask.
    case Condition::whenOutOfMana: return !GameFlowManager::main || !GameFlowManager::main->TestForMana(*item, 1, false);
    case Condition::whenXInvisibleCharges:
      // Returning before the removal leaves the charges alone when there are too few. When the
      // condition holds they are removed, so asking a second time in the same pass can give a
      // different answer.
      if (value < threshold) return false;
      item->RemoveStatusEffect(Item2::ItemStatusEffect::Type::invisbleCharge, Item2::ItemStatusEffect::Length::turns);
      return true;
    case Condition::whenEqualToOrLessThanXBlock: return value <= threshold;
    case Condition::whenDealtNoDamage: return value <= 0;
    // The comparison is strict because the count starts at 0: a threshold of 3 holds at counts 0,
    // 1 and 2, which makes three repeats.
    case Condition::repeatMultipleTimes: return value < threshold;
  }
  return false;
}

// Usability is tested before anything is taken, so a refusal leaves energy and action points as
// they were. The caller must have checked item, which is dereferenced at once.
bool ScriptedTrigger::PayRecursionCosts() {
  if (!item->CanBeUsedActive(false, item->costs, true, false, nullptr, false, false)) return false;
  for (const auto& cost : item->costs) {
    cost->GetCurrentValue();
    // Picks out energy costs that were authored as nonzero but now stand at 0 or less. A base of 2
    // reduced to 0 is charged 1 below; a base of 0 stays free, and a current value of 1 is left to
    // DetractCosts.
    if (cost->type != Item2::Cost::Type::energy || cost->currentValue > 0 || cost->baseValue == 0) continue;
    // A recursion reduced to no energy still costs 1. While the circuit runs, the action points
    // are the travelling energy itself, so that single unit is taken once, from it.
    const bool circuitRuns = VE8Manager::instance && VE8Manager::instance->isRunning;
    if (EnergyBall* ball = EnergyBall::GetCurrentEnergyBall(); ball && !circuitRuns) ball->ChangeEnergy(-1);
    if (Player::main) Player::main->ChangeAP(-1);
  }
  Item2::DetractCosts(*item, item->costs);
  return true;
}

// Tests only whether the pass concerns this trigger, not whether the condition holds; that answer
// comes from CheckTrigger2. The item and the manager must both exist before anything is paid or
// queued.
void ScriptedTrigger::ConsiderRecursion(const ActionTriggers& triggers) {
  if (!recursive || !item || !Asked(triggers) || !GameFlowManager::main) return;
  // Stops when the queue already has a recursive entry for this item, so repeated calls do not
  // pile up entries. It has to come before the payment, or the item would pay for a recursion that
  // is never queued.
  if (GameFlowManager::main->CheckForEffectQueue(Kind::recursive, {item.get()})) return;
  bool canLaunchEnemyAction = false;
  if (recursiveUsesCosts) {
    // A recursion that cannot be paid for is neither queued nor counted.
    if (!PayRecursionCosts()) return;
    // The flag is passed on as true only for a recursion that went through payment; a free one
    // passes false.
    canLaunchEnemyAction = true;
  }
  GameFlowManager::main->ConsiderAllEffectsPublic(Kind::recursive, item.get(), {}, canLaunchEnemyAction, false);
  // Counted after the call, so code running inside it still sees the old number. For
  // repeatMultipleTimes this count is the value compared with the threshold.
  ++currentTimesPerformed;
}

void ScriptedTrigger::ShowHighlights() {
  // The other conditions have no connected items to point at, so they outline nothing.
  if (scriptedTriggerType != Condition::whenConnectedToXItemsOfType) return;
  static constexpr engine::Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
  for (const PathFinding::TransformAndPath& found : ConnectionManager::FindAllItemsOfTypeConnected(item.get(), itemTypes)) {
    if (!found.t) continue;
    if (auto* movement = found.t->gameObject().GetComponent<ItemMovement>()) movement->CreateHighlight(kYellow);
  }
}
