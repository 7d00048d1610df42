// The four mini-games of the event dialogs in the scene "Game", played through the pointer with
// seeded draws: the wheel, the dice board, card pairs and the drop board. Each dialog is opened
// as its room's event opens it: created on the run screen with the room's event, the backpack
// switched off beneath it.
#include <cmath>

#include "battle_scene.h"
#include "combat/combat_calls.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/lady_luck_master.h"
#include "dungeon/match2_card.h"
#include "dungeon/match2_card_master.h"
#include "dungeon/plinko_ball.h"
#include "dungeon/plinko_master.h"
#include "dungeon/random_event_master.h"
#include "dungeon/wheel_master.h"
#include "dungeon/wheel_slice.h"
#include "heroes/ui_carving_indicator.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_template_reader.h"
#include "platform/util/random.h"

namespace scenario {
namespace {

using Property = DungeonEvent::EventProperty::Type;

// Plays the four event mini-games with button clicks and pointer moves, then checks what the
// dialog, its DungeonEvent room and the run hold afterwards. Each test makes a new room, opens a
// dialog template on it through OpenDialog, and alternates input with simulated time, because
// spins, rolls, card turns and falls take many frames. The room keeps the drawn prizes, the price
// and the finished state, so these outlast a dialog. A payment shows as a change in the number of
// live items, and the newest item outside the grid is taken to be the one paid.
class MiniGames : public BattleScene {
 protected:
  void SetUp() override { Open({Character::CharacterName::Dadod, {"Rat"}}); }

  static DungeonEvent& NewRoom() { return *engine::GameObject::Create("MiniGameRoom")->AddComponent<DungeonEvent>(); }

  /// The dialog as its event opens it, once its game has set itself up.
  engine::GameObject& OpenDialog(const std::string& name, DungeonEvent& room) {
    // The copy is parented to the tagged canvas, so a scene with that canvas must already be open,
    // as SetUp arranges.
    engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
    engine::GameObject* dialog = engine::Instantiate(*engine::Templates::Get(name), &canvas->transform());
    // The room has to be linked before time runs, since the game's set-up during the 0.2 seconds
    // below draws the prizes into room.storedItems.
    dialog->GetComponent<RandomEventMaster>()->dungeonEvent = &room;
    // Set by hand as the event would, so that the later checks that leaving clears it mean
    // something.
    run->viewingEvent = true;
    run->SetAllItemColliders(false);
    engine.RunSeconds(0.2f);
    return *dialog;
  }

  static engine::GameObject& Part(engine::GameObject& dialog, const std::string& path) {
    return engine::UiTemplateReader::Find(dialog, path);
  }

  static std::string Text(const std::string& key) { return combat::GetTextByKey(key); }
  // Puts the number in place of every "/x" in the looked-up text, so expected labels follow the
  // language data instead of being spelled out here.
  static std::string Text(const std::string& key, int x) {
    return engine::Text::ReplaceAll(Text(key), "/x", std::to_string(x));
  }

  // Counts items in the backpack and loose ones alike, so only the difference between two counts
  // says that something was paid.
  static int LiveItems() { return static_cast<int>(ItemMovement::allItems.size()); }
  // An item can have several types; one Curse among them is enough.
  static bool IsCurse(const Item2& item) { return std::ranges::find(item.itemType, Item2::ItemType::Curse) != item.itemType.end(); }

  /// The newest live item that is not in the backpack.
  static Item2* NewestLoose() {
    // Instance ids stand for the order of creation: the highest id is the latest item. The result
    // is null when no loose item exists, so callers dereference it only after a payment was
    // counted.
    Item2* newest = nullptr;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (!item->inGrid && item->myItem && (!newest || item->myItem->GetInstanceID() > newest->GetInstanceID())) newest = item->myItem;
    }
    return newest;
  }

  static std::vector<std::string> Names(const std::vector<engine::Ref<Item2>>& items) {
    std::vector<std::string> names;
    // An empty reference becomes an empty name instead of being skipped, so positions still line
    // up with the list it is compared to.
    for (const auto& item : items) names.push_back(item ? item->displayName : "");
    return names;
  }

