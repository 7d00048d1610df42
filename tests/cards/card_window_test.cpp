// The card window: its gap from the cursor by pivot, its fixed sides, the fade-in, the clean-up
// of free cards, and the glossary's terms and cards.
#include "cards/card_manager.h"
#include "card_fixture.h"
#include "cards/context_menu_manager.h"
#include "backpack/item_movement.h"
#include "platform/text/text.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/canvas_group.h"

namespace cards_test {
namespace {

using engine::Vector2;

TEST_F(CardFixture, AFreeCardKeepsAGapFromTheCursorByItsPivot) {
  struct Case {
    Vector2 pivot, expected;
  };
  const Vector2 cursorPoint{100, 50};
  // From the cursor at {100, 50}, pivot {1, 1} moves by {-50, -50}, {0, 1} by {60, -60}, {1, 0} by
  // {-20, 20} and {0, 0} by {20, 20}. The pivot is the corner nearest the cursor, so each shift
  // leads away from it. A pivot in the horizontal middle gets no gap.
  for (const Case& c : std::vector<Case>{{{1, 1}, {50, 0}}, {{0, 1}, {160, -10}}, {{1, 0}, {80, 70}},
                                          {{0, 0}, {120, 70}}, {{0.5f, 1}, {100, 50}}}) {
    // A fresh rectangle under the canvas for each case, so no position from an earlier one is left
    // in it.
    engine::GameObject* go = engine::GameObject::Create("Rect", &canvas->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetPivot(c.pivot);
    Card::SpaceRectTransform(*rect, canvas, cursorPoint);
    EXPECT_EQ(rect->anchoredPosition(), c.expected) << c.pivot.x << "," << c.pivot.y;
  }
}

TEST_F(CardFixture, ACardAtAFixedSideSitsThereAndTheEnemyCardAlwaysLeft) {
  Card& card = NewCard();
  // A deltaX other than zero is what fixes the card at a side instead of at the cursor.
  card.deltaX = 900;
  card.ResetImageRect(0);
  EXPECT_EQ(card.rectTransform->anchoredPosition(), (Vector2{900, 720})) << "deltaY 0 means 720";

  // deltaX is still 900 here, so without the flag the next reset would move the card back to {900,
  // 720}.
  card.isDungenoRoomOpen = true;
  card.rectTransform->SetAnchoredPosition({5, 6});
  card.ResetImageRect(0);
  EXPECT_EQ(card.rectTransform->anchoredPosition(), (Vector2{5, 6})) << "a dungeon room's card keeps its place";

  Card& enemyCard = NewCard();
  // The enemy card is recognised by its object's name, so the name has to be set before the reset.
  // The reset then changes deltaX itself, from 900 to -900.
  enemyCard.gameObject().name = "Enemy Card(Clone)";
  enemyCard.deltaX = 900;
  enemyCard.ResetImageRect(0);
  EXPECT_EQ(enemyCard.deltaX, -900);
}

TEST_F(CardFixture, WithAnItemSelectedInTheMenuAHoverCardTakesTheOtherSide) {
  auto* menu = engine::GameObject::Create("Menu")->AddComponent<ContextMenuManager>();
  auto* item = engine::GameObject::Create("Item")->AddComponent<ItemMovement>();
  // The side is chosen from this item's position, not the cursor's: an item far to the right sends
  // the card left, and one further left sends it right.
  menu->selectedItemMovement = item;
  Card& card = NewCard();
  item->transform().SetPosition({8, 0, 0});  // the right third of the screen
  card.ResetImageRect(0);
  EXPECT_EQ(card.deltaX, -900);
  item->transform().SetPosition({-2, 0, 0});
  card.ResetImageRect(0);
  EXPECT_EQ(card.deltaX, 900);
  // The item is still selected and has not moved, so following the cursor takes precedence and
  // clears the side of 900 set just before.
  card.isFollowMouse = true;
  card.ResetImageRect(0);
  EXPECT_EQ(card.deltaX, 0) << "a hover text's card keeps following the cursor";
}

TEST_F(CardFixture, AFreeCardFadesInAndTheCleanUpLeavesPinnedCards) {
  Card& free = NewCard();
  Card& pinned = NewCard();
  pinned.MakeStuck();
  // These handles turn false once their object is destroyed. After the clean-up the free card must
  // be checked through its handle, because the reference to it no longer names a live card.
  engine::Ref<engine::GameObject> freeObject(&free.gameObject()), pinnedObject(&pinned.gameObject());
  free.SetParent(&free.gameObject());
  pinned.SetParent(&pinned.gameObject());
  // Alpha is still zero after the first frame, since the card's size is not settled yet.
  engine.RunFrames(1);
  EXPECT_EQ(free.canvasGroup->alpha, 0) << "hidden while laid out";
  std::vector<float> alphas;
  // The limit of 20 frames makes a card that never finishes fail the next check instead of hanging
  // the test.
  for (int frame = 0; frame < 20 && free.isBuilding; ++frame) {
    engine.RunFrames(1);
    alphas.push_back(free.canvasGroup->alpha);
  }
  EXPECT_FALSE(free.isBuilding);
  EXPECT_EQ(free.canvasGroup->alpha, 1);
  // Sorted means that alpha never drops during the fade; equal neighbours are allowed.
  EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
  EXPECT_TRUE(std::any_of(alphas.begin(), alphas.end(), [](float a) { return a > 0 && a < 1; })) << "a fade, not a jump";

  Card::RemoveAllCursorCards();
  engine.RunFrames(1);
  EXPECT_FALSE(freeObject);
  EXPECT_TRUE(pinnedObject);
  // The list of all cards must shrink with the clean-up too, leaving just the pinned one.
  EXPECT_EQ(Card::allCards.size(), 1u);
}

TEST_F(CardFixture, TheGlossaryKeepsTheFirstOfTwoEqualTermsAndShowsTheExplanation) {
  auto* glossary = engine::GameObject::Create("Cards")->AddComponent<CardManager>();
  glossary->simpleCardPrefab = engine::Templates::Get("SimpleCard");
  // The repeated key gives the set-up two equal terms, so three strings must end as two entries.
  // The list has to be filled before SetUpDescriptions reads it.
  glossary->strings = {"se1", "se1", "se2"};
  glossary->SetUpDescriptions();
  EXPECT_EQ(glossary->stringsDict.size(), 2u);
  // Entries are stored under the lower-case text of the term, not under its key, and hold the text
  // of the key with "d" added.
  const std::string poison = engine::Text::ToLower(Text("se1"));
  EXPECT_EQ(glossary->stringsDict.at(poison), Text("se1d"));

  // The term is passed as it is displayed; the lookup has to ignore its case to find the
  // lower-case entry.
  glossary->CreateCard(Text("se1"), &glossary->gameObject());
  ASSERT_TRUE(glossary->currentCard);
  const Card& card = *glossary->currentCard->GetComponent<Card>();
  // One group with an empty heading and the explanation. A glossary term has no value, so its /x
  // marker is shown as the letter x.
  EXPECT_EQ(Shown(card), (std::vector<std::vector<std::string>>{{"", card_text::Replace(Text("se1d"), "/x", "x")}}));
  glossary->CreateCard("no such term", &glossary->gameObject());
  EXPECT_FALSE(glossary->currentCard) << "an unknown word removes the card and makes none";

  engine::GameObject* holder = engine::GameObject::Create("Viewer", &canvas->transform());
  // This card is placed under the given holder, so it is looked up there and not through
  // currentCard. Its first group is the lower-case term and its second the explanation.
  glossary->CreateAttributrCard(Text("se2"), holder);
  const Card* attribute = holder->GetComponentInChildren<Card>();
  ASSERT_NE(attribute, nullptr);
  const std::string regen = engine::Text::ToLower(Text("se2"));
  EXPECT_EQ(Shown(*attribute)[0][1], regen + "\xEF\xBC\x9A");
  EXPECT_EQ(Shown(*attribute)[1][1], card_text::Replace(Text("se2d"), "/x", "x"));
}

TEST_F(CardFixture, AGlossaryWordHoveredForManyFramesMakesItsCardOnce) {
  // The event system and the raycaster let the cursor find the card under it; the glossary then
  // reads the hovered word from that card's label.
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
  auto* glossary = engine::GameObject::Create("Cards")->AddComponent<CardManager>();
  glossary->simpleCardPrefab = engine::Templates::Get("SimpleCard");
  glossary->strings = {"se1", "se2"};
  glossary->SetUpDescriptions();

  Card& pinned = NewCard("SimpleCard");
  pinned.GetDescriptionsSimple({"Poison and Regen"}, &pinned.gameObject());
  pinned.MakeStuck();
  // The word positions used below exist only once the text has been laid out, so these frames must
  // run first.
  engine.RunFrames(10);  // laid out and shown
  engine::TextLabel* line = nullptr;
  for (auto* label : pinned.gameObject().GetComponentsInChildren<engine::TextLabel>()) {
    // Leaving out the first letter matches the word in either case.
    if (label->text().find("oison") != std::string::npos) line = label;
  }
  ASSERT_NE(line, nullptr);
  // The cursor on the middle of the first character of `word` in the line.
  const auto pointAt = [&](std::string_view word) {
    const engine::TextInfo& info = line->textInfo();
    for (int w = 0; w < info.wordCount; ++w) {
      // Compares in lower case and stops at the first match. If the word is not in the line the
      // function returns false, and the assertion at the call ends the test before the cursor's
      // old place is used.
      if (engine::Text::ToLower(line->GetWord(w)) != word) continue;
      const engine::TextCharacterInfo& c = info.characterInfo[size_t(info.wordInfo[size_t(w)].firstCharacterIndex)];
      // The character's corners are in the label's own space, so their middle is transformed
      // before the cursor is put there.
      cursor->transform().SetPosition(
          line->transform().TransformPoint({(c.bottomLeft.x + c.topRight.x) / 2, (c.bottomLeft.y + c.topRight.y) / 2, 0}));
      return true;
    }
    return false;
  };
  // Counts only cards below the glossary object, so the pinned card that holds the words is left
  // out.
  const auto glossaryCards = [&] { return glossary->gameObject().GetComponentsInChildren<Card>().size(); };

  ASSERT_TRUE(pointAt("poison"));
  engine.RunFrames(1);
  ASSERT_TRUE(glossary->currentCard);
  // Kept to tell one lasting card from a new one made each frame: the count alone would be 1 in
  // both cases.
  const engine::Ref<engine::GameObject> poisonCard = glossary->currentCard;
  for (int frame = 0; frame < 30; ++frame) {
    engine.RunFrames(1);
    ASSERT_EQ(glossary->currentCard, poisonCard) << "frame " << frame;
  }
  EXPECT_EQ(glossaryCards(), 1u);
  EXPECT_EQ(glossary->savedText, "poison");

  // Moving straight from one word to another must destroy the old card, which turns the kept
  // handle false, and leave exactly one new card.
  ASSERT_TRUE(pointAt("regen"));
  engine.RunFrames(2);
  EXPECT_FALSE(poisonCard) << "another term replaces the card";
  ASSERT_TRUE(glossary->currentCard);
  EXPECT_EQ(glossaryCards(), 1u);

  // Far outside the canvas, so no word is hit; the card goes and the remembered term is emptied
  // with it.
  cursor->transform().SetPosition({-5000, -5000, 0});
  engine.RunFrames(2);
  EXPECT_FALSE(glossary->currentCard) << "no card word under the cursor";
  EXPECT_EQ(glossaryCards(), 0u);
  EXPECT_EQ(glossary->savedText, "");
}

// A third computed as a float is cut to seven digits, while 123456789 keeps all nine and does not
// switch to an exponent. The zero of 20 stays because it is not a decimal.
TEST(CardNumber, TheGeneralFormatHasADecimalPointAndNoTrailingZeros) {
  const std::vector<std::pair<double, std::string>> cases{
      {3, "3"}, {1.5, "1.5"}, {0.25, "0.25"}, {-2, "-2"}, {1.0f / 3, "0.3333333"}, {20, "20"}, {123456789, "123456789"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(card_text::Number(value), expected) << value;
}

}  // namespace
}  // namespace cards_test
