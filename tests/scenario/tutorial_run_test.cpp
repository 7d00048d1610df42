// The tutorials, started as the title's Tutorial mode starts them: VE8's lays out its floor of
// lessons with the energy core, and its first battle deals the lesson's part at the turn's start
// and takes it away at the turn's end; Dadod's opens on its message, and walking to the chest
// moves the lesson on.
#include <algorithm>
#include <string>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "items/item2.h"
#include "run/run_type_assets.h"

namespace scenario {
namespace {

using Sequence = TutorialManager::TutorialSequence;

class TutorialRun : public BattleScene {
 protected:
  /// The Tutorial mode chosen for the hero on the title, which sets the tutorial's flags.
  void StartTutorial(Character::CharacterName heroName) {
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton* global = Singleton::Instance;
    global->character = heroName;
    global->SetNumberFromCharacter(heroName);
    global->runType = RunTypeAssets::Get().FindRunType("Tutorial");
    global->doTutorial = true;
    global->completedTutorial = false;
    global->loadSave = false;
    engine::SceneManager::LoadScene(app::kGameScene);
    ASSERT_TRUE(RunUntilTheRunHasStarted());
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

  run->FinishReorganizeButton();
  engine.RunFrames(2);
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

}  // namespace
}  // namespace scenario
