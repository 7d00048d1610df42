// The tutorials, started from the title's Tutorial mode: VE8's lays out its floor of lessons with
// the energy core, and its first battle deals the lesson's part at the turn's start and takes it
// away at the turn's end; Zodo's first battle deals its lesson's carvings and clears them the
// same way; Dadod's opens on its message, and walking to the chest moves the lesson on. The
// mode selection offers the Tutorial to those three heroes only: the others set out on their
// ordinary start.
#include <algorithm>
#include <string>

#include "battle_scene.h"
#include "title_steps.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "core/tutorial.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "items/item2.h"

namespace scenario {
namespace {

using Sequence = TutorialManager::TutorialSequence;

class TutorialRun : public BattleScene, public TitleSteps<TutorialRun> {
  friend TitleSteps<TutorialRun>;

 protected:
  /// The title's Tutorial mode chosen for the hero: a new player logs in, picks the hero and,
  /// in the mode selection, the Tutorial card, and sets out.
  void StartTutorial(Character::CharacterName heroName) {
    OpenTitle();
    LogIn();
    StartQuickRun(heroName, 0, "Tutorial");
    run = GameManager::main;
    flow = GameFlowManager::main;
    hero = Player::main;
    engine.RunSeconds(0.5f);
  }

  static DungeonRoom* Room(const std::string& name) {
    for (DungeonRoom* room : DungeonRoom::allRooms) {
      if (room->gameObject().name == name && room->gameObject().activeInHierarchy()) return room;
    }
    return nullptr;
  }

  /// The live items named after the template, outside the energy core.
  static int Count(const std::string& name) {
    return static_cast<int>(std::ranges::count_if(Item2::allItems, [&](const Item2* item) {
      return !item->destroyed && Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName(name);
    }));
  }

  /// The battle runs on to the player's turn; each hint a new player is shown on the way is
  /// read and closed with its button.
  bool PlayerTurnAfterTheHints() {
    for (int hint = 0; hint < 5; ++hint) {
      if (engine.RunUntil([&] { return flow->battlePhase == Phase::playerTurn || OpenHint(); }, 20) && !OpenHint()) return true;
      if (!OpenHint()) return false;
      engine.RunSeconds(0.5f);
      ClickButton(*OpenHint());
      engine.RunSeconds(0.5f);
    }
    return flow->battlePhase == Phase::playerTurn;
  }
  static engine::GameObject* OpenHint() {
    for (Tutorial* hint : engine::FindObjectsOfType<Tutorial>()) {
      engine::Transform* ok = hint->transform().Find("OK");
      if (ok && ok->gameObject().activeInHierarchy()) return &ok->gameObject();
    }
    return nullptr;
  }

  void OpenTheMap() {
    if (run->viewingTop == GameManager::ViewingTop::map) return;
    ClickButton(*engine::GameObject::FindWithTag("MapButton"));
    engine.RunSeconds(1);
  }
};

TEST_F(TutorialRun, VE8sFirstLessonDealsItsPartAtTheTurnsStartAndClearsItAtTheTurnsEnd) {
  StartTutorial(Character::CharacterName::VE8);
  TutorialManager& tutorial = *TutorialManager::main;
  EXPECT_EQ(tutorial.playType, TutorialManager::PlayType::ve8Tutorial);
  EXPECT_EQ(tutorial.tutorialSequence, Sequence::ve8start);
  ASSERT_TRUE(tutorial.ve8TutorialRooms);
  EXPECT_TRUE(tutorial.ve8TutorialRooms->activeInHierarchy());
  EXPECT_FALSE(tutorial.veroridRooms) << "the quick run's fixed floor is not this start's";
  EXPECT_EQ(Count("Ember Core"), 1) << "the core the tutorial starts with";
  EXPECT_EQ(Count("Copper Relay"), 0);

  // The player packs the core first: the circuit's battles need it in the bag.
  ItemMovement* core = Item("Ember Core");
  ASSERT_NE(core, nullptr);
  const std::optional<Vector2> place = FirstFreePlace(*core);
  ASSERT_TRUE(place);
  DragAndDrop(At(*core), *place);
  ASSERT_TRUE(core->inGrid);

  OpenTheMap();
  DungeonRoom* fight = Room("Room 1 0");
  ASSERT_NE(fight, nullptr);
  ClickAt(fight->position());
  ClickAt(fight->position());
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::playerTurn; }, 20)) << "the first lesson's battle";
  EXPECT_EQ(tutorial.tutorialSequence, Sequence::ve8battle1);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Count("Copper Relay"), 1) << "set 0: the lesson's relay";
  const std::string lesson = run->tutorialText->gameObject().GetComponentInChildren<engine::TextLabel>(true)->text();
  EXPECT_EQ(lesson, LangaugeManager::main->GetTextByKey("tutVE81"));

  ClickButton(*run->finishReorganizingButton);
  ClickButton(*run->endTurnButton);
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::playerTurn; }, 10));
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Count("Copper Relay"), 0) << "the turn's end takes the lesson's part away";
  EXPECT_EQ(Count("Ember Core"), 1) << "the core stays";
}

