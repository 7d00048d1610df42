#pragma once
// TutorialManager: the component of the scene "Game" that starts every run, and the script of the
// three tutorials (Dadod's basic one, VE8's circuit, Zodo's carvings). Its files:
// tutorial_manager.cpp (the record's life, pop-ups, the basic tutorial's per-frame steps and the
// click-me marker), tutorial_manager_start.cpp (the play type and the start sequence),
// tutorial_manager_battles.cpp (the VE8 and Zodo battles' scripted items).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/savestore/save_settings.h"

class GameFlowManager;
class GameManager;
class Missions;
class RunStartCalls;
class RunType;

class TutorialManager : public engine::Cloneable<TutorialManager> {
 public:
  /// The tutorial's steps. Stored and compared by number, ranges included: never reorder.
  enum class TutorialSequence : int {
    start = 0, openingMessage, moveToChest, organizeChest, openMap, moveToCombat, firstCombat, done, trulyDone,
    ve8start, ve8battle1, ve8battle2, ve8battle3, ve8battle4, ve8battle5, ve8battle6, ve8battle7, ve8battle8,
    vuziStart, vuziBattle1, vuziBattle2, vuziBattle3, vuziBattle4, vuziChest, vuziChestOpen, dadodAfterOpenMap,
    ve8battle9
  };
  /// How the run begins; `testing` opens the development keys.
  enum class PlayType : int { tutorial = 0, testing = 1, release = 2, loadGame = 3, ve8Tutorial = 4, vuzitorial = 5 };

  static TutorialManager* main;

  TutorialSequence tutorialSequence = TutorialSequence::trulyDone;
  /// The tutorial windows already shown: meta progress's own list once a tutorial has shown.
  std::shared_ptr<std::vector<std::string>> completedTutorials = std::make_shared<std::vector<std::string>>();
  /// The story's opening scene, shown when the basic tutorial starts before the backpack is found.
  engine::Ref<engine::GameObject> introCinematic;
  PlayType playType = PlayType::release;
  /// The hero, mode and mission of a scene opened with no start flags, and of testing play.
  Character::CharacterName characterName = Character::CharacterName::Dadod;
  std::shared_ptr<RunType> testingRunType;
  std::shared_ptr<Missions> testingMission;
  /// In testing play, the only item the loot pool holds (none: the ordinary pool).
  engine::Ref<engine::GameObject> itemOnly;
  /// The fixed group and event of the first floor in testing play.
  std::shared_ptr<DungeonLevel::EnemyEncounter2> enemyEncounter;
  std::shared_ptr<DungeonLevel::EventEncounter2> eventEncounter;
  /// The basic tutorial's opening event and the rooms of its floor.
  engine::Ref<engine::GameObject> tutorialEvent;
  engine::Ref<engine::GameObject> tutorialRooms;
  /// The floors of the VE8 and the Zodo tutorials.
  engine::Ref<engine::GameObject> ve8TutorialRooms;
  engine::Ref<engine::GameObject> vuziTutorialRooms;
  /// The hint shown while the player must walk to the chest.
  engine::Ref<engine::GameObject> moveHereText;
  /// The energy core VE8's tutorial starts with.
  engine::Ref<engine::GameObject> ve8CorePrefab;
  /// The items of VE8's tutorial battles and the carvings of Zodo's, addressed by the scripts' sets.
  std::vector<engine::Ref<engine::GameObject>> ve8TutorialItems;
  std::vector<engine::Ref<engine::GameObject>> vuziTutorialItems;
  /// Testing play's rooms and the items laid out for the tester, with the gold put in their purse.
  engine::Ref<engine::GameObject> testingRooms;
  engine::Ref<engine::GameObject> testingItems;
  int goldAmount = 0;
  /// The fixed rooms of a run's first floor (quick runs, and story runs once the first zone is
  /// open), inactive until a run starts on them.
  engine::Ref<engine::GameObject> veroridRooms;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  /// The basic tutorial's marker that points where to press.
  engine::Ref<engine::Transform> clickMe;
  /// Holds the basic tutorial's opening message as its first child.
  engine::Ref<engine::GameObject> tutorialStartEventMaster;
  /// Testing play: one backpack square, and whether nine of them are added around the bag.
  engine::Ref<engine::GameObject> gridPrefab;
  bool expandInventory = false;
  /// Testing play: Dadod's reorganise item always comes (within its limits), as `reorganizeItem`.
  bool alwaysGenerateReorganizeItem = false;
  engine::Ref<engine::GameObject> reorganizeItem;
  /// Testing switches: no level-ups after battles; every reward is a relic pick.
  bool disableLevelingUp = false;
  bool getRelics = false;
  /// Testing switch: every dungeon event lets the hero pass.
  bool moveThroughBlockedItems = false;
  /// Testing switch: event dialogs offer all their buttons.
  bool showAllEventOptions = false;
  /// Testing play: the engine's time scale, applied every frame.
  float timeScale = 1;
  /// Testing play's mode when `testingRunType` is empty.
  std::shared_ptr<RunType> standardRunType;
  /// The tutorial's hint to open the map.
  engine::Ref<engine::GameObject> OnClickMap;
  /// The store file that remembers the game has been played; it holds nothing else, so a
  /// damaged one can be replaced whole.
  engine::SaveSettings settings{"knwPlayedBefore.sav"};
  /// The run is still being set up: a manual save waits.
  bool isLoading = false;
  /// Companions placed beside the hero by the run properties `startFromZove` and `classicVerorid`.
  engine::Ref<engine::GameObject> verorid;
  engine::Ref<engine::GameObject> classicVerorid;
  /// What the start sequence calls in the scene; the scene's own managers unless replaced.
  std::shared_ptr<RunStartCalls> calls;

