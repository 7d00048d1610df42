// The quick-run save list: each entry's texts from its file as a table of saves, damaged saves,
// the list ordered newest first, only this account's numbered run files listed, and deleting.
#include <chrono>

#include "frontend/confirm.h"
#include "frontend/confirmation_manager.h"
#include "frontend/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "presentation/presentation_install.h"
#include "presentation/scene_loader.h"
#include "saves/save_menu_manager.h"
#include "saves/save_menu_templates.h"
#include "saves/save_slot.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

namespace SaveStore = engine::SaveStore;

// Writes quick-run save files into the data folder, builds the save list or a single entry from
// the registered templates, and checks what the player would see. Write controls a file's content
// and its age, Entry makes one entry without a menu, and OpenMenu builds the whole list, whose
// order Listed reads back. Entries are pressed through their buttons' onClick, and the results
// show in the folder, the scene loader and the shared Singleton. Children of the list's parent are
// addressed by position, and position 0 holds no entry.
struct QuickSave {
  int floor = 0, level = 0;
  bool debugMode = false, ironMan = false, names = true;
};

class SaveMenuTest : public SavesTest {
 protected:
  // The templates have to be registered before Entry or OpenMenu asks for them by name.
  SaveMenuTest() {
    SaveMenuTemplates::RegisterAll();
    SceneLoader::isStart = true;
    loader = &presentation::InstallSceneLoader();
  }
  // isStart is static and would otherwise carry over into the next test.
  ~SaveMenuTest() override { SceneLoader::isStart = false; }

  static std::string RunFile(int number) { return "knwRun4471_" + std::to_string(number) + ".sav"; }
  void Write(int number, const QuickSave& save, int daysAgo = 0) const {
    // A bare name is resolved inside the data folder, which is why the time stamp below can be set
    // through data / RunFile(number).
    const engine::SaveSettings file(RunFile(number));
    // Without these two keys an entry counts as damaged, unless the run is a debugging one.
    if (save.names) {
      SaveStore::Save("saveCharName", std::string("dadod"), file);
      SaveStore::Save("saveRunName", std::string("storySave1"), file);
    }
    SaveStore::Save("debugMode", save.debugMode, file);
    SaveStore::Save("floor", save.floor, file);
    SaveStore::Save("level", save.level, file);
    SaveStore::Save("ironMan", save.ironMan, file);
    // Comes after the last Save, because a write would renew the time. The list is ordered by it:
    // daysAgo 2 puts the file 48 hours back.
    fs::last_write_time(data / RunFile(number), fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo));
  }
  SaveSlot& Entry(int number) {
    auto* entry = engine::Instantiate(*engine::Templates::Get("SaveSlot"), &canvas->transform())->GetComponent<SaveSlot>();
    // Passes no menu, so such an entry stands alone and suits tests of its texts and its press,
    // not of the list around it.
    entry->SetStuff(nullptr, number);
    return *entry;
  }
  SaveMenuManager& OpenMenu() {
    auto* menu = engine::Instantiate(*engine::Templates::Get("SaveMenu"), &canvas->transform())->GetComponent<SaveMenuManager>();
    // The list is read only after one frame has passed.
    engine.RunFrames(1);
    return *menu;
  }
  static std::vector<int> Listed(const SaveMenuManager& menu) {
    std::vector<int> numbers;
    for (int i = 0; i < menu.saveSlotsParent->childCount(); ++i) {
      // Skips children that are not entries, so the result holds save numbers in display order but
      // its indices are not child positions.
      if (auto* slot = menu.saveSlotsParent->GetChild(i)->gameObject().GetComponent<SaveSlot>())
        numbers.push_back(slot->saveNumber);
    }
    return numbers;
  }
  [[nodiscard]] std::string Text(std::string_view key) const { return language->GetTextByKey(key); }

  SceneLoader* loader = nullptr;
};