  static std::vector<std::string> IconNames(engine::GameObject& root) {
    std::vector<std::string> names;
    for (const UICarvingIndicator* icon : root.GetComponentsInChildren<UICarvingIndicator>()) {
      // An icon without an item also yields an empty name, which makes a missing picture fail the
      // comparison with the room's prizes.
      names.push_back(icon->GetItem() ? icon->GetItem()->displayName : "");
    }
    return names;
  }
};

// ---- the wheel ----

/// How far the slice nearest the pointer stands from it, in degrees.
float PointerDistance(const WheelMaster& wheel) {
  // Starts above any possible distance, so a wheel without slices fails the stop-window checks.
  float best = 999;
  for (engine::Transform* slice : wheel.wheelParent->children()) {
    const float angle = slice->rotationZ();
    // Takes the shorter way round the circle: a slice at 350 degrees is 10 away from the pointer,
    // not 350.
    best = std::min(best, std::min(angle, 360 - angle));
  }
  return best;
}

// One room goes through a free spin, a refused spin and four paid ones, and is then opened a
// second time.
TEST_F(MiniGames, TheWheelsSpinsCostThreeMoreEachTimeAndItsPrizesStayWithTheEvent) {
  engine::Random::InitState(42);
  DungeonEvent& room = NewRoom();
  engine::GameObject& dialog = OpenDialog("WheelEvent", room);
  auto* wheel = dialog.GetComponent<WheelMaster>();
  EXPECT_EQ(wheel->spinButtonText->text(), Text("mini2"));

  // Two uncommon, two rare, a legendary and a curse, drawn in that order, on the slices in a
  // shuffled order.
  ASSERT_EQ(room.storedItems.size(), 6u);
  using Rarity = Item2::Rarity;
  const Rarity expected[] = {Rarity::Uncommon, Rarity::Uncommon, Rarity::Rare, Rarity::Rare, Rarity::Legendary};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(room.storedItems[i]->rarity, expected[i]) << "prize " << i;
  EXPECT_TRUE(IsCurse(*room.storedItems[5]));
  std::vector<std::string> shown = IconNames(Part(dialog, "Box/Wheel"));
  std::vector<std::string> drawn = Names(room.storedItems);
  // Sorting both lists removes the shuffle from the comparison but keeps duplicates: a prize drawn
  // twice must also be shown twice.
  std::ranges::sort(shown);
  std::ranges::sort(drawn);
  EXPECT_EQ(shown, drawn);

  // The first spin is free; leaving or spinning again while the wheel turns does nothing.
  run->goldAmount = 10;
  // Counted before the click, so that the ignored second spin would show up as an extra prize.
  const int items = LiveItems();
  ClickButton(Part(dialog, "Box/Spin"));
  EXPECT_TRUE(wheel->spinning);
  ClickButton(Part(dialog, "Box/Leave"));
  ClickButton(Part(dialog, "Box/Spin"));
  EXPECT_FALSE(dialog.GetComponent<RandomEventMaster>()->finished);
  // The limit of 30 turns a wheel that never stops into a failure instead of an endless test.
  ASSERT_TRUE(engine.RunUntil([&] { return !wheel->spinning; }, 30));
  EXPECT_EQ(run->goldAmount, 10);
  // The extra half degree is tolerance on top of the game's own stop window.
  EXPECT_LE(PointerDistance(*wheel), WheelMaster::kStopWindow + 0.5f) << "a slice stops under the pointer";
  EXPECT_EQ(room.GetEventPropertyValue(Property::cost), 3);
  EXPECT_EQ(wheel->spinButtonText->text(), Text("mini1", 3));
  // The prize is not expected at the moment the wheel stops; a further second passes before the
  // items are counted.
  engine.RunSeconds(1);
  EXPECT_EQ(LiveItems(), items + 1) << "the slice's prize is paid";

  // Short of the price: a pop-up, no gold taken, no spin.
  run->goldAmount = 2;
  ClickButton(Part(dialog, "Box/Spin"));
  EXPECT_EQ(run->popUps.back(), Text("gm27"));
  EXPECT_FALSE(wheel->spinning);
  EXPECT_EQ(run->goldAmount, 2);

  // 3, then 6 gold; every stop lies within the window, whatever the draw.
  run->goldAmount = 100;
  // Spin n costs 3 * (n - 1): spins 2 to 5 take 3, 6, 9 and 12, which is 30 of the 100 gold, and
  // leave the next price at 15.
  for (int spin = 2; spin <= 5; ++spin) {
    ClickButton(Part(dialog, "Box/Spin"));
    ASSERT_TRUE(engine.RunUntil([&] { return !wheel->spinning; }, 30));
    EXPECT_LE(PointerDistance(*wheel), WheelMaster::kStopWindow + 0.5f) << "spin " << spin;
    engine.RunSeconds(1);
  }
  EXPECT_EQ(run->goldAmount, 100 - 3 - 6 - 9 - 12);
  EXPECT_EQ(room.GetEventPropertyValue(Property::cost), 15);

  ClickButton(Part(dialog, "Box/Leave"));
  EXPECT_TRUE(dialog.GetComponent<RandomEventMaster>()->finished);
  EXPECT_FALSE(run->viewingEvent);
  EXPECT_FALSE(room.IsFinished()) << "the wheel may be spun again on a later visit";

  // Back again: the same prizes at the same price.
  const std::vector<std::string> kept = Names(room.storedItems);
  // This dialog has a new WheelMaster, so prizes and price that match the first visit must come
  // from the room.
  engine::GameObject& again = OpenDialog("WheelEvent", room);
  EXPECT_EQ(Names(room.storedItems), kept);
  EXPECT_EQ(again.GetComponent<WheelMaster>()->spinButtonText->text(), Text("mini1", 15));
}

// ---- the dice board ----

TEST_F(MiniGames, LeavingTheDiceBoardBeforeRollingPaysNothingAndLeavesTheRoomOpen) {
  engine::Random::InitState(7);
  DungeonEvent& room = NewRoom();
  engine::GameObject& dialog = OpenDialog("LadyLuckEvent", room);
  // The best prize first: the legendary, two rares, two uncommons.
  ASSERT_EQ(room.storedItems.size(), 5u);
  using Rarity = Item2::Rarity;
  const Rarity expected[] = {Rarity::Legendary, Rarity::Rare, Rarity::Rare, Rarity::Uncommon, Rarity::Uncommon};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(room.storedItems[i]->rarity, expected[i]) << "prize " << i;
  // Compared unsorted, unlike the wheel: the board has to show the prizes in the room's order,
  // because a prize index is used for both lists.
  EXPECT_EQ(IconNames(Part(dialog, "Box/Prizes")), Names(room.storedItems));

  const int items = LiveItems();
  ClickButton(Part(dialog, "Box/Leave"));
  EXPECT_TRUE(dialog.GetComponent<LadyLuckMaster>()->closed);
  EXPECT_EQ(LiveItems(), items);
  // Opening and leaving do not use the room up; the first roll does, as the next test shows.
  EXPECT_FALSE(room.IsFinished());
  EXPECT_FALSE(run->viewingEvent);
}

TEST_F(MiniGames, TheFirstRollFinishesTheRoomAndStoppingPaysThePrizeOfTheTotal) {
  engine::Random::InitState(11);
  DungeonEvent& room = NewRoom();
  engine::GameObject& dialog = OpenDialog("LadyLuckEvent", room);
  auto* board = dialog.GetComponent<LadyLuckMaster>();
  ClickButton(Part(dialog, "Box/Roll"));
  // Checked while the die is still rolling, so the room is finished before any prize has been
  // paid.
  EXPECT_TRUE(room.IsFinished());
  EXPECT_TRUE(board->rolling);
  ClickButton(Part(dialog, "Box/Roll"));  // ignored while the die rolls
  ASSERT_TRUE(engine.RunUntil([&] { return !board->rolling; }, 10));
  // After a single roll the total is one die's face, hence 1 to 6.
  ASSERT_GE(board->total, 1);
  ASSERT_LE(board->total, 6);
  // The sprites count from zero: a total of 4 shows diceSprites[3].
  EXPECT_EQ(board->dice->sprite, board->diceSprites[board->total - 1]);
  EXPECT_EQ(board->replacementText->key, "gmanb1");
  const auto& squares = board->barsParent->children();
  for (int i = 0; i < static_cast<int>(squares.size()); ++i) {
    const bool lit = squares[i]->gameObject().GetComponent<engine::Image>()->color == engine::Color{1, 0, 0, 1};
    // Red squares form an unbroken run from the start: with a total of 4, squares 0 to 3 are red
    // and square 4 is not.
    EXPECT_EQ(lit, i < board->total) << "square " << i;
  }
  // The 5 is the number of prizes. PrizeIndex's result is dereferenced unchecked, so this holds
  // only for totals that earn a prize.
  const int prize = *LadyLuckMaster::PrizeIndex(board->total, 5);
  EXPECT_EQ(board->uiImages[prize]->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));

