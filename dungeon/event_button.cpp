/*
 * Takes a press through payment, roll and presentation. ButtonPress leads to PayCosts, which
 * either starts PerfromEffect or hands over to an item or carving choice; for the choices, Update
 * starts PerfromEffect once sacrificeAccepted is set. PerfromEffect takes the gold, rolls and
 * stores the result in chosenOutCome and chosenOutComeNumber, which the text lookup and FullEffect
 * read later. With a dialog above it the button only shows the outcome's text here; without one it
 * applies the outcome at once.
 */
#include "dungeon/event_button.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/combat_calls.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "dungeon/random_event_master.h"
#include "heroes/item2_enum_names.h"
#include "heroes/zodo.h"
#include "platform/core/game_object.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Action = EventButton::EventButtonAction::Action;

constexpr int kCandyPailItems = 7;

// Without a language manager the key itself is returned, so callers still have something to show.
std::string Text(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can become.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

/// The hero carries a candy pail holding enough treats.
bool HasFilledCandyPail() {
  // The pail is recognized by part of its display name, ignoring case. One with too few treats
  // does not end the search, so a second, fuller pail still counts.
  for (ItemPouch* pouch : ItemPouch::itemPouches) {
    if (!pouch || !pouch->itemMovement || !pouch->itemMovement->myItem) continue;
    if (Lower(pouch->itemMovement->myItem->DisplayName()).find("candy pail") == std::string::npos) continue;
    if (int(pouch->itemsInside.size()) >= kCandyPailItems) return true;
  }
  return false;
}

}  // namespace

// The floor of 1 keeps an outcome authored with 0 drawable, and makes the total positive whenever
// at least one outcome is available.
int EventButton::Weight(int probability) noexcept { return probability < 2 ? 1 : probability; }

// Walks the weights and subtracts each from the draw until it goes negative. With {100, 0, 50} the
// weights are 100, 1 and 50: draw 99 gives index 0, draw 100 gives 1, and draw 101 gives 2. A draw
// of 151 or more runs off the end.
int EventButton::Pick(const std::vector<int>& probabilities, int draw) {
  for (size_t i = 0; i < probabilities.size(); ++i) {
    draw -= Weight(probabilities[i]);
    if (draw < 0) return int(i);
  }
  return -1;
}

void EventButton::Start() {
  gameManager = GameManager::main;
  player = Player::main;
  randomEventMaster = GetComponentInParent<RandomEventMaster>();
}

void EventButton::Update() {
  // The empty-list test matters because PerfromEffect returns before setting played when there are
  // no outcomes, so a coroutine would otherwise be started on each update.
  if (sacrificeAccepted && !played && !possibleOutcomes.empty()) StartCoroutine(PerfromEffect());
}

void EventButton::OnPointerClick(engine::PointerEventData&) { ButtonPress(); }

void EventButton::ButtonPress() {
  combat::PlaySound("menuBlip");
  PayCosts();
}

// Gold is compared here but taken in PerfromEffect, so an item choice that is never completed
// costs nothing. With a price of 30, a purse of 30 passes and 29 gets the popup.
void EventButton::PayCosts() {
  GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  if (requiredGold > 0 && run && run->goldAmount < requiredGold) {
    run->CreatePopUp(Text("gm27"));
    return;
  }
  // Both sacrifices pass true and both selections pass false; the dialog is hidden before the game
  // manager starts the choice.
  auto chooseItem = [&](bool destroy) {
    if (randomEventMaster) randomEventMaster->gameObject().SetActive(false);
    if (run) run->ChooseMatchingItem(this, destroy);
  };
  switch (requirement) {
    case Requirements::none:
    case Requirements::goldCost:
      StartCoroutine(PerfromEffect());
      break;
    case Requirements::itemSacrifice:
    case Requirements::specificItemSacrifice:
      chooseItem(true);
      break;
    case Requirements::itemSelect:
    case Requirements::itemSelectNonForged:
      chooseItem(false);
      break;
    case Requirements::carvingSelectNonForged:
      if (Zodo::main) Zodo::main->SelectCarvingForFromEvent(*this, false);
      break;
    case Requirements::pumpkinKing:
      // The pail is merely checked: this case removes no treats from it.
      if (HasFilledCandyPail()) {
        StartCoroutine(PerfromEffect());
      } else if (run) {
        run->CreatePopUp(Text("gm27Halloween"));
      }
      break;
  }
}

std::vector<int> EventButton::AvailableOutcomes() const {
  std::vector<int> available;
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  for (size_t i = 0; i < possibleOutcomes.size(); ++i) {
    const PossibleOutcome& outcome = possibleOutcomes[i];
    const auto& actions = outcome.eventButtonActions;
    // With onlyGiveValidItems set, an outcome whose first action gives specific items is judged by
    // those items, and its conditions are not consulted. Later actions do not affect which branch
    // is taken.
    if (onlyGiveValidItems && !actions.empty() && actions.front().action == Action::getSpecificItems) {
      const bool allFound = std::ranges::all_of(actions.front().items, [&](const engine::Ref<engine::GameObject>& item) {
        // An entry without an Item2 component passes, as does an empty item list. A real item
        // fails when there is no game manager to ask.
        const Item2* item2 = item ? item->GetComponent<Item2>() : nullptr;
        return !item2 || (run && run->ItemValidToSpawn(*item2, false, false));
      });
      if (allFound) available.push_back(int(i));
    } else if (MetaProgressSaveManager::ConditionsMet(outcome.conditions)) {
      available.push_back(int(i));
    }
  }
  return available;
}

