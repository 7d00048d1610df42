#pragma once
// GameManager: the run director. One per scene "Game": the run in progress (floor, gold, inventory
// phase, which half of the run screen is on top, the target, loot lists, reward picks) and the run
// screen's objects. Its own files: game_manager.cpp (the record's life, the per-frame step, the
// death, the viewed-event stack and small queries), game_manager_debug.cpp (development keys and
// the item export), game_manager_views.cpp (the two halves, windows, the bottom bar and battle
// bindings), game_manager_prompts.cpp (pop-ups, prompts and banners), game_manager_item_lists.cpp
// (the item lists, the loot pool and its validity test), game_manager_rarity.cpp (the rarity roll
// and luck), game_manager_loot.cpp (items drawn from the pool and the slide of new items to the
// backpack), game_manager_targets.cpp (the target), game_manager_keys.cpp, game_manager_tutorial.cpp,
// game_manager_reorganization.cpp and game_manager_special_reorganization.cpp (placing items); after a battle
// game_manager_rewards.cpp and game_manager_reward_pick.cpp, with the purse in
// game_manager_gold.cpp and the curse pool's side in game_manager_curses.cpp.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "heroes/curse.h"
#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/savestore/save_settings.h"

class AnalyticsManager;
class DungeonPlayer;
class Enemy;
class EventButton;
class GameFlowManager;
class InputHandler;
class LootRules;
class ItemMovement;
class Player;
class RunTypeManager;
class SaveManager;
class TutorialManager;
class VE8Manager;
namespace engine {
class Animator;
class BoxCollider2D;
class Light2D;
class LineRenderer;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class GameManager : public engine::Cloneable<GameManager> {
 public:
  /// What the backpack accepts. Stored and compared by number: never reorder.
  enum class InventoryPhase : int {
    locked = 0, open = 1, choose = 2, specialReorganization = 3, dead = 4, inCombatMove = 5,
    clickItem = 6, placePet = 7, notInteractable = 8
  };

  /// Which half of the run screen is on top.
  enum class ViewingTop : int { inventory = 0, map = 1 };

  /// The bottom bar's buttons, by number.
  enum class ButtonsToEnable : int {
    finishReorganizingButton = 0, skipReorganizingButton = 1, endTurnButton = 2, stopActionButton = 3
  };

  /// One step of the run's zone sequence: door n leads to `zones[n]` (the last for higher doors).
  struct ZonePlaylist {
    std::vector<DungeonLevel::Zone> zones;
  };

  /// The one live run director: set when it wakes, cleared when it is destroyed.
  static GameManager* main;

  // ---- where the run stands ----
  /// Floors entered in this run: 0 on the first, one more at each level transition.
  int floor = 0;
  /// Floors to a level, for the rarity roll.
  int floorsPerLevel = 3;
  /// The step of the zone play list the run is on: 0 at the start of a run, -1 on the intro
  /// floor reached through a restart.
  int zoneNumber = 0;
  /// The zone steps of a run.
  std::vector<ZonePlaylist> zonesPlayList;
  /// The zone played after the last step of a final run.
  DungeonLevel::Zone chaoticDarkness = DungeonLevel::Zone::Chaos;
  /// The level the hero is on, or none.
  std::shared_ptr<DungeonLevel> dungeonLevel;
  /// The hero's gold, never below 0.
  int goldAmount = 0;
  /// Curses left outside the backpack so far.
  int cursesSkipped = 0;
  /// Battles since the last mana stone.
  int turnsSinceStone = 2;
  /// Reorganise items created in the current battle.
  int battleSpawnItems = 0;
  /// Kept by item placement.
  int objsInGrid = 0;
  /// Where the player chose to place a pet in the line; -999 when cancelled.
  int petPlacementNumber = 0;
  /// The run is ending: no second ending and no level transition.
  bool ending = false;
  /// The hero has died (set once, by the per-frame step).
  bool dead = false;

  // ---- loot lists ----
  /// The run's loot pool (item templates).
  std::vector<engine::Ref<Item2>> itemsToSpawn;
  std::vector<engine::Ref<Item2>> defaultItems;
  std::vector<engine::Ref<Item2>> curses;
  std::vector<engine::Ref<Item2>> blessings;
  std::vector<engine::Ref<Item2>> relics;
  std::vector<engine::Ref<Item2>> nonStandardItems;

  // ---- reward picks ----
  int totalNumOfItemsAllowedToTake = 0;
  /// Items still allowed to be taken in a limited item-get.
  int numOfItemsAllowedToTake = 0;
  /// A reward pick runs.
  bool limitedItemReorganize = false;
  /// Item templates offered after the battle; dying enemies append theirs.
  std::vector<engine::Ref<Item2>> rewardItems;
  /// The offered item objects the hide-reward button hides and shows.
  std::vector<engine::Ref<engine::GameObject>> rewardHideList;
  bool isShowOrHide = false;
  /// Gathered by the exit chest for storing when the run is won.
  std::vector<engine::Ref<Item2>> victoryItems;
  /// Objects set aside in battle (an item crammed off the bag); reactivated after the battle.
  std::vector<engine::Ref<engine::GameObject>> objectsToRecover;
  bool standardSpawnAfter = false;
  /// The kind of the event being played; Zodo's reward after a Vadivazi event is larger.
  DungeonEvent::DungeonEventType currentEventType = DungeonEvent::DungeonEventType::Enemy;
  /// The parent of the offers shown with the backpack (the object tagged "ItemParent" when unset).
  engine::Ref<engine::Transform> inventoryItemsParent;
  /// Templates of the chest and the merchant.
  engine::Ref<engine::GameObject> chest;
  engine::Ref<engine::GameObject> store;

