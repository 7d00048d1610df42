#pragma once
// TutorialManager: the tutorial script that starts every run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/savestore/save_settings.h"

class Missions;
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
  /// How the run is played; `testing` opens the development keys.
  enum class PlayType : int { tutorial = 0, testing = 1, release = 2, loadGame = 3, ve8Tutorial = 4, vuzitorial = 5 };

  static TutorialManager* main;

  TutorialSequence tutorialSequence = TutorialSequence::trulyDone;
  /// The tutorial windows already shown: meta progress's own list once a tutorial has shown.
  std::shared_ptr<std::vector<std::string>> completedTutorials = std::make_shared<std::vector<std::string>>();

  /// Shows the tutorial of that (trimmed) name unless it has been shown before.
  void ConsiderTutorial(std::string_view name);

  PlayType playType = PlayType::release;
  /// The run is still being loaded: a manual save waits.
  bool isLoading = false;
  /// The hero, mode and mission of a scene opened with no start flags, and of testing play.
  Character::CharacterName characterName = Character::CharacterName::Dadod;
  std::shared_ptr<RunType> testingRunType;
  std::shared_ptr<Missions> testingMission;
  /// Testing play's mode when `testingRunType` is empty.
  std::shared_ptr<RunType> standardRunType;
  /// Testing play's rooms and the items laid out for the tester.
  engine::Ref<engine::GameObject> testingRooms;
  engine::Ref<engine::GameObject> testingItems;
  /// The fixed rooms of a run's first floor (quick runs, and story runs once the first zone is
  /// open), inactive until a run starts on them.
  engine::Ref<engine::GameObject> veroridRooms;
  /// Companions placed beside the hero by the run properties `startFromZove` and `classicVerorid`.
  engine::Ref<engine::GameObject> verorid;
  engine::Ref<engine::GameObject> classicVerorid;
  /// The store file that remembers the game has been played.
  engine::SaveSettings settings;
  /// The fixed group and event of the first floor in testing play.
  std::shared_ptr<DungeonLevel::EnemyEncounter2> enemyEncounter;
  std::shared_ptr<DungeonLevel::EventEncounter2> eventEncounter;
  /// Testing switches: every reward is a relic pick; no level-ups after battles.
  bool getRelics = false;
  bool disableLevelingUp = false;
  /// Testing switch: every dungeon event lets the hero pass.
  bool moveThroughBlockedItems = false;
  /// Testing switch: event dialogs offer all their buttons.
  bool showAllEventOptions = false;
  /// The tutorial's hint to open the map.
  engine::Ref<engine::GameObject> OnClickMap;
  /// In testing play, the only item the loot pool holds (none: the ordinary pool).
  engine::Ref<engine::GameObject> itemOnly;
  /// Testing play: every enemy turn of Dadod's battles offers `reorganizeItem` (an item template).
  bool alwaysGenerateReorganizeItem = false;
  engine::Ref<engine::GameObject> reorganizeItem;

  // ---- the battle's calls; the tutorial's steps come with the front end ----
  void TutorialTurnStart() {}
  void TutorialTurnEnd() {}
  void CombatStart() {}
  void CombatEnd() {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// The scene's timed start: sets up the run, then restores the saved one or lays out the first
  /// floor of a new one.
  engine::Coroutine StartGame();
  engine::Coroutine StartTesting();
  /// Testing play: the energy core found outside the bag goes to the bag's middle.
  engine::Coroutine PlaceCore();
  engine::Coroutine StartRelease();
  void StartLoadedGame();
  /// After the opening fade has begun, the save manager restores the saved run.
  engine::Coroutine LoadSavedRun();
  /// The end every new run's start shares: the hero's bag and starting items, the deck, the companion.
  void CommonEnding();
  void PlaceCompanion();
  /// Leaves the remark that the game has been played; a store file that cannot take it is replaced.
  void RememberPlayedBefore();
  /// Destroys the objects of the starts not taken (testing's items and rooms), and the items the
  /// scene held before the run.
  void DestroyOtherStarts();
  void DestroyLeftoverItems();
  /// Lets the spawner give the floor's rooms their pictures and events, and waits until it has.
  engine::Coroutine PopulateMap();
  /// The items the scene held when the start began, before the run created its own.
  std::vector<engine::Ref<engine::GameObject>> leftoverItems_;
};
