// Story mode keeps a slot's progress as numbered files: every decided battle writes the next
// one, the next run reads the newest, a newest file that does not read is passed over for the
// one before it, and the last run remembers how it ended and what the hero carried. A save that
// cannot reach the disk tells the player so in the battle scene.
#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "platform/core/application.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/ui/text_label.h"
#include "publisher/sdk_runtime_data.h"
#include "run/missions.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_disk.h"
#include "saves/save_incrementer.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using LastRun = MetaProgressSaveManager::LastRun;
using Marker = MetaProgressSaveManager::MetaProgressMarker;

/// A disk that is full: nothing new can be written on it.
class FullDisk : public SaveDisk {
 public:
  void Write(const fs::path&, std::span<const std::uint8_t>) override { throw Error("No space left on device"); }
  void Pause(std::chrono::milliseconds) override {}
};

class StorySlotScene : public BattleScene {
 protected:
  StorySlotScene() {
    SDKRuntimeData::id = "4471";
    // What the title screen and the mission menu leave behind: story slot 1, a mission chosen.
    auto* global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    global->storyMode = true;
    global->storyModeSlot = 1;
    global->mission = std::make_shared<Missions>();
    global->mission->name = "Into the Crypt";
  }
  ~StorySlotScene() override {
    SaveDisk::Use(nullptr);
    SDKRuntimeData::id.clear();
    SaveIncrementer::blacklist.clear();
  }

  static fs::path SlotFile(int counter) {
    return engine::Application::persistentDataPath() / ("knwStoryModeMetaData4471_1_" + std::to_string(counter) + ".sav");
  }
  template <class Value>
  static Value Saved(int counter, std::string_view key) {
    return engine::SaveStore::Load(key, Value{}, engine::SaveSettings(SlotFile(counter)));
  }
  static bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  }

  /// The player only ends turns until the hero has fallen.
  void LoseTheBattle() {
    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    for (int turn = 1; turn < 40 && !Lost(); ++turn) ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
    ASSERT_TRUE(Lost());
  }

  /// The display names of the items left in the backpack, in the order they are listed.
  static std::vector<std::string> ItemsInTheBag() {
    std::vector<std::string> names;
    for (const Item2* item : Item2::RemoveItemsOfTypes({Item2::ItemType::Hazard}, Item2::GetAllItemsInGrid()))
      names.push_back(Item2::GetDisplayName(item->gameObject().name));
    return names;
  }
};

TEST_F(StorySlotScene, EachRunWritesTheNextFileAndTheNextRunReadsTheNewestThatReads) {
  Open({Character::CharacterName::Dadod, {"Zizar"}});
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  EXPECT_EQ(meta->lastRun.result, LastRun::Result::none);
  LoseTheBattle();
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::bossesEncountered)) << "meeting the boss is remembered";
  const std::vector<std::string> carried = ItemsInTheBag();
  EXPECT_FALSE(carried.empty());
  // The death writes the file before the end is shown: it is there as the hero falls.
  ASSERT_TRUE(engine::File::Exists(SlotFile(0))) << "an empty slot starts at 0";

  const auto lastRun = Saved<LastRun>(0, "lastRun");
  EXPECT_EQ(lastRun.result, LastRun::Result::died);
  EXPECT_EQ(lastRun.missionName, "INTO THE CRYPT");
  EXPECT_EQ(lastRun.character, Character::CharacterName::Dadod);
  EXPECT_EQ(lastRun.itemsDiscovered, carried) << "a fallen hero keeps what was in the backpack, no hazard";
  const auto trackers = Saved<std::vector<MetaProgressSaveManager::MetaProgressTracker>>(0, "metaProgressMarkers");
  EXPECT_TRUE(std::any_of(trackers.begin(), trackers.end(),
                          [](const auto& tracker) { return tracker.metaProgressMarker == Marker::bossesEncountered; }));

  // The second run of the slot, with another hero: it reads file 0, begins a new last run and
  // writes file 1 beside it.
  Open({Character::CharacterName::Vaduzur, {"Zizar"}});
  meta = MetaProgressSaveManager::main;
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::bossesEncountered));
  EXPECT_TRUE(Has(meta->itemsDiscovered, "SKIPPING STONE")) << "Dadod's bag, read from file 0";
  EXPECT_EQ(meta->lastRun.result, LastRun::Result::none) << "a new run begins its own record";
  LoseTheBattle();
  ASSERT_TRUE(engine::File::Exists(SlotFile(1)));
  EXPECT_TRUE(engine::File::Exists(SlotFile(0)));
  EXPECT_EQ(Saved<LastRun>(1, "lastRun").character, Character::CharacterName::Vaduzur);
  EXPECT_TRUE(Has(Saved<std::vector<std::string>>(1, "itemsDiscovered"), "BREAD LOAF"));

  // File 1 is damaged between two sessions: the third run passes over it for file 0, and its
  // own save is numbered above the damaged one.
  ASSERT_TRUE(engine::File::WriteAllText(SlotFile(1), "not a save"));
  Open({Character::CharacterName::Dadod, {"Zizar"}});
  meta = MetaProgressSaveManager::main;
  EXPECT_TRUE(Has(SaveIncrementer::blacklist, SlotFile(1).filename().string()));
  EXPECT_TRUE(Has(meta->itemsDiscovered, "SKIPPING STONE"));
  // The items a boss fight brings are drawn at random, at times one of Vaduzur's, so file 0 is
  // compared whole: so far the new run has seen only Dadod's starting items, which file 0 holds.
  EXPECT_EQ(meta->currentSaveFile, SlotFile(0).string());
  EXPECT_EQ(meta->itemsDiscovered, Saved<std::vector<std::string>>(0, "itemsDiscovered"))
      << "what only file 1 held is not read";
  LoseTheBattle();
  ASSERT_TRUE(engine::File::Exists(SlotFile(2)));
  EXPECT_EQ(Saved<LastRun>(2, "lastRun").character, Character::CharacterName::Dadod);
}

TEST_F(StorySlotScene, ASaveThatCannotReachTheDiskIsShownAndKeepsTheSlotAsItWas) {
  FullDisk full;
  SaveDisk::Use(&full);
  Open({Character::CharacterName::Dadod, {"Zizar"}});
  LoseTheBattle();
  const std::string failed = LangaugeManager::main->GetTextByKey("gm18");
  ASSERT_NE(failed, "gm18") << "the text is in the table";
  const auto shown = [&] {
    const auto labels = engine::FindObjectsOfType<engine::TextLabel>();
    return std::count_if(labels.begin(), labels.end(), [&](const engine::TextLabel* label) { return label->text() == failed; });
  };
  ASSERT_TRUE(engine.RunUntil([&] { return shown() > 0; }, 2)) << "the player is told in the battle scene";
  EXPECT_EQ(shown(), 1);
  for (const fs::path& path : engine::Directory::GetFiles(engine::Application::persistentDataPath()))
    EXPECT_EQ(path.filename().string().find("knwStoryModeMetaData"), std::string::npos) << path;
}

}  // namespace
}  // namespace scenario
