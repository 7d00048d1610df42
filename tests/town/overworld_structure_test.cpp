// Town structures: the town's bounds, building the first structure, the price of the next
// copy, and demolition with its refund and removal sequence.
#include "tests/town/town_fixture.h"

namespace town_test {
namespace {

using Marker = MetaProgressSaveManager::Marker;

class TownStructures : public TownFixture {};

TEST_F(TownStructures, TheTownEndsAtItsBounds) {
  struct Case {
    engine::Vector2 at;
    bool out;
  };
  // The bounds themselves belong to the town: x = 39.5, y = -27 and x = -26 are inside, and a
  // tenth further is out. The limits differ from side to side, so each has to be checked on its
  // own axis.
  for (const Case& c : {Case{{39.5f, 0}, false}, Case{{39.6f, 0}, true}, Case{{0, -27}, false}, Case{{0, -27.1f}, true},
                        Case{{-26, 26}, false}, Case{{-26.1f, 0}, true}}) {
    auto* object = engine::GameObject::Create("Post");
    object->transform().SetPosition({c.at.x, c.at.y, 0});
    EXPECT_EQ(object->AddComponent<Overworld_Structure>()->IsOutOfBOunds(), c.out) << c.at.x << ", " << c.at.y;
  }
}

TEST_F(TownStructures, TheNextCopyCostsMoreUnlessRubbleOrFlat) {
  Overworld_Structure& first = Build("House", {0.5f, 0.5f});
  first.costs = {{ResourceType::Food, 10}};
  // The argument is added to the number of copies standing. With one house, 0 prices copy 1 at 10,
  // and 1 prices copy 2 at 20.
  EXPECT_EQ(first.CalculateCosts(0)[0].amount, 10);
  EXPECT_EQ(first.CalculateCosts(1)[0].amount, 20) << "a copy not yet standing is priced one further";
  // Types are matched without regard to case and without the "(Clone)" suffix that instantiating
  // adds. All three names therefore count as one type, and copy 3 costs 3 * 3 / 2 * 10 = 45.
  Build("House(Clone)", {3.5f, 0.5f}).costs = {{ResourceType::Food, 10}};
  Build("house", {6.5f, 0.5f}).costs = {{ResourceType::Food, 10}};
  EXPECT_EQ(Overworld_Structure::StructuresOfType("HOUSE").size(), 3u) << "a copy's suffix makes no other type";
  EXPECT_EQ(first.CalculateCosts(0)[0].amount, 45);
  first.increasesCost = false;
  EXPECT_EQ(first.CalculateCosts(0)[0].amount, 10);
  Overworld_Structure& rubble = Build("Old RUBBLE", {9.5f, 0.5f});
  rubble.costs = {{ResourceType::Food, 10}};
  // Two pieces of rubble stand now, which would make the price 20 for another type. Rubble keeps
  // its base price, whatever the case of its name.
  Build("Old Rubble", {12.5f, 0.5f});
  EXPECT_EQ(rubble.CalculateCosts(0)[0].amount, 10);
}

TEST_F(TownStructures, TheFirstBuildPaysTheNextCopyAndMarksTheTown) {
  meta->resources = {{ResourceType::Food, 100}};
  Build("Farm", {0.5f, 0.5f}).costs = {{ResourceType::Food, 10}};
  auto* object = engine::GameObject::Create("Farm");
  object->AddComponent<engine::BoxCollider2D>();
  auto* fresh = object->AddComponent<Overworld_Structure>();
  fresh->costs = {{ResourceType::Food, 10}};
  // The new farm must not be counted as standing when it pays. One standing plus 1 gives copy 2
  // and a price of 20; counted already, it would be copy 3 and cost 45.
  fresh->FirstBuild(1);
  EXPECT_EQ(Held(ResourceType::Food), 80) << "the second copy";
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::firstBuildingBuilt));
  EXPECT_TRUE(fresh->canConvertBack);
  EXPECT_EQ(Overworld_Structure::structures.size(), 2u);
}

TEST_F(TownStructures, ADemolishedStructureRefundsAtOnceAndGoesAfterItsSequence) {
  meta->resources = {{ResourceType::Food, 0}, {ResourceType::Population, 10}};
  std::vector<Overworld_Structure*> houses;
  for (float x : {0.5f, 3.5f, 6.5f}) {
    Overworld_Structure& house = Build("House", {x, 0.5f});
    house.costs = {{ResourceType::Food, 10}};
    house.populationAdd = 4;
    houses.push_back(&house);
  }
  // The reference turns false once the object is destroyed, so it can be tested after the removal,
  // when a plain pointer would dangle.
  const engine::Ref<Overworld_Structure> pulled(houses[2]);
  pulled->NaturalDelete();
  // The refund is worked out while the house still counts, so three copies give 45. Taken off
  // first, it would pay back just 20.
  EXPECT_EQ(Held(ResourceType::Food), 45) << "the third copy's price";
  EXPECT_EQ(Held(ResourceType::Population), 6);
  EXPECT_TRUE(pulled->gridObjects[0]->gridPositions.empty()) << "off the cell index at once";
  EXPECT_EQ(Overworld_Structure::StructuresOfType("HOUSE").size(), 2u) << "no longer counted for prices";
  // Two copies remain, and one more is copy 3 again. Demolishing and rebuilding therefore costs
  // nothing and gains nothing.
  EXPECT_EQ(houses[0]->CalculateCosts(1)[0].amount, 45) << "the next copy costs the third's price again";
  // Both ways of removing are called again while the sequence is running, and neither may pay a
  // second time.
  pulled->NaturalDelete();
  pulled->Remove();
  EXPECT_EQ(Held(ResourceType::Food), 45) << "no second refund";
  EXPECT_EQ(Overworld_Structure::structures.size(), 3u) << "still listed until a frame and a physics step";
  // The removal has two stages: the house leaves the list after a frame and a physics step, while
  // its object stays until the sequence ends.
  engine.RunSeconds(0.1f);
  EXPECT_EQ(Overworld_Structure::structures.size(), 2u);
  EXPECT_TRUE(pulled) << "still shown for its removal";
  engine.RunSeconds(1);
  EXPECT_FALSE(pulled);
}

}  // namespace
}  // namespace town_test
