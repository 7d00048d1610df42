// The console save layer's queue: batches of at most one slot when the queue is long, 3 s apart,
// written by a "Save" thread through the file service, with its critical section left on that
// thread; the cache, loads that wait for a write, simple mode and the answers without a service.
// This suite builds the layer on the engine alone, so the thread sanitizer checks it.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"
#include "platform/thread/sync.h"
#include "platform/util/base64.h"
#include "saves/console_wrapper.h"

namespace {

using Bytes = ConsoleWrapper::Bytes;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

/// A file service that keeps its files in memory and writes each batch on the calling thread
/// (the layer's "Save" thread), holding it until the test lets it go.
class FakeFileService : public FileInterface {
 public:
  bool IsReady() override { return true; }
  // Answering true makes the layer enter and leave the critical section, which the counters below
  // record.
  bool UsesCriticalSection() override { return true; }
  void SetSaveIconPath(const std::string&) override {}
  void SetSlotSizeInMB(std::uint64_t) override {}
  void SetUseCompression(bool) override {}
  std::string GetSystemLanguage() override { return "en"; }
  // Stores and answers before returning, on whichever thread calls; the three trailing strings are
  // ignored.
  void SaveFile(const SaveFileEntry& entry, ResultCallback callback, const std::string&, const std::string&,
                const std::string&) override {
    Store({entry});
    callback(EFileResult::Ok);
  }
  // Despite the name, the callback runs before this returns, so a test needs no frames to get the
  // answer.
  void LoadFileAsync(const SaveFileEntry& entry, EntryCallback callback) override {
    auto [result, found] = LoadFileSync(entry.Slot, entry.Path);
    callback(result, found);
  }
  // A missing file is reported as Broken with an empty entry. The entry found is copied out while
  // the lock is held, so the caller may keep it after the list changes.
  std::pair<EFileResult, SaveFileEntry> LoadFileSync(const std::string& slot, const std::string& path) override {
    engine::Lock lock(mutex_);
    for (const SaveFileEntry& file : files_) {
      if (file.Slot == slot && file.Path == path) return {EFileResult::Ok, file};
    }
    return {EFileResult::Broken, {}};
  }
  // Not served by this fake: the answer is Other with no entries, whatever is asked.
  void LoadFilesSync(const std::string&, const std::vector<std::string>&, EntriesCallback callback) override {
    callback(EFileResult::Other, {});
  }
  void DeleteSlotAndAllWithin(const std::string& slot) override {
    engine::Lock lock(mutex_);
    std::erase_if(files_, [&](const SaveFileEntry& file) { return file.Slot == slot; });
  }
  // The size is recorded before the wait, so BatchSizes also counts a batch that is still held.
  // The wait gives up after 10 seconds, which keeps a forgotten release from hanging the run. The
  // inner scope drops the lock before Store, which takes the same mutex itself.
  void BatchSave(std::vector<SaveFileEntry> entries, ResultCallback callback, const std::string&, const std::string&,
                 const std::string&) override {
    {
      engine::Lock lock(mutex_);
      batchSizes_.push_back(entries.size());
      (void)engine::WaitFor(released_, lock, 10.0, [this] { return !holdBatches_; });
    }
    // Stored whatever result_ says, so after FailWith the file list still grows; failure tests
    // must look at the reported result, not at FileCount.
    Store(entries);
    callback(result_);
  }
  std::vector<std::string> GetAllFilesInSlot(const std::string& slot) override {
    engine::Lock lock(mutex_);
    std::vector<std::string> paths;
    for (const SaveFileEntry& file : files_) {
      if (file.Slot == slot) paths.push_back(file.Path);
    }
    return paths;
  }
  // A fixed list, independent of what was saved or deleted. The FindSaveSlots expectations rely on
  // these names and on their order.
  std::vector<std::string> GetAllSlots() override { return {"slotA", "slotB", "backupA"}; }

  void EnterCriticalSection() override {
    FileInterface::EnterCriticalSection();
    ++entered;
  }
  // The thread is compared here because this call runs on the thread that leaves the section. Both
  // notes are taken before the base class lets go of it.
  void ExitCriticalSection() override {
    ++left;
    exitedOnMainThread = std::this_thread::get_id() == mainThread_;
    FileInterface::ExitCriticalSection();
  }

