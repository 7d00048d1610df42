// The hermit's event in the scene "Game", played through the mouse: the room's event places the
// hermit beside the hero, a click on him opens his dialog with the buttons drawn for the event, a choice is paid, asks for an item, rolls its
// outcome by weight and shows its text, and the done button applies it and closes the dialog.
#include "battle_scene.h"
#include "map_scene.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/event_button.h"
#include "dungeon/event_npc.h"
#include "dungeon/random_event_master.h"
#include "dungeon/dungeon_level.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/text/text.h"
#include "platform/ui/ui_template_reader.h"
#include "platform/util/random.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

using Property = DungeonEvent::EventProperty::Type;
using Action = EventButton::EventButtonAction::Action;

/// An action of that kind and value.
EventButton::EventButtonAction Act(Action action, int value = 0) {
  EventButton::EventButtonAction made;
  made.action = action;
  made.value = value;
  return made;
}

// Most tests here follow one order: store properties on the event, open the dialog, press a
// button, let the outcome's text run, then press the done button. What the dialog offers is fixed
// beforehand by the randomSeed property, and what a button does is fixed by rewriting its
// possibleOutcomes once the dialog is open.
class HermitEvent : public BattleScene {
 protected:
  /// Dadod before any fight, arrived in the hermit's room: its event has placed the hermit
  /// beside him.
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {}});
    // Expected texts are looked up by key in the same language table the dialog uses, so the
    // checks hold no wording of their own.
    LangaugeManager::main->ChooseLanague(0);
    event = engine::Instantiate(std::string("HermitRoom"), {}, 0)->GetComponent<DungeonEvent>();
    engine.RunFrames(1);
    event->Play();  // as the hero's arrival plays it
    const std::vector<EventNPC*> figures = engine::FindObjectsOfType<EventNPC>();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with hermit
    // still null.
    ASSERT_EQ(figures.size(), 1u);
    hermit = figures.front();
    ASSERT_EQ(hermit->dungeonEvent.get(), event);
    hermitAt = Vector2(hermit->transform().position());
    engine.RunFrames(2);
  }

  void Click(Vector2 at) {
    Press(at);
    Release();
  }

  /// The hermit pressed: his dialog, once it has set itself up.
  RandomEventMaster& OpenDialog() {
    Click(hermitAt);
    engine.RunFrames(2);
    RandomEventMaster* dialog = hermit->existingEvent ? hermit->existingEvent->GetComponent<RandomEventMaster>() : nullptr;
    EXPECT_NE(dialog, nullptr) << "the click opens the hermit's dialog";
    return *dialog;
  }

  /// The buttons the dialog offers, by name.
  static std::vector<std::string> Offered(const RandomEventMaster& dialog) {
    // Names come in child order, and hidden buttons are skipped. The tests compare the whole list,
    // so the order of the buttons under the dialog matters as well as which of them are shown.
    std::vector<std::string> names;
    for (engine::Transform* child : dialog.buttons->transform().children()) {
      if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name);
    }
    return names;
  }

  static engine::GameObject& Button(RandomEventMaster& dialog, const std::string& name) {
    return engine::UiTemplateReader::Find(*dialog.buttons, name);
  }

  static std::string Text(const std::string& key) { return LangaugeManager::main->GetTextByKey(key); }

  /// The buttons the stored draws {0, 0} show: the one always offered, then the first two others.
  void DrawTradeAndRest() { event->AddEventProperty(Property::randomSeed, std::vector<int>{0, 0}); }

  /// A loose item the hero does not own: what an outcome handed out.
  static int LooseItems() {
    // The tests compare this count before and after the done button instead of expecting a fixed
    // number, so items already lying loose do not disturb them. Items in the grid, owned or
    // destroyed are left out.
    int count = 0;
    for (const Item2* item : Item2::allItems) {
      if (item->itemMovement && !item->itemMovement->inGrid && !item->isOwned && !item->destroyed) ++count;
    }
    return count;
  }

  // Returns null for an empty bag, so a caller has to check before using the item.
  static ItemMovement* FirstInBag() {
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid && item->myItem && !item->myItem->destroyed) return item;
    }
    return nullptr;
  }

  /// A catalogue weapon without modifiers of its own.
  static Item2& Weapon() {
    // The result is the catalogue's own template, not a copy, so callers instantiate it before
    // changing anything. Having no applied modifiers matters to the blessing test, which expects
    // exactly one on each copy afterwards.
    for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) {
      if (item && std::ranges::find(item->itemType, Item2::ItemType::Weapon) != item->itemType.end() &&
          item->appliedModifiers.empty()) {
        return *item;
      }
    }
    throw std::logic_error("the catalogue holds no weapon");
  }

  DungeonEvent* event = nullptr;
  EventNPC* hermit = nullptr;
  // Taken once in SetUp and kept as a plain value, so a test can press the same spot again after
  // the event is finished.
  Vector2 hermitAt;
};

