// The hero's starting backpack and the objects offered at the start.
#include <algorithm>
#include <set>

#include "backpack/grid_square.h"
#include "combat_fixture.h"
#include "core/singleton.h"
#include "platform/physics/collider_2d.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

// Builds the starting bag and the offered objects in an empty scene and reads the result back from
// the objects created. The constructor sets up a cell template, the tagged grid parent, the
// Singleton and the run properties, then the hero that uses them. A test adds properties, calls
// Choose, adjusts the chosen definition if needed, and only then calls SetBagSize or SpawnObjects.
// Bags are compared as sets of cell coordinates, offers through their ItemMovement components.
class StartingBagTest : public CombatTest {
 protected:
  StartingBagTest() {
    engine::GameObject* cellTemplate = engine::Templates::Create("TestGridSquare");
    cellTemplate->tag = "GridSquare";
    cellTemplate->AddComponent<engine::BoxCollider2D>();
    cellTemplate->AddComponent<GridSquare>();
    gridParent = engine::GameObject::Create("Grid");
    gridParent->tag = "GridParent";
    state = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    runTypes = engine::GameObject::Create("RunTypeManager")->AddComponent<RunTypeManager>();
    hero = Combatant(30, true)->parent->GetComponent<Player>();
    hero->gridPrefab = cellTemplate;
  }

  // The choice goes into the shared Singleton first because ChoseCharacter reads it from there.
  // Afterwards hero->chosenCharacter is set, so edits to the definition belong after this call.
  void Choose(Character::CharacterName name) {
    state->character = name;
    hero->ChoseCharacter();
  }

  // Adds to the list and replaces nothing: a second value of the same type joins the first unless
  // the list is cleared.
  void SetProperty(RunType::RunProperty::Type type, int value) {
    auto property = std::make_shared<RunType::RunProperty>();
    property->type = type;
    property->value = value;
    runTypes->runProperties.push_back(property);
  }

  /// The cells' local positions once the frame has removed any old ones.
  std::set<std::pair<int, int>> Cells() {
    engine.RunFrames(1);
    std::set<std::pair<int, int>> cells;
    for (engine::Transform* cell : gridParent->transform().children()) {
      // Being a set, it merges cells that share a position, so overlapping cells show up as a
      // count that is too small.
      cells.insert({static_cast<int>(cell->localPosition().x), static_cast<int>(cell->localPosition().y)});
    }
    return cells;
  }

  engine::GameObject* gridParent = nullptr;
  Singleton* state = nullptr;
  RunTypeManager* runTypes = nullptr;
  Player* hero = nullptr;
};

// An even bag width of 4 grows to 5 columns, while a property of 4 gives 3. The property changes
// only the width: 5 on a 3x3 bag gives 5x3.
TEST_F(StartingBagTest, ARectangleOfOddWidthAndHeightAroundTheGridParent) {
  struct Case {
    engine::Vector2 bagSize;
    int property;  // startingBackpackSize, 0 for none
    int columns, rows;
  } const cases[] = {{{3, 3}, 0, 3, 3}, {{4, 3}, 0, 5, 3}, {{5, 3}, 0, 5, 3}, {{3, 3}, 5, 5, 3}, {{3, 3}, 4, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bagSize.x << "x" << c.bagSize.y << " property " << c.property);
    for (engine::Transform* cell : gridParent->transform().children()) engine::Destroy(&cell->gameObject());
    engine.RunFrames(1);  // a bag is built once per run: start each case from an empty grid
    // Without this the 5 of the fourth case would still be in the list when the fifth adds its 4.
    runTypes->runProperties.clear();
    if (c.property) SetProperty(RunType::RunProperty::Type::startingBackpackSize, c.property);
    Choose(Character::CharacterName::Dadod);
    hero->chosenCharacter->defaultBagSize = c.bagSize;
    hero->SetBagSize();
    const auto cells = Cells();
    EXPECT_EQ(static_cast<int>(cells.size()), c.columns * c.rows);
    // Two opposite corners and the count pin the rectangle down: 5x3 means 15 cells from (-2, -1)
    // to (2, 1), with integer division giving the half widths.
    EXPECT_TRUE(cells.contains({-(c.columns / 2), -(c.rows / 2)}));
    EXPECT_TRUE(cells.contains({c.columns / 2, c.rows / 2}));
  }
}