TEST_F(TutorialRun, DadodsTutorialOpensOnItsMessageAndTheWalkToTheChestMovesItOn) {
  StartTutorial(Character::CharacterName::Dadod);
  TutorialManager& tutorial = *TutorialManager::main;
  EXPECT_EQ(tutorial.playType, TutorialManager::PlayType::tutorial);
  EXPECT_EQ(tutorial.tutorialSequence, Sequence::openingMessage);
  ASSERT_TRUE(tutorial.tutorialStartEventMaster);
  engine::GameObject& message = tutorial.tutorialStartEventMaster->transform().GetChild(0)->gameObject();
  EXPECT_TRUE(message.activeInHierarchy()) << "the opening message";

  engine::GameObject* ok = message.transform().Find("OK") ? &message.transform().Find("OK")->gameObject() : nullptr;
  ASSERT_NE(ok, nullptr);
  ClickButton(*ok);
  engine.RunFrames(2);
  EXPECT_EQ(tutorial.tutorialSequence, Sequence::moveToChest);
  ASSERT_TRUE(tutorial.moveHereText);
  EXPECT_TRUE(tutorial.moveHereText->activeInHierarchy()) << "the hint to walk to the chest";

  OpenTheMap();
  DungeonRoom* chest = Room("Room 1 0");
  ASSERT_NE(chest, nullptr);
  ClickAt(chest->position());
  ClickAt(chest->position());
  ASSERT_TRUE(engine.RunUntil([&] { return tutorial.tutorialSequence == Sequence::organizeChest; }, 10));
  EXPECT_FALSE(tutorial.moveHereText) << "the hint goes once the hero sets out";
}

TEST_F(TutorialRun, ZodosFirstLessonDealsItsCarvingsAtTheTurnsStartAndClearsThemAtTheTurnsEnd) {
  StartTutorial(Character::CharacterName::Zodo);
  TutorialManager& tutorial = *TutorialManager::main;
  ASSERT_EQ(tutorial.playType, TutorialManager::PlayType::vuzitorial);

  OpenTheMap();
  DungeonRoom* fight = Room("Room 1 0");
  ASSERT_NE(fight, nullptr);
  ClickAt(fight->position());
  ClickAt(fight->position());
  ASSERT_TRUE(PlayerTurnAfterTheHints()) << "the first lesson's battle";
  EXPECT_EQ(tutorial.tutorialSequence, Sequence::vuziBattle1);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Count("Fang Carving"), 3) << "set 0: the lesson's three carvings, instead of the deck's";
  const std::string lesson = run->tutorialText->gameObject().GetComponentInChildren<engine::TextLabel>(true)->text();
  EXPECT_EQ(lesson, LangaugeManager::main->GetTextByKey("tutVuzi1"));

  ClickButton(*run->endTurnButton);
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::playerTurn; }, 10));
  engine.RunFrames(3);
  EXPECT_EQ(Count("Fang Carving"), 0) << "the turn's end takes the lesson's carvings away";
}

/// A hero's start from the title's mode selection: the start it gets, its first step and the
/// floor it lays out; without a floor, the mode selection offers that hero no Tutorial.
struct TutorialStart {
  Character::CharacterName hero;
  TutorialManager::PlayType playType;
  Sequence firstStep;
  engine::Ref<engine::GameObject> TutorialManager::*floor;
};

class TutorialStartFromTheTitle : public TutorialRun, public ::testing::WithParamInterface<TutorialStart> {};

TEST_P(TutorialStartFromTheTitle, TheTutorialModeStartsTheHerosOwnTutorialWhereItIsOffered) {
  const TutorialStart& row = GetParam();
  OpenTitle();
  LogIn();
  OpenModeSelection(row.hero);
  ASSERT_FALSE(HasFatalFailure());
  const bool offered = ModeCard(*engine::FindObjectOfType<RunTypeSelector>(), "Tutorial") != nullptr;
  EXPECT_EQ(offered, row.floor != nullptr) << "the Tutorial card";
  SetOut(offered ? "Tutorial" : nullptr);
  ASSERT_FALSE(HasFatalFailure());
  const TutorialManager& tutorial = *TutorialManager::main;
  EXPECT_EQ(Player::main->chosenCharacter->characterName, row.hero);
  EXPECT_EQ(tutorial.playType, row.playType);
  EXPECT_EQ(tutorial.tutorialSequence, row.firstStep);
  if (row.floor) {
    ASSERT_TRUE(tutorial.*row.floor) << "the tutorial's floor";
    EXPECT_TRUE((tutorial.*row.floor)->activeInHierarchy());
  }
  for (const auto floor : {&TutorialManager::tutorialRooms, &TutorialManager::ve8TutorialRooms, &TutorialManager::vuziTutorialRooms}) {
    if (floor != row.floor) {
      EXPECT_FALSE(tutorial.*floor) << "another start's floor is gone";
    }
  }
}

using Play = TutorialManager::PlayType;
INSTANTIATE_TEST_SUITE_P(
    EachHero, TutorialStartFromTheTitle,
    ::testing::Values(TutorialStart{Character::CharacterName::Dadod, Play::tutorial, Sequence::openingMessage, &TutorialManager::tutorialRooms},
                      TutorialStart{Character::CharacterName::VE8, Play::ve8Tutorial, Sequence::ve8start, &TutorialManager::ve8TutorialRooms},
                      TutorialStart{Character::CharacterName::Zodo, Play::vuzitorial, Sequence::vuziStart, &TutorialManager::vuziTutorialRooms},
                      TutorialStart{Character::CharacterName::Vaduzur, Play::release, Sequence::trulyDone, nullptr},
                      TutorialStart{Character::CharacterName::Zuvizuvu, Play::release, Sequence::trulyDone, nullptr}),
    [](const ::testing::TestParamInfo<TutorialStart>& info) {
      return std::string(EnumNames<Character::CharacterName>::names[static_cast<size_t>(info.param.hero)]);
    });

}  // namespace
}  // namespace scenario
