/*
 * Pins down the random generator: repeatable sequences, saved and restored state, and the bounds
 * of its draws. The first tests use the shared static generator, whose state carries over from
 * draw to draw and from test to test, so each of them seeds it first. The range tests use
 * generators of their own with fixed seeds, which makes their outcome repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/json/json.h"
#include "platform/util/random.h"

using namespace engine;

namespace {

// Advances the shared generator by its draws, so the order of calls in a test matters.
std::vector<int> Draws(int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 1000));
  return draws;
}

TEST(Random, ARestoredStateGivesTheSameDraws) {
  Random::InitState(42);
  // Moves the state away from the fresh seed, so that a point in mid-sequence is saved.
  Draws(17);
  Random::State saved = Random::state();
  std::vector<int> first = Draws(50);
  float fraction = Random::value();
  Random::SetState(saved);
  EXPECT_EQ(Draws(50), first);
  // Drawn after the fifty integers both times, so it also shows that integer and fractional draws
  // continue one sequence.
  EXPECT_EQ(Random::value(), fraction);
}

TEST(Random, StateSurvivesTheSaveAsJson) {
  Random::InitState(7);
  OrderedJson save;
  save["randomState"] = Random::state();
  auto loaded = JsonText::Parse(JsonText::Write(save));
  std::vector<int> expected = Draws(20);
  // Another seed in between ensures that the expected draws can come only from the loaded state.
  Random::InitState(99);
  Random::SetState(loaded->at("randomState").get<Random::State>());
  EXPECT_EQ(Draws(20), expected);
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
  Random::InitState(5);
  std::vector<int> a = Draws(20);
  Random::InitState(5);
  EXPECT_EQ(Draws(20), a);
  Random::InitState(6);
  EXPECT_NE(Draws(20), a);
}

TEST(Random, IntegerDrawsIncludeAAndExcludeB) {
  RandomGenerator generator(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(generator.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty range returns its bound.
  EXPECT_EQ(generator.Range(4, 4), 4);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(generator.Range(0, 1), 0);
  // Swapped bounds: b excluded, a included.
  std::set<int> swapped;
  for (int i = 0; i < 500; ++i) swapped.insert(generator.Range(3, 0));
  EXPECT_EQ(swapped, (std::set<int>{1, 2, 3}));
  // The widest range does not overflow.
  for (int i = 0; i < 100; ++i) generator.Range(INT_MIN, INT_MAX);
}

TEST(Random, FractionalDrawsIncludeBothBounds) {
  // value() has 2^23 steps; from this state both ends come out within a few million draws.
  RandomGenerator generator(3);
  bool sawZero = false, sawOne = false;
  // Stops as soon as both ends have appeared; the count only bounds the run if one never does.
  for (int i = 0; i < 60'000'000 && !(sawZero && sawOne); ++i) {
    float v = generator.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sawZero |= v == 0.0f;
    sawOne |= v == 1.0f;
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawOne);
  for (int i = 0; i < 1000; ++i) {
    float v = generator.Range(0.01f, 0.03f);
    ASSERT_GE(v, 0.01f);
    ASSERT_LE(v, 0.03f);
  }
}

TEST(Random, AnAllZeroStateIsRefused) {
  RandomGenerator generator(8);
  RandomGenerator::State before = generator.state();
  generator.SetState({});
  // The refused state leaves the generator where it was instead of resetting it.
  EXPECT_EQ(generator.state(), before);
}

}  // namespace