  // Counted after the roll, so the extra item below is shown to be paid by leaving, not by
  // rolling.
  const int items = LiveItems();
  ClickButton(Part(dialog, "Box/Leave"));
  EXPECT_EQ(LiveItems(), items + 1);
  EXPECT_EQ(NewestLoose()->displayName, room.storedItems[prize]->displayName);
}

TEST_F(MiniGames, TheLastSquareIsNoBustButRollingPastItBringsACurseAndNothingElse) {
  engine::Random::InitState(3);
  DungeonEvent& room = NewRoom();
  engine::GameObject& dialog = OpenDialog("LadyLuckEvent", room);
  auto* board = dialog.GetComponent<LadyLuckMaster>();
  for (int roll = 0; roll < 2; ++roll) {
    // Calling SetSquares directly replaces the random die. Its argument is the face counted from
    // zero: 5 adds six squares, so two calls bring the total from 0 to 6 to 12.
    board->StartCoroutine(board->SetSquares(5));
    ASSERT_TRUE(engine.RunUntil([&] { return !board->rolling; }, 10));
  }
  EXPECT_EQ(board->total, 12);
  EXPECT_FALSE(board->closed) << "twelve is the last square, no bust";
  // Index 0 is the legendary, since the room stores the best prize first; twelve squares reach it.
  EXPECT_EQ(board->uiImages[0]->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));

  const int items = LiveItems();
  // Face index 0 adds one square, 12 to 13, the smallest step past the end.
  board->StartCoroutine(board->SetSquares(0));
  ASSERT_TRUE(engine.RunUntil([&] { return !board->rolling; }, 10));
  EXPECT_TRUE(board->closed);
  // Exactly one more item means the prize greyed at twelve is lost. No Leave click is needed, as
  // the bust closes the board itself.
  EXPECT_EQ(LiveItems(), items + 1) << "the curse alone";
  EXPECT_TRUE(IsCurse(*NewestLoose()));
}