engine::Coroutine EventButton::PerfromEffect() {
  // Leaves before gold is taken or played is set, so a finished event charges nothing.
  if ((randomEventMaster && randomEventMaster->finished) || possibleOutcomes.empty()) co_return;
  GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  if (requiredGold > 0 && run) run->ChangeGold(-requiredGold);
  // These indexes are used again after the waits, so possibleOutcomes must keep its order and size
  // until the roll is done.
  const std::vector<int> available = AvailableOutcomes();
  played = true;
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();

  std::vector<int> weights;
  for (int index : available) weights.push_back(possibleOutcomes[index].probability);
  int total = 0;
  for (int weight : weights) total += Weight(weight);
  // Every outcome locked: nothing is rolled, the dialog says so and closing it only finishes the event.
  const int picked = total > 0 ? Pick(weights, engine::Random::Range(0, total)) : -1;
  // picked counts within the available list and has to be mapped back. If outcome 1 of three is
  // locked, available is {0, 2}; picking 1 stores index 2 and number 2. With nothing picked they
  // become -1 and 0.
  chosenOutCome = picked < 0 ? -1 : available[picked];
  chosenOutComeNumber = picked + 1;

  if (randomEventMaster) {
    sacrificeAccepted = false;
    // OutcomeText reads the chosen index and number, so both must be set before this call.
    randomEventMaster->NewText(*this, OutcomeText());
    randomEventMaster->RemoveButtons();
    randomEventMaster->PlaySpecials();
  } else {
    FullEffect(nullptr);
  }
}

// The bounds test covers -1 as well as a list that has shrunk since the roll. The pointer is valid
// only until possibleOutcomes changes.
const EventButton::PossibleOutcome* EventButton::ChosenOutcome() const {
  return chosenOutCome >= 0 && chosenOutCome < int(possibleOutcomes.size()) ? &possibleOutcomes[chosenOutCome] : nullptr;
}

// Goes from the most specific text to the most general. For label "abc" and number 2 it tries
// "abco2", then "abcos", then the event key plus "bsos", and ends with "evso". Without a rolled
// outcome it goes straight to "evso".
std::string EventButton::OutcomeText() const {
  const std::string& label = overrideButtonTextKey;
  const std::string eventKey = randomEventMaster ? randomEventMaster->eventTextKey : std::string();
  if (ChosenOutcome()) {
    if (std::string text = RandomEventMaster::HeroText(label + "o" + std::to_string(chosenOutComeNumber)); !text.empty()) return text;
    if (std::string text = RandomEventMaster::HeroText(label + "os"); !text.empty()) return text;
    if (std::string text = RandomEventMaster::HeroText(eventKey + "bsos"); !text.empty()) return text;
  }
  return Text("evso");
}

engine::Coroutine EventButton::ShowButtons() {
  // Run by the run director: the button may be gone by the time it wakes.
  const engine::Ref<RandomEventMaster> dialog = randomEventMaster;
  co_await engine::WaitForSeconds(0.2f);
  // From here on only the local copy is read; using a member would reach through a button that may
  // no longer exist.
  if (!dialog) co_return;
  if (dialog->doneButton) dialog->doneButton->SetActive(false);
  if (dialog->buttons) dialog->buttons->SetActive(true);
}

int EventButton::GetModifierValue(int m) const {
  for (const PossibleOutcome& outcome : possibleOutcomes) {
    if (int(outcome.eventButtonActions.size()) <= m) continue;
    const auto& modifiers = outcome.eventButtonActions.front().modifier;
    if (int(modifiers.size()) <= m || !modifiers[m] || modifiers[m]->effects.empty()) continue;
    // The first outcome that qualifies decides. In the default rounding mode halves go to the even
    // number, so 2.5 shows as 2 and 3.5 as 4.
    return int(std::nearbyint(modifiers[m]->effects.front()->value));
  }
  return -1;
}

// Keeps three things in step: the type asked for, the type the first action of the first outcome
// uses, and the label. Other outcomes and actions keep their types. overrideButtonTextKey must
// already hold its final key, since the label is built from it here.
void EventButton::SetItemType(Item2::ItemType type) {
  requiredItemType = {type};
  if (!possibleOutcomes.empty() && !possibleOutcomes.front().eventButtonActions.empty()) {
    possibleOutcomes.front().eventButtonActions.front().itemTypes = {type};
  }
  if (auto* label = GetComponentInChildren<engine::TextLabel>(true)) {
    label->SetText(engine::Text::ReplaceAll(Text(overrideButtonTextKey), "/y", Text(std::string(EnumName(type)))));
  }
}
