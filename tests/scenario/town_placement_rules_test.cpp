// The town's placement rules as a player meets them: a new structure carried from the build bar
// by the held pointer and put down with "Place" is refused on the river, with its door in the
// creek, away from a bridge spot or away from the town's edge (each with its reason), a bridge
// lands on the spot it was carried near, a finger carries a new structure as the mouse does, a
// quick release never drops a new structure, the pad's "confirm" lets go of a structure it
// moved, a one-of-a-kind structure leaves the bar while it stands, and pulling down a third copy
// gives back what that copy cost.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/scenario/overworld_fixture.h"
#include "tests/scenario/town_steps.h"
#include "tests/support/sounds_heard.h"
#include "core/digital_cursor.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"

namespace scenario {
namespace {

using engine::Vector3;

class TownPlacement : public OverworldFixture {
 protected:
  TownPlacement() {
    for (const char* name : {"BRIDGE", "WATCHTOWER", "FISHING HUT", "STORE"}) meta->availableBuildings.emplace_back(name);
  }
  /// Build mode over `at`, and a new structure from its build button under the middle of the view.
  Overworld_Structure* TakeFromBar(const std::string& shown, Vector3 at) {
    OpenBuildMode();
    LookAt(at);
    Overworld_Button* button = ButtonFor(shown);
    EXPECT_NE(button, nullptr) << shown << " is on the bar";
    if (!button) return nullptr;
    PressButton(button->gameObject());
    engine.RunSeconds(0.4f);
    return town->placementStructure.get();
  }
  /// The held pointer carries the new structure from a little aside onto `at`, and lets go.
  void CarryTo(Vector3 at) {
    input.PressPointer(Screen(at + Vector3{1, 1, 0}));
    engine.RunFrames(2);
    for (int step = 1; step <= 4; ++step) {
      input.MovePointer(Screen(at + Vector3{1, 1, 0} * (1 - float(step) / 4)));
      engine.RunFrames(1);
    }
    engine.RunSeconds(0.3f);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  void PressPlace() {
    ASSERT_TRUE(town->btnPlacement->activeSelf());
    PressButton(*town->btnPlacement);
    engine.RunSeconds(0.3f);
  }
};

// ---- where a new structure may stand ----

struct DropCase {
  const char* name;
  const char* structure;
  Vector3 carriedTo;
  /// The refusal's key; none when the structure is built.
  const char* refusal;
  /// Where a built structure stands.
  std::optional<Vector3> standsAt;
};

class TownDropRules : public TownPlacement, public ::testing::WithParamInterface<DropCase> {};

/// The river's upper bridge spot.
constexpr Vector3 kBridgeSpot{24.5f, 2.5f, 0};

TEST_P(TownDropRules, PlaceBuildsItOrRefusesItWithItsReason) {
  const DropCase& drop = GetParam();
  const size_t standing = Overworld_Structure::StructuresOfType(drop.structure).size();
  Overworld_Structure* carried = TakeFromBar(drop.structure, drop.carriedTo);
  ASSERT_NE(carried, nullptr) << "a new structure follows the pointer";
  CarryTo(drop.carriedTo);
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  heard.Clear();
  PressPlace();
  const auto built = Overworld_Structure::StructuresOfType(drop.structure);
  if (drop.refusal) {
    EXPECT_TRUE(ShowsText(drop.refusal)) << drop.refusal << " pops up";
    EXPECT_EQ(heard.Effects("negative"), 1);
    EXPECT_EQ(built.size(), standing) << "nothing is built";
    EXPECT_FALSE(town->placementStructure) << "the refused structure went back into the bar";
    return;
  }
  ASSERT_EQ(built.size(), standing + 1);
  EXPECT_EQ(heard.Effects("negative"), 0);
  const Vector3 at = built.back()->transform().position();
  EXPECT_FLOAT_EQ(at.x, drop.standsAt->x);
  EXPECT_FLOAT_EQ(at.y, drop.standsAt->y);
}

INSTANTIATE_TEST_SUITE_P(
    CarriedAndPlaced, TownDropRules,
    ::testing::Values(
        DropCase{"AHouseOnTheRiver", "HOUSE", {24, -5, 0}, "gm36b", {}},
        DropCase{"ABridgeOnTheRiverNearItsSpot", "BRIDGE", kBridgeSpot + Vector3{0.8f, 0, 0}, nullptr, kBridgeSpot},
        DropCase{"ABridgeTooFarFromItsSpot", "BRIDGE", kBridgeSpot + Vector3{1.2f, 0, 0}, "gm83", {}},
        // The hut stands on the bank above the creek, its door strip in the water.
        DropCase{"AFishingHutWithItsDoorInTheCreek", "FISHING HUT", {22, -8, 0}, "gm36c", {}},
        DropCase{"AFishingHutWithItsDoorOnTheBank", "FISHING HUT", {22, -6, 0}, nullptr, Vector3{22, -6, 0}},
        // Within reach of the short path boundary only, far from the town's edges.
        DropCase{"AWatchtowerBesideOnlyThePathBoundary", "WATCHTOWER", {-4.5f, -22.5f, 0}, "gm36d", {}},
        DropCase{"AWatchtowerAtTheTownsEdge", "WATCHTOWER", {-25.5f, -0.5f, 0}, nullptr, Vector3{-25.5f, -0.5f, 0}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// ---- letting go ----

TEST_F(TownPlacement, AQuickReleaseNeverDropsANewStructure) {
  OpenBuildMode();
  const Vector3 view = engine::Camera::main()->transform().position();
  const int material = Held(ResourceType::BuildingMaterial);
  PressButton(ButtonFor("HOUSE")->gameObject());
  const engine::Ref<Overworld_Structure> house = town->placementStructure;
  ASSERT_TRUE(house) << "the release on the button made a house";
  TapAt(view);
  ASSERT_LT(house->existedFor, 0.25f) << "the tap came within its first quarter second";
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(house && house->isDragging) << "still on the pointer";
  EXPECT_EQ(Held(ResourceType::BuildingMaterial), material) << "nothing paid";
}

TEST_F(TownPlacement, ThePadLetsGoOfAMovedStructureWhenConfirmIsReleased) {
  OpenBuildMode();
  TapAt(engine::Camera::main()->transform().position());  // on open ground: no button stays selected
  input.ConnectPad();
  input.PressPadButton(engine::GamepadButton::South);  // the pad takes the cursor over
  engine.RunFrames(1);
  input.ReleasePadButton(engine::GamepadButton::South);
  engine.RunFrames(2);
  input.SetStick(false, {-1, 0});  // off the hero, onto open ground
  engine.RunSeconds(1);
  input.SetStick(false, {0, 0});
  engine.RunFrames(2);
  const auto cursorAt = [] { return DigitalCursor::main->transform().position(); };
  Overworld_Structure& house = *Place("House", cursorAt()).GetComponent<Overworld_Structure>();
  const Vector3 start = house.transform().position();
  input.PressPadButton(engine::GamepadButton::South);
  engine.RunFrames(2);
  ASSERT_TRUE(house.isDragging) << "confirm on the house picked it up";
  input.SetStick(false, {1, 0});
  engine.RunSeconds(1.5f);
  input.SetStick(false, {0, 0});
  engine.RunFrames(2);
  EXPECT_TRUE(house.isDragging) << "held confirm keeps it on the cursor";
  input.ReleasePadButton(engine::GamepadButton::South);
  engine.RunFrames(3);
  EXPECT_FALSE(house.isDragging) << "releasing confirm lets go";
  EXPECT_GT(house.transform().position().x, start.x + 1) << "where the stick led it";
}

TEST_F(TownPlacement, AFingerCarriesANewStructureAndPlaceBuildsItThere) {
  Touch(*Named("Build"));
  engine.RunSeconds(0.3f);
  ASSERT_TRUE(town->IsState(Overworld_Manager::State::NewBuildMode));
  const size_t houses = Overworld_Structure::StructuresOfType("HOUSE").size();
  Touch(ButtonFor("HOUSE")->gameObject());
  engine.RunSeconds(0.4f);
  ASSERT_TRUE(town->placementStructure);
  const engine::Vector2 from{640, 360}, to{440, 460};
  input.BeginTouch(0, from);
  engine.RunFrames(2);
  for (int step = 1; step <= 6; ++step) {
    input.MoveTouch(0, from + (to - from) * (float(step) / 6));
    engine.RunFrames(1);
  }
  engine.RunSeconds(0.3f);
  const Vector3 under = engine::Camera::main()->ScreenToWorldPoint({to.x, to.y, 0});
  input.EndTouch(0);
  engine.RunFrames(2);
  Touch(*town->btnPlacement);
  engine.RunSeconds(0.3f);
  const auto built = Overworld_Structure::StructuresOfType("HOUSE");
  ASSERT_EQ(built.size(), houses + 1);
  EXPECT_NEAR(built.back()->transform().position().x, under.x, 0.51f) << "built where the finger let go";
  EXPECT_NEAR(built.back()->transform().position().y, under.y, 0.51f);
}

// ---- the bar and the refund ----

TEST_F(TownPlacement, AOneOfAKindStructureLeavesTheBarWhileItStands) {
  Overworld_Structure& store = Build("STORE");
  OpenBuildMode();
  EXPECT_EQ(ButtonFor("STORE"), nullptr) << "one store at most";
  EXPECT_NE(ButtonFor("HOUSE"), nullptr);
  PressButton(*Named("Demolish"));
  engine.RunSeconds(0.3f);
  LookAt(store.transform().position());
  ClickAt(store.transform().position());
  engine.RunSeconds(1.5f);
  ASSERT_TRUE(Overworld_Structure::StructuresOfType("STORE").empty()) << "the store was pulled down";
  PressButton(*Named("Done"));
  engine.RunSeconds(0.3f);
  OpenBuildMode();
  EXPECT_NE(ButtonFor("STORE"), nullptr) << "the store is on offer again";
}

TEST_F(TownPlacement, PullingDownTheThirdCopyGivesBackWhatThatCopyCost) {
  for (float x : {-18.5f, -14.5f, -10.5f}) Place("Fishing Hut", {x, -20.5f, 0});
  const auto huts = Overworld_Structure::StructuresOfType("FISHING HUT");
  ASSERT_EQ(huts.size(), 3u);
  const Vector3 at = huts[1]->transform().position();
  const int food = Held(ResourceType::Food);
  OpenDemolishMode();
  LookAt(at);
  ClickAt(at);
  EXPECT_EQ(Held(ResourceType::Food), food + 45) << "3 x 3 / 2 x 10 food";
}

}  // namespace
}  // namespace scenario