  // ---- phase and view ----
  InventoryPhase inventoryPhase = InventoryPhase::locked;
  ViewingTop viewingTop = ViewingTop::inventory;
  /// The battle phase is not out of battle (recomputed every frame).
  bool isInBattle = false;
  /// The hero walks between rooms or through a door.
  bool travelling = false;
  /// The after-battle button has been pressed (false from a battle's end until then).
  bool buttonPressed = true;
  /// The next opening of the map starts the roaming song.
  bool startMusicOnMap = false;
  /// The view slide under way; the first slide of a switch to end clears it.
  engine::CoroutineHandle moving;
  /// An event, window or dialog covers the run screen; most actions refuse meanwhile.
  bool viewingEvent = false;
  /// The viewed event objects, top first.
  std::vector<engine::Ref<engine::GameObject>> viewingEventObject;
  /// The viewing was entered through ViewEvent.
  bool viewingEventThroughObject = false;
  bool isItemAtlasOpen = false;
  /// The item statistics view is open; the secondary button opens no item menu meanwhile.
  bool isItemStats = false;
  /// A tutorial window is showing; the item menu stays closed meanwhile.
  bool isTutorial = false;
  /// An event took the cursor away; the item under the raw pointer is the one meant.
  bool isEventCantPoint = false;
  /// The backpack is being reorganised.
  bool isReorganizing = false;
  bool isShowCardButton = false;
  /// Zodo's drawn carvings outside the grid are hidden.
  bool isShowOrHideCarving = false;
  /// Seconds the testing-mode key has been held.
  float debugTimer = 0;

  // ---- selection and targeting ----
  /// The combo item the player is choosing a target for, or none.
  engine::Ref<Item2> selectedItem;
  Item2::CostList selectedCosts;
  /// The enemy the player targets, or none.
  engine::Ref<Enemy> targetedEnemy;
  /// The item object the player is dragging, or none.
  engine::Ref<engine::GameObject> draggingItem;
  /// A card object being dragged, or none.
  engine::Ref<engine::GameObject> draggingCard;
  /// The event choice asking for an item, or none.
  engine::Ref<EventButton> eventButton;
  /// The event consumes the item chosen for it.
  bool destroySelectedItem = false;

  // ---- curses and reorganisation ----
  /// The running replacement of offers by pooled curses (Curse routine); stopped or ended, it is empty.
  engine::CoroutineHandle spawnCurses;
  engine::CoroutineHandle startReorganizationCoroutine;
  engine::CoroutineHandle moveAllItemsCoroutine;
  engine::CoroutineHandle reselectEnemyForDefendersRoutine;
  std::vector<engine::Ref<engine::GameObject>> itemsForSpecialReorganization;
  /// The special reorganisation under way may be skipped.
  bool skippableReorganization = true;
  bool inSpecialReorg = false;
  bool anchorItemsAfterSpecialReorganization = false;
  /// The items displaced by the reorganised item; emptied by a placement.
  std::vector<engine::Ref<ItemMovement>> itemsReplacedBySpecialReorgItem;
  /// Local grid positions allowed in a special reorganisation, per grid.
  struct AreasForSpecialReorganization {
    std::vector<engine::Vector2> localPositions;
    engine::Ref<engine::Transform> gridParent;
  };
  std::vector<AreasForSpecialReorganization> areasForSpecialReorganizations;
  /// Its height is where the reorganise item is held.
  engine::Vector3 reorgGlobal;
  /// The reorganise item while it exists.
  engine::Ref<engine::GameObject> reorgnizeItem;

  // ---- collaborators, found at start ----
  engine::Ref<RunTypeManager> runTypeManager;
  engine::Ref<SaveManager> saveManager;
  engine::Ref<TutorialManager> tutorialManager;
  /// The hero of the run.
  engine::Ref<Player> player;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<VE8Manager> vE8Manager;
  engine::Ref<AnalyticsManager> analyticsManager;
  /// The hero's figure on the map, looked up on first need.
  engine::Ref<DungeonPlayer> dungeonPlayer;
  /// The hero's grid (the object tagged "GridParent").
  engine::Ref<engine::Transform> mainGridParent;
  /// The run-type title (under the object tagged "RunTypeText").
  engine::Ref<engine::TextLabel> runTypeText;
  engine::Ref<engine::Animator> playerAnimator;
  /// The prompt bar's text.
  engine::Ref<engine::TextLabel> promptText;
  /// Where the backpack half rests.
  engine::Vector3 inventoryStartPosition;
  /// ", " and the display name of each enemy of the battle under way, and the hero's health at its start.
  std::string currentEnemyEncounter;
  int currentHealthAmount = 0;

