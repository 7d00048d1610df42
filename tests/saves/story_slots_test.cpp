// The story-slot menu's entries: what a slot shows and where starting it leads, as a table of
// slot states; its title; and deleting every file of a slot.
#include "frontend/confirm.h"
#include "frontend/confirmation_manager.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "presentation/presentation_install.h"
#include "presentation/scene_loader.h"
#include "run/missions.h"
#include "saves/load_story_game.h"
#include "saves/save_menu_templates.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

namespace SaveStore = engine::SaveStore;
using Marker = MetaProgressSaveManager::Marker;

// Writes the meta, run and town files of story slots and checks what a slot's entry shows, where
// starting it leads and what deleting it removes. WriteMeta, WriteRun and WriteTown create a slot
// state; Entry then builds the entry under that slot's parent and runs the frame in which it reads
// the files. The files must therefore exist before Entry is called. The chosen slot, mission and
// load flags are shared through the Singleton, so a test that starts several slots resets them
// itself.
class StorySlotsTest : public SavesTest {
 protected:
  StorySlotsTest() {
    SaveMenuTemplates::RegisterAll();
    SceneLoader::isStart = true;  // no first-load logo
    loader = &presentation::InstallSceneLoader();
    list = engine::GameObject::Create("StorySlots", &canvas->transform());
    // Creates one parent per slot, in slot order, because Entry finds the parent by using the slot
    // number as child index.
    for (int slot = 0; slot < 3; ++slot) engine::GameObject::Create("Slot" + std::to_string(slot), &list->transform());
    // Starting a slot with neither run nor town makes this the current mission, so it has to
    // exist.
    global->tutorialMission = std::make_shared<Missions>();
    global->tutorialMission->name = "Tutorial";
  }
  ~StorySlotsTest() override { SceneLoader::isStart = false; }

  // Slot 1 gives "4471_1", the part that the names of all its files share.
  static std::string Id(int slot) { return "4471_" + std::to_string(slot); }
  static std::string RunFile(int slot) { return "knwStoryModeRun" + Id(slot) + ".sav"; }
  static std::string TownFile(int slot, int counter) {
    return "knwStoryModeOverworld" + Id(slot) + "_" + std::to_string(counter) + ".sav";
  }
  static std::string MetaFile(int slot, int counter) {
    return "knwStoryModeMetaData" + Id(slot) + "_" + std::to_string(counter) + ".sav";
  }

  /// The slot's meta progress, written as the game writes it.
  void WriteMeta(int slot, std::vector<MetaProgressSaveManager::MetaProgressTracker> markers = {}) const {
    // The store takes the slot to write from the Singleton, so both fields are set before SaveAll.
    // They stay set afterwards.
    global->storyMode = true;
    global->storyModeSlot = slot;
    // Two items and one mission, the numbers the entry's texts are checked against later.
    meta->itemsDiscovered = {"ROPE", "LUCKY COIN"};
    meta->missionsComplete = {"Tutorial"};
    meta->metaProgressTrackers = std::move(markers);
    ASSERT_TRUE(meta->SaveAll());
    // Empties the records in memory once they are on disk, so whatever an entry shows must have
    // come from the file. Only the MetaProgressRecords part is assigned; the component itself
    // stays as it is.
    static_cast<MetaProgressRecords&>(*meta) = MetaProgressRecords{};
  }
  static void WriteRun(int slot) {
    const engine::SaveSettings run(RunFile(slot));
    SaveStore::Save("saveCharName", std::string("dadod"), run);
    SaveStore::Save("saveRunName", std::string("storySave1"), run);
  }
  static void WriteTown(int slot, int counter) {
    SaveStore::Save("buildingsStoredAsStrings", std::string(":HOUSE+(0.00, 0.00, 0.00):"),
                    engine::SaveSettings(TownFile(slot, counter)));
  }