// Follows one trade from the greeting to the closed dialog, checking after each step what has
// changed and what must not have changed yet: the gold goes with the roll, the reward comes with
// the done button.
TEST_F(HermitEvent, TheHermitsTradeTakesTenGoldAndAnItemAndTheDoneButtonHandsOutABetterOne) {
  EXPECT_EQ(hermit->conversationText->text().empty(), false) << "he greets the hero";
  DrawTradeAndRest();
  RandomEventMaster& dialog = OpenDialog();
  // The Ref turns false once the dialog is destroyed, which the plain reference cannot tell; the
  // end of the test relies on it.
  const engine::Ref<RandomEventMaster> alive(&dialog);
  EXPECT_EQ(dialog.eventName->text(), Text("evhn"));
  EXPECT_EQ(dialog.flavorText->text(), Text("evho1Dadod")) << "Dadod's own opening text is tried first";
  EXPECT_EQ(Offered(dialog), (std::vector<std::string>{"Leave", "Trade", "Rest"}));
  EXPECT_NE(Button(dialog, "Trade").GetComponentInChildren<engine::TextLabel>()->text().find(
                engine::Text::ReplaceAll(Text("evg"), "/x", "10")),
            std::string::npos)
      << "the price stands before the label";

  // Short of gold: a pop-up and nothing else.
  run->goldAmount = 9;
  // With 9 gold against a price of 10 the hero is one short, so the press must not start the item
  // choice.
  ClickButton(Button(dialog, "Trade"));
  EXPECT_EQ(run->popUps.back(), Text("gm27"));
  EXPECT_NE(run->inventoryPhase, GameManager::InventoryPhase::choose);

  // Enough gold: the dialog steps aside for the item choice; the gold is paid only with the roll.
  run->goldAmount = 10;
  // Exactly 10 gold is enough. The dialog is only switched off during the choice, not destroyed,
  // because the same object comes back to show the outcome.
  ClickButton(Button(dialog, "Trade"));
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::choose);
  EXPECT_FALSE(dialog.gameObject().activeSelf());
  EXPECT_EQ(run->goldAmount, 10);

  ItemMovement* offered = FirstInBag();
  ASSERT_NE(offered, nullptr);
  const engine::Ref<Item2> given(offered->myItem);
  Tap(At(*offered));
  Click(At(*offered));
  // The picked item comes back to the dialog over some frames, so the test waits for chosenButton,
  // with a limit, instead of counting frames.
  ASSERT_TRUE(engine.RunUntil([&] { return dialog.chosenButton; }, 3)) << "the picked item starts the roll";
  EXPECT_TRUE(dialog.gameObject().activeSelf());
  EXPECT_TRUE(given->destroyed) << "the item is given away";
  EXPECT_EQ(run->goldAmount, 0);
  engine.RunSeconds(1);
  EXPECT_EQ(dialog.flavorText->text(), Text("evhb2o1"));
  ASSERT_TRUE(dialog.doneButton->activeSelf());
  EXPECT_EQ(dialog.doneButton->GetComponentInChildren<engine::TextLabel>()->text(), Text("b7"));
  EXPECT_FALSE(event->IsFinished()) << "nothing is applied before the done button";

  // Counted after the roll but before the done button, so that the one extra item can only come
  // from applying the outcome.
  const int before = LooseItems();
  ClickButton(*dialog.doneButton);
  EXPECT_TRUE(event->IsFinished());
  EXPECT_EQ(LooseItems(), before + 1) << "the hermit's better item";
  engine.RunSeconds(1);
  EXPECT_FALSE(alive) << "the dialog goes";
  // The dialog is gone by now, so a set existingEvent could only mean that this press opened a new
  // one.
  Click(hermitAt);
  EXPECT_FALSE(hermit->existingEvent) << "a finished event opens nothing";
}

