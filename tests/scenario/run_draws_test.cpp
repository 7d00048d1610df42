// A seeded run's shared generator moves only with the run's own draws. What merely dresses the
// walk (the footprints' tilt, the steps' sounds, the corridor scrolling past the hero) draws from
// a generator of its own, so a walk between empty rooms leaves the run's draws where they were,
// however many frames it lasts: the corridor's walk-in cannot reshuffle a seeded run.
#include "map_scene.h"
#include "platform/util/random.h"

namespace scenario {
namespace {

class RunDraws : public MapScene {};

TEST_F(RunDraws, AWalkBetweenEmptyRoomsLeavesTheRunsGeneratorWhereItWas) {
  OpenFloor({"abcdefgh"});
  engine::Random::InitState(7);
  const engine::Random::State before = engine::Random::state();
  Click('h');
  Click('h');
  ASSERT_TRUE(engine.RunUntil([&] { return hero->isMoving; }, 5)) << "the hero sets off";
  ASSERT_TRUE(Arrived());
  EXPECT_EQ(hero->room.get(), rooms.at('h')) << "the hero walked the row";
  EXPECT_TRUE(engine::Random::state() == before) << "the walk drew nothing from the run's generator";
}

}  // namespace
}  // namespace scenario
