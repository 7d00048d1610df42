// ActionButtonManager: building the button groups, showing them with the battle, and the clicks.
#include "combat/action_button_manager.h"

#include "cards/simple_hover_text_show_mobile.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_input_select_on_button.h"
#include "frontend/replacement_text.h"
#include "frontend/simple_hover_text.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "run/game_manager.h"

namespace {

using Phase = GameFlowManager::BattlePhase;
using Trigger = Item2::Trigger::ActionTrigger;

// Does nothing when the group is unset or has no animator.
void PlayGroup(const engine::Ref<engine::GameObject>& group, const char* state) {
  if (auto* animator = group ? group->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

bool ActiveInScene(const engine::Ref<engine::GameObject>& group) { return group && group->activeInHierarchy(); }

void EndChooseItem() {
  if (GameManager::main) GameManager::main->EndChooseItem();
}

void PopUp(const std::string& key) {
  if (GameManager::main) GameManager::main->CreatePopUp(combat::GetTextByKey(key));
}

bool PlayersTurn() {
  return GameFlowManager::main && GameFlowManager::main->battlePhase == Phase::playerTurn;
}

// The deferred status that discards a played carving.
std::shared_ptr<Item2::Effect> DiscardForATurn() {
  // New objects are made on each call, so no two carvings share a status. The effect is only a
  // wrapper: its type says that it carries an item status, and the list holds the single entry.
  auto status = std::make_shared<Item2::ItemStatusEffect>();
  status->type = Item2::ItemStatusEffect::Type::DiscardCarving;
  status->length = Item2::ItemStatusEffect::Length::turns;
  status->num = 1;
  auto effect = std::make_shared<Item2::Effect>();
  effect->type = Item2::Effect::Type::ItemStatusEffect;
  effect->itemStatusEffect.push_back(std::move(status));
  return effect;
}

std::vector<Item2*> CoresInGrid() { return Item2::GetItemOfType(Item2::ItemType::Core, Item2::GetAllItemsInGrid()); }

// The group's first child is its decoration, shown only while the group holds a button.
void ShowDecorationIfUsed(engine::Transform* parent) {
  // A count of 1 means that only the decoration is left, so it is hidden; with three buttons the
  // count is 4 and it shows. Buttons still waiting to be destroyed would be counted as well, so
  // this must run after they are gone.
  if (parent && parent->childCount() > 0) parent->GetChild(0)->gameObject().SetActive(parent->childCount() != 1);
}

void DestroyButtons(engine::Transform* parent) {
  if (!parent) return;
  for (engine::Transform* child : parent->children()) {
    // The decoration must carry the "Scenery" tag to survive a rebuild. Without it, the first new
    // button would become the first child and be treated as the decoration.
    if (!child->gameObject().CompareTag("Scenery")) engine::Destroy(&child->gameObject());
  }
}

}  // namespace

void ActionButtonManager::Start() {
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
}

// `types` is taken by value because the coroutine goes on reading it after its waits, when a
// caller's list might no longer exist.
engine::Coroutine ActionButtonManager::CreateButtons(std::vector<Type> types) {
  numberOfCombatButtons = numberOfOutOfCombatButtons = 0;
  DestroyButtons(combatButtonsParent);
  DestroyButtons(outOfCombatButtonsParent);
  // Destroyed objects stay children for a while. Going on at once would let ShowDecorationIfUsed
  // count the old buttons.
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();

  // True until some type has produced a button. A type that yields none is skipped before the flag
  // changes, so the next one can still be the first.
  bool firstAnswered = true;
  for (Type type : types) {
    engine::GameObject* button = CreateButton(type);
    if (!button) continue;
    // Only the first button keeps its controller shortcut.
    if (!firstAnswered) {
      if (auto* shortcut = button->GetComponent<DigitalInputSelectOnButton>()) shortcut->RemoveSymbolAndDisable();
    }
    firstAnswered = false;
  }
  ShowDecorationIfUsed(combatButtonsParent);
  ShowDecorationIfUsed(outOfCombatButtonsParent);
}

engine::GameObject* ActionButtonManager::MakeButton(engine::Transform* parent, const std::string& label,
                                                    const std::string& hover, void (ActionButtonManager::*onClick)(),
                                                    int& counter) {
  // Without a prefab no button is made and the counter stays as it was, so the counters match the
  // buttons really built.
  if (!actionButtonPrefab) return nullptr;
  engine::GameObject* button = engine::Instantiate(*actionButtonPrefab, parent);
  // The group may be hidden while its buttons are built.
  if (auto* text = button->GetComponentInChildren<ReplacementText>(true)) text->key = label;
  // A prefab with the touch tip gets the hover key there; the hover text is tried only when there
  // is no touch tip.
  if (auto* mobile = button->GetComponentInChildren<SimpleHoverTextShowMobile>(true)) {
    mobile->textToDisplay = hover;
  } else if (auto* hoverText = button->GetComponentInChildren<SimpleHoverText>(true)) {
    hoverText->SetText(hover);
  }
  if (auto* clickable = button->GetComponentInChildren<engine::Button>(true)) {
    // The click holds a Ref to the manager and tests it, so a button that outlives the manager
    // does nothing. `onClick` is a member function pointer, which lets one routine wire up every
    // type.
    engine::Ref<ActionButtonManager> self(this);
    clickable->onClick.AddListener([self, onClick] {
      if (self) (self.get()->*onClick)();
    });
  }
  ++counter;
  return button;
}

engine::GameObject* ActionButtonManager::CreateButton(Type type) {
  engine::Transform* battle = combatButtonsParent;
  engine::Transform* outside = outOfCombatButtonsParent;
  // References, so that MakeButton raises the member counter of the group the button goes into.
  int& inBattle = numberOfCombatButtons;
  int& outOfBattle = numberOfOutOfCombatButtons;
  using M = ActionButtonManager;
  switch (type) {
    case Type::Reorganize: return MakeButton(battle, "b5", "bd2", &M::Reorganize, inBattle);
    case Type::Scratch: return MakeButton(battle, "b6", "bd1", &M::Scratch, inBattle);
    case Type::Test: return MakeButton(outside, "b10", "bd3", &M::Test, outOfBattle);
    case Type::RunOnce: return MakeButton(battle, "b11", "bd4", &M::RunOnce, inBattle);
    case Type::RunForever:
      // The one type that stands in both groups: two buttons are made, each counter rises by one,
      // and only the second button is returned.
      MakeButton(battle, "b13", "bd5", &M::RunForever, inBattle);
      return MakeButton(outside, "b13", "bd5", &M::RunForever, outOfBattle);
    case Type::Whistle: return MakeButton(battle, "b14", "bd14", &M::Whistle, inBattle);
    case Type::RecallPets: return MakeButton(battle, "b15", "bd15", &M::RecallPets, inBattle);
    case Type::RemoveCarvings: return MakeButton(battle, "b16", "bd16", &M::RemoveCarvings, inBattle);
  }
  // Reached when the stored number matches no type; CreateButtons skips the null.
  return nullptr;
}

void ActionButtonManager::EnableBattleButtons() {
  // Looks the manager up again in case Start has not run or found none yet. The work below goes
  // through GameManager::main, so it returns when that is null.
  if (!gameManager) gameManager = engine::FindObjectOfType<GameManager>();
  if (!GameManager::main) return;
  EndChooseItem();
  if (GameManager::main->battleActionButtons) GameManager::main->battleActionButtons->SetActive(true);
  // The leaving animation is played only on a group that is visible in the scene.
  if (ActiveInScene(GameManager::main->outOfBattleButtons)) {
    PlayGroup(GameManager::main->outOfBattleButtons, "BattleActionButtonsOut");
  }
  SetButtonText();
}

void ActionButtonManager::DisableBattleButtons() {
  if (!GameManager::main) return;
  if (ActiveInScene(GameManager::main->battleActionButtons)) {
    PlayGroup(GameManager::main->battleActionButtons, "BattleActionButtonsOut");
  }
  // For VE8 alone the out-of-battle group comes back right here; for the other heroes this call
  // only sends the battle group away.
  if (Player::main && Player::main->characterName == Character::CharacterName::VE8 &&
      GameManager::main->outOfBattleButtons) {
    GameManager::main->outOfBattleButtons->SetActive(true);
    PlayGroup(GameManager::main->outOfBattleButtons, "BattleActionButtonsIn");
  }
}

void ActionButtonManager::EnableOutOfBattleButtons() {
  if (!gameManager) gameManager = GameManager::main;
  if (!GameManager::main) return;
  EndChooseItem();
  if (ActiveInScene(GameManager::main->battleActionButtons)) {
    PlayGroup(GameManager::main->battleActionButtons, "BattleActionButtonsOut");
  }
  // A hero with no out-of-battle buttons never gets the empty group switched on. The counter comes
  // from CreateButtons, so that must have run first.
  if (numberOfOutOfCombatButtons > 0 && GameManager::main->outOfBattleButtons) {
    GameManager::main->outOfBattleButtons->SetActive(true);
  }
  SetButtonText();
}

void ActionButtonManager::SetButtonText() {
  const VE8Manager* circuit = engine::FindObjectOfType<VE8Manager>();
  for (ReplacementText* text : engine::FindObjectsOfType<ReplacementText>()) {
    // "b12" and "b13" are the two states of one label, so both have to be matched or the text
    // could not switch back. With the toggle on the key becomes "b12"; with it off, or with no
    // VE8Manager in the scene, "b13".
    if (text->key == "b12" || text->key == "b13") text->key = circuit && circuit->setToRunForever ? "b12" : "b13";
    text->ReplaceText();
  }
}

void ActionButtonManager::Reorganize() {
  EndChooseItem();
  if (GameManager::main) GameManager::main->ReorganizeButton();
}

void ActionButtonManager::Scratch() {
  EndChooseItem();
  if (GameManager::main) GameManager::main->ScratchButton();
}

void ActionButtonManager::Whistle() {
  EndChooseItem();
  if (GameManager::main) GameManager::main->WhistleButton();
}

void ActionButtonManager::Test() {
  EndChooseItem();
  if (!VE8Manager::instance) return;
  // One call for each core in the grid; with no core nothing happens.
  for (Item2* core : CoresInGrid()) VE8Manager::instance->Test(&core->gameObject());
}

void ActionButtonManager::RunOnce() {
  EndChooseItem();
  VE8Manager* circuit = engine::FindObjectOfType<VE8Manager>();
  if (!circuit || !GameFlowManager::main) return;
  // The coroutines are started on the flow manager, which is why its absence ends the method. Each
  // core in the grid gets its own.
  for (Item2* core : CoresInGrid()) GameFlowManager::main->StartCoroutine(circuit->StartTurn(false, &core->gameObject()));
}

void ActionButtonManager::RunForever() {
  EndChooseItem();
  if (VE8Manager* circuit = engine::FindObjectOfType<VE8Manager>()) {
    // The old value is kept because the cancelling below depends on it. The first click goes from
    // false to true and interrupts nothing; the second goes back to false and sets `interupt` only
    // while an automatic end is running.
    const bool wasOn = circuit->setToRunForever;
    circuit->setToRunForever = !wasOn;
    // Turning it off cancels a waiting automatic turn end.
    if (wasOn && GameFlowManager::main && GameFlowManager::main->isRunningAutoEnd) GameFlowManager::main->interupt = true;
  }
  SetButtonText();
}

void ActionButtonManager::RecallPets() {
  // Tested before EndChooseItem, so a click outside the player's turn leaves an item choice in
  // progress alone.
  if (!PlayersTurn()) return;
  EndChooseItem();
  Player* hero = Player::main;
  // The cost is 1 AP: at 0 the pop-up appears and no pet is removed. The test must come before
  // ChangeAP, which takes the point.
  if (!hero || hero->AP < 1) return PopUp("gm15");
  hero->ChangeAP(-1);
  PetItem2::RemoveAllPets();
  Item2::SetAllItemColors();
}

void ActionButtonManager::RemoveCarvings() {
  GameFlowManager* flow = GameFlowManager::main;
  // PlayersTurn is false when there is no flow manager, so `flow` is known to be set by the time
  // it is read here and below. Clicks are also ignored while effects are still being worked out.
  if (!PlayersTurn() || flow->isCheckingEffects) return;
  EndChooseItem();
  const Zodo* deck = engine::FindObjectOfType<Zodo>();
  // The base cost is 1 plus the summed changes: a sum of 1 makes it 2, and a hero with 1 AP is
  // then turned away.
  const int clearCost = 1 + Item2::GetEffectValues(Item2::Effect::Type::ChangeCostOfClear);
  Player* hero = Player::main;
  // The missing carving is reported first, so a hero without AP and without a played carving sees
  // "gm25", not "gm15".
  if (!deck || !deck->ThereIsAPlayedCarving()) {
    PopUp("gm25");
  } else if (!hero || hero->AP < clearCost) {
    PopUp("gm15");
  } else {
    combat::PlaySound("cantMoveHere");
    // Fired once for the whole clear and with no item, before the onDiscard trigger that each
    // carving gets in the loop.
    flow->ConsiderAllEffectsPublic(Trigger::onClearCarvings, nullptr, {}, true, false);
    for (engine::GameObject* carving : deck->GetActiveCarvings()) {
      Item2* item = carving->GetComponent<Item2>();
      flow->ConsiderAllEffectsPublic(Trigger::onDiscard, item, {}, true, false);
      // The discard is only queued here, to be applied when the queued actions end, so the
      // carvings are not discarded by this loop itself.
      flow->itemStatusEffectsToApplyAtEndOfQueuedActions.push_back({"clear", item, DiscardForATurn(), false});
    }
    flow->AddCombatStat(GameFlowManager::CombatStat::Type::boardsCleared, 1, nullptr);
    // The cost is passed to Scratch together with the damage; unlike RecallPets, this method does
    // not take the AP itself.
    flow->StartCoroutine(flow->Scratch(deck->CalculateClearTotalDamage(), clearCost, true));
  }
  // Runs after all three outcomes, the two refusals included.
  Item2::SetAllItemColors();
}