  // ---- the run screen (the scene's objects) ----
  engine::Ref<engine::TextLabel> endReorganizeText;
  engine::Ref<engine::TextLabel> skipDamageText;
  engine::Ref<engine::TextLabel> txtHideReward;
  engine::Ref<engine::TextLabel> goldText;
  engine::Ref<engine::TextLabel> curseText;
  engine::Ref<engine::TextLabel> floorText;
  /// The level transition's title.
  engine::Ref<engine::TextLabel> levelName;
  engine::Ref<engine::TextLabel> levelPart;
  /// The panel of the map and backpack buttons, and the two.
  engine::Ref<engine::GameObject> mapandInventoryButtons;
  engine::Ref<engine::GameObject> mapButton;
  engine::Ref<engine::GameObject> inventoryButton;
  engine::Ref<engine::GameObject> endTurnButton;
  engine::Ref<engine::GameObject> stopActionButton;
  engine::Ref<engine::GameObject> finishReorganizingButton;
  engine::Ref<engine::GameObject> skipReorganizingButton;
  engine::Ref<engine::GameObject> HideReward;
  engine::Ref<engine::GameObject> btnShowOrHideCarvingn;
  engine::Ref<engine::GameObject> afterBattleButton;
  /// The battle buttons and the out-of-battle buttons, each a group that slides in and out.
  engine::Ref<engine::GameObject> battleActionButtons;
  engine::Ref<engine::GameObject> outOfBattleButtons;
  engine::Ref<engine::GameObject> reorganizePrompt;
  engine::Ref<engine::GameObject> rotateButton;
  engine::Ref<engine::GameObject> rightRotateButton;
  /// The death screen, and the end-of-run buttons.
  engine::Ref<engine::GameObject> retryButton;
  engine::Ref<engine::GameObject> retryRunButton;
  engine::Ref<engine::GameObject> quitToMenuButton;
  engine::Ref<engine::GameObject> quitToRodaruzButton;
  /// The full-screen fade, with its animator.
  engine::Ref<engine::GameObject> fadeOut;
  engine::Ref<engine::GameObject> levelTransition;
  /// Room for Zodo's hand.
  engine::Ref<engine::GameObject> carvingSpacerForVuzi;
  /// Under it live the run's item objects.
  engine::Ref<engine::Transform> itemsParent;
  /// The parent of the combat visuals.
  engine::Ref<engine::Transform> combatVisualTransform;
  /// The hero's figure on the run screen.
  engine::Ref<engine::Transform> playerTransform;
  /// The backpack half (the hero's and the pets' backpacks) and the map half.
  engine::Ref<engine::Transform> inventoryTransform;
  engine::Ref<engine::Transform> mapTransform;
  /// The prompt bar and the tutorial panel, which slide in from below.
  engine::Ref<engine::Transform> promptTrans;
  engine::Ref<engine::Transform> tutorialText;
  /// The play area's upper-left corner.
  engine::Ref<engine::Transform> upperLeft;
  /// Its x is where new enemies are placed.
  engine::Ref<engine::Transform> spawnPosition;
  engine::Ref<engine::Transform> eventsParent;
  /// The target marker, with two corner children.
  engine::Ref<engine::Transform> targetTransform;
  /// The map and backpack buttons' pad bindings.
  engine::Ref<InputHandler> mapInputHandler;
  engine::Ref<InputHandler> inventoryInputHandler;
  /// The aiming line and its end marker (the line's first child when unset).
  engine::Ref<engine::LineRenderer> pointLineRenderer;
  engine::Ref<engine::Transform> LineRendererTarget;
  /// The banner.
  engine::Ref<engine::Animator> announcementAnimator;
  /// The light over the whole run; its intensity is the brightness option.
  engine::Ref<engine::Light2D> globalLight;
  engine::Ref<engine::SpriteRenderer> backgroundColorSquareRenderer;
  /// The items' ordinary look and the outlined look of the puzzle run.
  engine::MaterialPtr standardItemMaterial;
  engine::MaterialPtr outlineItemMaterial;
  /// What sprite-changing items fall back to.
  std::vector<engine::SpritePtr> spritesBackup;

  // ---- templates ----
  /// Floating +n / -n of gold and curses.
  engine::Ref<engine::GameObject> goldIndicatorPrefab;
  engine::Ref<engine::GameObject> curseIndicatorPrefab;
  /// The encyclopedia and the options windows.
  engine::Ref<engine::GameObject> itemAtlasPrefab;
  engine::Ref<engine::GameObject> options;
  /// A pop-up: a rect with a text and an animator that rises, fades and removes it.
  engine::Ref<engine::GameObject> popUpPrefab;
  engine::Ref<engine::GameObject> statsBoxPrefab;
  /// The keep-one-item screen of a story run lost.
  engine::Ref<engine::GameObject> selectItemOnDeadPrefab;
  engine::Ref<engine::GameObject> selectItemDialoguePrefab;
  engine::Ref<engine::GameObject> luckyMessagePrefab;
  /// The burst shown where an item is destroyed, shaped like its picture.
  engine::Ref<engine::GameObject> itemDestroyParticlePrefab;
  engine::Ref<engine::GameObject> carvingSummonParticles;
  engine::Ref<engine::GameObject> textAmountPrefab;
  engine::Ref<engine::GameObject> petPlacementIcon;
  engine::Ref<engine::GameObject> enemySpacer;
  engine::Ref<engine::GameObject> fadeOutPrefab;
  engine::Ref<engine::GameObject> sharePanel;
  engine::Ref<engine::GameObject> highlightAreaForValidPlacement;
  /// Template of one tile marking a square the held item may move to.
  engine::Ref<engine::GameObject> highlightAreaForValidMovement;
  engine::Ref<engine::GameObject> caveInParticles;
  engine::Ref<engine::GameObject> caveInCollapseParticles;
  engine::Ref<engine::GameObject> emitterHeatInformationGameObject;

  /// The save store's default settings, made on first use.
  [[nodiscard]] const engine::SaveSettings& settings() {
    if (!_settings) _settings.emplace();
    return *_settings;
  }

