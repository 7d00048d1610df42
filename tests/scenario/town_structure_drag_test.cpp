// The town's structures picked up and moved by the player's mouse in build mode: the grip's
// offset is kept while the structure follows the pointer, "r" mirrors what may be mirrored,
// and a drop on a bad place puts the structure back where it stood with its reason on a pop-up.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/key_code.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"

namespace scenario {
namespace {

using engine::Vector2;
using engine::Vector3;

class TownStructureDrag : public OverworldFixture {
 protected:
  /// A structure placed a little left of the middle of the view, in build mode.
  Overworld_Structure& PlaceInView(const char* name, Vector3 fromMiddle = {-3, -1, 0}) {
    OpenBuildMode();
    const Vector3 view = engine::Camera::main()->transform().position();
    return *Place(name, Overworld_Manager::AlignToGrid({view.x + fromMiddle.x, view.y + fromMiddle.y, 0}))
                .GetComponent<Overworld_Structure>();
  }
  /// Presses the mouse on a world point and slides it towards another, button held.
  void PressAndSlide(Vector3 from, Vector3 to) {
    input.MovePointer(Screen(from));
    engine.RunFrames(1);
    input.PressPointer(Screen(from));
    engine.RunFrames(2);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
      input.MovePointer(Screen(from + (to - from) * (static_cast<float>(step) / kSteps)));
      engine.RunFrames(1);
    }
  }
  /// The whole drag: press, slide, a moment there, and let go.
  void DragBetween(Vector3 from, Vector3 to) {
    PressAndSlide(from, to);
    engine.RunSeconds(0.3f);
    input.ReleasePointer();
    engine.RunFrames(3);
  }
};

struct GripCase {
  const char* name;
  Vector2 grip;  // where on the structure the mouse takes hold, from its centre
};

class TownStructureGrip : public TownStructureDrag, public ::testing::WithParamInterface<GripCase> {};

TEST_P(TownStructureGrip, KeepsTheGripWhileFollowingThePointerAndDropsOnRelease) {
  Overworld_Structure& house = PlaceInView("House");
  const Vector3 start = house.transform().position();
  const Vector3 grip{GetParam().grip.x, GetParam().grip.y, 0};
  PressAndSlide(start + grip, start + grip + Vector3{4, 0, 0});
  ASSERT_TRUE(house.isDragging) << "the press on the house picked it up";
  EXPECT_NEAR(house.offset.x, GetParam().grip.x, 1e-3f);
  EXPECT_NEAR(house.offset.y, GetParam().grip.y, 1e-3f);
  EXPECT_GE(house.transform().position().x, start.x + 3) << "the house follows the pointer";
  input.ReleasePointer();
  engine.RunFrames(3);
  EXPECT_FALSE(house.isDragging) << "letting go drops it";
  EXPECT_GE(house.transform().position().x, start.x + 3) << "where it was dropped";
}

INSTANTIATE_TEST_SUITE_P(Mouse, TownStructureGrip,
                         ::testing::Values(GripCase{"UpperRight", {0.5f, 0.5f}}, GripCase{"LeftOfCentre", {-0.75f, 0.25f}}),
                         [](const ::testing::TestParamInfo<GripCase>& info) { return std::string(info.param.name); });

struct MirrorCase {
  const char* structure;
  float scaleAfterR;
};

class TownStructureMirror : public TownStructureDrag, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(TownStructureMirror, RMirrorsOnlyWhatMayBeMirrored) {
  Overworld_Structure& structure = PlaceInView(GetParam().structure);
  const Vector3 start = structure.transform().position();
  PressAndSlide(start, start + Vector3{2, 0, 0});
  ASSERT_TRUE(structure.isDragging);
  input.PressKey(engine::KeyCode::R);
  engine.RunFrames(1);
  input.ReleaseKey(engine::KeyCode::R);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(structure.transform().localScale().x, GetParam().scaleAfterR);
  input.ReleasePointer();
  engine.RunFrames(3);
}

INSTANTIATE_TEST_SUITE_P(Key, TownStructureMirror,
                         ::testing::Values(MirrorCase{"House", -1}, MirrorCase{"Farm", 1}),
                         [](const ::testing::TestParamInfo<MirrorCase>& info) { return std::string(info.param.structure); });

TEST_F(TownStructureDrag, ADropOnAnotherStructureGoesBackWithItsReason) {
  Overworld_Structure& house = PlaceInView("House");
  const Vector3 start = house.transform().position();
  const Vector3 other = Place("House", start + Vector3{4, 0, 0}).transform().position();
  DragBetween(start, other);
  EXPECT_FALSE(house.isDragging);
  EXPECT_FLOAT_EQ(house.transform().position().x, start.x) << "back where it stood";
  EXPECT_FLOAT_EQ(house.transform().position().y, start.y);
  EXPECT_TRUE(ShowsText("gm36a"));
}

}  // namespace
}  // namespace scenario