TEST_F(SaveMenuTest, AnEntryShowsItsRunFromTheFile) {
  struct Case {
    const char* name;
    QuickSave save;
    const char* runText;  // nullptr: hero and run
    const char* floorText;
    const char* levelText;
  };
  // Floor and level 0 show as 1, but this is no shift by one: 4 and 12 appear unchanged. The
  // values of a row follow the members of QuickSave, so {2, 3, true, false, false} is floor 2,
  // level 3, debugging, no iron man, no names.
  const Case cases[] = {
      {"floor and level 0 show as 1", {0, 0}, nullptr, "1", "1"},
      {"a run further on", {4, 12}, nullptr, "4", "12"},
      {"debugging", {2, 3, true}, SaveSlot::kDebuggingMode, "2", "3"},
      {"debugging without names", {2, 3, true, false, false}, SaveSlot::kDebuggingMode, "2", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(7, c.save);
    SaveSlot& entry = Entry(7);
    EXPECT_FALSE(entry.IsDamaged());
    EXPECT_EQ(entry.runTypeText->text(), c.runText ? c.runText : Text("dadod") + " - " + Text("storySave1"));
    // The labels hold the opposite of what their names suggest: for floor 4 and level 12,
    // levelText ends in "4" and floorText in "12".
    EXPECT_EQ(entry.levelText->text(), Text("h1") + ": " + c.floorText);
    EXPECT_EQ(entry.floorText->text(), Text("h4") + ": " + c.levelText);
    // The rows all have ironMan off, so this checks the hidden mark; the shown one has its own
    // test.
    EXPECT_EQ(entry.ironManText->gameObject().activeSelf(), c.save.ironMan);
    EXPECT_TRUE(entry.GetComponent<engine::Button>()->interactable());
  }
}

TEST_F(SaveMenuTest, AnIronManRunShowsItsMark) {
  Write(2, {1, 1, false, true});
  EXPECT_TRUE(Entry(2).ironManText->gameObject().activeSelf());
}

TEST_F(SaveMenuTest, ADamagedSaveShowsSoAndTheListStillFills) {
  Write(1, {3, 3}, 2);
  Write(2, {3, 3, false, false, false}, 1);  // no hero or run names
  // Touched just now, so it is the newest and comes first. Its place depends on the file's time,
  // not on content that cannot be read.
  Touch(RunFile(3), "not a save");            // cannot be opened
  SaveMenuManager& menu = OpenMenu();
  EXPECT_EQ(Listed(menu), (std::vector<int>{3, 2, 1}));
  // Starts at 1 because the first child is not an entry, and the pointer below is used unchecked.
  for (int i = 1; i < menu.saveSlotsParent->childCount(); ++i) {
    auto& entry = *menu.saveSlotsParent->GetChild(i)->gameObject().GetComponent<SaveSlot>();
    const bool damaged = entry.saveNumber != 1;
    EXPECT_EQ(entry.IsDamaged(), damaged) << entry.saveNumber;
    EXPECT_EQ(entry.errorPopUp->activeSelf(), damaged);
    EXPECT_EQ(entry.GetComponent<engine::Button>()->interactable(), !damaged);
  }
}

TEST_F(SaveMenuTest, FiveSavesFromDifferentDaysListNewestFirst) {
  // Indexed by save number: save 1 is from today, 3 from yesterday, then 4, 0 and 2, which gives
  // the order expected below.
  const int daysAgo[] = {3, 0, 4, 1, 2};
  for (int number = 0; number < 5; ++number) Write(number, {1, 1}, daysAgo[number]);
  SaveMenuManager& menu = OpenMenu();
  EXPECT_EQ(Listed(menu), (std::vector<int>{1, 3, 4, 0, 2}));
  EXPECT_FALSE(menu.noSavesText->activeSelf());
  EXPECT_FALSE(menu.saveCountText->gameObject().activeSelf());
}

TEST_F(SaveMenuTest, OnlyThisAccountsNumberedRunFilesAreListed) {
  Write(12, {1, 1});
  // Covers text after the number, no number, a sign, letters, a number too large for an int,
  // account 44712 and another extension.
  for (const char* other : {"knwRun4471_12_old.sav", "knwRun4471_.sav", "knwRun4471_-3.sav", "knwRun4471_x.sav",
                            "knwRun4471_99999999999.sav", "knwRun44712_1.sav", "knwRun4471_3.sav.backup"})
    Touch(other);
  EXPECT_EQ(Listed(OpenMenu()), (std::vector<int>{12}));
  // Leading zeros are accepted and dropped, so 0012 is 12, whereas a sign makes the name no run
  // file at all.
  EXPECT_EQ(SaveMenuManager::SaveNumberOf("knwRun4471_0012.sav"), 12);
  EXPECT_EQ(SaveMenuManager::SaveNumberOf("knwRun4471_+1.sav"), std::nullopt);
}

TEST_F(SaveMenuTest, AnEmptyListSaysSo) { EXPECT_TRUE(OpenMenu().noSavesText->activeSelf()); }

TEST_F(SaveMenuTest, DeletingAnEntryRemovesItsFilesAndSelectsItsNeighbour) {
  // The age in days equals the number, so the list reads 0, 1, 2 and child 1 is save 0.
  for (int number = 0; number < 3; ++number) Write(number, {1, 1}, number);
  Touch("runScreenshot4471_0.png");
  SaveMenuManager& menu = OpenMenu();
  ASSERT_EQ(Listed(menu), (std::vector<int>{0, 1, 2}));
  auto entryAt = [&](int i) { return menu.saveSlotsParent->GetChild(i)->gameObject().GetComponent<SaveSlot>(); };

  // The button only opens the confirmation window; the files go once its yes button is pressed.
  entryAt(1)->deleteButton->onClick.Invoke();
  auto* window = canvas->GetComponentInChildren<Confirm>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->descriptionText->text(), Text("gm70"));
  window->yesButton->onClick.Invoke();
  // Lets a frame pass so that the deleted entry has left the parent before positions are read
  // again.
  engine.RunFrames(1);
  EXPECT_FALSE(Has(RunFile(0)));
  EXPECT_FALSE(Has("runScreenshot4471_0.png"));
  EXPECT_EQ(menu.nextSaveSlot, 1);  // the follower moved into its place
  EXPECT_EQ(Listed(menu), (std::vector<int>{1, 2}));

  // Called directly, which skips the question. Child 2 is now save 2, with nothing after it, so
  // the selection falls back to position 1.
  entryAt(2)->DeleteSaveFiles();  // the last: the one before is selected
  EXPECT_EQ(menu.nextSaveSlot, 1);
}