  /// The journals of what the run screen showed: pop-up texts and banner keys, in order.
  std::vector<std::string> popUps;
  std::vector<std::string> announcements;

  // ---- the record's queries and small operations (game_manager.cpp) ----
  /// The hero stands idle on the map and may act freely: no save or load, battle, event text
  /// (unless `ignoreText`), reorganisation, reward pick or unfinished tutorial, and no walk.
  [[nodiscard]] bool InEmptyRoom(bool ignoreText) const;
  /// Some unfinished fight (an `Enemy` or `Elite` event) remains on the floor.
  [[nodiscard]] bool EnemiesInDungeon() const;
  /// At a battle's start: the enemies met (", " before each name) and the hero's health.
  void AnalyzeEnemies();
  /// Puts a window on top of the viewed-event stack; only the windows around it stay usable.
  void ViewEvent(engine::GameObject& item);
  /// Stops viewing events: the stack empties and every canvas group takes input again.
  void ClearEvent();
  void SetInterfaceButtons(bool myChange);
  /// Restarts the event of the hero's room after a reward pick or a reorganisation.
  void TryStartCurrentDungeonEvent();
  /// The touch interface's use button: clicks the item menu's item when it lies in the grid.
  void ExecuteScript();
  /// Sorting order 0 for every sprite of the backpack half.
  void SetAllSpritesToLayer0();
  /// The global light's intensity becomes the brightness option.
  void SetBrightness();
  /// Development button: 99 action points (development mode only).
  void CheatButton();

  // ---- the two halves, windows, the bottom bar, battle bindings (game_manager_views.cpp) ----
  /// Brings the backpack half over the map.
  void ShowInventory();
  /// Brings the map over the backpack half; `override1` skips most refusals, never the battle.
  void ShowMap(bool override1);
  /// The backpack half in place at once, the map away.
  void ShowInventoryInstant();
  /// Parks the backpack above the screen and hides the view buttons.
  void MoveInventoryUpTop();
  /// Brings the parked backpack down and shows the view buttons.
  void MoveInventoryDown();
  engine::Coroutine MoveInventoryDownCoroutine();
  /// Registers the cells of the backpack view's squares and items where they stand once it has come down.
  void IndexTheMovedInventory();
  void HideBackpackAndMapButtons();
  void ShowBackpackAndMapButtons();
  void ShowOptions();
  void ShowItemAtlas();
  /// Enables or disables the colliders of the backpack's live items and of every square.
  void SetAllItemColliders(bool enable);
  /// Shows the bottom bar and the named buttons; the i-th shown button gets texts[i] and keys[i].
  void ShowBasicButtons(const std::vector<ButtonsToEnable>& buttons, const std::vector<std::string>& texts = {},
                        const std::vector<std::string>& keys = {});
  void ShowBasicButtons(ButtonsToEnable button) { ShowBasicButtons(std::vector{button}); }
  void ShowBasicButtons(ButtonsToEnable button, const std::string& text, const std::string& key) {
    ShowBasicButtons(std::vector{button}, {text}, {key});
  }
  void HideBasicButtons();
  /// Shows the button that stops a repeated action.
  void ShowStopButton() { ShowBasicButtons(ButtonsToEnable::stopActionButton); }
  /// Stops a repeated action: the energy circuit's and the item menu's repeated use end at their
  /// next check, and the stop button leaves.
  void StopRepeatActionButton();
  /// Zodo's button that shows or hides his drawn carvings lying outside the grid.
  void OnClickShowOrHideCarving();
  /// The end-turn button (and the space key): ends the player's turn when the battle lets it.
  void NextTurnButton();
  /// Closes the after-battle state: out of battle, inventory open.
  void ClearLevelUp();
  /// A battle starts: the view buttons answer the pad's Select; ends: Y again, and the battle's
  /// screen furniture leaves.
  void StartCombatUI();
  void EndCombatUI();
  /// Moves `trans` straight to the world point `dest` in `time` seconds; clears `moving` at the end.
  engine::Coroutine MoveOverTime(engine::Ref<engine::Transform> trans, engine::Vector3 dest, float time);
  /// Fades the sprites under `trans` from one alpha to another in `time` seconds.
  engine::Coroutine SetAlphaOverTime(engine::Ref<engine::Transform> trans, float alphaStart, float alphaDest, float time);
  engine::Coroutine DisableGameObjectAfterTime(engine::Ref<engine::GameObject> obj, bool onOrOff, float time);

  // ---- pop-ups, prompts and banners (game_manager_prompts.cpp) ----
  /// A pop-up at the cursor, at normal speed or at `speed`.
  void CreatePopUp(const std::string& text, float speed = 1);
  /// A pop-up at a point local to the UI canvas.
  void CreatePopUp(const std::string& text, engine::Vector2 localPoint, float speed = 1);
  /// A pop-up at a world point.
  void CreatePopUpWorld(const std::string& text, engine::Vector2 worldPoint);
  /// Slides a panel (the prompt bar when none) in to height `destY`, or to 430 when `posRight`.
  /// The caller sets its text first.
  engine::Coroutine ShowPromptText(engine::Ref<engine::Transform> t, float destY, bool posRight);
  engine::Coroutine HidePromptText(engine::Ref<engine::Transform> t, float destY);
  /// Shows the text on the prompt bar, re-translated by `key` on a language change.
  void ShowPromptTextWithKey(const std::string& text, const std::string& key);
  /// The prompt bar's panel shows while the bar has something to say: an empty prompt (one item
  /// to take, nothing hidden) leaves no bare bar over the hero's health line.
  void ShowPromptBar(bool shown);
  /// Shows the banner with the text; `key` re-translates it on a language change.
  void Announcement(const std::string& text, const std::string& key);