TEST_F(HermitEvent, TheDrawnButtonsAreStoredWithTheEventAndOfferedAgainWhenItReopens) {
  // A fixed seed makes the first draw repeatable. Each reopening below uses another seed (100,
  // 101, 102), so the same buttons coming back points to the stored draw and not to a repeated
  // random sequence.
  engine::Random::InitState(7);
  RandomEventMaster& first = OpenDialog();
  const std::vector<std::string> offered = Offered(first);
  ASSERT_EQ(offered.size(), 3u) << "the button always offered and two drawn of four";
  EXPECT_EQ(offered.front(), "Leave");
  ASSERT_NE(event->GetEventProperty(Property::randomSeed), nullptr);
  EXPECT_EQ(event->GetEventProperty(Property::randomSeed)->values.size(), 2u);

  // A pointer, because each round opens a new dialog object and a reference could not be moved to
  // it.
  RandomEventMaster* open = &first;
  for (int reopening = 0; reopening < 3; ++reopening) {
    // Destroying the dialog bypasses its done button, so the test itself clears viewingEvent and
    // lets the hermit be opened again. The frame that follows separates the old dialog from the
    // next press.
    engine::Destroy(&open->gameObject());
    run->viewingEvent = false;
    hermit->AllowReOpen();
    engine.RunFrames(1);
    engine::Random::InitState(100 + reopening);
    open = &OpenDialog();
    EXPECT_EQ(Offered(*open), offered) << "reopening " << reopening;
  }
}

// Each stored number is an index among the buttons not yet drawn, Leave excluded. With four others
// the first may be 0 to 3, so 9 is replaced; the second, 0, still fits and has to stay as it was.
TEST_F(HermitEvent, AStoredDrawPastTheButtonsOfferedIsDrawnAfreshAndStored) {
  event->AddEventProperty(Property::randomSeed, std::vector<int>{9, 0});
  RandomEventMaster& dialog = OpenDialog();
  EXPECT_EQ(Offered(dialog).size(), 3u);
  const std::vector<int>& stored = event->GetEventProperty(Property::randomSeed)->values;
  // Fatal, because the next two checks index into the vector.
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_LT(stored[0], 4);
  EXPECT_EQ(stored[1], 0);
}

TEST_F(HermitEvent, TheEventsSurchargeRaisesEveryPricedButtonAndLeavesTheFreeOnesFree) {
  struct Case {
    int surcharge;
    int price;
  };
  for (const Case c : {Case{5, 15}, Case{0, 10}}) {
    SCOPED_TRACE(c.surcharge);
    // The previous case's surcharge is taken away first, so the second pass is priced with 0
    // alone: 10 + 5 gives 15 in the first pass, 10 + 0 gives 10 in the second.
    event->RemoveEventProperty(Property::increaseCost);
    event->AddEventProperty(Property::increaseCost, c.surcharge);
    DrawTradeAndRest();
    RandomEventMaster& dialog = OpenDialog();
    EXPECT_EQ(Button(dialog, "Trade").GetComponent<EventButton>()->requiredGold, c.price);
    EXPECT_NE(Button(dialog, "Trade").GetComponentInChildren<engine::TextLabel>()->text().find(
                  engine::Text::ReplaceAll(Text("evg"), "/x", std::to_string(c.price))),
              std::string::npos);
    // Rest costs nothing by itself, so even the surcharge of 5 must leave it at 0, and its label
    // must be the bare text with no price in front.
    EXPECT_EQ(Button(dialog, "Rest").GetComponent<EventButton>()->requiredGold, 0);
    EXPECT_EQ(Button(dialog, "Rest").GetComponentInChildren<engine::TextLabel>()->text(), Text("evhb3"));
    engine::Destroy(&dialog.gameObject());
    run->viewingEvent = false;
    hermit->AllowReOpen();
    engine.RunFrames(1);
  }
}

TEST_F(HermitEvent, HoldingThePointerRevealsTheTextTwiceAsFast) {
  RandomEventMaster& dialog = OpenDialog();
  // Frames of 1/120 s: one a character held, two without.
  engine::Time::SetTimeScale(0.5f);
  // Both the shown count and the time gathered so far go back to zero, so the 20 frames alone
  // decide the result. They last 20/120 s: at two frames a character that is 10 characters, and
  // with the pointer held, at one frame each, 20.
  dialog.flavorText->maxVisibleCharacters = 0;
  dialog.time = 0;
  engine.RunFrames(20);
  EXPECT_EQ(dialog.flavorText->maxVisibleCharacters, 10);
  dialog.flavorText->maxVisibleCharacters = 0;
  dialog.time = 0;
  input.PressPointer(Screen({0, 4}));
  engine.RunFrames(20);
  input.ReleasePointer();
  EXPECT_EQ(dialog.flavorText->maxVisibleCharacters, 20);
  // The time scale is global and not part of the fixture, so it is put back for whatever runs
  // next.
  engine::Time::SetTimeScale(1);
}

