/*
 * Drives an event window from opening to removal. Start draws the item type, fills in the texts,
 * prices and labels the buttons, and picks which ones to offer; the draws are kept on the
 * DungeonEvent, so they repeat on reopening. A choice passes through NewText, which records
 * chosenButton, and RemoveButtons, which either shows the done button or applies the outcome and
 * offers the buttons again. EndEvent applies a waiting outcome and sets finished, and Update then
 * removes the window after a short delay. Mini-games such as PlinkoMaster set finished themselves.
 */
#include "dungeon/random_event_master.h"

#include <algorithm>

#include "combat/player.h"
#include "core/digital_input_select_on_button.h"
#include "core/input_handler.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_event_special.h"
#include "dungeon/event_button.h"
#include "dungeon/event_npc.h"
#include "frontend/tutorial_manager.h"
#include "heroes/item2_enum_names.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Property = DungeonEvent::EventProperty::Type;
using Marker = MetaProgressRecords::MetaProgressMarker;

std::string Text(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

bool Exists(const std::string& key) { return LangaugeManager::main && LangaugeManager::main->KeyExists(key); }

// Empty without a player, so a key with the hero's name added is then the plain key itself.
std::string HeroName() { return Player::main ? std::string(EnumName(Player::main->characterName)) : std::string(); }

/// A kind of item the hero may not meet yet in story mode.
bool LockedInStory(Marker marker) {
  // Outside story mode nothing is locked. Within it, a missing save manager counts as the marker
  // not being earned.
  const bool storyMode = Singleton::Instance && Singleton::Instance->storyMode;
  return storyMode && !(MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasMetaProgressMarker(marker));
}

EventButton* ButtonOf(engine::Transform& child) { return child.gameObject().GetComponentInChildren<EventButton>(true); }

void Reveal(engine::TextLabel& label, const std::string& text) {
  label.SetText(text);
  // The whole text is set at once but hidden; Update uncovers it one character at a time.
  label.maxVisibleCharacters = 0;
}

}  // namespace

std::string RandomEventMaster::HeroKey(const std::string& key) {
  const std::string withHero = key + HeroName();
  return Exists(withHero) ? withHero : key;
}

std::string RandomEventMaster::HeroText(const std::string& key) {
  const std::string found = HeroKey(key);
  // HeroKey falls back to the plain key even if that does not exist, so it is checked again here.
  // Callers take "" to mean that the label keeps the text it has.
  return Exists(found) ? Text(found) : std::string();
}

void RandomEventMaster::OnEnable() {
  // Counted before the possible destruction below, because OnDisable takes one off again and the
  // two must balance for IsOpen.
  ++open_;
  // Hidden while the player picked an item for a choice, it may have finished meanwhile.
  if (finished) engine::Destroy(&gameObject());
}

void RandomEventMaster::Open() {
  if (!gameManager) gameManager = GameManager::main;
  if (gameManager) gameManager->viewingEvent = true;
}

void RandomEventMaster::Close() {
  if (gameManager) gameManager->viewingEvent = false;
}

void RandomEventMaster::Start() {
  if (runEventToAdd != MetaProgressRecords::LastRun::RunEvents::none && MetaProgressSaveManager::main) {
    MetaProgressSaveManager::main->AddRunEvent(runEventToAdd);
  }
  // Must come before the "ev39" step at the end of Start, which writes randomType into the text
  // and the button.
  DrawType();
  if (eventName) {
    if (const std::string title = HeroText(eventTextKey + "n"); !title.empty()) eventName->SetText(title);
  }
  if (flavorText) {
    if (const std::string opening = HeroText(eventTextKey + "o1"); !opening.empty()) flavorText->SetText(opening);
  }
  if (buttons) {
    // Runs before DrawButtons because SetButtonText switches off the buttons meant for other
    // heroes, and DrawButtons takes only active buttons into its pool.
    UpdateGoldCosts();
    const TutorialManager* tutorial = TutorialManager::main;
    const bool showAll = tutorial && tutorial->playType == TutorialManager::PlayType::testing && tutorial->showAllEventOptions;
    if (maxButtons != -1 && !showAll) DrawButtons();
  }
  if (!gameManager) gameManager = GameManager::main;
  if (engine::GameObject* clickMe = engine::GameObject::FindWithTag("ClickMe")) clickMe->SetActive(false);
  time = 0;
  if (flavorText) flavorText->maxVisibleCharacters = 0;
  transform().SetLocalPosition({0, 0, 0});
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
  Open();
  if (buttons && buttons->transform().childCount() > 0) {
    engine::Transform* last = buttons->transform().children().back();
    if (auto* select = last->gameObject().GetComponent<DigitalInputSelectOnButton>()) select->SelectMeOnCancel();
  }
  if (eventTextKey == "ev39") {
    if (flavorText) flavorText->SetText(engine::Text::ReplaceAll(flavorText->text(), "/x", Text(std::string(EnumName(randomType)))));
    if (buttonToChangeRequirementAndOutcome) buttonToChangeRequirementAndOutcome->SetItemType(randomType);
  }
}

