#pragma once
// GameManager: the run in progress: its gold, inventory phase, loot list and pop-ups.
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

class Enemy;
class EventButton;
class Item2;
class ItemMovement;
class Player;
namespace engine {
class SpriteRenderer;
}

class GameManager : public engine::Cloneable<GameManager> {
 public:
  enum class InventoryPhase : int {
    locked = 0, open = 1, choose = 2, specialReorganization = 3, dead = 4, inCombatMove = 5,
    clickItem = 6, placePet = 7, notInteractable = 8
  };

  /// Which half of the screen the player looks at.
  enum class ViewingTop : int { inventory = 0, map = 1 };

  static GameManager* main;

  InventoryPhase inventoryPhase = InventoryPhase::open;
  bool dead = false;
  bool isShowCardButton = false;
  bool isInBattle = false;
  /// The backpack is being reorganised.
  bool isReorganizing = false;
  engine::Ref<engine::GameObject> endTurnButton;
  int goldAmount = 0;
  /// The run's current floor.
  int floor = 0;
  /// The enemy the player targets, or none.
  engine::Ref<Enemy> targetedEnemy;
  /// The run's loot list (item templates).
  std::vector<engine::Ref<Item2>> itemsToSpawn;
  /// The item object being reorganised, or none.
  engine::Ref<engine::GameObject> reorgnizeItem;
  /// The event choice asking for an item, or none.
  engine::Ref<EventButton> eventButton;
  bool inSpecialReorg = false;
  /// A dungeon event or dialog is shown; viewed through a scene object for the second.
  bool viewingEvent = false;
  bool viewingEventThroughObject = false;
  /// The item object the player is dragging, or none.
  engine::Ref<engine::GameObject> draggingItem;
  /// The hero of the run.
  engine::Ref<Player> player;
  std::vector<engine::Ref<engine::GameObject>> itemsForSpecialReorganization;
  /// Items still allowed to be taken in a limited item-get.
  int numOfItemsAllowedToTake = 0;
  /// The texts of the pop-ups shown, in order (the canvas shows them).
  std::vector<std::string> popUps;
  /// A tutorial window is showing; the item menu stays closed meanwhile.
  bool isTutorial = false;
  /// The combo item the player is choosing a target for, or none.
  engine::Ref<Item2> selectedItem;
  /// The battle buttons and the out-of-battle buttons, each a group that slides in and out.
  engine::Ref<engine::GameObject> battleActionButtons;
  engine::Ref<engine::GameObject> outOfBattleButtons;
  /// Item templates offered after the battle; enemies append theirs.
  std::vector<engine::Ref<Item2>> rewardItems;
  /// Reorganise items given this battle.
  int battleSpawnItems = 0;
  int floorsPerLevel = 4;
  /// Its x is where new enemies are placed.
  engine::Ref<engine::Transform> spawnPosition;
  bool isItemAtlasOpen = false;
  /// The item statistics view is open; the secondary button opens no item menu meanwhile.
  bool isItemStats = false;
  /// An event took the cursor away; the item under the raw pointer is the one meant.
  bool isEventCantPoint = false;
  bool limitedItemReorganize = false;
  /// The event consumes the item chosen for it.
  bool destroySelectedItem = false;
  /// The play area's upper-left corner.
  engine::Ref<engine::Transform> upperLeft;
  ViewingTop viewingTop = ViewingTop::inventory;
  /// Where the backpack view rests (world).
  engine::Vector3 inventoryStartPosition;
  /// Under it live the run's item objects.
  engine::Ref<engine::Transform> itemsParent;
  /// The parent of the backpacks (the hero's and the pets').
  engine::Ref<engine::Transform> inventoryTransform;
  /// The hero's grid.
  engine::Ref<engine::Transform> mainGridParent;
  /// Where the player chose to place a pet in the line.
  int petPlacementNumber = 0;
  engine::Ref<engine::GameObject> rotateButton;
  engine::Ref<engine::GameObject> rightRotateButton;
  /// A card object being dragged, or none.
  engine::Ref<engine::GameObject> draggingCard;
  /// Objects set aside in battle (an item crammed off the bag); reactivated after the battle.
  std::vector<engine::Ref<engine::GameObject>> objectsToRecover;
  /// The burst shown where an item is destroyed, shaped like its picture.
  engine::Ref<engine::GameObject> itemDestructionParticles;
  /// The items' ordinary look and the outlined look of the puzzle run.
  engine::MaterialPtr standardItemMaterial;
  engine::MaterialPtr outlineItemMaterial;
  /// Template of one tile marking a square the held item may move to.
  engine::Ref<engine::GameObject> highlightAreaForValidMovement;
  /// Local grid positions allowed in a special reorganisation, per grid.
  struct AreasForSpecialReorganization {
    std::vector<engine::Vector2> localPositions;
    engine::Ref<engine::Transform> gridParent;
  };
  std::vector<AreasForSpecialReorganization> areasForSpecialReorganizations;
  /// The items displaced by the reorganised item; emptied by a placement.
  std::vector<engine::Ref<ItemMovement>> itemsReplacedBySpecialReorgItem;

