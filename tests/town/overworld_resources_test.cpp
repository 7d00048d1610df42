// The town's resources: the price of another copy, what the store may take, paying and merging
// lists, the counters' counting and the cost panels.
#include "platform/ui/text_label.h"
#include "tests/town/town_fixture.h"
#include "town/overworld_resource_display.h"
#include "town/overworld_resource_display_panel.h"

namespace town_test {
namespace {

using RM = Overworld_ResourceManager;

TEST(TownPrices, AnotherCopyCostsKTimesHalfKTimesTheBaseRoundedHalfToEven) {
  struct Case {
    int base;
    int copy;
    int price;
  };
  // From the second copy on, the price is k * k / 2 * base: base 10 at copy 3 gives 45. Exact
  // halves go to the even neighbour, so 13.5 becomes 14, but 22.5 becomes 22 and 4.5 becomes 4.
  // Copies 1, 0 and below cost the plain base, where the formula would give 5 for base 10 at copy
  // 1.
  const Case cases[] = {{10, 1, 10}, {10, 2, 20}, {10, 3, 45}, {10, 4, 80}, {10, 5, 125}, {3, 2, 6}, {3, 3, 14},
                        {3, 4, 24},  {5, 3, 22},  {1, 3, 4},   {10, 0, 10}, {10, -2, 10}};
  for (const Case& c : cases) {
    const Resources price = RM::MultiplyResourceCosts({{ResourceType::Food, c.base}}, c.copy);
    ASSERT_EQ(price.size(), 1u);
    EXPECT_EQ(price[0].amount, c.price) << c.base << " at copy " << c.copy;
    EXPECT_EQ(price[0].type, ResourceType::Food);
  }
}

class TownStore : public TownFixture {};

TEST_F(TownStore, AChangeIsTakenOnlyWhenTheStoreCoversIt) {
  // The overload for one type takes a signed change, while the one for a list takes positive
  // amounts and a factor, with -1 for paying. A change of 0 passes even when the store has no
  // entry for the type.
  EXPECT_TRUE(RM::HasEnoughResources(ResourceType::Treasure, 0)) << "nothing to take, no entry needed";
  EXPECT_FALSE(RM::HasEnoughResources(ResourceType::Treasure, -1));
  EXPECT_TRUE(RM::HasEnoughResources(Resources{}, -1)) << "an empty price";
  EXPECT_TRUE(RM::HasEnoughResources({{ResourceType::Food, 0}}, -1));
  meta->resources = {{ResourceType::Food, 5}};
  // Paying the last unit is allowed: 5 held covers a price of 5 but not one of 6.
  EXPECT_TRUE(RM::HasEnoughResources({{ResourceType::Food, 5}}, -1));
  EXPECT_FALSE(RM::HasEnoughResources({{ResourceType::Food, 6}}, -1));

  global->isDebug = true;
  EXPECT_TRUE(RM::HasEnoughResources(ResourceType::Treasure, -100)) << "debug mode passes every test";
  // The check and the payment are separate calls, and ChangeResourceAmountBy does no checking of
  // its own: 5 - 8 leaves -3. Callers have to ask HasEnoughResources first.
  RM::ChangeResourceAmountBy(meta->resources, {{ResourceType::Food, 8}}, -1);
  EXPECT_EQ(Held(ResourceType::Food), -3) << "but payments are still taken, unclamped";
}

TEST_F(TownStore, AChangeOfATypeTheListLacksAppendsIt) {
  Resources store{{ResourceType::Food, 1}};
  RM::ChangeResourceAmountBy(store, ResourceType::Treasure, 5);
  EXPECT_EQ(store, (Resources{{ResourceType::Food, 1}, {ResourceType::Treasure, 5}}));
  // Merging keeps the order of the first list: Treasure is summed in place to 1 + 3 = 4, and
  // BuildingMaterial, found only in the second list, goes to the end.
  EXPECT_EQ(RM::AddResources({{ResourceType::Food, 2}, {ResourceType::Treasure, 1}},
                             {{ResourceType::Treasure, 3}, {ResourceType::BuildingMaterial, 4}}),
            (Resources{{ResourceType::Food, 2}, {ResourceType::Treasure, 4}, {ResourceType::BuildingMaterial, 4}}));
}

TEST_F(TownStore, ACounterCountsATenthOfWhatRemainsThenOneAFrame) {
  struct Case {
    int from, to;
    std::vector<int> shown;
  };
  // Each frame moves by a tenth of the remaining distance, cut to a whole number, and by at least
  // one. From 0 to 250 the steps are 25, 22, 20, 18 and 16. From 0 to 5 the tenth is 0, so the
  // minimum of one carries the count, and without it the counter would never arrive.
  const Case cases[] = {{0, 5, {1, 2, 3, 4, 5}}, {0, 250, {25, 47, 67, 85, 101}}, {100, 0, {90, 81, 73}}};
  for (const Case& c : cases) {
    auto* display = engine::GameObject::Create("Counter")->AddComponent<Overworld_ResourceDisplay>();
    display->text = display->gameObject().AddComponent<engine::TextLabel>();
    display->SetAmountInstant(c.from);
    display->SetAmount(c.to);
    for (int expected : c.shown) {
      engine.RunFrames(1);
      EXPECT_EQ(display->displayAmount, expected) << c.from << " to " << c.to;
    }
    // The long run shows that the count stops on the target in both directions instead of stepping
    // past it.
    engine.RunFrames(300);
    EXPECT_EQ(display->text->text(), std::to_string(c.to));
  }
}

TEST_F(TownStore, APanelShowsTheAmountsThatAreNotZero) {
  auto* prefab = engine::Templates::Create("ResourceBadge");
  prefab->AddComponent<Overworld_ResourceDisplay>();
  auto* panel = engine::GameObject::Create("Panel")->AddComponent<Overworld_ResourceDisplayPanel>();
  panel->resourcePrefab = prefab;
  panel->SetupResources({{ResourceType::Food, 0}, {ResourceType::Treasure, 0}});
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // The first setup switched the panel off. It is switched on by hand here, so the next check does
  // not depend on SetupResources doing that.
  panel->gameObject().SetActive(true);
  panel->SetupResources({{ResourceType::Food, 0}, {ResourceType::Treasure, 3}});
  // Food is 0 and gets no badge, so the single child must be the one for Treasure.
  ASSERT_EQ(panel->transform().childCount(), 1);
  EXPECT_EQ(panel->transform().GetChild(0)->gameObject().GetComponent<Overworld_ResourceDisplay>()->amount, 3);
}

TEST_F(TownStore, GainCountersHideForNoYieldAndOutsideTheBuildStates) {
  auto* town = engine::GameObject::Create("Town");
  auto* manager = town->AddComponent<Overworld_Manager>();
  auto* counters = town->AddComponent<Overworld_ResourceManager>();
  auto counter = [&](const char* name) {
    auto* made = engine::GameObject::Create(name, &town->transform());
    made->AddComponent<Overworld_ResourceDisplay>();
    return made;
  };
  counters->foodToGainCounter = counter("Food");
  counters->treasureToGainCounter = counter("Treasure");
  // The two numbers of an entry count together: Food comes to 3 + 0 = 3, Treasure to 2 - 3 = -1.
  // Looking at the first number alone would show the Treasure counter.
  meta->resourcesToAdd = {{ResourceType::Food, 3, 0}, {ResourceType::Treasure, 2, -3}};
  // The state is written straight into the field, which skips the time-out of SetState, so
  // UpdateResourcesToGain sees it at once.
  manager->overworldState = Overworld_Manager::State::NewBuildMode;
  counters->UpdateResourcesToGain();
  EXPECT_TRUE(counters->foodToGainCounter->activeSelf());
  EXPECT_FALSE(counters->treasureToGainCounter->activeSelf()) << "a yield below 0";
  manager->overworldState = Overworld_Manager::State::WAITING;
  counters->UpdateResourcesToGain();
  EXPECT_FALSE(counters->foodToGainCounter->activeSelf());
}

}  // namespace
}  // namespace town_test
