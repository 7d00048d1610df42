// The town's build states played through the mouse, touch, keys and pad: the camera pans by
// keys and by a finger at the screen's edge, the build states zoom out, refused placements and
// demolitions pop up their reason, demolish mode shows the price of the copy being pulled down,
// and a finger, the keys and the pad lay path tiles (and put them away) as the mouse does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/digital_cursor.h"
#include "core/pixel_zoomer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_system.h"
#include "tests/scenario/overworld_fixture.h"
#include "tests/scenario/town_steps.h"
#include "tests/support/sounds_heard.h"
#include "town/overworld_resource_display.h"
#include "town/overworld_resource_display_panel.h"
#include "town/overworld_tile_manager.h"
#include "town_people/overworld_npc.h"

namespace scenario {
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using State = Overworld_Manager::State;

class TownBuildStates : public OverworldFixture {
 protected:
  [[nodiscard]] static Vector3 CameraAt() { return engine::Camera::main()->transform().position(); }
  // Aligns the point to the grid first, so a spot anywhere in a cell answers for the whole cell.
  // The sprite that the lookup hands back is dropped.
  [[nodiscard]] static bool TileAt(Vector3 world) {
    engine::SpritePtr shown;
    return bool(Overworld_TileManager::main->GetTileAtPosition(Overworld_Manager::AlignToGrid(world), shown));
  }
  [[nodiscard]] static Vector3 CursorAt() { return DigitalCursor::main->transform().position(); }
  // Holds the key for one frame, so that the game sees it go down, then gives the release two
  // frames to take effect.
  void TapKey(KeyCode key) {
    input.PressKey(key);
    engine.RunFrames(1);
    input.ReleaseKey(key);
    engine.RunFrames(2);
  }
  // The pad's counterpart of TapKey, with the same timing. The pad must be connected first.
  void TapPad(engine::GamepadButton button) {
    input.PressPadButton(button);
    engine.RunFrames(1);
    input.ReleasePadButton(button);
    engine.RunFrames(2);
  }
};

// ---- the camera's pan ----

struct PanCase {
  // Used as the test's name suffix, so letters, digits and underscores only, with no duplicates.
  const char* name;
  // Held down together for the whole half second; empty for a pan by finger alone.
  std::vector<KeyCode> keys;
  /// Where a finger rests, as fractions of the screen's width and height.
  std::optional<Vector2> touch;
  // The expected direction, of length 1, or zero where the keys cancel out. The test multiplies it
  // by 6 units, which is 12 units a second for 0.5 s.
  Vector2 direction;
};

class TownCameraPan : public TownBuildStates, public ::testing::WithParamInterface<PanCase> {};

TEST_P(TownCameraPan, PansAtTwelveUnitsASecondInBuildMode) {
  OpenBuildMode();
  const PanCase& pan = GetParam();
  const engine::Vector2Int screen = engine::UiSystem::screenSize();
  // Taken after build mode has opened, so that whatever the opening does to the camera stays out
  // of the measured distance.
  const Vector3 from = CameraAt();
  for (KeyCode key : pan.keys) input.PressKey(key);
  if (pan.touch) input.BeginTouch(0, {pan.touch->x * float(screen.x), pan.touch->y * float(screen.y)});
  engine.RunSeconds(0.5f);
  for (KeyCode key : pan.keys) input.ReleaseKey(key);
  if (pan.touch) input.EndTouch(0);
  // No frame runs between the release and this reading, so the distance covers the half second of
  // holding and nothing after it.
  const Vector3 moved = CameraAt() - from;
  // A finger far out also drags the cursor's own follower after it, which starts slowly.
  EXPECT_NEAR(moved.x, pan.direction.x * 6, 0.1f);
  // For W with D this is 0.7071 * 6, about 4.24 units on each axis, so a diagonal pan is no faster
  // than a straight one.
  EXPECT_NEAR(moved.y, pan.direction.y * 6, 0.1f);
  EXPECT_TRUE(town->IsState(State::NewBuildMode)) << "a pan changes nothing in the town";
}

// One over the square root of two, the share of each axis in a diagonal of length 1.
constexpr float kDiagonal = 0.70710678f;

// The cases cover opposite keys cancelling out, a finger exactly a tenth of the width in still
// counting as the edge, and a finger and keys asking for the same pan without adding up: the last
// case expects 6 units in all, not 12.
INSTANTIATE_TEST_SUITE_P(
    KeysAndEdges, TownCameraPan,
    ::testing::Values(PanCase{"D", {KeyCode::D}, {}, {1, 0}}, PanCase{"LeftArrow", {KeyCode::LeftArrow}, {}, {-1, 0}},
                      PanCase{"WWithS", {KeyCode::W, KeyCode::S}, {}, {0, 0}},
                      PanCase{"WWithD", {KeyCode::W, KeyCode::D}, {}, {kDiagonal, kDiagonal}},
                      PanCase{"ATenthOfTheWidthIn", {}, Vector2{0.1f, 0.5f}, {-1, 0}},
                      PanCase{"TheRightEdge", {}, Vector2{0.95f, 0.5f}, {1, 0}},
                      PanCase{"TheTopRightCorner", {}, Vector2{0.999f, 0.999f}, {kDiagonal, kDiagonal}},
                      PanCase{"TheCornerWithItsKeys", {KeyCode::W, KeyCode::D}, Vector2{0.999f, 0.999f}, {kDiagonal, kDiagonal}}),
    [](const ::testing::TestParamInfo<PanCase>& info) { return std::string(info.param.name); });

TEST_F(TownBuildStates, WalkingNeverPans) {
  const Vector3 from = CameraAt();
  // One pixel from the left edge, well inside the strip that pans in build mode. There, half a
  // second would move the view 6 units to the left.
  input.BeginTouch(0, {1, 360});
  engine.RunSeconds(0.5f);
  input.EndTouch(0);
  EXPECT_TRUE(town->IsState(State::MOVING));
  EXPECT_NEAR(CameraAt().x, from.x, 0.01f) << "outside build mode the camera stays on the hero";
}

TEST_F(TownBuildStates, OneFingerDragsTheViewInBuildModeOnly) {
  // Moves a finger from x = 640 to 540 in ten steps of 10 pixels, one frame each, and returns how
  // far the camera went sideways. The frame before the first step lets the touch begin where it
  // was put down. The same drag serves both states, so the results differ by the state alone.
  const auto drag = [&] {
    const Vector3 from = CameraAt();
    input.BeginTouch(0, {640, 400});
    engine.RunFrames(1);
    for (int step = 1; step <= 10; ++step) {
      input.MoveTouch(0, {640.0f - 10 * float(step), 400});
      engine.RunFrames(1);
    }
    input.EndTouch(0);
    engine.RunFrames(2);
    return CameraAt().x - from.x;
  };
  EXPECT_NEAR(drag(), 0, 0.01f) << "walking: the camera stays on the hero";
  OpenBuildMode();
  input.MovePointer({640, 400});  // the mouse that pressed "Build" leaves the buttons
  engine.RunFrames(2);
  // The view moves against the finger, as if the ground were being pulled: 50 pixels make one unit
  // here.
  EXPECT_NEAR(drag(), 2, 0.05f) << "100 pixels to the left move the view 2 units to the right";
}

// ---- zoom and the pause after a change of state ----

TEST_F(TownBuildStates, TheBuildStatesZoomOutToThreeQuartersAndWalkingZoomsBackIn) {
  EXPECT_FLOAT_EQ(PixelZoomer::main->storedZoom, 1);
  OpenBuildMode();
  EXPECT_FLOAT_EQ(PixelZoomer::main->storedZoom, 0.75f);
  PressButton(*Named("Demolish"));
  // Must be checked right after the press, before the pause has run out. The 0.3 s that follow are
  // well past it.
  EXPECT_FALSE(Overworld_Manager::IsFreeToMove()) << "a tenth of a second's pause after every change";
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(Overworld_Manager::IsFreeToMove());
  EXPECT_FLOAT_EQ(PixelZoomer::main->storedZoom, 0.75f);
  PressButton(*Named("Done"));
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(town->IsState(State::MOVING));
  EXPECT_FLOAT_EQ(PixelZoomer::main->storedZoom, 1);
}

TEST_F(TownBuildStates, TheTownspeoplesMarksHideWhileThePlayerBuilds) {
  // Gathered while the hero still walks, and only from people whose mark is active, so that the
  // later counts are about the same set of marks.
  std::vector<engine::SpriteRenderer*> marks;
  for (Overworld_NPC* person : Overworld_NPC::npcs) {
    if (person->exclamationMark && person->exclamationMark->activeInHierarchy())
      marks.push_back(person->exclamationMark->GetComponent<engine::SpriteRenderer>());
  }
  ASSERT_FALSE(marks.empty()) << "somebody has something to say";
  // Counts the renderers that are switched on; whether the mark's object is active is not looked
  // at again.
  const auto shown = [&] { return std::ranges::count_if(marks, [](const engine::SpriteRenderer* mark) { return mark->enabled(); }); };
  EXPECT_EQ(shown(), std::ssize(marks));
  OpenBuildMode();
  engine.RunSeconds(0.3f);
  EXPECT_EQ(shown(), 0) << "building, the marks are out of the way";
  PressButton(*Named("Done"));
  engine.RunSeconds(0.3f);
  ASSERT_TRUE(town->IsState(State::MOVING));
  EXPECT_EQ(shown(), std::ssize(marks)) << "walking again, they are back";
}

TEST_F(TownBuildStates, APressAsDemolishModeOpensPullsNothingDown) {
  OpenBuildMode();
  Overworld_Structure* shop = Overworld_Structure::StructuresOfType("SHOP RUBBLE").front();
  // The view is moved before Demolish is pressed, so that nothing but the press itself stands
  // between the change of state and the tap. Looking afterwards could use up the pause that the
  // test is about.
  LookAt(shop->transform().position());
  PressButton(*Named("Demolish"));
  TapAt(shop->transform().position());
  // Leaves time for a demolition to show, so the count doesn't pass merely because it was taken
  // too early.
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Overworld_Structure::StructuresOfType("SHOP RUBBLE").size(), 1u) << "the pause swallows the press";
}

