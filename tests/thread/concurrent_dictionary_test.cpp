// The save layer's cache: filled, read and emptied by several threads at once.
#include "platform/thread/concurrent_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/thread/named_thread.h"

using namespace engine;

namespace {

// Two rules are tested here: no thread's change is lost while four writers work at once, and a
// later write to a key replaces the earlier one.
TEST(ConcurrentDictionary, KeepsEveryThreadsChanges) {
  ConcurrentDictionary<std::string, std::vector<std::uint8_t>> cache;
  constexpr int kFiles = 200;
  {
    // Leaving the block destroys the writers and so joins them; the checks below read a cache that
    // no thread still changes.
    std::vector<NamedThread> writers;
    for (int slot = 0; slot < 4; ++slot) {
      writers.emplace_back("Writer", [&cache, slot](std::stop_token) {
        for (int file = 0; file < kFiles; ++file) {
          // The slot prefix gives each writer its own keys, so the final content does not depend
          // on how the threads interleave.
          const std::string key = std::to_string(slot) + "::file" + std::to_string(file);
          cache.AddOrReplace(key, {std::uint8_t(slot)});
          cache.AddOrReplace(key, {std::uint8_t(slot), std::uint8_t(file % 256)});  // a newer save replaces it
          if (file % 2) (void)cache.TryRemove(key);
          (void)cache.TryGetValue(std::to_string((slot + 1) % 4) + "::file0");  // reading another slot meanwhile
        }
      });
    }
  }
  // Odd files were removed again, which leaves 100 of 200 per slot: 4 * 200 / 2 = 400.
  EXPECT_EQ(cache.Count(), 4u * kFiles / 2);
  EXPECT_EQ(cache.TryGetValue("2::file10"), (std::vector<std::uint8_t>{2, 10}));
  EXPECT_FALSE(cache.ContainsKey("2::file11"));
}

TEST(ConcurrentDictionary, AddsOnlyNewKeysAndRemovesBySlot) {
  ConcurrentDictionary<std::string, int> cache;
  EXPECT_TRUE(cache.TryAdd("0::knwSettings.sav", 1));
  EXPECT_FALSE(cache.TryAdd("0::knwSettings.sav", 2));
  EXPECT_EQ(cache.TryGetValue("0::knwSettings.sav"), 1);
  cache.AddOrReplace("1::knwMeta.sav", 3);
  cache.AddOrReplace("1::knwRun.sav", 4);
  EXPECT_EQ(cache.RemoveIf([](const std::string& key, int) { return key.starts_with("1::"); }), 2u);
  // Slot 0 still holds 1, not 2: the refused TryAdd changed nothing.
  EXPECT_EQ(cache.Snapshot(), (std::vector<std::pair<std::string, int>>{{"0::knwSettings.sav", 1}}));
  EXPECT_EQ(cache.TryRemove("0::knwSettings.sav"), 1);
  EXPECT_EQ(cache.TryRemove("0::knwSettings.sav"), std::nullopt);
  EXPECT_EQ(cache.Count(), 0u);
}

}  // namespace
