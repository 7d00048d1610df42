// The numbered files of a slot, their rotation, the guarded flush at every step it can fail, and
// the restore from a backup.
#include "platform/savestore/save_store.h"
#include "tests/saves/faulty_disk.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

using engine::SaveLocation;
using engine::SaveSettings;
namespace SaveStore = engine::SaveStore;

// Drives SaveIncrementer against real files in the data folder and reads the results back through
// SaveStore. A test builds content in the store's cache, flushes it to disk and then compares the
// stored number, the bare file names left in the folder, the log and the count of "gm18" pop-ups.
// Faults come from a FaultyDisk that UsingDisk installs for the length of a block, so the checks
// after the block see the ordinary disk again. The failed-load list is state shared by the whole
// program, and the base fixture clears it before and after a test.
const std::string kSlot = "knwStoryModeMetaData4471_1";

// Numbered(3) gives "knwStoryModeMetaData4471_1_3.sav". The slot name itself ends in "_1", which
// is why its unnumbered file also reads as a numbered one, with counter 1.
std::string Numbered(int counter) { return kSlot + "_" + std::to_string(counter) + ".sav"; }

// Tells versions of a file apart by one number stored under "gold": a test writes 1, tries to
// replace it with 2, and the number found afterwards says which content survived.
class SaveIncrementerTest : public SavesTest {
 protected:
  /// A cached file holding `gold` under the name, as a writer builds it before the flush.
  SaveSettings Cached(const std::string& name, int gold) const {
    // The cached settings carry the same path as the file on disk, because that path is where the
    // flush will put the content. Until then the two can differ: after a failed flush the cache
    // holds 2 while the disk holds 1.
    SaveSettings cached(data / name, SaveLocation::Cache);
    SaveStore::Save("gold", gold, cached);
    return cached;
  }
  /// Puts `gold` on disk under the name through the flush.
  void Written(const std::string& name, int gold) const { ASSERT_TRUE(SaveIncrementer::FlushToDisk(Cached(name, gold), true)); }
  // Leaves the location at its default, which reads the file and not the cached copy under the
  // same path. Otherwise a failed flush would look like a successful one.
  [[nodiscard]] int GoldOnDisk(const std::string& name) const { return SaveStore::Load<int>("gold", SaveSettings(data / name)); }
};