  // ---- levels, floors and zone transitions (game_manager_levels.cpp) ----
  /// Makes the level of the zone current; a zone without a level logs an error and keeps the level.
  void SetLevel(DungeonLevel::Zone zone);
  /// Makes the level current: the loot pool, the level's song and the backdrop colour follow.
  void SetLevel(std::shared_ptr<DungeonLevel> level);
  /// The first zone of the first step.
  void SetLevelFromBeginning();
  /// The level of a new run: a story mission's first own level, else the first zone of the first step.
  void SetFirstLevel();
  /// One step per level, holding that level's zone.
  void SetZones(const std::vector<std::shared_ptr<DungeonLevel>>& dungeonLevels);
  /// The zones of the next step, or 0 on the last step.
  [[nodiscard]] int GetDoorsAllowed() const;
  /// The zone a door leads to (door -1: back to the beginning).
  [[nodiscard]] DungeonLevel::Zone GetNextLevel(int doorNumber) const;
  /// The localisation key of the area a door announces.
  [[nodiscard]] std::string GetNextLevelName(int doorNumber) const;
  /// The current level's enemy groups, whatever the floor kind.
  [[nodiscard]] std::vector<std::shared_ptr<DungeonLevel::EnemyEncounter2>> GetEncountersForFloor(DungeonLevel::Floor floorType) const;
  /// Moves the run to the next floor through the door, with the transition title, the floor's
  /// generation, the save and the return to the map.
  engine::Coroutine NextLevel(int doorNumber);
  /// Every interactive visual of the map plays its despawn.
  static void DespawnAllDungeonVisuals();

  // ---- made by the run's later parts (loot, levels, keys, curses, rewards, the run's end) ----
  /// Whether the run may be saved now; a refusal shows its reason ("gm2" to "gm5") as a pop-up.
  [[nodiscard]] bool CanSave();
  /// The manual save (key S): dropped during a cool-down, while the scene loads or a save
  /// prepares; refused when `CanSave` refuses.
  void SaveGame();
  /// Saves the run, then leaves for the title.
  engine::Coroutine SaveAndQuit();
  /// Leaves the run for the title; an iron-man run saves first, when it may or the caller insists.
  static void QuitGame(bool overrideIronMan);
  /// Started as a save writes: reports a save that takes longer than 4 seconds with "gm18".
  engine::Coroutine SaveCheck();
  /// Clears the combo choice and slides the prompt bar out.
  void DeselectItem();
  /// The death screen's buttons: a new run in a fresh scene, the title, or the town.
  void Retry();
  void QuitOnLoss();
  void ReturnToRodaruz();
  /// Ends a won story mission once, with the closing fade into the town.
  void EndMissionSuccessfully();
  engine::Coroutine EndOverTime();
  /// Reports the run's result to the analytics, which record nothing.
  void EndRunAnalytics(const std::string& result) { (void)result; }
  /// The opening fade of a run.
  engine::Coroutine ShowFadeOut();
  /// Opens the run-statistics panel, or closes the one open.
  void ShowStats();

  // ---- the battle's calls ----
  /// Closes a pending combo choice.
  void EndChooseItem();
  /// The hero's own actions from the battle buttons; each checks the turn, target and points.
  void ScratchButton();
  void WhistleButton();
  /// Every living enemy of the scene chooses its next intention, one after the other.
  engine::Coroutine SetEnemyIntentions();
  /// Targets the enemy, unless a blocking enemy that is not charmed stands left of it (that one is
  /// targeted); the marker appears anew with its corners around the target's box.
  void SelectEnemy(Enemy* enemy);
  /// The entry nearest to `start` in x and y (the earlier on a tie); none when the list is empty
  /// or every entry is 999 or more away.
  [[nodiscard]] static engine::Transform* FindClosest(const engine::Transform& start,
                                                      const std::vector<engine::Transform*>& transforms);
  /// Moves the target to the nearest live enemy right of the current one, wrapping to the leftmost;
  /// with `tryToIgnoreCharmedEnemies` a charmed one is taken only when no other is left.
  void TargetNextEnemy(bool tryToIgnoreCharmedEnemies);
  /// The mirror image: the nearest to the left, wrapping to the rightmost.
  void TargetPreviousEnemy(bool tryToIgnoreCharmedEnemies);
  /// Asks the cursor to follow the backpack when it is on top, else the hero on the map.
  void RecenterCursor();
  /// Picks the target again three frames later, so a defender that stepped in takes it; a second
  /// call restarts the wait.
  void ReselectEnemyForDefenders();
  [[nodiscard]] bool AreasForSpecialReorganizationIncludes(engine::Vector2 pos, const engine::Transform* gridParent) const;
  /// Turns the held item (every item is asked; only the right one turns), unless a modal window is open.
  static void RotateAll(float direction);