TEST_F(HermitEvent, RestingHealsOnceHoweverOftenTheDialogIsClosedAndTheHermitSaysHisLine) {
  DrawTradeAndRest();
  RandomEventMaster& dialog = OpenDialog();
  EventButton& rest = *Button(dialog, "Rest").GetComponent<EventButton>();
  rest.possibleOutcomes.resize(1);  // the healing, whatever the draw
  // The healing is worth 10, so one application gives 15. The low start leaves a second healing
  // room to show up as a higher number.
  hero->stats->SetHealth(5);
  const int gold = run->goldAmount;
  ClickButton(Button(dialog, "Rest"));
  engine.RunSeconds(0.5f);
  EXPECT_EQ(rest.chosenOutComeNumber, 1);
  // The keys are built up in parts: evhb3 is the label of Rest, o1 adds the number of the chosen
  // outcome, and t0 after that, checked below, is the line the hermit himself says.
  EXPECT_EQ(dialog.flavorText->text(), Text("evhb3o1"));
  ClickButton(*dialog.doneButton);
  ClickButton(*dialog.doneButton);  // a second press on the closing dialog applies nothing more
  // Ends the event a third time, now by a direct call, so the guard against applying twice is
  // tried without the button too.
  dialog.EndEvent();
  EXPECT_EQ(hero->stats->health, 15) << "healed once";
  EXPECT_EQ(run->goldAmount, gold);
  EXPECT_EQ(hermit->conversationText->text(), Text("evhb3o1t0"));
}

TEST_F(HermitEvent, ALockedOutcomeIsSkippedAndTheNextIsAnnouncedAsTheFirst) {
  DrawTradeAndRest();
  RandomEventMaster& dialog = OpenDialog();
  EventButton& rest = *Button(dialog, "Rest").GetComponent<EventButton>();
  EventButton::PossibleOutcome locked;
  locked.conditions.push_back({});  // holds only in story mode
  locked.eventButtonActions.push_back(Act(Action::heal, 10));
  EventButton::PossibleOutcome gold;
  gold.eventButtonActions.push_back(Act(Action::getGold, 5));
  // Both open outcomes pay the same 5 gold, so the test holds whichever of them the draw picks.
  rest.possibleOutcomes = {locked, gold, gold};
  const int before = run->goldAmount;
  engine::Random::InitState(3);
  ClickButton(Button(dialog, "Rest"));
  engine.RunSeconds(0.5f);
  // chosenOutCome is the zero-based place in the full list, while chosenOutComeNumber counts from
  // one among the outcomes that are available. With place 0 locked, place 1 is announced as number
  // 1 and place 2 as number 2.
  EXPECT_EQ(rest.chosenOutCome == 1 ? 1 : 2, rest.chosenOutComeNumber) << "numbered among the available";
  EXPECT_NE(rest.chosenOutCome, 0);
  EXPECT_EQ(dialog.flavorText->text(), Text("evhb3o" + std::to_string(rest.chosenOutComeNumber)));
  ClickButton(*dialog.doneButton);
  EXPECT_EQ(run->goldAmount, before + 5);
}

TEST_F(HermitEvent, EveryOutcomeLockedSaysNothingHappensAndOnlyFinishesTheEvent) {
  DrawTradeAndRest();
  RandomEventMaster& dialog = OpenDialog();
  EventButton& rest = *Button(dialog, "Rest").GetComponent<EventButton>();
  // Each outcome gets the condition that fails outside story mode, which leaves the roll nothing
  // to choose from. The dialog must still show a text and let the player finish.
  for (EventButton::PossibleOutcome& outcome : rest.possibleOutcomes) outcome.conditions.push_back({});
  const int health = hero->stats->health;
  const int gold = run->goldAmount;
  ClickButton(Button(dialog, "Rest"));
  engine.RunSeconds(0.5f);
  EXPECT_EQ(dialog.flavorText->text(), Text("evso"));
  ClickButton(*dialog.doneButton);
  EXPECT_TRUE(event->IsFinished());
  EXPECT_EQ(hero->stats->health, health);
  EXPECT_EQ(run->goldAmount, gold);
}