TEST_F(SaveIncrementerTest, ASlotListsOnlyItsOwnFilesNewestFirstAndKeepsTen) {
  // One row: the files put on disk, the names expected back in order, and the name the next save
  // should get.
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::vector<std::string> listed;  // newest first
    std::string next;
  };
  // Counters 0 to 11. With ten files kept, 11 down to 2 are listed and 0 and 1 drop out.
  std::vector<std::string> twelve;
  for (int counter = 0; counter < 12; ++counter) twelve.push_back(Numbered(counter));
  // Built from the highest counter down, since the comparison with the listing also checks the
  // order.
  std::vector<std::string> topTen;
  for (int counter = 11; counter >= 2; --counter) topTen.push_back(Numbered(counter));
  // Near misses that differ from a proper name in one respect, such as a sign, a space, the case
  // of the extension or a longer account id. They must be neither listed nor deleted.
  const std::vector<std::string> strangers{
      "old " + Numbered(3),                    // the player's copy
      kSlot + "_old.sav",                      // not numbered
      kSlot + "_-3.sav", kSlot + "_ 3.sav", kSlot + "_3.SAV", kSlot + "_3_4.sav",
      Numbered(3) + ".backup", Numbered(3) + ".tmp", Numbered(3) + ".corrupted",
      "knwStoryModeMetaData4471_12_3.sav",     // slot 12
      "knwStoryModeMetaData44711_1_3.sav",     // account 44711
      "knwStoryModeMetaDataX4471_1_3.sav",     // account X4471
      "knwStoryModeOverworld4471_1_3.sav",     // the town's files
  };
  // Leaves out counter 0, so eleven proper files remain and exactly one, counter 1, has to go. If
  // a stranger counted towards the ten, the listing would differ from topTen.
  std::vector<std::string> elevenAndStrangers(twelve.begin() + 1, twelve.end());
  elevenAndStrangers.insert(elevenAndStrangers.end(), strangers.begin(), strangers.end());
  // The next name is the highest counter plus one, and gaps are not filled: 0, 1 and 5 lead to 6.
  // The unnumbered file alone leads to 2, because it stands for 1.
  const Case cases[] = {
      {"an empty slot", {}, {}, Numbered(0)},
      {"counters 0, 1 and 5", {Numbered(0), Numbered(1), Numbered(5)}, {Numbered(5), Numbered(1), Numbered(0)}, Numbered(6)},
      {"twelve files", twelve, topTen, Numbered(12)},
      {"strangers beside eleven files", elevenAndStrangers, topTen, Numbered(12)},
      // The unnumbered file of story slot 1 counts as counter 1.
      {"the unnumbered file", {kSlot + ".sav", Numbered(0), Numbered(3)}, {Numbered(3), kSlot + ".sav", Numbered(0)}, Numbered(4)},
      {"only the unnumbered file", {kSlot + ".sav"}, {kSlot + ".sav"}, Numbered(2)},
  };
  for (const Case& test : cases) {
    // Clears what the row before left. Files() returns a finished list of names, so deleting does
    // not disturb the loop.
    for (const std::string& name : Files()) ASSERT_TRUE(engine::File::Delete(data / name));
    for (const std::string& name : test.files) Touch(name);
    // With false as the last argument the names come back bare, which lets them be compared with
    // the table. The check after the loop passes true and gets full paths.
    const std::vector<std::string> listed = SaveIncrementer::GetSaveFilesForSlot(kSlot, ".sav", false);
    EXPECT_EQ(listed, test.listed) << test.what;
    EXPECT_EQ(SaveIncrementer::GetFilenameForSlot(listed, kSlot, ".sav", true), test.next) << test.what;
    // The newest name is asked for just when there is one, as front() of an empty vector is
    // undefined.
    if (!listed.empty()) {
      EXPECT_EQ(SaveIncrementer::GetFilenameForSlot(listed, kSlot, ".sav", false), listed.front());
    }
    EXPECT_EQ(SaveIncrementer::IncrementSaveFile(kSlot, ".sav").path, data / test.next) << test.what;
    // Strangers are looked for only in rows that created them; in the others their absence would
    // prove nothing.
    for (const std::string& stranger : strangers) {
      if (std::find(test.files.begin(), test.files.end(), stranger) != test.files.end()) {
        EXPECT_TRUE(Has(stranger)) << test.what << ": " << stranger;
      }
    }
    // What the slot no longer lists is gone from the disk.
    for (const std::string& name : test.files) {
      const bool own = std::find(strangers.begin(), strangers.end(), name) == strangers.end();
      if (own) {
        // Checks both directions at once: a listed file must still exist, and a file pushed out by
        // the limit of ten must be gone.
        EXPECT_EQ(Has(name), std::find(listed.begin(), listed.end(), name) != listed.end()) << test.what << ": " << name;
      }
    }
  }
  // Relies on the last row of the table, which leaves just the unnumbered file behind. A row added
  // after it changes what is expected here. It also shows that IncrementSaveFile handed out the
  // name with counter 2 without creating that file.
  EXPECT_EQ(SaveIncrementer::GetSaveFilesForSlot(kSlot, ".sav", true), std::vector<std::string>{(data / (kSlot + ".sav")).string()});
}

TEST_F(SaveIncrementerTest, CountersComeFromTheTextAfterTheLastUnderscore) {
  engine::LogCapture log;
  // -1 stands for no usable counter: no underscore, nothing after it, text that is no number, or a
  // number too large for an int such as 99999999999. Underscores in the folder part, as in
  // "/a_b/c_12.sav", do not count.
  const std::pair<const char*, int> cases[] = {
      {"knwStoryModeMetaData4471_1_7.sav", 7}, {"knwStoryModeMetaData4471_2.sav", 2}, {"/a_b/c_12.sav", 12},
      {"knw_5.sav.sav", 5}, {"knwMeta4471.sav", -1}, {"knw_old.sav", -1}, {"knw_99999999999.sav", -1}, {"knw_.sav", -1},
  };
  for (const auto& [name, counter] : cases) EXPECT_EQ(SaveIncrementer::GetCounterFromFilename(name), counter) << name;
  EXPECT_TRUE(log.Contains("Weird filename found: knw_old.sav"));
  // A name without an underscore gives -1 quietly, while a bad text after an underscore is logged.
  EXPECT_FALSE(log.Contains("knwMeta4471.sav"));
}

