// DebugMenu: the panel's layout, drawn with the developer GUI while it is shown. Each drop-down
// of the panel is a row of buttons whose position is the option number.
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/imgui/gui.h"
#include "presentation/debug_menu.h"

namespace {

constexpr int kTextSize = 22;
constexpr float kPanelWidth = 620;

}  // namespace

// The whole panel is laid out again on each call, and a button reports its press in the same call
// that draws it, so an action runs in the middle of the layout, before the rows below it are
// drawn.
void DebugMenu::OnGUI() {
  if (!visible) {
    // Dropping the rectangles with the panel keeps `controls` from listing buttons that are no
    // longer drawn.
    controls.clear();
    return;
  }
  namespace Gui = engine::Gui;
  const auto button = [this](const std::string& text) {
    const bool clicked = Gui::Button(text);
    // The rectangle belongs to the item drawn last, so it has to be read before anything else is
    // drawn. The button's text is the key, so two buttons with the same text would share one
    // entry.
    controls[text] = Gui::LastItemRect();
    return clicked;
  };
  // A drop-down: the chosen option's number goes to the action.
  const auto options = [&](const char* title, std::initializer_list<const char*> texts, void (DebugMenu::*action)(int)) {
    Gui::Label(title);
    Gui::BeginHorizontal();
    int option = 0;
    for (const char* text : texts) {
      // The number passed is the place in the list: "Chest" under "Loot" is third and calls
      // `DropSpawnLoot(2)`. Reordering or inserting texts changes what the action receives.
      if (button(text)) (this->*action)(option);
      ++option;
    }
    Gui::EndHorizontal();
  };

  Gui::SetFontSize(kTextSize);
  Gui::BeginVertical(kPanelWidth);
  Gui::Label("Debug menu");
  Gui::BeginHorizontal();
  if (button("HP +10")) ClickHP();
  if (button("Max HP +5")) ClickMaxHP();
  if (button("AP +1")) ClickAP();
  if (button("Fill mana")) ClickFillMana();
  Gui::EndHorizontal();
  Gui::BeginHorizontal();
  if (button("EXP +10")) ClickEXP();
  if (button("Gold +20")) ClickGold();
  if (button("Spawn item")) ClickSpawnItem();
  Gui::EndHorizontal();
  options("Loot", {"Item reward", "Boss reward", "Chest", "Carving chest", "Components chest", "Pets chest"},
          &DebugMenu::DropSpawnLoot);
  options("Enemies", {"Hit 10", "Hit 99999", "Own health", "Die", "Run away", "Remove"}, &DebugMenu::DropAttackEnemies);
  options("Clear status", {"Hero", "Hero and pets", "Pets", "Enemies alive"}, &DebugMenu::DropClearStatus);
  options("Floor", {"Next floor"}, &DebugMenu::DropChangeFloor);
  // The toggle edits this local copy, so the member is not written here; the new value reaches
  // `ToggleWalkThroughWalls` only when the toggle reports a change.
  bool walls = walkThroughWalls;
  if (Gui::Toggle(walls, "Walk through walls")) ToggleWalkThroughWalls(walls);
  controls["Walk through walls"] = Gui::LastItemRect();
  Gui::Label("Modpack");
  Gui::BeginHorizontal();
  for (size_t i = 0; i < tempOptions.size(); ++i) {
    const std::string text = (int(i) == modpackSelected ? "> " : "") + tempOptions[i];
    // The button call stands first so that each entry is drawn even while the selector is
    // disabled; with the operands swapped, the entries would vanish. The pressed entry gets its ">
    // " on the next draw, as its text is already built.
    if (button(text) && modpackSelectorEnabled) modpackSelected = int(i);
  }
  Gui::EndHorizontal();
  Gui::BeginHorizontal();
  if (button("Reload modpack")) ReloadModpack();
  if (button("Reload and respawn")) ReloadRespawnModpack();
  if (button("Mod log")) ShowLogs();
  Gui::EndHorizontal();
  Gui::EndVertical();
}
