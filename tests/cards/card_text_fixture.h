#pragma once
// The card text builders headless: a card on an item object, and texts that name their keys so
// that a test reads which key a builder chose and what it put in.
#include <string>

#include "card_fixture.h"

namespace cards_test {

class CardTextFixture : public CardFixture {
 protected:
  CardTextFixture() {
    itemObject = engine::GameObject::Create("Test Item");
    item = itemObject->AddComponent<Item2>();
    card = &NewCard();
    card->SetParent(itemObject);
    NameKeys("[@] /x");
  }

  /// Every key of the loaded table reads as `pattern` with "@" replaced by the key (lower case, as
  /// the tables keep keys); keys missing from the table read as themselves.
  void NameKeys(const std::string& pattern) {
    LanguageTerms named;
    for (const auto& [key, text] : *LangaugeManager::main->languageTerms) {
      named[key] = card_text::Replace(pattern, "@", key);
    }
    LangaugeManager::main->languageTerms = std::move(named);
  }

  void SetText(const std::string& key, const std::string& text) {
    (*LangaugeManager::main->languageTerms)[NormaliseLanguageKey(key)] = text;
  }

  engine::GameObject* itemObject = nullptr;
  Item2* item = nullptr;
  Card* card = nullptr;
};

}  // namespace cards_test
