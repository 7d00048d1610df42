// The build bar's buttons under the mouse: a press let go before 0.3 s hands over a new
// structure, one held longer shows the structure's card while held and builds nothing, a row
// lists its buttons in descending order of their structures' names, and in development builds
// the developer switch lets every price be taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singleton.h"
#include "tests/scenario/overworld_fixture.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_card_manager.h"

namespace scenario {
namespace {

// One length of press and what it should lead to. The card is expected exactly when `builds` is
// false, so one flag settles both checks.
struct PressCase {
  // Becomes the test's suffix, so it must be unique in the list and made of letters, digits or
  // underscores, as GoogleTest asks.
  const char* name;
  float held;
  bool builds;
};

class TownBuildBarPress : public OverworldFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TownBuildBarPress, AShortPressBuildsAndALongOneShowsTheCard) {
  OpenBuildMode();
  Overworld_Button* house = ButtonFor("HOUSE");
  ASSERT_NE(house, nullptr);
  input.PressPointer(ScreenCentreOf(house->gameObject()));
  engine.RunSeconds(GetParam().held);
  // Read before the release, since letting go is expected to take the card away.
  const bool cardWhileHeld = bool(Overworld_CardManager::main->currentCard);
  input.ReleasePointer();
  engine.RunFrames(2);
  EXPECT_EQ(cardWhileHeld, !GetParam().builds) << "the card shows once the press is long";
  EXPECT_FALSE(Overworld_CardManager::main->currentCard) << "letting go takes the card away";
  EXPECT_EQ(bool(town->placementStructure), GetParam().builds);
}

// The middle case sits on the limit: 0.25 s builds, while 0.3 s already counts as long.
INSTANTIATE_TEST_SUITE_P(Held, TownBuildBarPress,
                         ::testing::Values(PressCase{"AQuarterSecond", 0.25f, true}, PressCase{"ThreeTenths", 0.3f, false},
                                           PressCase{"HalfASecond", 0.5f, false}),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

using TownBuildBar = OverworldFixture;

TEST_F(TownBuildBar, ARowListsItsButtonsInDescendingOrderOfName) {
  // HOUSE is not added here but is expected in the row, so the slot must offer it already.
  for (const char* name : {"BRIDGE", "STORE", "WATCHTOWER", "FISHING HUT"}) meta->availableBuildings.emplace_back(name);
  OpenBuildMode();
  std::vector<std::string> row;
  for (engine::Transform* button : Overworld_BuildingManager::main->buildingParent->children()) {
    row.push_back(button->gameObject().name);
  }
  EXPECT_EQ(row, (std::vector<std::string>{"WATCHTOWER", "STORE", "HOUSE", "FISHING HUT", "BRIDGE"}));
}

TEST_F(TownBuildBar, TheDeveloperSwitchLetsEveryPriceBeTakenInDevelopmentBuildsOnly) {
  ASSERT_NE(town->cheatButtonText, nullptr);
  EXPECT_FALSE(town->cheatButtonText->gameObject().activeInHierarchy()) << "a player's town has no switch";
  // A guard, so that a failed ASSERT, which returns early, still leaves both flags off for the
  // tests that follow.
  struct DevelopmentBuild {
    DevelopmentBuild() { Singleton::Instance->developmentMode = true; }
    ~DevelopmentBuild() { Singleton::Instance->developmentMode = Singleton::Instance->isDebug = false; }
  } development;
  // The flag was set after the fixture's town had opened, so the town is loaded again to show the
  // switch.
  engine::SceneManager::LoadScene(app::kOverworldScene);
  engine.RunFrames(2);
  // The old pointers belong to the scene just replaced and must be renewed before use.
  town = Overworld_Manager::main;
  meta = MetaProgressSaveManager::main;
  engine.RunSeconds(0.5f);
  engine::GameObject& flip = town->cheatButtonText->transform().parent()->gameObject();
  ASSERT_TRUE(flip.activeInHierarchy());
  EXPECT_EQ(town->cheatButtonText->text(), "作弊关");
  // With nothing in store, the house can't be paid for, so taking it below shows the switch at
  // work.
  meta->resources = {};
  PressButton(flip);
  EXPECT_EQ(town->cheatButtonText->text(), "作弊开");
  OpenBuildMode();
  PressButton(ButtonFor("HOUSE")->gameObject());
  engine.RunSeconds(0.4f);
  EXPECT_TRUE(town->placementStructure) << "a house with an empty store";
  PressButton(*Named("Done"));
  engine.RunSeconds(0.3f);
  PressButton(flip);
  EXPECT_EQ(town->cheatButtonText->text(), "作弊关");
}

}  // namespace
}  // namespace scenario