  // ---- reorganising the backpack and clearing loose items (game_manager_reorganization.cpp) ----
  /// The battle's reorganise button: for 3 action points (Zuvizuvu 2, changed by the backpack's
  /// ChangeCostOfReorganize) in the player's turn with a living target.
  void ReorganizeButton();
  /// Starts the free reorganisation anew (the battle button, an item's effect, the tutorial).
  void StartReorganization();
  /// Ends the reorganisation, the special reorganisation, the item pick or the reward pick;
  /// refuses while a creator emitter or a required curse lies outside the backpack.
  void FinishReorganizeButton();
  /// Destroys the items to be placed for `floor` + `cursesSkipped` + 1 health and finishes.
  void SkipReorganizeButton();
  /// The finish control's label and the warning about the items left outside and their cost.
  void UpdateFinishButton();
  /// At an enemy's turn, Dadod may find a reorganise item (one chance in five, 3 a battle at most).
  void ConsiderReorganizeItem();
  void CreateReorganizeItem();
  /// Slides the reorganise item's prompt out.
  void RemoveReorganizeItem();
  /// Every item outside the grid is left behind, except the reorganise item and Zodo's carvings.
  void RemoveItemsOutsideGrid();
  /// Fires the item's whenLeftBehind, bursts it into particles and destroys it.
  void LeaveItemBehind(Item2* item, ItemMovement* im);
  /// Lays the loose items out in free places beside the backpack, one at a time.
  void MoveAllItems();
  /// The player must place the items in the hero's and the pets' grids; anchored, they are
  /// locked for 3 turns once placed. A developer's key.
  engine::Coroutine StartOverwriteOnlyReorg(std::vector<engine::GameObject*> itemsThatMustBePlaced, bool anchorItem);

  // ---- the special reorganisation, item picks and pet places (game_manager_special_reorganization.cpp) ----
  /// The player places the items on the given local positions of the grid (one call per grid);
  /// never skippable with a curse or hazard among them.
  void EnterSpecialOrganization(const std::vector<engine::GameObject*>& itemsCreated,
                                const std::vector<engine::Vector2>& areasToPlace, bool skippable,
                                engine::Transform* gridParent);
  /// The player picks an item for the event's button; the pick lands in its `sacrificedItem`.
  void ChooseMatchingItem(EventButton* mySearch, bool willDestroy);
  void CreateAreasForSpecialReorganization(const std::vector<engine::Vector2>& areasToPlace, engine::Transform* gridParent);
  /// Empties the areas and fades their highlight tiles out.
  void ClearAreasForSpecialReorganization();
  /// Of the items to place that lie outside the grid: their number, the hazards among them and
  /// what those cost (the k-th hazard k + `floor` + `cursesSkipped`).
  void GetDamageForHazards(int& numOfItemsOutside, int& numOfHazardsSkipped, int& damageToTake) const;
  /// The highlight tiles of every area, while items are being placed.
  void ShowHighlights();
  /// The carving deck asks for a carving for an event: the pick waits in the phase `choose`.
  void BeginSelectPeriod(EventButton* mySearch, bool willDestroy);
  /// Shows a place icon before each object of the battle row and after the last.
  void StartPetPlacement();
  /// The player chose a pet's place: the markers and the spacers they stand on go, the place
  /// is kept (counted without them) and the backpack locks.
  void SetPetPlacement(int num);
  void CancelPetPlacement();

  // ---- the first tutorial's scripted steps (game_manager_tutorial.cpp) ----
  /// The chest's lesson: the backpack comes forward under the fade with the tutorial panel.
  engine::Coroutine StartTutorial();
  /// The lesson's text, with the pad's turning buttons when the pad is used.
  engine::Coroutine StartTutorialInit();
  /// The first battle's lesson.
  void StartTutorial2();

  // ---- the purse, the battle's gold and mana stone, the run's mana (game_manager_gold.cpp) ----
  /// Changes the purse, never below 0, and floats the change; a gain is refused while any item
  /// carries cannotGainGold.
  void ChangeGold(int amount);
  [[nodiscard]] int GetCurrentGold() const noexcept { return goldAmount; }
  /// The amount of the run's mana item (the first item of type Mana in the scene); 0 without one.
  [[nodiscard]] int GetCurrentMana() const;
  /// Changes the amount of the run's mana item; nothing without one.
  void ChangeMana(int amount);
  /// After a won battle: 4 to 6 gold, and a mana stone with chance 1 in `turnsSinceStone`.
  void SpawnGoldAndMana();
  /// The battle's gold for a draw, raised by the run property increaseGold.
  [[nodiscard]] static int BattleGold(int drawn);
  /// Bursts `particles` (the item-destruction particles when none) at `position`, shaped and
  /// coloured like the renderer's sprite; nothing without a sprite texture.
  void AddParticles(engine::Vector3 position, const engine::SpriteRenderer* spriteRenderer,
                    const engine::GameObject* particles = nullptr);

  // ---- after a won battle: the after-battle button's steps (game_manager_rewards.cpp) ----
  /// Called by combat when the battle is won: the banner, the after-battle button and its label;
  /// true when a level-up waits.
  bool EndBattle();
  /// The after-battle button, one step a press: level-ups, the curse choice, then the hand-out.
  void AfterBattleButtonPressed();
  /// The special reward items of the battle, and the objects set aside during it.
  void GetSpecialItemsAfterBattle();
  /// Under replaceAllItems every item of the backpack becomes a new one of its types.
  void ConsiderReplaceAllRunType();
  /// Stops whatever the battle left running and opens the backpack.
  void SafetyProtocolAgainstSoftLock();
  /// The run ends with this boss: the last zone of the run or Chaos.
  [[nodiscard]] bool RunEndsAfterThisBoss() const;
  /// The hero's experience reaches the level `levelsAhead` past the next one (0 for the next).
  [[nodiscard]] bool LevelReached(int levelsAhead) const;