// ---- card pairs ----

class CardPairs : public MiniGames {
 protected:
  // Returns the cards in the order of cardParent's children. The pointers belong to the dialog and
  // die with it.
  std::vector<Match2Card*> Cards(engine::GameObject& dialog) {
    std::vector<Match2Card*> cards;
    for (engine::Transform* child : dialog.GetComponent<Match2CardMaster>()->cardParent->children()) {
      cards.push_back(child->gameObject().GetComponent<Match2Card>());
    }
    return cards;
  }
  /// What a card shows: its item's name and picture (every curse is named "Curse"; its picture
  /// tells one curse from another).
  static std::string ItemOn(const Match2Card& card) {
    // A won card has lost its item and gives an empty string, so two won cards would compare
    // equal; search for pairs only among cards that still hold an item.
    if (!card.item) return "";
    const auto* sprite = card.item->GetComponent<engine::SpriteRenderer>();
    return card.item->GetComponent<Item2>()->displayName + "/" + (sprite && sprite->sprite ? sprite->sprite->name : "");
  }
  void Turn(Match2Card& card) {
    ClickButton(card.gameObject());
    // Gives the turn, or the judgement the click sets off, time to finish before the caller checks
    // the result.
    engine.RunSeconds(0.4f);
  }
};

TEST_F(CardPairs, AMatchingPairIsWonAndEveryJudgedPairCostsAGuess) {
  engine::Random::InitState(5);
  DungeonEvent& room = NewRoom();
  engine::GameObject& dialog = OpenDialog("Match2Event", room);
  auto* master = dialog.GetComponent<Match2CardMaster>();
  EXPECT_EQ(master->text->text(), Text("mini7", 6));
  std::vector<Match2Card*> cards = Cards(dialog);
  ASSERT_EQ(cards.size(), 12u);
  int curseCards = 0;
  for (const Match2Card* card : cards) {
    ASSERT_TRUE(card->item);
    // The item object's active state is what tells a face-up card from a face-down one.
    EXPECT_FALSE(card->item->activeSelf()) << "dealt face down";
    curseCards += IsCurse(*card->item->GetComponent<Item2>());
  }
  EXPECT_EQ(curseCards, 4) << "two pairs of curses";

  // A pair and a card of another pair.
  Match2Card* first = cards[0];
  Match2Card* partner = nullptr;
  Match2Card* other = nullptr;
  for (Match2Card* card : cards) {
    if (card == first) continue;
    // Takes the first card showing the same item as cards[0]; the branch below takes the first
    // showing something else.
    if (!partner && ItemOn(*card) == ItemOn(*first)) partner = card;
    if (!other && ItemOn(*card) != ItemOn(*first)) other = card;
  }
  ASSERT_TRUE(partner && other);

  Turn(*first);
  EXPECT_TRUE(first->item->activeSelf());
  Turn(*first);  // the same card again: nothing
  // The master holds the turned cards in match2Card1 and match2Card2; the second stays empty
  // because the same card does not count twice.
  EXPECT_FALSE(master->match2Card2);
  // Leaving with a card turned is refused.
  ClickButton(Part(dialog, "Box/Leave"));
  EXPECT_EQ(run->popUps.back(), Text("mini4"));
  EXPECT_FALSE(room.IsFinished());

  Turn(*partner);
  // A face-up card never judges; the next face-down card does, and is not turned itself.
  Turn(*first);
  // Two matching cards are up, yet no guess is spent: turning the second card does not judge, and
  // neither does clicking a face-up one.
  EXPECT_EQ(master->guesses, 6);
  // Read before the judgement, because winning the pair empties first->item.
  const std::string pair = first->item->GetComponent<Item2>()->displayName;
  Turn(*other);
  EXPECT_EQ(master->guesses, 5);
  EXPECT_EQ(master->text->text(), Text("mini7", 5));
  // The judging click is used up by the judgement; this card would need another click to turn.
  EXPECT_FALSE(other->flipped);
  EXPECT_FLOAT_EQ(first->GetComponent<engine::CanvasGroup>()->alpha, 0);
  EXPECT_FLOAT_EQ(partner->GetComponent<engine::CanvasGroup>()->alpha, 0);
  EXPECT_EQ(NewestLoose()->displayName, pair) << "the pair's item is won";
  EXPECT_FALSE(first->item);
  EXPECT_FALSE(partner->item);
  // A matched card is out of play.
  Turn(*first);
  EXPECT_FALSE(master->match2Card1);

  // Five more judged pairs, none matching, use up the guesses.
  std::vector<Match2Card*> left;
  for (Match2Card* card : cards) {
    if (card->item) left.push_back(card);
  }
  // Each round turns two different items and clicks a third card to judge them, taking guesses
  // from 5 to 0 in five rounds. A mismatch leaves the items on the cards, so left[0] can be used
  // again every time.
  while (master->guesses > 0) {
    Match2Card* a = left[0];
    const auto b = std::ranges::find_if(left, [&](const Match2Card* c) { return ItemOn(*c) != ItemOn(*a); });
    const auto judge = std::ranges::find_if(left, [&](const Match2Card* c) { return c != a && c != *b; });
    ASSERT_NE(b, left.end());
    Turn(*a);
    Turn(**b);
    Turn(**judge);
  }
  EXPECT_EQ(master->text->text(), Text("mini7", 0));
  // With no guesses left a click brings a pop-up, and the card is not taken as the first of a new
  // pair.
  Turn(*left[0]);
  EXPECT_EQ(run->popUps.back(), Text("mini5"));
  EXPECT_FALSE(master->match2Card1);

  ClickButton(Part(dialog, "Box/Leave"));
  EXPECT_TRUE(room.IsFinished());
  EXPECT_TRUE(dialog.GetComponent<RandomEventMaster>()->finished);
  EXPECT_FALSE(run->viewingEvent);
}