  // The flag changes under the mutex so that a batch between testing it and going to sleep cannot
  // miss the change. Notifying after the scope lets the woken thread take the mutex at once.
  void HoldBatches(bool hold) {
    {
      engine::Lock lock(mutex_);
      holdBatches_ = hold;
    }
    released_.notify_all();
  }
  // Needs no lock because result_ is atomic; BatchSave reads it on the "Save" thread.
  void FailWith(EFileResult result) { result_ = result; }
  // Returns a copy, since the "Save" thread may append to the list while the test compares it.
  [[nodiscard]] std::vector<std::size_t> BatchSizes() {
    engine::Lock lock(mutex_);
    return batchSizes_;
  }
  [[nodiscard]] std::size_t FileCount() {
    engine::Lock lock(mutex_);
    return files_.size();
  }

  // These are atomic because the "Save" thread can change them while the test thread reads them.
  std::atomic<int> entered{0};
  std::atomic<int> left{0};
  std::atomic<bool> exitedOnMainThread{false};

 private:
  // Takes the mutex itself, so callers must not hold it. An entry with the same slot and path is
  // replaced, which makes FileCount a count of distinct files, not of writes.
  void Store(const std::vector<SaveFileEntry>& entries) {
    engine::Lock lock(mutex_);
    for (const SaveFileEntry& entry : entries) {
      std::erase_if(files_, [&](const SaveFileEntry& file) { return file.Slot == entry.Slot && file.Path == entry.Path; });
      files_.push_back(entry);
    }
  }

  // Guards holdBatches_, files_ and batchSizes_; released_ waits on it.
  engine::Mutex mutex_;
  engine::ConditionVariable released_;
  bool holdBatches_ = false;
  std::atomic<EFileResult> result_{EFileResult::Ok};
  std::vector<SaveFileEntry> files_;
  std::vector<std::size_t> batchSizes_;
  // Taken at construction, so the service has to be built on the test's own thread, as the fixture
  // does.
  std::thread::id mainThread_ = std::this_thread::get_id();
};

class ConsoleWrapperQueueTest : public ::testing::Test {
 protected:
  // The engine and the service are members with initializers, so both exist before this body asks
  // for the layer and plugs the service in.
  ConsoleWrapperQueueTest() {
    layer = &ConsoleWrapper::Instance();
    layer->_file = service;
  }
  ~ConsoleWrapperQueueTest() override {
    // A batch still held would keep the "Save" thread waiting, so it is let go before the service
    // is unplugged. This matters when a test stops early at a failed assertion.
    service->HoldBatches(false);
    layer->_file = nullptr;
  }

  // The counter runs on across calls, so no two queued files share a name: 12 for slotA and then 3
  // for slotB give file0 to file14.
  void Queue(const std::string& slot, int count) {
    for (int i = 0; i < count; ++i) layer->SaveFileAsync(slot, "file" + std::to_string(next++), "bytes");
  }
  /// Runs frames until the "Save" thread has written what it took.
  void RunUntilWritten() {
    // Waits in real time because the write happens on a real thread, whose progress is not tied to
    // simulated seconds.
    ASSERT_TRUE(engine.RunUntilRealtime([&] { return !layer->FileOperationInProgress(); }));
  }