TEST_F(SaveIncrementerTest, ReadersTakeTheNewestFileNotOnTheFailedList) {
  EXPECT_EQ(SaveIncrementer::GetSettings(kSlot, ".sav").path, data / (kSlot + ".sav"));  // none: the unnumbered name
  for (int counter : {0, 1, 5}) Touch(Numbered(counter));
  const SaveSettings newest = SaveIncrementer::GetSettings(kSlot, ".sav");
  EXPECT_EQ(newest.path, data / Numbered(5));
  EXPECT_EQ(newest.location, SaveLocation::File);
  // The list holds bare file names, not paths. With 5 on it the reader falls back to 1, the next
  // lower counter present.
  SaveIncrementer::blacklist = {Numbered(5)};
  EXPECT_EQ(SaveIncrementer::GetSettings(kSlot, ".sav").path, data / Numbered(1));
  // With the three files all ruled out, the answer is the unnumbered name, the same as for an
  // empty slot, though no such file exists here.
  SaveIncrementer::blacklist = {Numbered(5), Numbered(1), Numbered(0)};
  EXPECT_EQ(SaveIncrementer::GetSettings(kSlot, ".sav").path, data / (kSlot + ".sav"));
}

TEST_F(SaveIncrementerTest, AFlushReplacesTheFileAndLeavesNoCompanions) {
  Written("knwMeta4471.sav", 1);  // no previous file: no backup either
  Written("knwMeta4471.sav", 2);
  EXPECT_EQ(GoldOnDisk("knwMeta4471.sav"), 2);
  EXPECT_EQ(Files(), std::vector<std::string>{"knwMeta4471.sav"});
  EXPECT_TRUE(SaveIncrementer::IsValidSave(data / "knwMeta4471.sav"));
  EXPECT_EQ(SaveFailedPopUps(), 0);
  // What the flush wrote is the cached file, sealed with the store's defaults.
  const SaveSettings cached = Cached("knwMeta4471.sav", 2);
  // Passing true yields the encrypted form and false the plain one. Comparing after decryption
  // keeps the test independent of whether two encryptions of one content are equal byte for byte.
  EXPECT_EQ(SaveStore::DecryptBytes(SaveIncrementer::GetBytes(cached, true)), SaveIncrementer::GetBytes(cached, false));
  EXPECT_EQ(SaveStore::DecryptBytes(SaveIncrementer::GetBytes(SaveSettings(data / "knwMeta4471.sav"), false)),
            SaveIncrementer::GetBytes(cached, false));
}

// Every step of a flush over an existing file fails once, in turn, and then every step from it on.
TEST_F(SaveIncrementerTest, AFlushThatFailsAtAnyStepKeepsTheOldFileOrTheNewOneAndSaysSo) {
  // A single fault leaves room for a retry to succeed; a lasting one also hits the retries and the
  // clean-up.
  for (bool fromThenOn : {false, true}) {
    // The loop has no fixed end, so steps added to the flush are covered without a change here.
    // Steps count from 0: if an undisturbed flush takes 9, the run with failing at 9 meets no
    // fault and is the last.
    for (int failing = 0;; ++failing) {
      SCOPED_TRACE(testing::Message() << "failing at step " << failing << (fromThenOn ? " and after" : ""));
      for (const std::string& name : Files()) ASSERT_TRUE(engine::File::Delete(data / name));
      Written("knwMeta4471.sav", 1);
      // Pop-ups of earlier rounds stay countable on the canvas, so each round compares with the
      // count before its own flush.
      const int popUpsBefore = SaveFailedPopUps();
      FaultyDisk disk = FaultyDisk::FailingAt(failing, fromThenOn);
      engine::Debug::SetConsoleEnabled(false);
      bool saved;
      {
        // The block ends the use of the faulty disk before the file is read back.
        UsingDisk using_(disk);
        saved = SaveIncrementer::FlushToDisk(Cached("knwMeta4471.sav", 2), true);
      }
      engine::Debug::SetConsoleEnabled(true);
      // The return value, the content and the message must agree: true means 2 on disk and no
      // pop-up, false means 1 and exactly one.
      EXPECT_EQ(GoldOnDisk("knwMeta4471.sav"), saved ? 2 : 1);
      EXPECT_EQ(SaveFailedPopUps() - popUpsBefore, saved ? 0 : 1);
      // Under a lasting fault the removal of the temporary file can fail too, so its absence is
      // demanded only after a single fault.
      if (!fromThenOn) {
        EXPECT_FALSE(Has("knwMeta4471.sav.tmp"));
      }
      if (disk.steps <= failing) break;  // the flush ended before the failing step
    }
  }
}