TEST_F(CardPairs, TwoCursePairsOfTheSameCurseMatchEachOther) {
  // Deal until both curse pairs carry the same curse.
  for (std::uint32_t seed = 1; seed < 60; ++seed) {
    engine::Random::InitState(seed);
    engine::GameObject& dialog = OpenDialog("Match2Event", NewRoom());
    std::vector<Match2Card*> curses;
    for (Match2Card* card : Cards(dialog)) {
      if (IsCurse(*card->item->GetComponent<Item2>())) curses.push_back(card);
    }
    ASSERT_EQ(curses.size(), 4u);
    // ItemOn includes the picture's name; by display name alone every curse would look the same.
    if (!std::ranges::all_of(curses, [&](const Match2Card* c) { return ItemOn(*c) == ItemOn(*curses[0]); })) {
      engine::Destroy(&dialog);
      // Gives the destruction a frame to take effect before the next dialog opens.
      engine.RunFrames(1);
      continue;
    }
    auto* master = dialog.GetComponent<Match2CardMaster>();
    // Each pair is a drawn curse and its copy, made one after the other: in the order of making,
    // the first and the third lie in different pairs.
    std::ranges::sort(curses, [](const Match2Card* a, const Match2Card* b) {
      return a->item->GetInstanceID() < b->item->GetInstanceID();
    });
    // With ids 10 and 11 for one curse and its copy, and 12 and 13 for the other, indexes 0 and 2
    // are the cards 10 and 12.
    const std::vector<Match2Card*> drawn{curses[0], curses[2]};
    Turn(*drawn[0]);
    Turn(*drawn[1]);
    const std::vector<Match2Card*> all = Cards(dialog);
    // Any third card will do, since it only sets off the judgement.
    const auto judge = std::ranges::find_if(all, [&](const Match2Card* c) { return c != drawn[0] && c != drawn[1]; });
    Turn(**judge);
    EXPECT_EQ(master->guesses, 5);
    EXPECT_FALSE(drawn[0]->item) << "matched";
    EXPECT_FALSE(drawn[1]->item) << "matched";
    return;
  }
  // Reached when no seed gave such a deal; that says nothing about matching, so the test is
  // skipped and not failed.
  GTEST_SKIP() << "no deal with one curse twice";
}