  // Declared first, so it is built before the service and the layer pointer and destroyed after
  // them.
  engine::HeadlessEngine engine;
  std::shared_ptr<FakeFileService> service = std::make_shared<FakeFileService>();
  ConsoleWrapper* layer;
  int next = 0;
};

// Of 15 queued files the first batch takes the 12 of slotA and leaves 3. The checks sit on both
// sides of each interval: 2.9 s and then 3.1 s for the first batch, 2.5 s and then 3.1 s for the
// second.
TEST_F(ConsoleWrapperQueueTest, ALongQueueGoesOneSlotABatchThreeSecondsApart) {
  Queue("slotA", 12);
  Queue("slotB", 3);
  EXPECT_TRUE(layer->SaveInProgress());
  engine.RunSeconds(2.9f);
  EXPECT_TRUE(service->BatchSizes().empty()) << "no batch within the first 3 s";
  engine.RunSeconds(0.2f);
  // Files leave the queue when the batch is handed over, so this count is right even if the write
  // has not finished.
  EXPECT_EQ(layer->QueuedFiles(), 3u);
  RunUntilWritten();
  EXPECT_EQ(service->BatchSizes(), std::vector<std::size_t>{12});
  engine.RunSeconds(2.5f);
  EXPECT_EQ(service->BatchSizes().size(), 1u) << "the next batch waits 3 s";
  engine.RunSeconds(0.6f);
  RunUntilWritten();
  EXPECT_EQ(service->BatchSizes(), (std::vector<std::size_t>{12, 3}));
  EXPECT_FALSE(layer->SaveInProgress());
  EXPECT_EQ(service->FileCount(), 15u);
  EXPECT_EQ(layer->LastSaveResult(), EFileResult::Ok);
}

// Five files are few enough to go together, although they alternate between two slots; compare the
// 15 files above, which are split by slot.
TEST_F(ConsoleWrapperQueueTest, AShortQueueOfMixedSlotsGoesInOneBatch) {
  Queue("slotA", 2);
  Queue("slotB", 2);
  Queue("slotA", 1);
  engine.RunSeconds(3.1f);
  RunUntilWritten();
  EXPECT_EQ(service->BatchSizes(), std::vector<std::size_t>{5});
  EXPECT_FALSE(layer->SaveInProgress());
}

TEST_F(ConsoleWrapperQueueTest, TheCriticalSectionIsLeftOnTheSaveThreadAndLoadsWaitForTheWrite) {
  // Holding the batch keeps the write open for as long as the checks need, so the state in the
  // middle of it can be observed without a race.
  service->HoldBatches(true);
  layer->SaveFileAsync("slotA", "meta", "new");
  engine.RunSeconds(3.1f);
  ASSERT_TRUE(layer->FileOperationInProgress());
  EXPECT_EQ(service->entered, 1);
  EXPECT_EQ(service->left, 0);

  // The cache answers at once; a file that is not cached waits for the write to end.
  EXPECT_EQ(layer->LoadFile("slotA", "meta", false).bytes, BytesOf("new"));
  // The release has to come from another thread, because the load below blocks this one until the
  // write ends. The 50 ms give that load time to start waiting first.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    service->HoldBatches(false);
  });
  // With true the cached copy is passed over, so the answer has to come from the service once the
  // write is done.
  const ConsoleWrapper::LoadedFile loaded = layer->LoadFile("slotA", "meta", true);
  // Joined before any expectation: a std::thread destroyed while joinable ends the program.
  release.join();
  EXPECT_TRUE(loaded.found);
  EXPECT_EQ(loaded.bytes, BytesOf("new"));
  // No frame has run since the load, so waiting for the write also finishes the layer's own
  // bookkeeping.
  EXPECT_FALSE(layer->FileOperationInProgress());
  EXPECT_EQ(service->left, 1);
  EXPECT_FALSE(service->exitedOnMainThread);
}

TEST_F(ConsoleWrapperQueueTest, AFailedWriteIsKeptAsTheLastResultAndNotRetried) {
  service->FailWith(EFileResult::NoSpace);
  Queue("slotA", 1);
  engine.RunSeconds(3.1f);
  RunUntilWritten();
  // A second full interval gives a retry the chance to show up; the batch count staying at 1
  // proves there was none.
  engine.RunSeconds(3.1f);
  EXPECT_EQ(layer->LastSaveResult(), EFileResult::NoSpace);
  EXPECT_EQ(service->BatchSizes().size(), 1u);
  EXPECT_FALSE(layer->SaveInProgress());
}

TEST_F(ConsoleWrapperQueueTest, TheCacheAnswersUntilTheSlotIsDeleted) {
  layer->SaveFileAsync("slotA", "meta", "one");
  layer->SaveFileAsync("slotA", "meta", "two");  // replaces the cached copy
  layer->SaveFileAsync("slotA", "town", "three");
  // No frame has run yet, so nothing has been written and these answers come from the cache alone.
  EXPECT_EQ(layer->LoadFile("slotA", "meta", false).bytes, BytesOf("two"));
  EXPECT_TRUE(layer->FileExists("slotA", "town", false));
  std::vector<std::string> files = layer->GetAllFilesInSlot("slotA", false);
  // Sorted because the order in which the layer lists files is not part of what is tested.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"meta", "town"}));
  EXPECT_FALSE(layer->LoadFile("slotA", "missing", false).found);

  // The queue is written out first, so that no pending save of slotA can follow the deletion.
  engine.RunSeconds(3.1f);
  RunUntilWritten();
  layer->DeleteSlotAndAllWithin("slotA");
  EXPECT_FALSE(layer->LoadFile("slotA", "meta", false).found);
  EXPECT_TRUE(layer->GetAllFilesInSlot("slotA", false).empty());

  layer->GameHasFinishedLoading();  // from now on a miss is not looked for
  layer->SaveFileAsync("slotB", "meta", "b");
  engine.RunSeconds(3.1f);
  RunUntilWritten();
  EXPECT_TRUE(layer->FileExists("slotB", "meta", true));
  EXPECT_FALSE(layer->FileExists("slotB", "other", false));
  // The first argument filters on "slot", which drops backupA; the second on "A", which drops
  // slotB. An empty argument filters nothing, and slotA is listed although it was deleted because
  // the fake's slot list is fixed.
  EXPECT_EQ(layer->FindSaveSlots("slot", ""), (std::vector<std::string>{"slotA", "slotB"}));
  EXPECT_EQ(layer->FindSaveSlots("", "A"), (std::vector<std::string>{"slotA", "backupA"}));
}

