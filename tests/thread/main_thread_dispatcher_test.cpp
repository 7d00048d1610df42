// Work posted from other threads runs on the main thread, in order, before the frame's calls.
#include "platform/thread/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "platform/thread/named_thread.h"

using namespace engine;

namespace {

// Notes how much posted work had run when the frame's calls reached it.
class FrameWatcher : public Cloneable<FrameWatcher> {
 public:
  // Must be set before the first Step, since Start and Update dereference it unchecked.
  const std::vector<int>* handedOff = nullptr;
  // Both counts begin at 0, so a call that ran ahead of the posted work would show as a number
  // below 1000.
  std::size_t atStart = 0;
  std::size_t atUpdate = 0;

 protected:
  void Start() override { atStart = handedOff->size(); }
  void Update() override { atUpdate = handedOff->size(); }
};

TEST(MainThreadDispatcher, WorkFromFourThreadsRunsOnTheMainThreadInOrderBeforeTheFrameCalls) {
  HeadlessEngine engine;
  std::shared_ptr<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Current();
  const std::thread::id mainThread = std::this_thread::get_id();
  constexpr int kPerThread = 250;

  Mutex posting;
  std::vector<int> posted;  // in the order the four threads posted
  // Needs no lock as long as posted work runs on the main thread alone, which `allOnMainThread`
  // checks.
  std::vector<int> ran;
  bool allOnMainThread = true;
  {
    std::vector<NamedThread> posters;
    for (int thread = 0; thread < 4; ++thread) {
      posters.emplace_back("Poster" + std::to_string(thread), [&, thread](std::stop_token) {
        for (int i = 0; i < kPerThread; ++i) {
          // The tags stay unique because i is below 1000: the third thread's item 17 is 2017.
          const int tag = thread * 1000 + i;
          Lock lock(posting);  // so that `posted` records the very order of posting
          posted.push_back(tag);
          dispatcher->Post([&, tag] {
            ran.push_back(tag);
            allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
          });
        }
      });
    }
  }  // joined
  // After the join all 1000 posts have been made, so an empty list shows that Post itself runs
  // nothing.
  EXPECT_TRUE(ran.empty()) << "posted work waits for the frame's hand-off";

  auto* watcher = GameObject::Create("watcher")->AddComponent<FrameWatcher>();
  watcher->handedOff = &ran;
  engine.Step();
  EXPECT_EQ(ran, posted);
  EXPECT_TRUE(allOnMainThread);
  EXPECT_EQ(watcher->atStart, 4u * kPerThread);
  EXPECT_EQ(watcher->atUpdate, 4u * kPerThread);
}

TEST(MainThreadDispatcher, WorkPostedByWorkRunsInTheNextFrame) {
  HeadlessEngine engine;
  std::shared_ptr<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Current();
  std::vector<std::string> journal;
  dispatcher->Post([&] {
    journal.push_back("first");
    // Posted while the queue is being run. If it joined the same hand-off, work that keeps posting
    // itself would never let the frame go on.
    dispatcher->Post([&] { journal.push_back("posted by the first"); });
  });
  engine.Step();
  EXPECT_EQ(journal, std::vector<std::string>{"first"});
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "posted by the first"}));
}

TEST(MainThreadDispatcher, WorkPostedAfterTheEngineEndedIsDropped) {
  // Declared outside the engine's block, so that this shared pointer keeps the dispatcher callable
  // after the engine is gone.
  std::shared_ptr<MainThreadDispatcher> kept;
  bool ran = false;
  {
    HeadlessEngine engine;
    kept = MainThreadDispatcher::Current();
    kept->Post([&] { ran = true; });  // still waiting when the engine ends
  }
  NamedThread late("Late", [&](std::stop_token) { kept->Post([&] { ran = true; }); });
  late.Join();
  // Zero covers both posts: the one left waiting at the engine's end and the one made afterwards
  // from the other thread.
  EXPECT_EQ(kept->RunPosted(), 0u);
  EXPECT_FALSE(ran);
}

}  // namespace
