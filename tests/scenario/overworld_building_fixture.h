#pragma once
// The town of the scene "Overworld" with its usable buildings: a tap on one walks the hero to
// its door, where he uses it and its window opens.
#include <gtest/gtest.h>

#include "platform/core/object_registry.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_building_interface.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"

namespace scenario {

class OverworldBuildingFixture : public OverworldFixture {
 protected:
  /// The hero has walked in and is free to walk.
  void WaitForTheHero() {
    Overworld_Dadod* hero = Overworld_Dadod::main;
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return hero->IsFreeToMove() && !hero->overworld_FollowAStarPath->IsMoving(); }, 20))
        << "the hero walks in";
  }
  /// A tap on the building: the hero walks to its door and uses it; its window, once open.
  Overworld_BuildingInterface* WalkInAndUse(const engine::GameObject& building) {
    WaitForTheHero();
    // The pointer comes over the building, where the town's cursor follows it, and taps.
    input.MovePointer(Screen(building.transform().position()));
    engine.RunSeconds(0.3f);
    TapAt(building.transform().position());
    engine.RunUntil([] { return engine::FindObjectOfType<Overworld_BuildingInterface>() != nullptr; }, 15);
    engine.RunFrames(3);
    return engine::FindObjectOfType<Overworld_BuildingInterface>();
  }
};

}  // namespace scenario
