// CardManager: the glossary's terms, the glossary card under the cursor, and attribute cards.
#include "cards/card_manager.h"

#include <algorithm>

#include "cards/card.h"
#include "core/digital_cursor.h"
#include "core/highlight_text.h"
#include "core/langauge_manager.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/text/text.h"
#include "platform/ui/event_data.h"
#include "platform/ui/event_system.h"

namespace {

// Without a language manager the key itself is returned, so callers always get some text.
std::string TextOf(std::string_view key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key); }

/// The explanation as a card shows it: its "/x" placeholders read "x".
std::string WithoutPlaceholders(std::string explanation) {
  // The search resumes just past the "x" put in, so neighbouring placeholders are both found:
  // "/x/x" becomes "xx".
  for (size_t at = explanation.find("/x"); at != std::string::npos; at = explanation.find("/x", at + 1)) {
    explanation.replace(at, 2, "x");
  }
  return explanation;
}

/// A point well off the canvas: the new card stays out of sight until its layout places it.
constexpr engine::Vector3 kOffCanvas{0, 999, 0};

}  // namespace

// Compares the exact text, case included, unlike the glossary look-ups, which use lower case.
bool CardManager::HasCardDetailsAttribute(std::string_view text) const {
  return std::any_of(cardDetailsAttribute.begin(), cardDetailsAttribute.end(),
                     [&](const auto& entry) { return entry.first == text; });
}

void CardManager::Awake() {
  // A second manager removes its own object and leaves the first one registered.
  if (_instance && _instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  _instance = this;
}

void CardManager::Start() {
  // If no language is loaded yet the glossary stays empty until SetUpDescriptions is called.
  if (LangaugeManager::main && LangaugeManager::main->loadedLanguage) SetUpDescriptions();
}

void CardManager::Update() {
  if (engine::EventSystem::current()) GetCurrentCardSiblingIndex();
}

void CardManager::OnDestroy() {
  // The check keeps a rejected duplicate from clearing the pointer to the live manager.
  if (_instance == this) _instance = nullptr;
}

// Clears first, so no terms of the previous language remain. Keys are stored in lower case, and
// every look-up must lower its text in the same way to match.
void CardManager::SetUpDescriptions() {
  stringsDict.clear();
  for (const std::string& key : strings) {
    // A language may give two terms the same text: the first keeps the entry.
    stringsDict.try_emplace(engine::Text::ToLower(TextOf(key)), TextOf(key + "d"));
  }
}

void CardManager::GetCurrentCardSiblingIndex() {
  engine::EventSystem* events = engine::EventSystem::current();
  const engine::Camera* camera = engine::Camera::main();
  // Without an event system or a cursor nothing can be looked up, and a card already shown is left
  // in place.
  if (!events || !DigitalCursor::main) return;
  engine::PointerEventData pointer;
  const engine::Vector3 cursor = DigitalCursor::main->transform().position();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(cursor) : cursor;
  pointer.position = {screen.x, screen.y};
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(pointer, hits);
  // The first non-empty word found wins and ends the search. Hits that belong to no card, and
  // cards without a word under the cursor, are passed over; if nothing is found at all, the shown
  // card is removed below.
  for (const engine::RaycastResult& hit : hits) {
    if (!hit.gameObject) continue;
    Card* card = hit.gameObject->GetComponentInParent<Card>();
    if (!card) continue;
    for (HighlightText* highlighter : card->gameObject().GetComponentsInChildren<HighlightText>()) {
      std::string word = highlighter->GetWord();
      if (word.empty()) continue;
      // While the cursor stays on the same word the card is kept, not rebuilt each frame. The word
      // has to be saved after CreateCard, because that calls DeleteCard, which clears it.
      if (word != savedText) {
        CreateCard(word, &gameObject());
        // Kept even when no card could be made, so that the look-up is not repeated every frame.
        savedText = std::move(word);
      }
      return;
    }
  }
  DeleteCard();
}

engine::GameObject* CardManager::MakeSimpleCard(std::vector<std::string> lines, engine::GameObject* callingObject) {
  if (!simpleCardPrefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(*simpleCardPrefab, kOffCanvas, 0, &transform());
  if (Card* card = made->GetComponentInChildren<Card>()) card->GetDescriptionsSimple(lines, callingObject);
  return made;
}

// The old card goes first, so a text that is not in the glossary still removes it and leaves none.
void CardManager::CreateCard(std::string_view text, engine::GameObject* callingObject) {
  DeleteCard();
  const auto term = stringsDict.find(engine::Text::ToLower(text));
  if (term == stringsDict.end()) return;
  currentCard = MakeSimpleCard({WithoutPlaceholders(term->second)}, callingObject);
}

void CardManager::CreateCardIfNotAlready(std::string_view text, engine::GameObject* callingObject) {
  if (!currentCard) CreateCard(text, callingObject);
}

void CardManager::DeleteCard() {
  savedText.clear();
  if (currentCard) engine::Destroy(currentCard.get());
  // Emptied at once, so CreateCardIfNotAlready sees that there is no card.
  currentCard = {};
}

void CardManager::CreateAttributrCard(std::string_view text, engine::GameObject* callingObject) {
  const std::string lowered = engine::Text::ToLower(text);
  const auto term = stringsDict.find(lowered);
  if (term == stringsDict.end()) return;
  engine::GameObject* made = MakeSimpleCard({lowered + "\xEF\xBC\x9A", WithoutPlaceholders(term->second)}, callingObject);
  // The card is made under the manager and then moved to the caller; with no caller it stays under
  // the manager.
  if (made && callingObject) made->transform().SetParent(&callingObject->transform());
}
