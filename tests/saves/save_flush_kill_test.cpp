// A writer killed at every step of the guarded flush, and halfway through its write: the slot
// always loads the old content or the new one, and the next save goes through.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/saves/faulty_disk.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

using Marker = MetaProgressSaveManager::Marker;

class SaveFlushKillTest : public SavesTest {
 protected:
  void Generation(int generation) const {
    meta->metaProgressTrackers = {{Marker::runsPlayed, generation, false}};
    meta->itemsDiscovered.assign(200 + generation, "ITEM " + std::to_string(generation));
  }

  /// In a child process: saves the next generation on a disk that kills the child before step
  /// `killedAt` (or, `midWrite`, halfway through writing when that step is a write). True when
  /// the child was killed, false when the save ended first.
  bool SaveKilledAt(int killedAt, bool midWrite) const {
    const pid_t writer = fork();
    if (writer == 0) {
      FaultyDisk disk;
      disk.beforeStep = [&](int step, const std::string& name) {
        if (disk.corruptWrites) raise(SIGKILL);  // the cut write is on disk
        if (step != killedAt) return;
        if (midWrite && name.starts_with("write")) {
          disk.corruptWrites = [](std::vector<std::uint8_t>& bytes) { bytes.resize(bytes.size() / 2); };
          return;
        }
        raise(SIGKILL);
      };
      SaveDisk::Use(&disk);
      Generation(2);
      (void)meta->SaveAll();
      _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  /// Every kill point in turn: after each, the store reads back as generation 1 or 2; once the
  /// new file is in place, never again as 1.
  void KillAtEveryStep(bool story) {
    global->storyMode = story;
    global->storyModeSlot = 0;
    for (bool midWrite : {false, true}) {
      bool newSeen = false;
      for (int killedAt = 0;; ++killedAt) {
        SCOPED_TRACE(testing::Message() << (story ? "story" : "quick") << ", killed at step " << killedAt
                                        << (midWrite ? " halfway through a write" : ""));
        for (const std::string& name : Files()) ASSERT_TRUE(engine::File::Delete(data / name));
        Generation(1);
        ASSERT_TRUE(meta->SaveAll());
        const bool killed = SaveKilledAt(killedAt, midWrite);
        meta->metaProgressTrackers.clear();
        engine::Debug::SetConsoleEnabled(false);
        meta->SetupMetaData(0);
        engine::Debug::SetConsoleEnabled(true);
        const int loaded = meta->GetMetaProgressMarkerValue(Marker::runsPlayed);
        ASSERT_TRUE(loaded == 1 || loaded == 2) << "loaded " << loaded;
        EXPECT_EQ(meta->itemsDiscovered.size(), size_t(200 + loaded));
        if (loaded == 2) newSeen = true;
        if (newSeen) {
          EXPECT_EQ(loaded, 2) << "the new content, once in place, stays";
        }
        // The next save is not hindered by what the killed one left.
        Generation(3);
        ASSERT_TRUE(meta->SaveAll());
        meta->metaProgressTrackers.clear();
        meta->SetupMetaData(0);
        EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::runsPlayed), 3);
        for (const std::string& name : Files()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
        if (!killed) break;
      }
      EXPECT_TRUE(newSeen);
    }
  }
};

TEST_F(SaveFlushKillTest, AQuickFileKilledAtAnyStepReadsOldOrNew) { KillAtEveryStep(false); }

TEST_F(SaveFlushKillTest, AStorySlotKilledAtAnyStepReadsOldOrNew) { KillAtEveryStep(true); }

}  // namespace
}  // namespace saves_test