TEST_F(SaveMenuTest, PressingAnEntryContinuesItsRunUnlessTheTitleIsFrozen) {
  Write(4, {1, 1});
  auto* title = engine::GameObject::Create("Title")->AddComponent<MenuManager>();
  SaveSlot& entry = Entry(4);
  // A frozen title must swallow the press. The same entry is pressed again after the thaw, so
  // nothing but the flag can explain the difference.
  title->freezeMenu = true;
  entry.GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(loader->isLoading);
  title->freezeMenu = false;
  entry.GetComponent<engine::Button>()->onClick.Invoke();
  // Checks the name of the scene asked for, without waiting for it to load. The save number and
  // loadSave travel to it through the shared Singleton.
  EXPECT_EQ(loader->GetSceneNameToLoad(), "Game");
  EXPECT_EQ(global->saveNumber, 4);
  EXPECT_TRUE(global->loadSave);
}

TEST_F(SaveMenuTest, ClosingTheWindowPlaysTheBoxOutOnceAndThenEndsIt) {
  SaveMenuManager& menu = OpenMenu();
  menu.closeButton->onClick.Invoke();
  // The second press arrives while the box is still closing and must not upset the closing already
  // under way.
  menu.closeButton->onClick.Invoke();
  EXPECT_TRUE(menu.finished);
  engine.RunSeconds(0.5f);  // the box's "Out" ends by hiding it
  // The search includes inactive objects, so a null result means the window has been destroyed and
  // not merely hidden.
  EXPECT_EQ(canvas->GetComponentInChildren<SaveMenuManager>(true), nullptr);
}

}  // namespace
}  // namespace saves_test