void RandomEventMaster::DrawType() {
  // A value of -1 means that no type was drawn yet. The type is kept as its enum number, so
  // reordering Item2::ItemType would change what a stored event refers to.
  if (dungeonEvent && dungeonEvent->GetEventPropertyValue(Property::selectedType) != -1) {
    randomType = static_cast<Item2::ItemType>(dungeonEvent->GetEventPropertyValue(Property::selectedType));
    return;
  }
  if (!LockedInStory(Marker::unlockedArchery)) {
    randomTypes.push_back(Item2::ItemType::Arrow);
    randomTypes.push_back(Item2::ItemType::Bow);
  }
  if (!LockedInStory(Marker::unlockedMagic)) {
    randomTypes.push_back(Item2::ItemType::ManaStone);
    randomTypes.push_back(Item2::ItemType::Magic);
  }
  // The pool holds the five types set in the header plus up to four unlocked ones, so it cannot be
  // empty.
  randomType = randomTypes[engine::Random::Range(0, int(randomTypes.size()))];
  if (dungeonEvent) dungeonEvent->AddEventProperty(Property::selectedType, int(randomType));
}

// Shows the alwaysOn buttons and up to maxButtons of the other active ones. Each draw is an index
// into the pool as it has shrunk so far: with five buttons and stored draws 3, 3, the first takes
// the fourth button and the second the former fifth. Replaying them gives the same offer as long
// as the pool has the same buttons in the same order.
void RandomEventMaster::DrawButtons() {
  std::vector<engine::GameObject*> pool;
  for (engine::Transform* child : buttons->transform().children()) {
    const EventButton* button = ButtonOf(*child);
    if (button && button->alwaysOn) {
      child->gameObject().SetActive(true);
    } else if (child->gameObject().activeSelf()) {
      pool.push_back(&child->gameObject());
      child->gameObject().SetActive(false);
    }
  }
  const DungeonEvent::EventProperty* stored = dungeonEvent ? dungeonEvent->GetEventProperty(Property::randomSeed) : nullptr;
  std::vector<int> draws = stored ? stored->values : std::vector<int>{};
  for (int slot = 0; slot < maxButtons && !pool.empty(); ++slot) {
    int draw = engine::Random::Range(0, int(pool.size()));
    // With two buttons left, a stored 3 is out of range, so the fresh draw replaces it and is
    // stored in its place.
    if (slot < int(draws.size())) {
      // A draw stored for buttons that have changed since is drawn afresh.
      if (draws[slot] < int(pool.size())) draw = draws[slot];
      draws[slot] = draw;
    } else {
      draws.push_back(draw);
    }
    pool[draw]->SetActive(true);
    pool.erase(pool.begin() + draw);
  }
  if (dungeonEvent) dungeonEvent->AddEventProperty(Property::randomSeed, std::move(draws));
}

void RandomEventMaster::UpdateGoldCosts() {
  const int surcharge = dungeonEvent ? dungeonEvent->GetEventPropertyValue(Property::increaseCost) : -1;
  if (buttons) {
    for (engine::Transform* child : buttons->transform().children()) {
      engine::GameObject& object = child->gameObject();
      const bool wasActive = object.activeSelf();
      object.SetActive(true);
      if (EventButton* button = ButtonOf(*child)) {
        // The first price is remembered, with -1 meaning not yet taken, so that repeated calls do
        // not pile up the surcharge. A price of 50 with a surcharge of 25 becomes 75, and 75 again
        // on the next call. Free buttons stay free.
        if (button->startingGold == -1) button->startingGold = button->requiredGold;
        if (surcharge != -1 && button->requiredGold > 0) button->requiredGold = surcharge + button->startingGold;
      }
      object.SetActive(wasActive);
    }
  }
  SetButtonText();
}

void RandomEventMaster::SetButtonText() {
  if (!buttons) return;
  const std::vector<engine::Transform*> children = buttons->transform().children();
  const Character::CharacterName hero = Player::main ? Player::main->characterName : Character::CharacterName::Any;
  for (size_t p = 0; p < children.size(); ++p) {
    buttons->SetActive(true);
    engine::GameObject& child = children[p]->gameObject();
    auto* label = child.GetComponentInChildren<engine::TextLabel>(true);
    EventButton* button = ButtonOf(*children[p]);
    if (label && button) {
      // An empty list, or one that contains Any, admits every hero.
      const auto& heroes = button->validForCharacters;
      if (!heroes.empty() && std::ranges::find(heroes, hero) == heroes.end() &&
          std::ranges::find(heroes, Character::CharacterName::Any) == heroes.end()) {
        child.SetActive(false);
        continue;
      }
      std::string prefix;
      if (button->requiredGold >= 1) {
        prefix = "<color=\"yellow\">[" + engine::Text::ReplaceAll(Text("evg"), "/x", std::to_string(button->requiredGold)) +
                 "]</color> ";
      }
      // The key follows from the button's place among all children, hidden ones included: the
      // third button of "ev39" gets "ev39b3". Moving a button in the template therefore changes
      // its text, unless it has a key of its own.
      if (button->overrideButtonTextKey.size() <= 1) button->overrideButtonTextKey = eventTextKey + "b" + std::to_string(p + 1);
      std::string text = Text(HeroKey(button->overrideButtonTextKey));
      text = engine::Text::ReplaceAll(text, "/x", std::to_string(button->GetModifierValue(0)));
      text = engine::Text::ReplaceAll(text, "/y", std::to_string(button->GetModifierValue(1)));
      label->SetText(prefix + text);
    }
    // Only the last button keeps a pad key.
    if (p + 1 < children.size()) {
      if (auto* handler = child.GetComponent<InputHandler>()) engine::Destroy(handler);
    }
  }
}

