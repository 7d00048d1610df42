// Every item of the shipped catalogue, in each of its forms, shows a card whose every word comes
// from the language tables: no key the tables lack stands on it raw, no "/x" or "/y" is left
// unfilled, and no row of rule text stands empty under its heading.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "backpack/item_movement.h"
#include "card_fixture.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "run/item_switcher.h"

namespace cards_test {
namespace {

// Every table text is fenced by these two marks, so that what a card shows outside them came
// from no table: numbers, markup, or a key the tables lack.
constexpr char kOpen = '\x02';
constexpr char kClose = '\x03';

/// What the text shows outside table texts and markup tags.
std::string Unfenced(const std::string& text) {
  std::string left;
  int fences = 0;
  bool inTag = false;
  for (char c : text) {
    if (c == kOpen) ++fences;
    else if (c == kClose) fences = fences > 0 ? fences - 1 : 0;
    else if (fences > 0) continue;
    else if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) left += c;
  }
  return left;
}

class CatalogueCardTexts : public CardFixture {
 protected:
  CatalogueCardTexts() {
    for (auto& [key, text] : *LangaugeManager::main->languageTerms) text = kOpen + text + kClose;
    catalogue = engine::GameObject::Create("Catalogue")->AddComponent<DebugItemManager>();
    engine.RunFrames(1);
    catalogue->GetItems();
  }
  ~CatalogueCardTexts() override { Item2::allItems.clear(); }

  /// Every text on the card of the item (or of its form `form`), with what is wrong with it.
  void ExpectWholeCard(ItemMovement& item, Item2* form, const std::string& owner) {
    item.cardPrefab = engine::Templates::Get("Card");
    engine::GameObject* card = form ? item.ShowCardDirect(*form, nullptr, 0) : item.ShowCard(nullptr, 0, 0);
    ASSERT_NE(card, nullptr) << owner;
    size_t lines = 0;
    for (const engine::TextLabel* label : card->GetComponentsInChildren<engine::TextLabel>(true)) {
      const std::string& text = label->text();
      if (text.empty()) continue;
      ++lines;
      EXPECT_EQ(text.find("/x"), std::string::npos) << owner << ": " << text;
      EXPECT_EQ(text.find("/y"), std::string::npos) << owner << ": " << text;
      const std::string raw = Unfenced(text);
      EXPECT_TRUE(std::none_of(raw.begin(), raw.end(), [](unsigned char c) { return std::isalpha(c); }))
          << owner << " shows a key its tables lack: \"" << raw << "\" in " << text;
    }
    EXPECT_GE(lines, 2u) << owner << ": a name and a rarity at least";
    ExpectEveryRowSaysSomething(*card->GetComponentInChildren<Card>(), form ? *form : *item.myItem, owner);
    engine::DestroyImmediate(card);
  }

  /// Each row of rule text has a line below its heading, and an item that does something says so.
  static void ExpectEveryRowSaysSomething(const Card& card, const Item2& described, const std::string& owner) {
    size_t rows = 0;
    for (engine::Transform* row : card.cardPropertiesParent->children()) {
      ++rows;
      const auto* property = row->gameObject().GetComponent<CardEffectProperty>();
      bool said = false;
      for (engine::Transform* line : row->children()) {
        if (line == &property->triggerText->transform()) continue;
        const auto* label = line->gameObject().GetComponent<engine::TextLabel>();
        if (label && label->text().size() > 2) said = true;
      }
      EXPECT_TRUE(said) << owner << ": the row \"" << property->triggerText->text() << "\" says nothing";
    }
    const bool acts = !described.combatEffects.empty() || !described.modifiers.empty() || !described.createEffects.empty() ||
                      !described.movementEffects.empty();
    if (acts) {
      EXPECT_GE(rows, 1u) << owner << " does something its card does not say";
    }
  }

  engine::LogCapture log;
  DebugItemManager* catalogue = nullptr;
};

TEST_F(CatalogueCardTexts, EveryFormOfEveryItemShowsOnlyTableTexts) {
  ASSERT_GE(catalogue->items.size(), 100u);
  // Each item shows its card as a live copy in the scene, its scripts and conditions awake; one
  // that leaves as it starts (a pile turning into gold, a curse outside the bag) shows its
  // prepared template's card, as the encyclopedia does.
  for (const auto& object : catalogue->items) {
    const engine::Ref<engine::GameObject> copy(engine::Instantiate(*object));
    engine.RunFrames(1);
    engine::GameObject& shown = copy ? *copy : *object;
    auto* item = shown.GetComponent<ItemMovement>();
    ASSERT_NE(item, nullptr) << object->name;
    ExpectWholeCard(*item, nullptr, object->name);
    if (const auto* switcher = shown.GetComponent<ItemSwitcher>()) {
      for (Item2* form : switcher->GetItem2s()) {
        if (form) ExpectWholeCard(*item, form, object->name + " in another form");
      }
    }
    if (copy) engine::DestroyImmediate(copy.get());
  }
  for (const auto& [type, line] : log.lines()) EXPECT_NE(type, engine::LogType::Error) << line;
}

}  // namespace
}  // namespace cards_test