TEST_F(HermitEvent, TheBlessingForgesEachWeaponWithAModifierOfItsOwn) {
  // Every button offered, the blessing among them.
  event->AddEventProperty(Property::randomSeed, std::vector<int>{2, 0});
  RandomEventMaster& dialog = OpenDialog();
  EventButton& bless = *Button(dialog, "Bless").GetComponent<EventButton>();
  EXPECT_EQ(Button(dialog, "Bless").GetComponentInChildren<engine::TextLabel>()->text(),
            engine::Text::ReplaceAll(Text("evhb4"), "/x", "2"));
  // Holds the modifier written in the dialog itself, to compare with what the swords receive.
  const std::shared_ptr<Item2::Modifier> authored = bless.possibleOutcomes.front().eventButtonActions.front().modifier.front();

  std::vector<Item2*> forged;
  for (int i = 0; i < 2; ++i) {
    // A copy of the template, so the blessing does not alter the catalogue.
    Item2* sword = engine::Instantiate(Weapon().gameObject())->GetComponent<Item2>();
    forged.push_back(sword);
    // The item choice and the roll are skipped: the test fills in what they would have left on the
    // button, the first outcome (place 0, number 1), and then applies it directly.
    bless.sacrificedItem = sword;
    bless.chosenOutCome = 0;
    bless.chosenOutComeNumber = 1;
    bless.FullEffect(nullptr);
  }
  ASSERT_EQ(forged[0]->appliedModifiers.size(), 1u);
  ASSERT_EQ(forged[1]->appliedModifiers.size(), 1u);
  // These compare pointers, not contents. Were the two swords to share one modifier, or use the
  // authored one, a later change to either would reach the others.
  EXPECT_NE(forged[0]->appliedModifiers.front(), forged[1]->appliedModifiers.front());
  EXPECT_NE(forged[0]->appliedModifiers.front(), authored);
  // The item type Any is filled in on the sword's copy only; the authored modifier has to keep its
  // empty lists for the next use.
  EXPECT_EQ(forged[0]->appliedModifiers.front()->typesToModify, Item2::ItemTypes{Item2::ItemType::Any});
  EXPECT_TRUE(authored->typesToModify.empty()) << "the authored modifier stays as written";
  EXPECT_TRUE(authored->areasToModify.empty());
}

TEST_F(HermitEvent, LeavingByTheLockedDoorOrAllowingAReopeningUndoesTheFinishedMark) {
  // Leaving last: the hero walks out of the room, and the room's figures leave the screen.
  const engine::Ref<EventNPC> figure(hermit);
  for (const Action undo : {Action::allowReopen, Action::leaveLockedDoor}) {
    SCOPED_TRACE(int(undo));
    // The second pass has to start from an event that is not marked finished, whatever the first
    // pass left behind.
    event->RemoveEventProperty(Property::finished);
    DrawTradeAndRest();
    RandomEventMaster& dialog = OpenDialog();
    const engine::Ref<RandomEventMaster> alive(&dialog);
    EventButton& rest = *Button(dialog, "Rest").GetComponent<EventButton>();
    EventButton::PossibleOutcome outcome;
    // The gold comes before the undoing action, so its arrival shows that the outcome was really
    // applied although the event does not end up finished.
    outcome.eventButtonActions = {Act(Action::getGold, 5), Act(undo)};
    rest.possibleOutcomes = {outcome};
    const int gold = run->goldAmount;
    ClickButton(Button(dialog, "Rest"));
    engine.RunSeconds(0.5f);
    ClickButton(*dialog.doneButton);
    EXPECT_EQ(run->goldAmount, gold + 5);
    EXPECT_FALSE(event->IsFinished()) << "the event stays playable";
    engine.RunSeconds(1);
    EXPECT_FALSE(alive);
    // Only the reopened hermit can be pressed again here. The dialog opened as proof is then
    // removed and the flags are cleared, so that the next pass can open its own.
    if (undo == Action::allowReopen) {
      EXPECT_FALSE(hermit->isOpen) << "the hermit may be pressed again";
      OpenDialog();
      EXPECT_TRUE(hermit->existingEvent);
      engine::Destroy(hermit->existingEvent.get());
      run->viewingEvent = false;
      hermit->AllowReOpen();
      engine.RunFrames(2);
    }
  }
  // The Ref made before the loop is asked, since the raw hermit pointer would not show that the
  // figure was destroyed.
  EXPECT_TRUE(engine.RunUntil([&] { return !figure; }, 5)) << "the hermit leaves with the room the hero left";
}