  // ---- the reward pick: offers laid out below the backpack, a limit on taking (game_manager_reward_pick.cpp) ----
  /// What a standard reward offers and how many of those may be taken.
  struct RewardCounts {
    int offered = 7;
    int mayTake = 3;
  };
  [[nodiscard]] RewardCounts StandardRewardCounts() const;
  /// The standard reward: relics on a boss floor, a chest or a merchant under their run
  /// properties, carvings for Zodo, items for any other hero.
  void StartLimitedItemGetPeriod();
  /// A pick of `numToGet` over offers the caller has laid out.
  void StartSimpleLimitedItemGetPeriod(int numToGet);
  /// Up to three relics: one relic2, one relic3, the rest relic1.
  void SpawnRelics();
  /// The relics that may be found and are neither in the backpack nor in a pouch.
  [[nodiscard]] std::vector<Item2*> getPossibleRelics() const;
  /// Recounts what may still be taken from the offers in the backpack.
  void SetItemsAllowToTake();
  /// Adds `num` to what may still be taken and shows it on the prompt; nothing while no pick is open.
  void ChangeItemsAllowedToTake(int num);
  /// Adds `num` to the pick's total and recounts.
  void ChangeItemsAllowedToTakePerm(int num);
  void ShowFinishedButton();
  /// Closes the pick: untaken offers go (curses back to the pool), the prompt slides out.
  void FinishLimitedItemSelection();
  void RemoveItemsFromLimitedItemGetPeriod();
  /// Hides the offers lying outside the backpack, or shows them again.
  void OnClickHideRewardButton();
  /// The choice dialog over the items, titled `name`; the player must pick one.
  void OpenSelectItemDialogue(const std::string& name, const std::vector<Item2*>& objs);

  // ---- the curse pool's counter, the replacement of offers and thrown curses (game_manager_curses.cpp) ----
  /// Shows the pool size (the counter hides at 0); a non-zero `amount` floats "+n" or "-n".
  /// The caller has already changed the pool.
  void ChangeCurse(int amount);
  /// Pooled curses take the place of up to four of the items just offered, one every 0.45 s.
  void ConsiderCurseReplacement(std::vector<engine::Ref<engine::GameObject>> itemsToReplace);
  void ConsiderCurseReplacement(const std::vector<Item2*>& itemsToReplace);
  engine::Coroutine CurseRoutine(std::vector<engine::Ref<engine::GameObject>> itemsToReplace);
  /// A replacement runs: walking and taking a carving into the deck wait meanwhile.
  [[nodiscard]] bool IsConsideringCurseReplacement() const { return static_cast<bool>(spawnCurses); }
  void EndCurseReplacement();
  /// A random curse of the list (a fresh one when empty) at the director's position.
  engine::GameObject* CreateCursePublic(const std::vector<engine::Ref<engine::GameObject>>& curses = {});
  /// The hero places the curses into the backpack; `inventoryPhase` reads specialReorganization meanwhile.
  engine::Coroutine CreateCurseReorg(std::vector<engine::GameObject*> curses, bool skippable);


  // ---- item lists and spawn filters (game_manager_item_lists.cpp) ----
  /// Sorts the catalogue and the mod items into the five kind lists, from scratch.
  void BuildItemLists();
  /// Rebuilds the loot pool `itemsToSpawn` for the current level, ordered by object name.
  void SetupValidItems();
  /// Orders the loot pool by rarity, Common first.
  void SortRarities();
  /// Whether the item may be offered now; `store` for a merchant's stock, `isbox` for a box-like
  /// container (never a carving).
  [[nodiscard]] bool ItemValidToSpawn(const Item2& itemScript, bool store, bool isbox) const;
  /// The same, with what the run holds gathered once by the caller for many items.
  [[nodiscard]] bool ItemValidToSpawn(const Item2& itemScript, bool store, bool isbox, const LootRules& rules) const;
  /// The items of the list that may spawn now, in order; the whole loot pool when none may.
  [[nodiscard]] std::vector<Item2*> ItemsValidToSpawn(const std::vector<Item2*>& originalItemList, bool store,
                                                      bool isbox) const;
  /// The same over template objects (filtered as for a non-box, whatever `isbox` holds).
  [[nodiscard]] std::vector<engine::GameObject*> ItemsValidToSpawn(const std::vector<engine::GameObject*>& originalItemList,
                                                                   bool store, bool isbox) const;

  // ---- the rarity roll and luck (game_manager_rarity.cpp) ----
  /// The thresholds a draw must reach for each rarity, Common to Legendary; the fifth takes no part.
  using RarityThresholds = std::array<float, 5>;
  static constexpr RarityThresholds kRarityThresholds{0, 95, 101.5f, 105.65f, 999};
  /// The roll over all four rarities. `rarityBonus` lowers the thresholds and the player's luck
  /// is used and spent only when `effectedByLuck`; `gotLucky` tells whether luck raised it.
  [[nodiscard]] Item2::Rarity ChooseRarity(bool& gotLucky, float rarityBonus, bool effectedByLuck);
  /// The roll over the allowed rarities (all four when empty); may remove entries from the list.
  [[nodiscard]] Item2::Rarity ChooseRarityWithList(std::vector<Item2::Rarity>& allowedRarities, bool& gotLucky,
                                                   float rarityBonus, bool effectedByLuck);
  /// The highest allowed rarity whose threshold the draw reaches; with `effectedByLuck` that
  /// rarity's luck is spent.
  Item2::Rarity GetRarity(const RarityThresholds& randomRange, float randomNum, bool effectedByLuck,
                          const std::vector<Item2::Rarity>& allowedRarities);
  /// The lucky marker under the UI canvas, following the item, when the roll was lucky.
  void ShowGotLucky(engine::Transform* item, bool gotLucky);
  /// The lucky marker standing at the point, when the roll was lucky.
  void ShowGotLucky(engine::Vector2 position, bool gotLucky);

