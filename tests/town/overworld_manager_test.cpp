// The town manager: the snapping rule, the state changes and their time-out, the bridge spots,
// the ground's grass variants, the tile manager's area removal and the marks hidden in build mode.
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tilemap.h"
#include "presentation/hide_on_build_mode.h"
#include "tests/town/town_fixture.h"
#include "town/overworld_generator.h"
#include "town/overworld_tile_manager.h"

namespace town_test {
namespace {

using State = Overworld_Manager::State;

// Each coordinate snaps to a whole number plus 0.5: 0.5 is taken off, the rest is rounded half to
// even, and 0.5 is put back. So 1.0 gives 0.5, which rounds to 0 and ends at 0.5, while 2.0 gives
// 1.5, which rounds to 2 and ends at 2.5. Rounding halves up would move 1.0 to 1.5 and 3.0 to 3.5.
TEST(TownGrid, CellCentresLieOnHalfUnitsAndHalvesRoundToEven) {
  struct Case {
    float x, snapped;
  };
  for (const Case& c : {Case{1.2f, 1.5f}, Case{1.0f, 0.5f}, Case{2.0f, 2.5f}, Case{3.0f, 2.5f}, Case{4.0f, 4.5f},
                        Case{-0.2f, -0.5f}}) {
    EXPECT_EQ(Overworld_Manager::AlignToGrid({c.x, 0, 0}).x, c.snapped) << c.x;
  }
  // A point already on a cell centre stays put, and z is flattened to 0 rather than snapped.
  EXPECT_EQ(Overworld_Manager::AlignToGrid({0.5f, 0.5f, 0.5f}), (engine::Vector3{0.5f, 0.5f, 0}));
}

class TownManager : public TownFixture {
 protected:
  TownManager() { manager = engine::GameObject::Create("Town")->AddComponent<Overworld_Manager>(); }
  Overworld_Manager* manager = nullptr;
};

// SetState and EnterNewBuildMode only request a state. The old one stays in force until the
// time-out has passed, and IsFreeToMove is false meanwhile. The two runs add up to 0.14 seconds,
// which leaves room for the extra frame after the tenth.
TEST_F(TownManager, AStateChangeHoldsPressesForATenthOfASecondAndAFrame) {
  engine.RunFrames(2);
  manager->EnterNewBuildMode();
  EXPECT_FALSE(manager->IsState(State::NewBuildMode)) << "pending";
  EXPECT_FALSE(Overworld_Manager::IsFreeToMove());
  engine.RunSeconds(0.09f);
  EXPECT_FALSE(Overworld_Manager::IsFreeToMove());
  engine.RunSeconds(0.05f);
  EXPECT_TRUE(manager->IsState(State::NewBuildMode));
  manager->EnterNewBuildMode();
  engine.RunSeconds(0.2f);
  EXPECT_TRUE(manager->IsState(State::MOVING)) << "the toggle leaves build mode";
  manager->SetState(State::DESTROYING);
  // DESTROYING is still pending here, so the town is in MOVING. The toggle looks at the state in
  // force, asks for build mode, and this later request replaces the pending one.
  manager->EnterNewBuildMode();
  engine.RunSeconds(0.2f);
  EXPECT_TRUE(manager->IsState(State::NewBuildMode)) << "a pending change does not count as being in it";
}

TEST_F(TownManager, AMarkSwitchedOffAndOnAgainStillHidesInBuildMode) {
  engine::GameObject* mark = engine::GameObject::Create("Mark");
  auto* sprite = mark->AddComponent<engine::SpriteRenderer>();
  mark->AddComponent<HideOnBuildMode>();
  manager->SetState(State::MOVING);
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(sprite->enabled());
  // The mark is inactive while the town changes to build mode, so it has to catch up with the
  // current state when it is switched on again.
  mark->SetActive(false);
  manager->SetState(State::NewBuildMode);
  engine.RunSeconds(0.3f);
  mark->SetActive(true);
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(sprite->enabled()) << "back on during build mode, it is hidden";
  manager->SetState(State::MOVING);
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(sprite->enabled()) << "and drawn again once the town walks";
}

TEST_F(TownManager, ABridgeSpotCountsOnlyWithinAUnit) {
  engine::GameObject* spots = engine::GameObject::Create("Spots");
  engine::GameObject::Create("Spot", &spots->transform())->transform().SetPosition({0, 0, 0});
  manager->bridgeSpotsParent = &spots->transform();
  // The limit itself is excluded: a spot exactly 1.0 away gives null, one 0.8 away is found.
  EXPECT_EQ(manager->GetClosestBridgeSpot(1.0f, 0), nullptr);
  EXPECT_NE(manager->GetClosestBridgeSpot(0.8f, 0), nullptr);
}

TEST_F(TownManager, GrassVariantsAreDrawnByWeight) {
  auto* generator = engine::GameObject::Create("Ground")->AddComponent<Overworld_Generator>();
  auto first = std::make_shared<engine::Tile>(), second = std::make_shared<engine::Tile>(), never = std::make_shared<engine::Tile>();
  generator->tilesAndFrequencies = {{first, 1}, {never, 0}, {second, 3}};
  // The weights 1, 0 and 3 cover the draws 0 to 3 in list order: draw 0 falls to the first tile
  // and draws 1 to 3 to the second. A weight of 0 covers no draw, so the tile between them is
  // passed over.
  EXPECT_EQ(generator->TileForDraw(0), first);
  for (int draw : {1, 2, 3}) EXPECT_EQ(generator->TileForDraw(draw), second) << draw;
  generator->tilesAndFrequencies = {{first, 0}};
  EXPECT_EQ(generator->GetRandomTile(), nullptr) << "weights of 0 leave the cell empty";
}

TEST_F(TownManager, AnAreaIsEmptiedAroundItsCentreRoundedUp) {
  engine::GameObject* ground = engine::GameObject::Create("Paths");
  auto* tiles = ground->AddComponent<Overworld_TileManager>();
  tiles->tilemap = ground->AddComponent<engine::Tilemap>();
  auto path = std::make_shared<engine::Tile>();
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) tiles->tilemap->SetTile({x, y, 0}, path);
  // The centre (2.2, 3.7) rounds up to cell (3, 4). Columns 1 to 4 and rows 3 to 5 are emptied, so
  // the width of 3.9 reaches two cells to the left but one to the right.
  tiles->RemoveTilesInArea({2.2f, 3.7f}, {3.9f, 2.0f});
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 7; ++y) {
      const bool emptied = x >= 1 && x <= 4 && y >= 3 && y <= 5;
      EXPECT_EQ(tiles->tilemap->HasTile({x, y, 0}), !emptied) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace town_test
