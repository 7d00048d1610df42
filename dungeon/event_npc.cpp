/*
 * Runs the speaker of an event: it shows a random greeting, reveals it letter by letter and opens
 * the event's dialog when pressed. Spoken text goes through SetText, which restarts the reveal
 * that Update advances. isOpen and isLeaving decide whether OpenEvent may run; AllowReOpen and
 * StartUp release them.
 */
#include "dungeon/event_npc.h"

#include "core/digital_cursor.h"
#include "core/digital_input_select_on_button.h"
#include "core/input_handler.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/random_event_master.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

void EventNPC::OnEnable() {
  // The handler runs on the thread that changes the language: the main thread in this game.
  languageListener_ = LangaugeManager::OnLanguageChanged.Add([this] { SetupGreetings(); });
}

// The listener captures this, so it has to be removed here or a language change could call into a
// speaker that is gone.
void EventNPC::OnDisable() {
  LangaugeManager::OnLanguageChanged.Remove(languageListener_);
  languageListener_ = 0;
}

void EventNPC::Start() {
  gameManager = GameManager::main;
  isLeaving = false;
  isOpen = false;
  SetupGreetings();
}

void EventNPC::Update() {
  time += engine::Time::deltaTime();
  // Time is reset instead of reduced by the interval, so a slow frame still reveals one character.
  // The count may run past the text's length until SetText resets it.
  if (time > kRevealSeconds) {
    if (conversationText) ++conversationText->maxVisibleCharacters;
    time = 0;
  }
}

void EventNPC::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" || overrideKeyName) OpenEvent();
}

void EventNPC::OnColliderClicked() {
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) OnPressStart("confirm", false);
}

void EventNPC::OpenEvent() {
  GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  // viewingEvent is shared through the game manager, so a dialog opened by one speaker blocks the
  // others too.
  if (isOpen || isLeaving || (dungeonEvent && dungeonEvent->IsFinished()) || (run && run->viewingEvent)) return;
  auto* handler = GetComponentInParent<InputHandler>();
  if (handler) handler->SetEnabled(false);
  if (auto* select = GetComponentInParent<DigitalInputSelectOnButton>()) select->RemoveSymbol();
  if (handler) handler->LaunchCustomEvent();
  // Set before the prefab test: a speaker without a dialog shows the inventory once and then
  // counts as open.
  isOpen = true;
  if (run) run->ShowInventory();
  if (!eventPrefab) return;
  if (run) run->viewingEvent = true;
  engine::Transform* parent = run ? run->eventsParent.get() : nullptr;
  engine::GameObject* dialog = engine::Instantiate(*eventPrefab, parent);
  dialog->transform().SetLocalPosition({0, 0, 0});
  if (auto* master = dialog->GetComponent<RandomEventMaster>()) {
    // This link is how EventButton::FullEffect reaches the speaker to show the outcome's lines.
    master->npc = this;
    if (dungeonEvent) master->dungeonEvent = dungeonEvent;
    existingEvent = dialog;
  }
}

// Reads the keys from the dialog's prefab, since no dialog exists yet. For base "abc" it looks for
// "abci0" to "abci9" as greetings and "abcf0" to "abcf9" as farewells; gaps are allowed.
void EventNPC::SetupGreetings() {
  const RandomEventMaster* master = eventPrefab ? eventPrefab->GetComponent<RandomEventMaster>() : nullptr;
  if (!master || !LangaugeManager::main) return;
  const std::string base =
      master->eventGreetingsAndOverridesTextKey.empty() ? master->eventTextKey : master->eventGreetingsAndOverridesTextKey;
  // Needed because a language change runs this again; the old language's lines would otherwise
  // stay in the draw.
  greetings.clear();
  farewells.clear();
  for (int d = 0; d <= 9; ++d) {
    for (auto [suffix, lines] : {std::pair{"i", &greetings}, std::pair{"f", &farewells}}) {
      const std::string key = base + suffix + std::to_string(d);
      if (LangaugeManager::main->KeyExists(key)) lines->push_back(LangaugeManager::main->GetTextByKey(key));
    }
  }
  if (!greetings.empty()) {
    SetText(greetings);
  } else if (conversationText && conversationText->transform().parent()) {
    // With no greeting the label's parent goes too, so no empty holder is left standing.
    engine::Destroy(&conversationText->transform().parent()->gameObject());
  }
}

// An empty list leaves the current text in place, which is what GoodBye relies on when there are
// no farewells. The line is drawn from Cosmetic(), not from the Random::Range call that rolls
// outcomes.
void EventNPC::SetText(const std::vector<std::string>& texts) {
  if (!conversationText || texts.empty()) return;
  conversationText->SetText(texts[engine::Random::Cosmetic().Range(0, int(texts.size()))]);
  if (LangaugeManager::main) LangaugeManager::main->SetFont(conversationText->transform());
  conversationText->maxVisibleCharacters = 0;
}

// Undoes the two locks OpenEvent set on the speaker, isOpen and the disabled input handler.
// isLeaving is untouched, so a speaker who said goodbye stays closed until StartUp.
void EventNPC::AllowReOpen() {
  isOpen = false;
  if (auto* handler = GetComponentInParent<InputHandler>()) handler->SetEnabled(true);
}

void EventNPC::GoodBye() {
  isLeaving = true;
  SetText(farewells);
}

void EventNPC::StartUp() {
  isLeaving = false;
  isOpen = false;
}