  // ---- items drawn from the run's pool (game_manager_loot.cpp) ----
  /// One valid pool item of the types and rarities, weighted by the backpack's groupings, created
  /// at the origin.
  engine::GameObject* SpawnItem(const Item2::ItemTypes& itemTypes, const std::vector<Item2::Rarity>& itemRarities,
                                bool store, const Item2::ItemTypes& excludingItemTypes);
  /// Rolls a rarity (merchant stock neither uses nor changes the luck), then spawns one item of
  /// it at the point; `minRarity` has no effect.
  engine::GameObject* SpawnItem(engine::Vector2 spawnPosition, float rarityBonus, int minRarity, bool store,
                                const Item2::ItemTypes& excludingItemTypes);
  /// `numOfItems` rolled items at the point, each with `rarity` as its bonus (the merchant's stock).
  std::vector<engine::GameObject*> GetItems(engine::Vector2 spawnPosition, int numOfItems, float rarity, int minRarity,
                                            bool store, const Item2::ItemTypes& excludingItemTypes);
  engine::GameObject* SpawnItemNoStacks(const Item2::ItemTypes& itemTypes, const std::vector<Item2::Rarity>& itemRarities);
  /// Like SpawnItem, but a uniform choice without excluded types.
  engine::GameObject* SpawnItemStore(const Item2::ItemTypes& itemTypes, const std::vector<Item2::Rarity>& itemRarities);
  /// One rolled item of the type, created out of sight; another type when the rarity has none.
  engine::GameObject* SpawnItemOfType(Item2::ItemType type);
  /// `num` items of the type in a row below the backpack, each returning there when dropped elsewhere.
  std::vector<engine::GameObject*> SpawnItemsOfType(Item2::ItemType type, int num);
  /// A new valid pool item needing `sizeNeeded` cells, of a rolled rarity when one of that size
  /// has it, created at the origin; none when the pool holds no valid item of that size.
  engine::GameObject* SpawnItemOfSize(int sizeNeeded, bool isbox);
  /// A catalogue curse or blessing created where its template stands; none when there is none.
  /// `size` has no effect.
  engine::GameObject* SpawnCurseOrBlessing(int size, Curse::Type curseOrBlessing);
  /// A curse, set up.
  engine::GameObject* SpawnCurse();
  /// Slides a loose item up to the first backpack square or backpack item between it and the
  /// items' parent.
  void MoveItemTowardsGrid(ItemMovement& im);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The per-frame step's parts.
  void OfferCurseChoice();
  void FollowViewedEvents();
  void EnterTestingMode(bool development);
  /// The run-type title with the mode's suffix, rebuilt only when the suffix is not shown.
  void ShowModeTitle(const std::string& suffix);
  void OrganizeChestTutorial();
  void ShowFloor();
  void HoldReorganizeItem();
  void ConsiderDeath();
  void Die();
  void ShowViewButtons();
  void MarkTarget();
  void PlaceMarker(const engine::BoxCollider2D& box);
  engine::Coroutine ReselectEnemyForDefendersCoroutine();
  // The reorganisation's steps.
  engine::Coroutine StartReorganizationCoroutine();
  engine::Coroutine MoveItems();
  engine::Coroutine StartDragWithObj();
  /// A creator emitter or a required curse lies outside the backpack: a pop-up says so.
  [[nodiscard]] bool RefuseFinish();
  /// The hazards left outside cost health; items a placed curse pushed out and left outside are lost.
  void PayForItemsLeftOutside();
  /// After a battle reorganisation: loose curses go back to the pool, anything else is destroyed.
  void ClearLooseItemsAfterBattleReorganization();
  /// The backpack half's ordinary colours and sorting orders.
  void RestoreInventoryLook();
  /// Sorting order of every sprite, particle system and world text of the backpack half.
  void SetInventorySortingOrder(int order);
  /// The partial fade behind the backpack: in (shown) or out.
  void FadeIn(bool in);
  /// Brings the backpack half to the middle at `height`, counted as if the bag rested at 2: it
  /// moves by whole units from where it rests, so its cells stay on the whole units placing snaps to.
  void MoveInventoryToPlacing(float height);
  /// Removes the pet place icons and their spacers; `num` counted without the spacers.
  int RemovePetPlacementIcons(int num);
  /// The run screen's keys and the pad's logical buttons: rotation, the map or the backpack, the
  /// end of the turn, and the choice of target (game_manager_keys.cpp).
  void KeyBoardControls();
  /// Control is held while mod debugging is on: the key belongs to the debug menu's shortcuts
  /// (Ctrl+S, Ctrl+M, Ctrl+D), not to the run.
  static bool DebugMenuChordHeld();
  // Development mode's keys and the item export (game_manager_debug.cpp).
  void DebugKeys();
  void ExportItems() const;

  /// The floor and language the floor label shows, so it is rebuilt only when one changes.
  int shownFloor_ = -1;
  int shownFloorLanguage_ = -1;
  std::string modeSuffix_;
  std::optional<engine::SaveSettings> _settings;

  /// A "+n" / "-n" from the template at the text's place, drifting down on the UI canvas.
  void FloatIndicator(const engine::Ref<engine::GameObject>& prefab, const engine::TextLabel* at, int amount);
};