TEST_F(StartingBagTest, VaduzurGrowsNineConnectedCellsFromTheTop) {
  Choose(Character::CharacterName::Vaduzur);
  hero->SetBagSize();
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_TRUE(cells.contains({0, 3}));
  // Every cell is reached from (0, 3) through neighbours.
  std::set<std::pair<int, int>> reached{{0, 3}};
  // Repeats passes over the cells until one adds nothing, since a cell may come up before the
  // neighbour that links it to the start.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto [x, y] : cells) {
      if (reached.contains({x, y})) continue;
      if (reached.contains({x + 1, y}) || reached.contains({x - 1, y}) || reached.contains({x, y + 1}) ||
          reached.contains({x, y - 1})) {
        // Known cells were skipped above, so the insert succeeds and cannot turn the flag back to
        // false within a pass.
        grew = reached.insert({x, y}).second;
      }
    }
  }
  // A cell cut off from the top one would be missing from the reached set.
  EXPECT_EQ(reached, cells);
  for (auto [x, y] : cells) EXPECT_TRUE(y >= 1 && y <= 5 && x >= -5 && x <= 5) << x << "," << y;
}

TEST_F(StartingBagTest, TheRunPropertySizesTheFreeFormBag) {
  SetProperty(RunType::RunProperty::Type::startingBackpackSize, 4);
  Choose(Character::CharacterName::Vaduzur);
  hero->SetBagSize();
  EXPECT_EQ(Cells().size(), 12u);
}

TEST_F(StartingBagTest, OfferedObjectsLieInARowBelowTheBagAndOneMayBeTaken) {
  auto* run = engine::GameObject::Create("Run")->AddComponent<GameManager>();
  for (const char* name : {"Egg A", "Egg B", "Egg C"}) {
    engine::GameObject* offered = engine::Templates::Create(name);
    offered->AddComponent<ItemMovement>();
  }
  Choose(Character::CharacterName::Zuvizuvu);
  hero->chosenCharacter->startingObjectsForLimitedItemGet = {"Egg A", "Egg B", "Egg C"};
  hero->SpawnObjects();
  std::vector<float> xs;
  // Only the spawned copies are found, not the three templates, which carry the same component;
  // otherwise there would be six positions.
  for (auto* movement : engine::FindObjectsOfType<ItemMovement>()) {
    EXPECT_FLOAT_EQ(movement->transform().position().y, -4.9f);
    EXPECT_TRUE(movement->returnsToOutOfInventoryPosition);
    xs.push_back(movement->outOfInventoryPosition.x);
  }
  // Sorted so that the check doesn't depend on the order in which objects are found.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{-2, 0, 2}));
  EXPECT_EQ(run->numOfItemsAllowedToTake, 1);
}

TEST_F(StartingBagTest, WithoutStandardObjectsNothingIsOfferedUnlessPetsStillCome) {
  engine::Templates::Create("Egg")->AddComponent<ItemMovement>();
  SetProperty(RunType::RunProperty::Type::dontStartWithStandard, 1);
  Choose(Character::CharacterName::Zuvizuvu);
  hero->chosenCharacter->startingObjectsForLimitedItemGet = {"Egg"};
  hero->SpawnObjects();
  EXPECT_TRUE(engine::FindObjectsOfType<ItemMovement>().empty());
  // Joins the first property, which stays in force: the same call that offered nothing now offers
  // the one egg.
  SetProperty(RunType::RunProperty::Type::stillSpawnPets, 1);
  hero->SpawnObjects();
  EXPECT_EQ(engine::FindObjectsOfType<ItemMovement>().size(), 1u);
}

}  // namespace