  /// Shows the tutorial of that (trimmed) name unless it has been shown before.
  void ConsiderTutorial(std::string_view name);

  // ---- the battle's calls (tutorial_manager_battles.cpp) ----
  /// A battle starts (and Zodo's tutorial chest opens): the VE8 and Zodo tutorials move on.
  void CombatStart();
  /// The player's turn starts: the scripted items of the tutorial battle are dealt.
  void TutorialTurnStart();
  /// The player's turn ends, or the battle: the scripted items are cleared away.
  void TutorialTurnEnd();
  void CombatEnd();

  void HideClickMe();
  void ShowClickMe(engine::Vector3 position);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// The scene's timed start: sets up the run, then restores the saved one or lays out the first
  /// floor of a new one.
  engine::Coroutine StartGame();
  void StartTutorial();
  engine::Coroutine StartTesting();
  /// Testing play: the energy core found outside the bag goes into the bag.
  engine::Coroutine PlaceCore();
  void StartLoadedGame();
  /// After the opening fade has begun, the save manager restores the saved run.
  engine::Coroutine LoadSavedRun();
  /// VE8's and Zodo's tutorials: their floor, their first step and, for VE8, the core.
  void StartHeroTutorial(engine::GameObject* rooms, TutorialSequence firstStep, bool withCore);
  engine::Coroutine StartRelease();
  /// The end every new run's start shares: the hero's bag and starting items, the deck, the companion.
  void CommonEnding();
  void PlaceCompanion();
  /// Leaves the remark that the game has been played; a store file that cannot take it is replaced.
  void RememberPlayedBefore();
  /// Destroys the objects of every start (the tutorials' and testing's), and the items the scene
  /// held before the run.
  void DestroySixObjects();
  void DestroyLeftoverItems();

  // ---- the scripted battles ----
  engine::Coroutine DealVE8Set(int set);
  engine::Coroutine DealZodoSet(int set);
  /// Shows the tutorial panel with the key's text.
  void ShowPrompt(const char* key);

  /// The basic tutorial's step of this frame.
  void StepBasicTutorial();

  /// The items the scene held when the start began, before the run created its own.
  std::vector<engine::Ref<engine::GameObject>> leftoverItems_;
};