  /// The entry of a slot, started as the menu starts it.
  LoadStoryGame& Entry(int slot) {
    engine::GameObject* entry =
        engine::Instantiate(*engine::Templates::Get("StorySlot"), list->transform().GetChild(slot));
    auto& component = *entry->GetComponent<LoadStoryGame>();
    // Must be set before the frame below, in which the entry reads its slot's files.
    component.slotNumber = slot;  // as the menu authors each of its entries
    engine.RunFrames(1);
    return component;
  }
  [[nodiscard]] std::string Text(std::string_view key) const { return language->GetTextByKey(key); }

  SceneLoader* loader = nullptr;
  engine::GameObject* list = nullptr;
};

// A row names the files that exist and what follows from them. The description is null for the
// empty slot, which is not asked for one.
struct SlotState {
  const char* name;
  bool meta, run, town;
  bool shownAsNew;
  const char* description;  // a key, or "" for the run's own names
  const char* scene;
  bool tutorial;
};

TEST_F(StorySlotsTest, WhatASlotShowsAndWhereStartingItLeads) {
  // A run leads to "Game" and is loaded, even beside a town. A town without a run leads to
  // "Overworld". With neither, the game starts with the tutorial, whether or not meta progress
  // exists.
  const SlotState states[] = {
      {"empty", false, false, false, true, nullptr, "Game", true},
      {"meta only", true, false, false, false, "storyExplanation", "Game", true},
      {"town, no run", true, false, true, false, "storyExplanation", "Overworld", false},
      {"run and town", true, true, true, false, "", "Game", false},
  };
  for (const SlotState& state : states) {
    SCOPED_TRACE(state.name);
    const int slot = 1;
    // The rows share slot 1, so what the row before wrote is removed first.
    LoadStoryGame::DeleteStorySaveFile(slot);
    if (state.meta) WriteMeta(slot);
    if (state.run) WriteRun(slot);
    if (state.town) WriteTown(slot, 0);
    LoadStoryGame& entry = Entry(slot);
    EXPECT_EQ(entry.newGame->activeSelf(), state.shownAsNew);
    EXPECT_EQ(entry.all->activeSelf(), !state.shownAsNew);
    if (!state.shownAsNew) {
      // Slots count from 0 and titles from 1, so slot 1 is titled 2.
      EXPECT_EQ(entry.title->text(), Text("storySave1") + " 2");
      // Looks at the first character: the empty text of the last row selects hero and run names in
      // place of a language key.
      const std::string description = *state.description ? Text(state.description)
                                                          : Text("dadod") + " - " + Text("storySave1");
      EXPECT_EQ(entry.description->text(), description);
      // rfind with position 0 tests only the beginning of the text. The total after the slash is
      // left open, so it can change with the game's content.
      EXPECT_EQ(entry.itemsUnlocked->text().rfind(Text("storySave2") + ": 2 / ", 0), 0u) << entry.itemsUnlocked->text();
      EXPECT_EQ(entry.missionsCompleted->text(), Text("storySave3") + ": 1");
    }
    // Cleared before the start, so a true value afterwards was set by this row and not by an
    // earlier one.
    global->doTutorial = false;
    global->loadSave = false;
    entry.LoadStoryGameCommand();
    EXPECT_EQ(loader->GetSceneNameToLoad(), state.scene);
    EXPECT_EQ(global->doTutorial, state.tutorial);
    EXPECT_EQ(global->loadSave, state.run);
    // A story start gives no quick-run number; the slot number below identifies the save.
    EXPECT_EQ(global->saveNumber, -1);
    EXPECT_EQ(global->storyModeSlot, slot);
    if (state.tutorial) {
      EXPECT_EQ(global->mission, global->tutorialMission);
      // Exactly one entry is expected in both tutorial rows: the empty slot gains it on starting,
      // and the slot with meta progress, whose file already names it, must not get a second.
      EXPECT_EQ(meta->missionsComplete, std::vector<std::string>{"Tutorial"});
    }
    engine::Destroy(&entry.gameObject());
    // Drops the load just requested before it can change the scene, and frees the loader for the
    // next row.
    loader->StopAllCoroutines();
    loader->isLoading = false;
    engine.RunFrames(1);
  }
}

