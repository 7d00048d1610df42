// The pad's directional search between items and backpack cells, and the pacing of its steps.
#include <gtest/gtest.h>

#include "backpack/grid_extension.h"
#include "backpack/grid_square.h"
#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/status_effect.h"
#include "core/item_toggler_for_controller.h"
#include "run/game_manager.h"
#include "tests/input_dispatch/input_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class ItemTogglerTest : public input_test::InputTest {
 protected:
  GameObject* Cell(const std::string& name, Vector2 at) {
    auto* cell = GameObject::Create(name);
    cell->transform().SetPosition({at.x, at.y, 0});
    cell->AddComponent<GridSquare>();
    return cell;
  }

  static std::string Name(GameObject* object) { return object ? object->name : "none"; }
};

TEST_F(ItemTogglerTest, PicksTheNearestAheadWithinTheCone) {
  Cell("start", {0, 0});
  GameObject* right = Cell("right", {1, 0});
  Cell("right and up", {1, 1});
  Cell("left", {-1, 0});
  Cell("off screen", {10.5f, 0});
  Cell("diagonal", {1.4f, 1.6f});
  GameObject* start = GameObject::Find("start");
  engine.RunFrames(1);
  struct Case {
    Vector2 direction;
    std::vector<GameObject*> ignore;
    const char* expected;
  };
  const Case cases[] = {
      {{1, 0}, {start}, "right"},                  // 0.5 from the probe; "right and up" fails the cone
      {{1, 0.05f}, {start}, "right"},              // the small vertical part is dropped
      {{1, 0}, {start, right}, "none"},            // up-right is outside the cone, beyond x = 10 off screen
      {{-1, 0}, {start}, "left"},
      {{0.7f, 0.7f}, {start, right}, "right and up"},  // no cone on a diagonal
      {{0, 0}, {}, "start"},                       // no direction: the nearest, the start itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Name(ItemTogglerForController::GetClosestItemOrGridInDirection({0, 0}, c.direction, c.ignore)), c.expected)
        << c.direction.x << "," << c.direction.y;
  }
}

TEST_F(ItemTogglerTest, TiesGoToTheEarlierAndTheHalfPlaneKeepsEqualDistances) {
  Cell("first", {1, 0.4f});
  Cell("second", {1, -0.4f});
  engine.RunFrames(1);
  EXPECT_EQ(Name(ItemTogglerForController::GetClosestItemOrGridInDirection({0, 0}, {1, 0}, {})), "first");
  // Exactly as far from the start as from the probe point (x = 0.25): it survives.
  engine::DestroyImmediate(GameObject::Find("first"));
  engine::DestroyImmediate(GameObject::Find("second"));
  Cell("midway", {0.25f, 0});
  EXPECT_EQ(Name(ItemTogglerForController::GetClosestItemOrGridInDirection({0, 0}, {1, 0}, {})), "midway");
}

TEST_F(ItemTogglerTest, TheDraggedItemIsNeverChosen) {
  GameObject* cell = Cell("cell", {1, 0});
  engine.RunFrames(1);
  auto* run = GameObject::Create("GameManager")->AddComponent<GameManager>();
  run->draggingItem = cell;
  EXPECT_EQ(ItemTogglerForController::GetClosestItemOrGridInDirection({0, 0}, {1, 0}, {}), nullptr);
}

TEST_F(ItemTogglerTest, DuringARunTheStickAlsoReachesLevelUpCellsEnemiesIntentionsAndStatusIcons) {
  auto place = [](GameObject* object, Vector2 at) {
    object->transform().SetPosition({at.x, at.y, 0});
    return object;
  };
  GameObject* levelUp = place(GameObject::Create("level-up cell"), {0, 1});
  levelUp->AddComponent<GridExtension>();
  auto* enemy = place(GameObject::Create("enemy"), {1, 0})->AddComponent<Enemy>();
  place(GameObject::Create("intention"), {0, -1})->AddComponent<EnemyActionPreview>()->enemy = enemy;
  GameObject* here = place(GameObject::Create("status icon"), {-1, 0});
  auto* resting = here->AddComponent<StatusEffect>();
  place(GameObject::Create("next status icon"), {-1.2f, 0})->AddComponent<StatusEffect>();
  engine.RunFrames(1);
  auto search = [](Vector2 from, Vector2 direction, std::vector<GameObject*> ignore = {}) {
    return Name(ItemTogglerForController::GetClosestItemOrGridInDirection(from, direction, ignore));
  };
  EXPECT_EQ(search({0, 0}, {1, 0}), "none") << "outside a run only items and backpack cells count";

  auto* run = GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(search({0, 0}, {0, 1}), "level-up cell");
  EXPECT_EQ(search({0, 0}, {1, 0}), "enemy");
  EXPECT_EQ(search({0, 0}, {0, -1}), "intention");
  // From a status icon the next one, 0.2 away, is behind the usual probe half a unit ahead: the
  // probe stays close while the cursor rests on one.
  EXPECT_EQ(search({-1, 0}, {-1, 0}, {here}), "none");
  cursor->lastUpdateHoveringObjects = {resting};
  EXPECT_TRUE(cursor->IsHoveringOnStatusEffect());
  EXPECT_EQ(search({-1, 0}, {-1, 0}, {here}), "next status icon");
  run->dead = true;
  EXPECT_EQ(search({0, 0}, {1, 0}), "none") << "a fallen hero points at items and cells only";
}

/// Records, after every frame, the object the cursor is heading for.
class DestinationProbe : public engine::Cloneable<DestinationProbe> {
 public:
  std::vector<std::string> frames;

 protected:
  void LateUpdate() override {
    const auto& target = DigitalCursor::main->gameWorldDestinationTransform;
    frames.push_back(target ? target->gameObject().name : "");
  }
};

TEST_F(ItemTogglerTest, AHeldStickStepsEverySecondFrame) {
  for (int n = 1; n <= 20; ++n) Cell("cell " + std::to_string(n), {0.4f * float(n), 0});
  auto* probe = GameObject::Create("probe")->AddComponent<DestinationProbe>();
  input.ConnectPad();
  engine.RunFrames(1);
  input.PressPadButton(engine::GamepadButton::South);  // a pad press puts the cursor in pad style
  engine.RunFrames(1);
  input.ReleasePadButton(engine::GamepadButton::South);
  engine.RunFrames(1);
  ASSERT_EQ(cursor->timeOut, 0.02f);
  probe->frames.clear();
  input.SetStick(true, {1, 0});
  engine.RunFrames(12);
  // Count the frames on which the cursor took a new target.
  int steps = 0;
  for (size_t f = 1; f < probe->frames.size(); ++f) steps += probe->frames[f] != probe->frames[f - 1] ? 1 : 0;
  EXPECT_EQ(steps, 6) << ::testing::PrintToString(probe->frames);
  EXPECT_EQ(cursor->controlStyle, DigitalCursor::ControlStyle::controller);
}

}  // namespace