// ---- refusals ----

class TownRefusals;

// One refused action and the key of the text expected to pop up. The fixture is declared ahead
// because `play` takes it by reference before the class is defined.
struct RefusalCase {
  const char* name;
  /// Plays up to the refused press, and checks what the refusal left standing.
  std::function<void(TownRefusals&)> play;
  const char* key;
};

// The cases' lambdas stand outside the class, so the protected helpers they call are made public
// here. A case that needs another helper must have it added to this list.
class TownRefusals : public TownBuildStates, public ::testing::WithParamInterface<RefusalCase> {
 public:
  using TownBuildStates::ButtonFor;
  using TownBuildStates::ClickAt;
  using TownBuildStates::OpenBuildMode;
  using TownBuildStates::PressButton;
  using TownBuildStates::LookAt;
  using TownBuildStates::OpenDemolishMode;
  using TownBuildStates::Place;
  using TownBuildStates::TakePathTile;
  using TownBuildStates::TapAt;
  using TownBuildStates::TileAt;
  using TownBuildStates::engine;
  using TownBuildStates::Held;
  using TownBuildStates::town;
  // Changes the amount of a type that is already listed. A type with no entry stays without one,
  // as none is added.
  void SetHeld(ResourceType type, int amount) {
    for (auto& held : meta->resources) {
      if (held.type == type) held.amount = amount;
    }
  }
};

