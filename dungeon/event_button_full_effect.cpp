// Applying a rolled outcome: the speaker's lines, the event finished, then the actions in order,
// with the item rules settled after each.
#include "backpack/item_movement_manager.h"
#include "combat/game_flow_manager.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/event_actions.h"
#include "dungeon/event_button.h"
#include "dungeon/event_npc.h"
#include "dungeon/random_event_master.h"
#include "platform/core/log.h"
#include "platform/core/game_object.h"

namespace {

using Action = EventButton::EventButtonAction::Action;

// Also false when there is no language manager, so a true result means the manager can be used.
bool Exists(const std::string& key) { return LangaugeManager::main && LangaugeManager::main->KeyExists(key); }

/// The position among its siblings, from 1.
int Position(const engine::Transform& transform) { return transform.GetSiblingIndex() + 1; }

}  // namespace

// Collects candidate lines for the speaker, one of which EventNPC::SetText then draws. The keys
// use chosenOutComeNumber, so the roll must come first.
std::vector<std::string> EventButton::NpcLines() const {
  std::vector<std::string> lines;
  if (!randomEventMaster || !LangaugeManager::main) return lines;
  const std::string& eventKey = randomEventMaster->eventTextKey;
  const std::string outcome = "o" + std::to_string(chosenOutComeNumber) + "t";
  // A key of at most one character counts as unset, and the button's place among its siblings
  // stands in for it. For event key "abc", the second button and outcome number 3, the base is
  // "abcb2o3t" and the keys run from "abcb2o3t0" to "abcb2o3t9".
  const std::string base = overrideButtonTextKey.size() <= 1
                               ? eventKey + "b" + std::to_string(Position(transform())) + outcome
                               : overrideButtonTextKey + outcome;
  // A missing digit does not stop the loop, so numbering may have gaps. The event's shared line is
  // added once for each digit without a line of its own: 3 own lines give a list of 3 plus 7
  // copies, and the random draw is weighted accordingly.
  for (int d = 0; d <= 9; ++d) {
    const std::string key = base + std::to_string(d);
    const std::string found = RandomEventMaster::HeroKey(key);
    if (Exists(found)) {
      lines.push_back(LangaugeManager::main->GetTextByKey(found));
    } else if (Exists(eventKey + "bsosts")) {
      lines.push_back(LangaugeManager::main->GetTextByKey(eventKey + "bsosts"));
    }
  }
  return lines;
}

void EventButton::FullEffect(DungeonEvent* event) {
  // Same bounds test as ChosenOutcome, but with a mutable pointer because the speaker's lines are
  // stored in the outcome.
  PossibleOutcome* outcome = chosenOutCome >= 0 && chosenOutCome < int(possibleOutcomes.size()) ? &possibleOutcomes[chosenOutCome] : nullptr;
  if (outcome) {
    outcome->npcConversationText = NpcLines();
    if (randomEventMaster && randomEventMaster->npc && !outcome->npcConversationText.empty()) {
      randomEventMaster->npc->SetText(outcome->npcConversationText);
    }
  }
  // Runs ahead of the actions and also when nothing was rolled, so an event whose outcomes were
  // all locked still gets finished.
  if (event) event->FinishEvent();
  if (!outcome) return;
  // The actions may change the outcome list (an event's own script); walk a copy.
  const std::vector<EventButtonAction> actions = outcome->eventButtonActions;
  // The outcome pointer must not be used inside this loop: an action that changes possibleOutcomes
  // can move or remove the element behind it. The copy covers the action list alone; Perform still
  // works on the button itself, which has to stay alive.
  for (const EventButtonAction& action : actions) {
    // A false result drops the remaining actions and also skips the checks below for the action
    // that returned it.
    if (!Perform(action, event)) return;
    // Done between actions rather than once at the end, so the next action starts from items that
    // have already been checked.
    if (GameFlowManager::main) GameFlowManager::main->CheckConstants();
    ItemMovementManager::CheckAllForValidPlacementPublic();
    ItemMovementManager::CheckForMovementPublic();
  }
}