TEST_F(StorySlotsTest, TheThirdSlotIsTitledThreeAndLightsTheHeroesItUnlocked) {
  WriteMeta(2, {{Marker::unlockedVE8, 0, false}});
  LoadStoryGame& entry = Entry(2);
  EXPECT_EQ(entry.title->text(), Text("storySave1") + " 3");
  EXPECT_EQ(entry.VE8->color, engine::Color::white());
  // A hero that is not unlocked is shown in opaque black, an unlocked one in white, which leaves
  // its picture untinted.
  EXPECT_EQ(entry.Zodo->color, (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(global->storyModeSlot, 2);
}

TEST_F(StorySlotsTest, DeletingASlotRemovesEveryFileOfItAndNoOtherSlots) {
  for (int slot : {0, 1}) {
    // Saved twice to get two numbered files, counters 0 and 1, since a save goes to a new counter.
    WriteMeta(slot);
    WriteMeta(slot);
    WriteRun(slot);
    WriteTown(slot, 3);
    WriteTown(slot, 4);
    Touch("knwStoryModeScreenshot" + Id(slot) + ".png");
  }
  // Adds the unnumbered form of the meta file, which deleting the slot has to find as well.
  ASSERT_TRUE(engine::File::Copy(data / MetaFile(1, 0), data / ("knwStoryModeMetaData" + Id(1) + ".sav")));
  LoadStoryGame& entry = Entry(1);
  ASSERT_TRUE(entry.all->activeSelf());
  EXPECT_TRUE(LoadStoryGame::SaveExists(1));
  // Deletes at once; the question to the player belongs to ConsiderDelete.
  entry.DeleteSave();
  EXPECT_TRUE(entry.newGame->activeSelf());
  EXPECT_FALSE(entry.deleteButton->activeSelf());
  EXPECT_FALSE(LoadStoryGame::SaveExists(1));
  // Searching for "4471_1" catches files of any kind, the screenshot included. Slot 0's names do
  // not match, as in "4471_0_1" the account is followed by 0.
  for (const std::string& name : Files()) EXPECT_EQ(name.find(Id(1)), std::string::npos) << name;
  EXPECT_TRUE(Has(RunFile(0)));
  EXPECT_TRUE(Has(TownFile(0, 4)));
  EXPECT_TRUE(Has(MetaFile(0, 1)));
  EXPECT_TRUE(LoadStoryGame::SaveExists(0));
}

TEST_F(StorySlotsTest, DeletingAsksFirstAndOnlyYesDeletes) {
  WriteMeta(0);
  WriteRun(0);
  LoadStoryGame& entry = Entry(0);
  // Opens the question and returns its window, so both answers start from the same state. The null
  // check guards the text comparison; the callers use the pointer directly.
  auto confirm = [&] {
    entry.ConsiderDelete();
    auto* window = canvas->GetComponentInChildren<Confirm>();
    EXPECT_NE(window, nullptr);
    if (window) {
      EXPECT_EQ(window->text->text(), Text("gm69"));
    }
    return window;
  };
  confirm()->noButton->onClick.Invoke();
  // Gives the answered window a frame to go away, so that the next search finds the new one.
  engine.RunFrames(1);
  // After no, the run is still there; the same file is gone once yes has been pressed.
  EXPECT_TRUE(Has(RunFile(0)));
  confirm()->yesButton->onClick.Invoke();
  engine.RunFrames(1);
  EXPECT_FALSE(Has(RunFile(0)));
  EXPECT_TRUE(entry.newGame->activeSelf());
}

}  // namespace
}  // namespace saves_test