TEST_F(HermitEvent, GoingBackToTheStartKeepsTheFloorCountAndTakesTheRunToTheIntroFloor) {
  DrawTradeAndRest();
  RandomEventMaster& dialog = OpenDialog();
  EventButton& rest = *Button(dialog, "Rest").GetComponent<EventButton>();
  EventButton::PossibleOutcome outcome;
  outcome.eventButtonActions = {Act(Action::nextLevel)};
  rest.possibleOutcomes = {outcome};
  // A number set by hand, so that both a count one higher (5) and a reset to another value would
  // be noticed.
  run->floor = 4;
  ClickButton(Button(dialog, "Rest"));
  engine.RunSeconds(0.5f);
  ClickButton(*dialog.doneButton);
  EXPECT_EQ(run->floor, 4);
  EXPECT_EQ(run->zoneNumber, -1);
  ASSERT_NE(run->dungeonLevel, nullptr);
  EXPECT_EQ(run->dungeonLevel->currentFloor, DungeonLevel::Floor::intro);
}

TEST_F(HermitEvent, LookingForANewItemLeavesEveryTemplatesOwnUnlockFlag) {
  // The draw 3 takes the last of the four buttons that compete for a place, which is Belongings.
  event->AddEventProperty(Property::randomSeed, std::vector<int>{3, 0});
  RandomEventMaster& dialog = OpenDialog();
  ASSERT_TRUE(Button(dialog, "Belongings").activeSelf());
  std::vector<bool> flags;
  // An empty catalogue entry is recorded as false, so the list keeps one value per entry and can
  // be compared place by place with the one taken afterwards.
  for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) flags.push_back(item && item->isStandardOnlyAfterUnlock);
  // If each flag were already true, a search that switched flags on would leave no trace and the
  // comparison would prove nothing.
  ASSERT_TRUE(std::ranges::find(flags, false) != flags.end());
  const int gold = run->goldAmount;
  const int before = LooseItems();
  ClickButton(Button(dialog, "Belongings"));
  engine.RunSeconds(0.5f);
  ClickButton(*dialog.doneButton);
  std::vector<bool> after;
  for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) after.push_back(item && item->isStandardOnlyAfterUnlock);
  EXPECT_EQ(after, flags) << "each template keeps its own flag";
  // Nothing out of reach becomes findable by the flag alone: a weapon, then the gold.
  EXPECT_EQ(LooseItems(), before + 1);
  // The gold is what the outcome falls back on when there is nothing undiscovered to find; the
  // next test checks the other branch, where the gold stays the same.
  EXPECT_EQ(run->goldAmount, gold + 20);
}

TEST_F(HermitEvent, LookingForANewItemFindsOneTheHeroHasNotDiscoveredYet) {
  // One of Dadod's weapons waits to be discovered before loot may offer it.
  Item2* undiscovered = nullptr;
  for (const engine::Ref<Item2>& item : DebugItemManager::main->item2s) {
    // The item must be one that could already be offered as loot, so that the flag set below is
    // the only thing holding it back.
    if (item && item->isStandard && run->ItemValidToSpawn(*item, false, false)) {
      undiscovered = item.get();
      break;
    }
  }
  ASSERT_NE(undiscovered, nullptr);
  // This changes the shared catalogue template itself, which is why the last line of the test sets
  // the flag back.
  undiscovered->isStandardOnlyAfterUnlock = true;
  event->AddEventProperty(Property::randomSeed, std::vector<int>{3, 0});
  RandomEventMaster& dialog = OpenDialog();
  ASSERT_TRUE(Button(dialog, "Belongings").activeSelf());
  const int gold = run->goldAmount;
  ClickButton(Button(dialog, "Belongings"));
  engine.RunSeconds(0.5f);
  ClickButton(*dialog.doneButton);
  // The found item is a new object, so it is recognised by its display name; copies the hero
  // already owns are not counted.
  const auto found = std::ranges::count_if(Item2::allItems, [&](Item2* item) {
    return item->DisplayName() == undiscovered->DisplayName() && !item->isOwned;
  });
  EXPECT_EQ(found, 1) << "the undiscovered item, made for the hero";
  EXPECT_EQ(run->goldAmount, gold) << "finding it ends the outcome";
  undiscovered->isStandardOnlyAfterUnlock = false;
}