// Without a slot the save is refused with a log line and nothing is queued. With the override on,
// the slot passed in is ignored for saving and for looking up alike, so "town" meant for slotA
// lands in slotB.
TEST_F(ConsoleWrapperQueueTest, TheSlotOverrideReplacesTheCallersSlot) {
  engine::LogCapture log;
  layer->SaveFileAsyncNoSlot("meta", "x");
  EXPECT_TRUE(log.Contains("No slot specified using override"));
  EXPECT_FALSE(layer->SaveInProgress());
  layer->SetSlot("slotB");
  layer->SetOverrideSlot(true);
  layer->SaveFileAsyncNoSlot("meta", "x");
  layer->SaveFileAsync("slotA", "town", "y");
  EXPECT_TRUE(layer->FileExists("anything", "town", false));
  // Switched off so that the next lookups use the slot they name and prove where the files really
  // went.
  layer->SetOverrideSlot(false);
  EXPECT_TRUE(layer->FileExists("slotB", "meta", false));
  EXPECT_TRUE(layer->FileExists("slotB", "town", false));
}

TEST_F(ConsoleWrapperQueueTest, SimpleModeKeepsTheFilesInTheStoredSettings) {
  layer->SetSimpleSave(true);
  layer->SaveFileAsync("slotA", "meta", "simple");
  engine.RunSeconds(3.1f);
  EXPECT_FALSE(layer->SaveInProgress());
  EXPECT_TRUE(service->BatchSizes().empty()) << "no thread, no file service";
  // The key is slot and path joined without a separator, and the bytes are kept as Base64 text.
  EXPECT_EQ(engine::PlayerPrefs::GetString("slotAmeta"), engine::Base64::Encode(std::string_view("simple")));
  // The critical section is still entered and left once around the simple save, although the
  // service writes nothing.
  EXPECT_EQ(service->entered, 1);
  EXPECT_EQ(service->left, 1);
  EXPECT_EQ(layer->LoadFile("slotA", "meta", true).bytes, BytesOf("simple"));
  EXPECT_TRUE(layer->FileExists("slotA", "meta", true));
  EXPECT_FALSE(layer->FileExists("slotA", "other", true)) << "the existence test looks the key up";
  EXPECT_FALSE(layer->LoadFile("slotA", "other", true).found);
  engine::LogCapture log;
  // Listing and deleting by slot only log a message here, so files kept this way outlive
  // DeleteSlotAndAllWithin.
  EXPECT_TRUE(layer->GetAllFilesInSlot("slotA", true).empty());
  layer->DeleteSlotAndAllWithin("slotA");
  EXPECT_TRUE(log.Contains("Get All Files In Slot, is not supported with simplesave(Playerprefs)"));
  EXPECT_TRUE(log.Contains("Delete All Files In Slot, is not supported with simplesave(Playerprefs)"));
}

// Stands outside the fixture because it needs the layer with no service plugged in. Calls must
// still answer, since a caller waiting for a callback or for SaveInProgress to clear would
// otherwise wait forever.
TEST(ConsoleWrapperWithoutFileService, AnswersNotFoundWithALogLineAndKeepsNothingQueued) {
  engine::HeadlessEngine engine;
  engine::LogCapture log;
  ConsoleWrapper& layer = ConsoleWrapper::Instance();
  EXPECT_FALSE(layer.IsReady());
  EXPECT_FALSE(layer.SaveInProgress());
  EXPECT_FALSE(layer.LoadFile("0", "metaData", false).found);
  EXPECT_TRUE(log.Contains("ConsoleWrapper.LoadFile: no file service on this platform"));
  EXPECT_FALSE(layer.FileExists("0", "metaData", true));
  EXPECT_TRUE(layer.GetAllSlots().empty());
  // Starts as Ok so that Other can only have come from the callback, which runs before SaveFile
  // returns.
  EFileResult answered = EFileResult::Ok;
  layer.SaveFile(SaveFileEntry("0", "meta"), [&](EFileResult result) { answered = result; });
  EXPECT_EQ(answered, EFileResult::Other);
  // The save is accepted, then dropped when its batch comes due after 3 s, leaving Other as the
  // last result.
  layer.SaveFileAsync("0", "meta", "x");
  engine.RunSeconds(3.1f);
  EXPECT_FALSE(layer.FileOperationInProgress());
  EXPECT_FALSE(layer.SaveInProgress()) << "a batch that cannot be written does not hold the scene loader";
  EXPECT_EQ(layer.LastSaveResult(), EFileResult::Other);
  EXPECT_EQ(&ConsoleWrapper::Instance(), &layer) << "one layer, made once";
}

}  // namespace