void RandomEventMaster::NewText(EventButton& button, const std::string& text) {
  // The first choice stands until RemoveButtons clears it for a repeating outcome; until then a
  // second press changes neither the text nor the outcome.
  if (chosenButton) return;
  chosenButton = &button;
  if (flavorText) Reveal(*flavorText, text);
}

void RandomEventMaster::NewTextBlank(const std::string& text) {
  if (flavorText) Reveal(*flavorText, text);
}

void RandomEventMaster::RemoveButtons() {
  // An outcome with a repeatWithFlavorText action keeps the buttons in play. For the others the
  // effect is held back until EndEvent.
  const EventButton::PossibleOutcome* outcome = chosenButton ? chosenButton->ChosenOutcome() : nullptr;
  const bool repeats = outcome && std::ranges::any_of(outcome->eventButtonActions, [](const auto& action) {
                         return action.action == EventButton::EventButtonAction::Action::repeatWithFlavorText;
                       });
  if (!repeats) {
    if (buttons) {
      if (auto* animator = buttons->GetComponent<engine::Animator>()) {
        animator->Play("Out");
      } else {
        buttons->SetActive(false);
      }
    }
    if (doneButton) {
      if (auto* label = doneButton->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(Text("b7"));
      doneButton->SetActive(true);
    }
    return;
  }
  // The effect needs chosenButton, so the choice is cleared only afterwards; then NewText accepts
  // another. Prices come last, so that a surcharge changed by the effect shows on the buttons.
  if (chosenButton) chosenButton->FullEffect(dungeonEvent.get());
  chosenButton = {};
  finished = false;
  if (buttons) buttons->SetActive(true);
  for (EventButton* button : gameObject().GetComponentsInChildren<EventButton>(true)) button->played = false;
  UpdateGoldCosts();
}

void RandomEventMaster::PlaySpecials() {
  if (auto* special = GetComponent<DungeonEventSpecial>()) special->Play();
}

void RandomEventMaster::EndChoose() {
  GameManager* run = GameManager::main;
  if (run && run->inventoryPhase == GameManager::InventoryPhase::choose && run->eventButton &&
      run->eventButton->requirement == EventButton::Requirements::carvingSelectNonForged) {
    // Ends the item selection that this requirement had started, so the inventory is not left in
    // its choosing phase once the dialog closes.
    run->inventoryPhase = GameManager::InventoryPhase::open;
  }
  EndEvent();
}

void RandomEventMaster::EndEvent() {
  if (finished) return;
  if (engine::GameObject* maskObject = engine::GameObject::FindWithTag("PopUpSpriteMask")) {
    if (auto* mask = maskObject->GetComponent<engine::SpriteMask>()) mask->SetEnabled(false);
  }
  if (GameManager::main) GameManager::main->viewingEvent = false;
  // Set before the effect runs, so a further call, even one made from within the effect, returns
  // at the top and the outcome is not applied twice.
  finished = true;
  if (chosenButton) chosenButton->FullEffect(dungeonEvent.get());
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
}

void RandomEventMaster::Update() {
  // Once the box itself is inactive there is nothing left to show, so the window goes without
  // waiting for kLingerSeconds.
  if (eventBoxAnimator && GameManager::main && !eventBoxAnimator->gameObject().activeSelf()) {
    engine::Destroy(&gameObject());
    return;
  }
  const float frame = engine::Time::deltaTime();
  if (finished) {
    if (finishedTime > kLingerSeconds) {
      engine::Destroy(&gameObject());
      return;
    }
    finishedTime += frame;
  }
  time += frame;
  const float step = engine::Input::GetMouseButton(0) ? kFastRevealSeconds : kRevealSeconds;
  // At most one character appears per frame, and the time left over is dropped. With frames of 4
  // ms, a character comes every fourth frame (16 ms > 15 ms), or every second one while the
  // pointer is held (8 ms > 7.5 ms).
  if (time > step) {
    if (flavorText) ++flavorText->maxVisibleCharacters;
    time = 0;
  }
}