/// The town's south edge: a strip where nothing may be built or pulled down.
const Vector3 kBoundary{-4, -20, 0};

TEST_P(TownRefusals, PopUpTheirReasonWithANegativeSound) {
  SoundsHeard& heard = SoundsHeard::On(*SoundManager::main);
  // Sounds from opening the town would spoil the count. After this, exactly one negative sound may
  // be heard, so the steps that lead up to the refusal must not be refused themselves.
  heard.Clear();
  GetParam().play(*this);
  EXPECT_TRUE(ShowsText(GetParam().key)) << GetParam().key << " pops up";
  EXPECT_EQ(heard.Effects("negative"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PlacingAndDemolishing, TownRefusals,
    ::testing::Values(
        RefusalCase{"DemolishingOnTheEdge",
                    [](TownRefusals& t) {
                      t.OpenDemolishMode();
                      t.LookAt(kBoundary);
                      t.TapAt(kBoundary);
                    },
                    "gm70"},
        RefusalCase{"DemolishingTheTownHallWithTooFewPeople",
                    [](TownRefusals& t) {
                      // Held by a Ref so that the last check can ask whether the hall is still
                      // there after the click.
                      const engine::Ref<engine::GameObject> hall(&t.Place("Town Hall", {-18.5f, -20.5f, 0}));
                      // The story's cast counts as people too: the hall asks for one more than live here.
                      auto& needed = hall->GetComponent<Overworld_Structure>()->necessaryPopulationToDestroy;
                      // Raises the demand above the people present but never lowers it: with 10
                      // needed, 12 people make it 13, while 4 people leave it at 10.
                      needed = std::max(needed, t.Held(Overworld_ResourceManager::ResourceType::Population) + 1);
                      t.OpenDemolishMode();
                      t.LookAt(hall->transform().position());
                      t.ClickAt(hall->transform().position());
                      EXPECT_TRUE(hall) << "the hall stands";
                    },
                    "gm92"},
        RefusalCase{"APathInTheRiverBeforeBridges",
                    [](TownRefusals& t) {
                      t.TakePathTile();
                      t.LookAt({24.5f, -5.5f, 0});
                      // Read after the tile is taken and before the tap, so an unchanged amount
                      // shows that the refused tile cost nothing.
                      const int material = t.Held(Overworld_ResourceManager::ResourceType::BuildingMaterial);
                      t.TapAt({24.5f, -5.5f, 0});
                      EXPECT_EQ(t.Held(Overworld_ResourceManager::ResourceType::BuildingMaterial), material) << "nothing laid";
                    },
                    "gm36"},
        RefusalCase{"APathOnTheEdge",
                    [](TownRefusals& t) {
                      t.TakePathTile();
                      t.LookAt(kBoundary);
                      t.TapAt(kBoundary);
                    },
                    "gm36"},
        RefusalCase{"AHouseWhoseNextCopyCannotBePaid",
                    [](TownRefusals& t) {
                      t.Place("House", {-14.5f, -20.5f, 0});
                      // Set once the first house stands, so building it can't change the sum. 15
                      // would cover the base price of 10 but not the 20 asked for the second.
                      t.SetHeld(Overworld_ResourceManager::ResourceType::BuildingMaterial, 15);  // one costs 10, the second 20
                      t.OpenBuildMode();
                      t.PressButton(t.ButtonFor("HOUSE")->gameObject());
                      // Gives a wrongly granted house time to appear before the check that there
                      // is none.
                      t.engine.RunSeconds(0.4f);
                      EXPECT_FALSE(t.town->placementStructure) << "no house follows the pointer";
                    },
                    "gm35"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// ---- demolish mode's price ----

TEST_F(TownBuildStates, DemolishModeShowsThePriceOfTheLastCopyAndRubbleAtItsBase) {
  // Three copies, since the price depends on how many stand.
  for (float x : {-18.5f, -14.5f, -10.5f}) Place("House", {x, -20.5f, 0});
  ASSERT_EQ(Overworld_Structure::StructuresOfType("HOUSE").size(), 3u);
  const engine::Ref<engine::GameObject> hall(&Place("Town Hall", {-14.5f, -15.5f, 0}));
  OpenDemolishMode();
  using Amounts = std::vector<std::pair<ResourceType, int>>;
  // Taps a structure once and returns the price rows of the panel that opens, in the panel's
  // order, or an empty list if there is no panel. One tap leaves the structure standing, as
  // demolishing needs a confirming press.
  auto shownOver = [&](Vector3 at) {
    LookAt(at);
    TapAt(at);
    engine.RunSeconds(0.2f);
    Amounts amounts;
    if (!town->currentResourceDisplayPanel) return amounts;
    for (const auto* amount : town->currentResourceDisplayPanel->gameObject().GetComponentsInChildren<Overworld_ResourceDisplay>()) {
      amounts.emplace_back(amount->type, amount->amount);
    }
    return amounts;
  };
  // Both base costs are multiplied by 4.5 at the third copy: 10 gives 45, and 5 gives 22.5, shown
  // as 22.
  EXPECT_EQ(shownOver({-14.5f, -20.5f, 0}), (Amounts{{ResourceType::BuildingMaterial, 45}, {ResourceType::Food, 22}}))
      << "10 and 5 at the third copy";
  EXPECT_TRUE(town->doubleClickBuildLabel->activeSelf()) << "it asks for the confirming press";
  EXPECT_TRUE(Named("ResourceBar")->activeInHierarchy()) << "the counters stay while the prompt steps aside";
  Overworld_Structure* shop = Overworld_Structure::StructuresOfType("SHOP RUBBLE").front();
  // Built from the structure's own costs, so the check follows the data. The comparison minds the
  // order too: the panel must list the costs as the structure does.
  Amounts base;
  for (const auto& cost : shop->costs) base.emplace_back(cost.type, cost.amount);
  EXPECT_EQ(shownOver(shop->transform().position()), base) << "rubble always at its base price";
  // The hall has to be the last one tapped, because the two checks below read the panel that this
  // call leaves open.
  EXPECT_FALSE(shownOver(hall->transform().position()).empty());
  ASSERT_NE(town->currentResourceDisplayPanel->popRequirementText, nullptr) << "the panel that names the people needed";
  EXPECT_EQ(town->currentResourceDisplayPanel->popRequirementText->text(), "10");
}

// ---- keys and pad ----

TEST_F(TownBuildStates, EnterLaysAPathUnderTheCursorAndEscapePutsItAway) {
  TakePathTile();
  // Placed relative to the camera, so the spot is in view wherever the town opens.
  input.MovePointer(Screen(CameraAt() + Vector3{1, -1, 0}));  // the mouse rests over the town, off the buttons
  engine.RunSeconds(0.3f);
  TapKey(KeyCode::Return);  // the keys take the cursor over, to where the mouse rests
  engine.RunSeconds(0.3f);
  // Taken after the first Return has moved the cursor, as the tile goes under the cursor and not
  // under the mouse's earlier spot.
  const Vector3 cell = Overworld_Manager::AlignToGrid(CursorAt());
  // Also read after the first Return, which only hands over control. The 3 paid below are then the
  // price of the single tile laid by the second.
  const int material = Held(ResourceType::BuildingMaterial);
  TapKey(KeyCode::Return);
  EXPECT_TRUE(TileAt(cell));
  EXPECT_EQ(Held(ResourceType::BuildingMaterial), material - 3);
  TapKey(KeyCode::Escape);
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(town->IsState(State::NewBuildMode));
  EXPECT_EQ(town->tile_currentlyBuilding, nullptr) << "the path left the cursor";
}

TEST_F(TownBuildStates, AFingerLaysAPathWhereItTaps) {
  Touch(*Named("Build"));
  engine.RunSeconds(0.3f);
  Touch(ButtonFor("PATH")->gameObject());
  engine.RunSeconds(0.3f);
  ASSERT_TRUE(town->IsState(State::BUILDING));
  // Snapped to the grid, so the tap, the tile lookup and the check before it all mean the same
  // cell.
  const Vector3 cell = Overworld_Manager::AlignToGrid(CameraAt() + Vector3{-2, 1, 0});
  // An existing tile here would make the check after the tap pass without anything having been
  // laid.
  ASSERT_FALSE(TileAt(cell));
  const int material = Held(ResourceType::BuildingMaterial);
  input.BeginTouch(0, Screen(cell));
  engine.RunFrames(1);
  input.EndTouch(0);
  engine.RunFrames(2);
  EXPECT_TRUE(TileAt(cell)) << "the one tap lays it";
  EXPECT_EQ(Held(ResourceType::BuildingMaterial), material - 3);
}

TEST_F(TownBuildStates, ThePadLaysAPathWhereItsStickLeadsAndItsCancelPutsItAway) {
  TakePathTile();
  input.ConnectPad();
  // This press is spent on the change of control; the tile is laid by the second South below.
  TapPad(engine::GamepadButton::South);  // the pad takes over the cursor
  ASSERT_EQ(DigitalCursor::main->controlStyle, DigitalCursor::ControlStyle::controller);
  const Vector3 from = CursorAt();
  input.SetStick(false, {1, 0});
  engine.RunSeconds(0.5f);
  // The stick is let go and two frames pass before the cell is read, so the cursor is at rest and
  // the tile lands in the cell that was checked.
  input.SetStick(false, {0, 0});
  engine.RunFrames(2);
  const Vector3 cell = Overworld_Manager::AlignToGrid(CursorAt());
  // `cell` is snapped to the grid and `from` is not, so the cursor has to travel far enough for
  // the snapping not to hide the move.
  ASSERT_GT(cell.x, from.x) << "the right stick leads the cursor";
  ASSERT_FALSE(TileAt(cell));
  const int material = Held(ResourceType::BuildingMaterial);
  TapPad(engine::GamepadButton::South);
  EXPECT_TRUE(TileAt(cell));
  EXPECT_EQ(Held(ResourceType::BuildingMaterial), material - 3);
  // East is the pad's cancel, doing here what Escape does for the keys. It ends the laying but
  // stays in build mode.
  TapPad(engine::GamepadButton::East);
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(town->IsState(State::NewBuildMode)) << "the pad's cancel puts the path away";
}

}  // namespace
}  // namespace scenario