// ---- the drop board ----

TEST_F(MiniGames, TheDropBoardsBallAimsSidewaysDropsOnceAndPaysTheSlotItRestsIn) {
  engine::Random::InitState(9);
  DungeonEvent& room = NewRoom();
  engine::GameObject& dialog = OpenDialog("PlinkoEvent", room);
  auto* board = dialog.GetComponent<PlinkoMaster>();
  ASSERT_EQ(room.storedItems.size(), 6u);
  EXPECT_TRUE(IsCurse(*room.storedItems[0])) << "the curse lies in the first slot";
  // The icons are compared in order, because a slot's position decides which prize it pays.
  EXPECT_EQ(IconNames(Part(dialog, "Box/Slots")), Names(room.storedItems));

  // Aiming: the ball follows the pointer sideways only, and never beyond 4.4.
  engine::Transform& ball = board->plinkoBall->transform();
  // Remembered before aiming, to show that the pointer's height never moves the ball.
  const float top = ball.position().y;
  // Pressed at x = 8, well beyond the aim limit, and half a unit below the ball.
  Press({8, top - 0.5f});
  Carry({8, top - 0.5f}, 3);
  EXPECT_FLOAT_EQ(ball.position().x, PlinkoMaster::kAimLimit);
  EXPECT_FLOAT_EQ(ball.position().y, top);
  Carry({-9, top}, 3);
  EXPECT_FLOAT_EQ(ball.position().x, -PlinkoMaster::kAimLimit);
  // Leaves the ball at x = 0.6, where the next press is made.
  Carry({0.6f, top}, 3);
  Release();
  EXPECT_FALSE(board->dropped) << "pressed far from the ball";

  // Dropped with a press beside it; leaving before the prize is refused.
  Press({0.6f, top});
  Release();
  ASSERT_TRUE(board->dropped);
  EXPECT_TRUE(board->plinkoBallScript->dropped);
  ClickButton(Part(dialog, "Box/Leave"));
  EXPECT_EQ(run->popUps.back(), Text("mini3"));
  EXPECT_FALSE(dialog.GetComponent<RandomEventMaster>()->finished);

  const int items = LiveItems();
  // The fall is simulated physics of no fixed length, so the test waits for the prize, up to a
  // limit of 60.
  ASSERT_TRUE(engine.RunUntil([&] { return board->plinkoBallScript->gottenItem; }, 60));
  EXPECT_TRUE(room.IsFinished());
  EXPECT_EQ(LiveItems(), items + 1);
  const Item2* paid = NewestLoose();
  const std::vector<std::string> prizes = Names(room.storedItems);
  // Where the ball lands is not predicted; the check is only that the paid item bears the name of
  // one of the six prizes.
  EXPECT_NE(std::ranges::find(prizes, paid->displayName), prizes.end()) << "a slot's prize";

  // One drop per opening.
  auto* body = board->plinkoBall->GetComponent<engine::Rigidbody2D>();
  // A second BeginDrop must leave the velocity untouched, and the half second after it must bring
  // no further prize.
  const Vector2 falling = body->velocity;
  board->BeginDrop();
  EXPECT_EQ(body->velocity, falling);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(LiveItems(), items + 1);

  ClickButton(Part(dialog, "Box/Leave"));
  EXPECT_TRUE(dialog.GetComponent<RandomEventMaster>()->finished);
  EXPECT_FALSE(run->viewingEvent);
}

