#pragma once
// DebugMenu: the developer panel for testing runs and mods, drawn with the developer GUI. It acts
// only while mod debugging is on, and in development mode (a player's build never opens it).
// Ctrl+D shows or hides it, Ctrl+S opens or closes the item spawn menu under the primary canvas,
// Ctrl+M the mod screen during a run. Its buttons change the hero's health, energy, experience
// and gold, fill the mana stones, hand out rewards, hurt or remove enemies, clear status
// effects, let the map hero walk through walls, open the mod log and reload a modpack.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/imgui/gui_behaviour.h"

class DungeonEvent;

class DebugMenu : public engine::Cloneable<DebugMenu, engine::GuiBehaviour> {
 public:
  /// Where the spawn menu opens, under the primary canvas.
  static constexpr engine::Vector3 kSpawnMenuPosition{0, -450, 0};
  static constexpr const char* kNoModpack = "No modpack loaded";

  /// The item spawn menu's template.
  engine::Ref<engine::GameObject> itemSpawnBox;
  /// The panel is shown.
  bool visible = false;
  /// Show or hide the panel in the next frame, so that a menu opened from it is not covered.
  bool toggleUI = false;
  bool walkThroughWalls = false;
  bool walkThroughWallsJustSwitched = false;
  /// Each event walk-through-walls made passable, with the `passable` it had before.
  std::vector<std::pair<engine::Ref<DungeonEvent>, bool>> events;
  /// The modpack selector: the options last put into it, its choice and whether it takes one.
  std::vector<std::string> tempOptions;
  int modpackSelected = 0;
  bool modpackSelectorEnabled = false;
  /// Where each control was drawn in the last frame, by its text (to aim a pointer at).
  std::map<std::string, engine::Rect, std::less<>> controls;

  void ClickHP();
  void ClickMaxHP();
  void ClickAP();
  void ClickFillMana();
  void ClickEXP();
  void ClickGold();
  void ClickSpawnItem();
  /// Creates the item spawn menu as the primary canvas's last child.
  void OpenSpawnItemUI();
  /// While the backpack is open for reorganising: 0 an item reward, 1 the boss reward, 2 to 5 a
  /// standard, carving, components or pets chest (higher: standard).
  void DropSpawnLoot(int option);
  /// Every enemy: 0 hit for 10, 1 for 99999, 2 loses its own health, 3 dies, 4 runs away, 5 goes.
  void DropAttackEnemies(int option);
  /// Status effects off: 0 the hero, 1 the hero and the pets, 2 the pets, 3 the living enemies.
  void DropClearStatus(int option);
  void ToggleWalkThroughWalls(bool toggle);
  void DropChangeFloor(int option);
  /// Opens "mods.log" with the system's handler.
  void ShowLogs();
  void ReloadModpack();
  void ReloadRespawnModpack();
  /// A floating text on the title or in the run.
  static void PopUp(const std::string& text, engine::Vector2 localPoint, float time);

 protected:
  void Update() override;
  void OnGUI() override;

 private:
  void ShowOrHide();
  void SpawnMenuKey();
  void ModScreenKey();
  void WalkThroughWallsStep();
  void RefreshModpackSelector();
  engine::Coroutine ReplaceSpawnedItemsSoon();
};