// Dispatches on the action's number. The outer switch has no default, so a compiler that checks
// enum switches can point out a new action without a case; a number outside the enum does nothing
// and the effect goes on.
bool EventButton::Perform(const EventButtonAction& action, DungeonEvent* event) {
  const EventActions::Context context{*this, event, action};
  using namespace EventActions;
  switch (action.action) {
    case Action::gainMaxHP: GainMaxHP(context); break;
    case Action::getSpecificItems: GetSpecificItems(context); break;
    case Action::getCurse: GetCurse(context); break;
    case Action::heal: Heal(context); break;
    case Action::getGold: GetGold(context); break;
    case Action::spawnEnemyEncounter: SpawnEnemyEncounter(context); break;
    case Action::leaveLockedDoor: LeaveLockedDoor(context); break;
    case Action::openLockedDoor: OpenLockedDoor(context); break;
    case Action::removeAllHazards: RemoveAllHazards(context); break;
    case Action::newGame: NewGame(context); break;
    case Action::nextLevel: NextLevel(context); break;
    case Action::getItemOfTypeAndRarity: GetItemOfTypeAndRarity(context); break;
    case Action::StartSpecialFight: StartSpecialFight(context); break;
    case Action::getRandomItems: GetRandomItems(context); break;
    case Action::allowReopen: AllowReopen(context); break;
    case Action::increaseCost: IncreaseCost(context); break;
    case Action::AddEventNextFloor: AddEventNextFloor(context); break;
    case Action::SpecialEffectViaScript: SpecialEffectViaScript(context); break;
    case Action::healAllPets: HealAllPets(context); break;
    // The result is inverted: true from SpawnItemNewIfPossible ends the effect. In a list of this
    // action followed by getGold, the gold is given only when this one returned false.
    case Action::SpawnItemNewIfPossible: return !SpawnItemNewIfPossible(context);
    case Action::copyARandomItem: CopyARandomItem(context); break;
    case Action::SetMetaProgressMarkerBoolean: SetMetaProgressMarker(context, false); break;
    case Action::SetMetaProgressMarkerValue: SetMetaProgressMarker(context, true); break;
    case Action::DestroyAllCurrentItems: DestroyAllCurrentItems(context); break;
    // The dialog offers its buttons again instead (it reads the outcome itself).
    case Action::repeatWithFlavorText:
    case Action::winRun:
    case Action::AddForgeSlots:
      break;
    case Action::getSameTypeBetterRarity:
    case Action::getDifferentItemSameRarity:
    case Action::upgradeItem:
    case Action::addNewModifier:
    case Action::getItemOfSameSize:
    case Action::upgradeMana:
    case Action::DestroySelectedItem:
      // These seven actions work on the item the player chose, so they need both a button that
      // asks for one and an item still present. Otherwise the action is logged by number, 18 for
      // upgradeItem, and skipped; the actions after it still run.
      if (!ChoosesAnItem(*this) || !sacrificedItem) {
        engine::Debug::Log("Event action " + std::to_string(int(action.action)) + " skipped: the button \"" +
                           gameObject().name + "\" has no chosen item");
        break;
      }
      // Only the seven values listed above get here, and default stands for DestroySelectedItem.
      // An action added to the outer list without its own case here would therefore destroy the
      // chosen item.
      switch (action.action) {
        case Action::getSameTypeBetterRarity: GetSameTypeBetterRarity(context); break;
        case Action::getDifferentItemSameRarity: GetDifferentItemSameRarity(context); break;
        case Action::upgradeItem: UpgradeItem(context); break;
        case Action::addNewModifier: AddNewModifier(context); break;
        case Action::getItemOfSameSize: GetItemOfSameSize(context); break;
        case Action::upgradeMana: UpgradeMana(context); break;
        default: DestroySelectedItem(context); break;
      }
      break;
  }
  return true;
}