  /// Stops viewing an event: the viewing flags clear and every canvas group takes input again.
  void ClearEvent();
  /// The player chose a pet's place: the markers and the spacers they stand on go, the place
  /// is kept (counted without them) and the backpack locks.
  void SetPetPlacement(int num);
  /// Shows a transient pop-up text at the cursor.
  void CreatePopUp(const std::string& text);
  /// Bursts `particles` (the item-destruction particles when none) at `position`, shaped and
  /// coloured like the renderer's sprite; nothing without a sprite texture.
  void AddParticles(engine::Vector3 position, const engine::SpriteRenderer* spriteRenderer,
                    const engine::GameObject* particles = nullptr);
  /// Changes the run's gold, never below 0.
  void ChangeGold(int amount);
  /// The amount of the run's mana item (the first item of type Mana in the scene); 0 without one.
  [[nodiscard]] int GetCurrentMana() const;
  void ChangeItemsAllowedToTake(int num);
  /// Lowers the items the player may take for the rest of the run.
  void ChangeItemsAllowedToTakePerm(int num) { ChangeItemsAllowedToTake(num); }
  /// Closes a pending combo choice.
  void EndChooseItem();
  /// Shows the button that stops a repeated action; the button comes with the run's screens.
  void ShowStopButton() {}
  /// Stops a repeated action: the energy circuit's and the item menu's repeated use end at their
  /// next check.
  void StopRepeatActionButton();
  /// The hero's own actions from the battle buttons; each checks the turn, target and points.
  void ScratchButton();
  void WhistleButton();
  /// The end-turn button: ends the player's turn when the battle lets it.
  void NextTurnButton();
  /// Shows the end-turn button.
  void ShowBasicButtons(engine::GameObject* button);
  /// Reorganising the backpack in battle comes with the backpack moves.
  void ReorganizeButton() {}
  /// Places loose items into the backpack; item placing comes with the backpack moves.
  void MoveAllItems() {}
  /// The player may take `numToGet` of the offered items.
  void StartSimpleLimitedItemGetPeriod(int numToGet) { numOfItemsAllowedToTake = numToGet; }
  // ---- the battle's calls; the run director's screens come with the run ----
  /// The banners shown, in order, as their localisation keys.
  std::vector<std::string> announcements;
  /// The level the hero is on, or none.
  std::shared_ptr<DungeonLevel> dungeonLevel;
  /// Shows a banner with the text (its key handed along).
  void Announcement(const std::string& text, const std::string& key);
  /// Every living enemy of the scene chooses its next intention, one after the other.
  engine::Coroutine SetEnemyIntentions();
  /// Rewards and the after-battle button.
  void EndBattle() {}
  void AnalyzeEnemies() {}
  void StartCombatUI() {}
  void EndCombatUI() {}
  /// Brings the backpack back over the map (its slide comes with the run director's screens).
  void ShowInventory() { viewingTop = ViewingTop::inventory; }
  // ---- the level-up's calls; the screens behind them come with the run ----
  /// Slides the prompt in to height `destY` (on the right when `posRight`); `t` none: the default prompt.
  engine::Coroutine ShowPromptText(engine::Transform* t, float destY, bool posRight);
  engine::Coroutine HidePromptText(engine::Transform* t, float destY);
  /// Moves `trans` to the world point `dest` over `time` seconds.
  engine::Coroutine MoveOverTime(engine::Ref<engine::Transform> trans, engine::Vector3 dest, float time);
  /// No save, battle, event text (unless `ignoreText`), reorganisation or locked inventory.
  [[nodiscard]] bool InEmptyRoom(bool ignoreText) const;
  /// Some unfinished fight remains on the floor; the floor's events come with the dungeon.
  [[nodiscard]] bool EnemiesInDungeon() const { return false; }
  /// Closes the after-battle state: out of battle, inventory open.
  void ClearLevelUp();
  /// The after-battle gold and mana stone come with the run's rewards.
  void SpawnGoldAndMana() {}
  void RemoveItemsOutsideGrid() {}
  void ConsiderReorganizeItem() {}
  /// Targets the enemy (the target marker comes with the battle screen).
  void SelectEnemy(Enemy* enemy);
  /// Moves the target to the nearest live enemy right of the current one, wrapping to the leftmost.
  void TargetNextEnemy(bool tryToIgnoreCharmedEnemies);
  /// Picks the target again after the line of defenders changed.
  void ReselectEnemyForDefenders();
  /// A random curse of the list (a fresh one when empty) at the director's position.
  engine::GameObject* CreateCursePublic(const std::vector<engine::Ref<engine::GameObject>>& curses);
  /// The hero places the curses into the backpack; `inventoryPhase` reads specialReorganization meanwhile.
  engine::Coroutine CreateCurseReorg(std::vector<engine::GameObject*> curses, bool skippable);
  /// Recomputes the items still allowed; the limited item-get keeps its own count so far.
  void SetItemsAllowToTake() {}
  void UpdateFinishButton() {}
  /// Ends the reorganisation, the special reorganisation or the item choice; the finish button's
  /// refusals and the clearing of loose items come with the run director.
  void FinishReorganizeButton();
  [[nodiscard]] bool AreasForSpecialReorganizationIncludes(engine::Vector2 pos, const engine::Transform* gridParent) const;
  void ClearAreasForSpecialReorganization() { areasForSpecialReorganizations.clear(); }
  [[nodiscard]] bool IsConsideringCurseReplacement() const { return false; }
  /// Turns the held item (every item is asked; only the right one turns), unless a modal window is open.
  static void RotateAll(float direction);
  /// Whether the item may be found now.
  [[nodiscard]] bool ItemValidToSpawn(const Item2& itemScript, bool store, bool isbox) const;

  // ---- new items and the player's placing of them (game_manager_loot.cpp) ----
  /// The prompt shown to the player, and its key for a change of language.
  std::string promptText;
  std::string promptTextKey;
  /// The special reorganisation under way may be skipped.
  bool skippableReorganization = true;
  /// The template objects of the list that may spawn now; the whole loot list when none may.
  [[nodiscard]] std::vector<engine::GameObject*> ItemsValidToSpawn(const std::vector<engine::GameObject*>& originalItemList,
                                                                   bool store, bool isbox) const;
  /// A new valid loot item needing `sizeNeeded` cells, created at the origin; none when the loot
  /// list holds no item of that size.
  engine::GameObject* SpawnItemOfSize(int sizeNeeded, bool isbox);
  /// The player places the created items on the given local positions of the grid.
  void EnterSpecialOrganization(const std::vector<engine::GameObject*>& itemsCreated,
                                const std::vector<engine::Vector2>& areasToPlace, bool skippable,
                                engine::Transform* gridParent);
  /// The player picks an item for the button; the pick lands in its `sacrificedItem`.
  void ChooseMatchingItem(EventButton* mySearch, bool willDestroy);
  void ShowPromptTextWithKey(const std::string& text, const std::string& key);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
