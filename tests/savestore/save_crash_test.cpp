// A writer killed at any moment leaves the old file or the new one, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "platform/core/application.h"
#include "platform/core/source_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

TEST(SaveStoreCrash, AWriterKilledAtRandomMomentsNeverLeavesAFileThatFailsToLoad) {
  HeadlessEngine engine{engine::source_tree::Content()};
  SaveSettings settings("knwRun_1.sav");
  SaveStore::Save("generation", 0, settings);  // the key is derived once, outside the timing
  // How long one generation takes here sets the window the kills fall in.
  auto before = std::chrono::steady_clock::now();
  SaveStore::Save("items", std::vector<int>(300, 0), settings);
  SaveStore::Save("generation", 0, settings);
  auto generationTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
  auto window = std::max<std::int64_t>(3 * generationTime.count(), 1000);

  std::mt19937 random(20261227);
  for (int round = 0; round < 30; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // Each generation writes its items, then its number: both keys, each file whole.
      try {
        char ready = 1;
        if (write(started[1], &ready, 1) != 1) _exit(1);
        for (int generation = SaveStore::Load<int>("generation", settings) + 1;; ++generation) {
          SaveStore::Save("items", std::vector<int>(200 + generation % 300, generation), settings);
          SaveStore::Save("generation", generation, settings);
        }
      } catch (const std::exception& error) {
        std::fprintf(stderr, "writer failed: %s\n", error.what());
        _exit(1);
      }
    }
    // The kill comes at a random moment within a few generations of the writer's start.
    char ready = 0;
    ASSERT_EQ(read(started[0], &ready, 1), 1);
    close(started[0]);
    close(started[1]);
    usleep(useconds_t(std::uniform_int_distribution<std::int64_t>(0, window)(random)));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round << " with status " << status;

    int generation = SaveStore::Load<int>("generation", settings);
    auto items = SaveStore::Load<std::vector<int>>("items", settings);
    for (int item : items) ASSERT_TRUE(item == generation || item == generation + 1) << "round " << round;
  }
  EXPECT_GT(SaveStore::Load<int>("generation", settings), 0);  // the writers did get on with it
  // Each temporary file left behind is a write that a kill cut short; the next write sweeps them.
  RecordProperty("interruptedWrites", int(Directory::GetFiles(Application::persistentDataPath(), "*.tmp").size()));
  SaveStore::Save("generation", 0, settings);
  EXPECT_TRUE(Directory::GetFiles(Application::persistentDataPath(), "*.tmp").empty());
}

}  // namespace