TEST_F(HermitEvent, ThePumpkinKingWantsAFilledCandyPail) {
  DrawTradeAndRest();
  RandomEventMaster& dialog = OpenDialog();
  // The requirement is put on Rest, which is otherwise free, so a refusal can only come from the
  // missing pail and not from the price.
  Button(dialog, "Rest").GetComponent<EventButton>()->requirement = EventButton::Requirements::pumpkinKing;
  ClickButton(Button(dialog, "Rest"));
  engine.RunSeconds(0.5f);
  EXPECT_EQ(run->popUps.back(), Text("gm27Halloween"));
  EXPECT_FALSE(dialog.chosenButton) << "no roll";
}

TEST_F(HermitEvent, TheKeysOfTheHerosOwnTextsAreTriedFirst) {
  struct Case {
    Character::CharacterName hero;
    const char* key;
    const char* shown;
  };
  // HeroText tries the key with the hero's name added, then the plain key, and gives an empty
  // string if neither exists. So evho1 gives Dadod his own text but Vaduzur the common one, and
  // evhn, without a version for Dadod, falls back to the plain text.
  const Case cases[] = {
      {Character::CharacterName::Dadod, "evho1", "evho1Dadod"},
      {Character::CharacterName::Vaduzur, "evho1", "evho1"},
      {Character::CharacterName::Dadod, "evhn", "evhn"},
      {Character::CharacterName::Dadod, "evhmissing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    hero->characterName = c.hero;
    EXPECT_EQ(RandomEventMaster::HeroText(c.key), *c.shown ? Text(c.shown) : std::string());
  }
  hero->characterName = Character::CharacterName::Dadod;
}

// ---- through the map ----

class HermitRoom : public MapScene {};

// The same healing as above, but reached by walking: nothing calls Play here, so the hermit
// appears only if the hero's arrival plays the event.
TEST_F(HermitRoom, TheHeroWalksIntoTheHermitsRoomPressesHimRestsAndIsHealed) {
  OpenFloor({"ab"});
  engine::Transform& holder = rooms.at('b')->transform();
  // The event is made a child of room b, at the room's place and one unit nearer on the z axis,
  // which ties it to the room the hero is about to enter.
  auto* event = engine::Instantiate(std::string("HermitRoom"), holder.position() + engine::Vector3{0, 0, -1}, 0, &holder)
                    ->GetComponent<DungeonEvent>();
  event->AddEventProperty(Property::randomSeed, std::vector<int>{0, 0});  // Trade and Rest drawn
  engine.RunFrames(1);
  Click('b');
  Click('b');
  ASSERT_TRUE(Arrived());

  auto* hermit = engine::FindObjectOfType<EventNPC>();
  ASSERT_NE(hermit, nullptr) << "arriving places the hermit beside the hero";
  EXPECT_EQ(hermit->dungeonEvent.get(), event);
  engine.RunSeconds(0.5f);
  // Read after the half second has passed, so that the press goes to where the hermit stands now.
  const engine::Vector3 at = hermit->transform().position();
  Press({at.x, at.y});
  Release();
  engine.RunFrames(2);
  ASSERT_TRUE(hermit->existingEvent) << "the press opens his dialog";
  RandomEventMaster& dialog = *hermit->existingEvent->GetComponent<RandomEventMaster>();
  EXPECT_EQ(dialog.dungeonEvent.get(), event);
  // The button is found under this dialog's own buttons, and its outcomes are cut to the first
  // before the press, because the roll happens as a result of it.
  EventButton& rest = *engine::UiTemplateReader::Find(*dialog.buttons, "Rest").GetComponent<EventButton>();
  rest.possibleOutcomes.resize(1);  // the healing, whatever the draw
  Player::main->stats->SetHealth(5);
  ClickButton(rest.gameObject());
  engine.RunSeconds(0.5f);
  EXPECT_EQ(dialog.flavorText->text(), LangaugeManager::main->GetTextByKey("evhb3o1"));
  ClickButton(*dialog.doneButton);
  EXPECT_EQ(Player::main->stats->health, 15);
  EXPECT_TRUE(event->IsFinished());
}

}  // namespace
}  // namespace scenario