TEST_F(SaveIncrementerTest, ATemporaryFileThatFailsItsCheckTwiceLeavesTheTargetAndOneMessage) {
  Written("knwMeta4471.sav", 1);
  FaultyDisk disk;
  // Flips the lowest bit of the last byte. The write itself reports success, so the damage can be
  // found only by checking the temporary file. It hits the retry as well.
  disk.corruptWrites = [](std::vector<std::uint8_t>& bytes) { bytes.back() ^= 1; };
  engine::LogCapture log;
  bool saved;
  {
    UsingDisk using_(disk);
    saved = SaveIncrementer::FlushToDisk(Cached("knwMeta4471.sav", 2), true);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(GoldOnDisk("knwMeta4471.sav"), 1);
  // Unlike a successful flush, a failed one leaves the backup, which holds the old content 1. The
  // temporary file is gone.
  EXPECT_EQ(Files(), (std::vector<std::string>{"knwMeta4471.sav", "knwMeta4471.sav.backup"}));
  EXPECT_EQ(SaveStore::Load<int>("gold", SaveSettings(data / "knwMeta4471.sav.backup")), 1);
  EXPECT_EQ(SaveFailedPopUps(), 1);
  // Two attempts give one message, because only the first failure is followed by a retry.
  EXPECT_EQ(log.Count("Temp file validation failed, retrying..."), 1);
  EXPECT_TRUE(log.Contains("SAVE VALIDATION FAILED: " + (data / "knwMeta4471.sav.tmp").string()));
  // The new content waits in the cache for the next flush.
  EXPECT_EQ(SaveStore::Load<int>("gold", SaveSettings(data / "knwMeta4471.sav", SaveLocation::Cache)), 2);
}

TEST_F(SaveIncrementerTest, WritesAreTriedThreeTimesBeforeTheFlushGivesUp) {
  Written("knwMeta4471.sav", 1);
  int writes = 0;
  FaultyDisk disk;
  disk.beforeStep = [&](int, const std::string& name) {
    // The counter rises only for write steps, as the name is tested first. Writes 1 and 2 throw
    // and the third goes through.
    if (name.starts_with("write") && ++writes <= 2) throw SaveDisk::Error("disk busy");
  };
  {
    UsingDisk using_(disk);
    EXPECT_TRUE(SaveIncrementer::FlushToDisk(Cached("knwMeta4471.sav", 2), true));
  }
  EXPECT_EQ(disk.pauses, 2);
  EXPECT_EQ(GoldOnDisk("knwMeta4471.sav"), 2);

  FaultyDisk full;
  full.beforeStep = [](int, const std::string& name) {
    if (name.starts_with("write")) throw SaveDisk::Error("disk full");
  };
  engine::LogCapture log;
  {
    UsingDisk using_(full);
    EXPECT_FALSE(SaveIncrementer::FlushToDisk(Cached("knwMeta4471.sav", 3), true));
  }
  // Three attempts have two pauses between them, and none follows the last.
  EXPECT_EQ(full.pauses, 2);
  EXPECT_TRUE(log.Contains("Error while writing save (attempt 3): "));
  EXPECT_TRUE(log.Contains("Failed to write save file after 3 attempts"));
  EXPECT_EQ(GoldOnDisk("knwMeta4471.sav"), 2);
  // Counts the whole test, so it also shows that the first flush, which succeeded on its third
  // attempt, raised no pop-up.
  EXPECT_EQ(SaveFailedPopUps(), 1);
}

TEST_F(SaveIncrementerTest, AFileIsRestoredFromAValidBackupOnly) {
  Written("knwMeta4471.sav", 1);
  // The backup is made by hand, since a successful flush leaves none.
  ASSERT_TRUE(engine::File::Copy(data / "knwMeta4471.sav", data / "knwMeta4471.sav.backup"));
  Touch("knwMeta4471.sav", "not a save");
  Touch("other.sav", "not a save");
  engine::LogCapture log;
  EXPECT_FALSE(SaveIncrementer::IsValidSave(data / "knwMeta4471.sav"));
  EXPECT_TRUE(log.Contains("Could not validate save file " + (data / "knwMeta4471.sav").string()));

  EXPECT_FALSE(SaveIncrementer::TryRestoreFromBackup(data / "other.sav"));  // no backup: left as it is
  EXPECT_TRUE(log.Contains("No backup file found at: " + (data / "other.sav.backup").string()));
  EXPECT_EQ(engine::File::ReadAllText(data / "other.sav"), "not a save");

  EXPECT_TRUE(SaveIncrementer::TryRestoreFromBackup(data / "knwMeta4471.sav"));
  EXPECT_EQ(GoldOnDisk("knwMeta4471.sav"), 1);
  // The unreadable file is set aside under a new name and not overwritten, so its content can
  // still be looked at.
  EXPECT_EQ(engine::File::ReadAllText(data / "knwMeta4471.sav.corrupted"), "not a save");
  EXPECT_TRUE(Has("knwMeta4471.sav.backup"));  // the backup stays

  Touch("knwMeta4471.sav.backup", "no better");
  // The backup is checked before the target is touched: the bad one is refused and the file keeps
  // its 1.
  EXPECT_FALSE(SaveIncrementer::TryRestoreFromBackup(data / "knwMeta4471.sav"));
  EXPECT_TRUE(log.Contains("Backup file is also corrupted: "));
  EXPECT_EQ(GoldOnDisk("knwMeta4471.sav"), 1);
}

TEST_F(SaveIncrementerTest, DeletingASlotDeletesOnlyItsFiles) {
  for (int counter = 0; counter < 12; ++counter) Touch(Numbered(counter));
  Touch(kSlot + ".sav");
  // Slot 12's name begins with the whole name of slot 1, so matching by that beginning alone would
  // delete it too.
  Touch("knwStoryModeMetaData4471_12_0.sav");
  // Must reach past the ten files a listing keeps: twelve numbered files and the unnumbered one
  // all go.
  SaveIncrementer::DeleteAllSaveFiles(kSlot, ".sav");
  EXPECT_EQ(Files(), std::vector<std::string>{"knwStoryModeMetaData4471_12_0.sav"});
}

TEST_F(SaveIncrementerTest, TheSweepRecoversOrRemovesTheCompanionsAStoppedFlushLeft) {
  Written("kept.sav", 1);
  Written("lost.sav", 2);
  ASSERT_TRUE(engine::File::Copy(data / "kept.sav", data / "kept.sav.tmp"));   // beside its file: removed
  ASSERT_TRUE(engine::File::Move(data / "lost.sav", data / "lost.sav.tmp"));   // its file is gone: recovered
  Touch("junk.sav.tmp", "cut short");                                          // unreadable: removed
  ASSERT_TRUE(engine::File::Copy(data / "kept.sav", data / "kept.sav.backup"));  // recent: kept
  SaveIncrementer::CleanupOrphanedFiles();
  EXPECT_EQ(Files(), (std::vector<std::string>{"kept.sav", "kept.sav.backup", "lost.sav"}));
  EXPECT_EQ(GoldOnDisk("lost.sav"), 2);
  // Makes the backup two hours old, since its age decides whether the sweep removes it. The sweep
  // before this one kept the same file while it was fresh.
  std::filesystem::last_write_time(data / "kept.sav.backup", std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  SaveIncrementer::CleanupOrphanedFiles();
  EXPECT_EQ(Files(), (std::vector<std::string>{"kept.sav", "lost.sav"}));
}

TEST_F(SaveIncrementerTest, AFolderWhereTheFileBelongsIsSetAsideWithWhatItHoldsAndTheSaveGoesThrough) {
  // Writing a file beneath the save's path turns that path into a folder, which a plain
  // replacement by a file could not overwrite.
  ASSERT_TRUE(engine::File::WriteAllText(data / Numbered(0) / "notes.txt", "mine"));
  Written(Numbered(0), 4);
  EXPECT_EQ(GoldOnDisk(Numbered(0)), 4);
  EXPECT_EQ(SaveFailedPopUps(), 0) << "no \"gm18\" for this save or any later one";
  EXPECT_EQ(engine::File::ReadAllText(data / (Numbered(0) + ".corrupted") / "notes.txt"), "mine");
}

TEST_F(SaveIncrementerTest, TheStoreSweepsWhatAStoppedFlushLeftAsTheGameStarts) {
  Written("kept.sav", 1);
  ASSERT_TRUE(engine::File::Copy(data / "kept.sav", data / "kept.sav.tmp"));
  Touch("junk.sav.tmp", "cut short");
  // The game starts again: its meta-progress store wakes before anything is read.
  engine::DestroyImmediate(meta);
  // Adding the component is enough to run the sweep, with no frame in between. The fixture's
  // pointer is renewed because the old store has been destroyed.
  meta = engine::GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
  EXPECT_EQ(Files(), std::vector<std::string>{"kept.sav"});
}

}  // namespace
}  // namespace saves_test