TEST_F(MiniGames, ABallAtRestOnAPegIsKickedUpAgain) {
  DungeonEvent& room = NewRoom();
  engine::GameObject& dialog = OpenDialog("PlinkoEvent", room);
  auto* board = dialog.GetComponent<PlinkoMaster>();
  board->BeginDrop();
  auto* body = board->plinkoBall->GetComponent<engine::Rigidbody2D>();
  engine.RunSeconds(0.1f);  // clear of the pegs
  // Without speed or gravity the ball hangs still in the air, which stands for resting on a peg.
  // With gravity on, the upward speed would already differ from kKickUp when it is checked.
  body->velocity = {};
  body->gravityScale = 0;
  engine.RunSeconds(0.03f);
  EXPECT_FLOAT_EQ(body->velocity.y, PlinkoBall::kKickUp);
  // Only the bound of the sideways kick is checked, so this test needs no seed.
  EXPECT_LE(std::abs(body->velocity.x), PlinkoBall::kKickSideways);
}

TEST_F(MiniGames, LeavingTheDropBoardBeforeTheDropClosesItWithoutAPrize) {
  DungeonEvent& room = NewRoom();
  engine::GameObject& dialog = OpenDialog("PlinkoEvent", room);
  const int items = LiveItems();
  ClickButton(Part(dialog, "Box/Leave"));
  EXPECT_TRUE(dialog.GetComponent<RandomEventMaster>()->finished);
  EXPECT_EQ(LiveItems(), items);
  // The room stays open because no ball was dropped; in the full game above it is finished once
  // the prize is paid.
  EXPECT_FALSE(room.IsFinished());
}

}  // namespace
}  // namespace scenario
