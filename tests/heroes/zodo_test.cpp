// The carving deck: the turn's draws, the moves between piles, the clear damage and its label,
// and what the deck keeps around a save and load.
#include <functional>

#include "backpack/grid_square.h"
#include "carving_deck_fixture.h"
#include "platform/core/object_registry.h"
#include "platform/ui/text_label.h"
#include "support/bag_squares.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;

// Builds a permanent status effect of strength 1. Each call makes a new object, so a case can put
// effects on an item without sharing them with another case.
std::shared_ptr<Item2::ItemStatusEffect> Status(Item2::ItemStatusEffect::Type type) {
  auto status = std::make_shared<Item2::ItemStatusEffect>();
  status->type = type;
  status->length = Item2::ItemStatusEffect::Length::permanent;
  status->num = 1;
  return status;
}

// The hand's size depends on the turn and on how many natural carvings there are. With seven of
// them the first turn draws 7, more than the usual five. With two, a weapon and a shield are added
// and one random card fills the hand: 2 + 1 + 1 + 1 = 5. On turn 2 natural carvings get no
// preference, so five of the ten cards come at random.
TEST_F(CarvingDeckTest, TheFirstTurnDrawsNaturalCarvingsThenAWeaponAndAShield) {
  struct Case {
    const char* name;
    int natural, weapons, shields, plain;
    int turn;
    // Exact size of the hand after StartTurn. In the first case all seven natural carvings are
    // drawn and the hand holds 7, which together prove that neither weapon, shield nor plain card
    // came along.
    size_t drawn;
    // Which kinds must be among the drawn.
    bool drawsWeapon, drawsShield;
  };
  const Case cases[] = {
      {"seven natural carvings, all drawn and nothing else", 7, 1, 1, 3, 1, 7, false, false},
      {"two natural, a weapon, a shield and one at random", 2, 2, 2, 4, 1, 5, true, true},
      {"no weapon: the shield is still looked for", 0, 0, 1, 6, 1, 5, false, true},
      {"the second turn draws five at random", 3, 1, 1, 5, 2, 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::GameObject*> natural, weapons, shields;
    for (int i = 0; i < c.natural; ++i) natural.push_back(&Carving("Moss", {ItemType::Carving}, true));
    for (int i = 0; i < c.weapons; ++i) weapons.push_back(&Carving("Thorn", {ItemType::Carving, ItemType::Weapon}));
    for (int i = 0; i < c.shields; ++i) shields.push_back(&Carving("Shell", {ItemType::Carving, ItemType::Shield}));
    for (int i = 0; i < c.plain; ++i) Carving("Fang");
    // Set before StartTurn, since the turn number decides whether the first-turn rules apply.
    flow->turnNumber = c.turn;
    deck->StartTurn();
    EXPECT_EQ(deck->drawnCarvings.size(), c.drawn);
    // Asks for at least one card of the kind, not a particular one: with two weapons in the pile
    // either may be picked.
    const auto drawnAny = [&](const std::vector<engine::GameObject*>& kind) {
      return std::any_of(kind.begin(), kind.end(), [&](engine::GameObject* card) { return deck->IsDrawn(*card); });
    };
    if (c.turn == 1) {
      for (engine::GameObject* card : natural) EXPECT_TRUE(deck->IsDrawn(*card)) << "every natural carving";
    }
    // Reads as "if expected, then drawn". A false flag demands nothing, because a random draw may
    // still bring up a weapon or a shield.
    EXPECT_TRUE(!c.drawsWeapon || drawnAny(weapons));
    EXPECT_TRUE(!c.drawsShield || drawnAny(shields));
    // The same deck serves all cases, so it is emptied here; leftover cards would join the next
    // draw and upset its counts.
    deck->RemoveAllCarvings();
    engine.RunFrames(1);
  }
}

// In the first case the three cards left are drawn, the four discarded ones become the new draw
// pile, and two more are drawn from it. That leaves 4 - 2 = 2 in the draw pile, 5 in hand and an
// empty discard pile. When both piles run dry the draw stops early instead of failing.
TEST_F(CarvingDeckTest, ADrawShufflesTheDiscardPileInWhenTheDrawPileRunsOut) {
  struct Case {
    const char* name;
    int inDrawPile, inDiscardPile, draw;
    std::vector<size_t> piles;  // draw pile, hand, discard pile, banished
  };
  const Case cases[] = {
      {"three left, four discarded, five drawn", 3, 4, 5, {2, 5, 0, 0}},
      {"both piles empty: nothing is drawn", 0, 0, 5, {0, 0, 0, 0}},
      {"fewer carvings than asked: all of them", 1, 1, 5, {0, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.inDrawPile; ++i) Carving("Fang");
    for (int i = 0; i < c.inDiscardPile; ++i) {
      engine::GameObject& card = Carving("Bark");
      // A new carving enters at the back of the draw pile, so popping the back takes out the card
      // just made before it is put in the discard pile. Without this the card would be in two
      // piles at once.
      deck->undrawnCarvings.pop_back();
      deck->discardedCarvings.emplace_back(&card);
    }
    deck->DrawCarvingsFromUndrawn(c.draw);
    EXPECT_EQ(Piles(), c.piles);
    EXPECT_EQ(slots->transform().children().size(), c.piles[1]) << "each drawn carving hangs in a slot of its own";
    deck->RemoveAllCarvings();
    // Lets the hand's slots disappear before the next case. The second case expects no slots at
    // all, so any left from the first case's five cards would fail it.
    engine.RunFrames(30);
  }
}

// The end of the turn splits the hand by whether a card was played: the unplayed card moves to the
// discard pile, and its whenNotPlayed effect is queued, while the played card gets neither.
TEST_F(CarvingDeckTest, TheTurnsEndDiscardsOnlyTheUnplayedCarvings) {
  engine::GameObject& played = Carving("Fang");
  engine::GameObject& unplayed = Carving("Bark");
  deck->DrawCarvingsFromUndrawn(2);
  Play(played);
  deck->EndTurn();
  EXPECT_TRUE(deck->IsDrawn(played)) << "a played carving stays on the board";
  EXPECT_EQ(deck->discardedCarvings.size(), 1u);
  EXPECT_EQ(deck->discardedCarvings.front().get(), &unplayed);
  EXPECT_TRUE(flow->CheckForEffectQueue(Trigger::whenNotPlayed, {unplayed.GetComponent<Item2>()}));
  EXPECT_FALSE(flow->CheckForEffectQueue(Trigger::whenNotPlayed, {played.GetComponent<Item2>()}));
}

TEST_F(CarvingDeckTest, BanishingOutlastsDiscardingAndEndsWithTheBattle) {
  engine::GameObject& card = Carving("Fang");
  Carving("Bark");
  deck->DrawCarvingsFromUndrawn(2);
  deck->BanishCarving(card);
  EXPECT_EQ(deck->banishedCarvings.size(), 1u);
  EXPECT_FALSE(deck->IsDrawn(card));
  // Discarding a card that is already banished must change nothing; otherwise the card would be
  // listed in two piles and come back twice when the battle ends.
  deck->DiscardCarving(card);
  EXPECT_EQ(Piles(), (std::vector<size_t>{0, 1, 0, 1})) << "a banished carving stays banished";
  deck->EndCombat();
  EXPECT_EQ(Piles(), (std::vector<size_t>{2, 0, 0, 0})) << "the battle's end brings every carving back";
}

// Three played carvings at two each give 6. Each bonus that applies doubles the total: one gives
// 12, both give 24. The full-inventory bonus needs the status effect and a full bag together, so
// the effect alone stays at 6.
TEST_F(CarvingDeckTest, ClearingDealsTwoPerPlayedCarvingWithItsBonuses) {
  // Provides the grid squares whose containsItem flags the cases set to make the bag full or not.
  // The holder is an item apart from the carvings that carries the status effects.
  test_support::MakeBag(1, 1);
  Item2* holder = MakeItem({.name = "Holder"});
  for (int i = 0; i < 3; ++i) Carving("Fang");
  deck->DrawCarvingsFromUndrawn(3);
  for (const auto& card : deck->drawnCarvings) Play(*card);

  auto* canvas = engine::GameObject::Create("SecondaryCanvas");
  canvas->tag = "SecondaryCanvas";
  auto* label = engine::Templates::Create("TestDamageLabel");
  // The "/x" in the template's text is the placeholder the shown number replaces: "Clear /x"
  // becomes "Clear 2". That number is separate from the total, which is 6 in the same case.
  label->AddComponent<engine::TextLabel>()->SetText("Clear /x");
  deck->damagePrefab = label;

  struct Case {
    const char* name;
    bool crackedBottle, onFullInventory, full;
    int damage;
    const char* label;
  };
  const Case cases[] = {
      {"three played", false, false, false, 6, "Clear 2"},
      {"a cracked bottle", true, false, false, 12, "Clear 3"},
      {"a full bag with a full-inventory item", false, true, true, 12, "Clear 8"},
      {"a full-inventory item, the bag not full", false, true, false, 6, "Clear 2"},
      {"both", true, true, true, 24, "Clear 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The holder is shared by the cases, so effects of the previous one are removed first; a
    // leftover cracked bottle would double the next total.
    holder->activeItemStatusEffects.clear();
    if (c.crackedBottle) holder->activeItemStatusEffects.push_back(Status(ItemStatus::crackedBottle));
    if (c.onFullInventory) holder->activeItemStatusEffects.push_back(Status(ItemStatus::onFullInventory));
    for (GridSquare* square : GridSquare::allGrids) square->containsItem = c.full;
    EXPECT_EQ(deck->CalculateClearTotalDamage(), c.damage);
    deck->ShowDamageValue();
    const auto& shown = canvas->transform().children();
    ASSERT_FALSE(shown.empty());
    // Labels from earlier cases may still hang under the canvas, so the last child is read, being
    // the one just added.
    EXPECT_EQ(shown.back()->gameObject().GetComponent<engine::TextLabel>()->text(), c.label);
  }
}

// The cards are spread over the draw, discard and banished piles first, so the expected four in
// the draw pile shows that loading rebuilds the piles rather than adding to them. The cards are
// children of the object tagged ItemParent.
TEST_F(CarvingDeckTest, AfterALoadEveryCarvingIsInTheDrawPile) {
  auto* items = engine::GameObject::Create("ItemParent");
  items->tag = "ItemParent";
  std::vector<engine::GameObject*> cards;
  for (const char* name : {"Fang", "Bark", "Owl", "Moss"}) cards.push_back(&Carving(name));
  for (engine::GameObject* card : cards) card->transform().SetParent(&items->transform());
  deck->DrawCarvingsFromUndrawn(2);
  deck->DiscardCarving(*deck->drawnCarvings.front());
  deck->BanishCarving(*deck->drawnCarvings.front());
  cards.back()->SetActive(false);  // set aside, as a loaded carving may be
  deck->AssignAllCardsAfterLoad();
  EXPECT_EQ(Piles(), (std::vector<size_t>{4, 0, 0, 0}));
  // Includes the card switched off above: an inactive carving is both found and switched back on.
  for (engine::GameObject* card : cards) EXPECT_TRUE(card->activeSelf());
}

TEST_F(CarvingDeckTest, ACarvingGainedJoinsTheDrawPileHidden) {
  engine::GameObject& gained = Carving("Owl");
  // The helper has already put the new card in the draw pile. Clearing the pile makes the size of
  // 1 below the work of AddNewCarvingToUndrawn alone.
  deck->undrawnCarvings.clear();
  gained.GetComponent<Item2>()->isForSale = true;
  deck->AddNewCarvingToUndrawn(gained);
  EXPECT_EQ(deck->undrawnCarvings.size(), 1u);
  EXPECT_FALSE(gained.activeSelf());
  EXPECT_FALSE(gained.GetComponent<Item2>()->isForSale);
}

// Two steps are needed for a discarded card: RemoveCarvingFromLists leaves the discard entry in
// place, and CheckDeck removes it once the object is destroyed. DestroyImmediate kills the object
// at once, so no frame has to run in between.
TEST_F(CarvingDeckTest, RemovingACarvingLeavesItsDiscardEntryToTheCleanUp) {
  engine::GameObject& card = Carving("Fang");
  deck->DrawCarvingsFromUndrawn(1);
  deck->DiscardCarving(card);
  deck->RemoveCarvingFromLists(card);
  EXPECT_EQ(deck->discardedCarvings.size(), 1u) << "the discard pile drops it once it is destroyed";
  engine::DestroyImmediate(&card);
  Zodo::CheckDeck(deck->discardedCarvings);
  EXPECT_TRUE(deck->discardedCarvings.empty());
}

// The first entry of a card is kept and the order is preserved: A, B, A, Gone, B, A becomes A, B.
// An entry whose object was destroyed goes as well.
TEST_F(CarvingDeckTest, TheCleanUpDropsDuplicatesAndTheDestroyed) {
  engine::GameObject& a = Carving("A");
  engine::GameObject& b = Carving("B");
  engine::GameObject& gone = Carving("Gone");
  Zodo::Pile pile{&a, &b, &a, &gone, &b, &a};
  engine::DestroyImmediate(&gone);
  Zodo::CheckDeck(pile);
  ASSERT_EQ(pile.size(), 2u);
  EXPECT_EQ(pile[0].get(), &a);
  EXPECT_EQ(pile[1].get(), &b);
}

}  // namespace
