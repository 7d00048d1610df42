// Mana networks: which stones an item reaches, and paying and refunding across them.
#include <gtest/gtest.h>

#include "bag_fixture.h"

namespace {

using Stones = std::vector<ManaStone*>;

// Payments make their flows from a template tagged ManaFlow, and the flows are counted by that
// tag. The template matches the tag too: with two flows under way the search finds three objects.
class ManaNetworkTest : public BagTest {
 protected:
  ManaNetworkTest() {
    token = engine::GameObject::Create("ManaToken");
    token->tag = "ManaFlow";
    flow->manaFlowPrefab = token;
  }
  [[nodiscard]] static int TokensFlowing() {
    return int(engine::GameObject::FindGameObjectsWithTag("ManaFlow").size()) - 1;  // less the template
  }
  engine::GameObject* token = nullptr;
};

// A wand at (1, 0) beside the lower stone; the upper stone sits on it.
TEST_F(ManaNetworkTest, PayingEmptiesTheUpperStoneFirstWithOneFlowPerStone) {
  Item2* wand = Put("wand", 1, 0);
  ManaStone* upper = Stone("upper", 0, 1, 2, 2);
  ManaStone* lower = Stone("lower", 0, 0, 3, 3);
  Rebuild();
  ASSERT_EQ(connections->manaNetworks.size(), 1u) << "one network, built from the first stone";
  EXPECT_EQ(connections->SumAvailableMana(*wand, false), 5);
  // The dry run lists one entry for each unit paid, not for each stone. Paying 3 takes both units
  // of the upper stone and then one of the lower, so upper appears twice and lower once.
  EXPECT_EQ(connections->FindManaStonesForItem(*wand, -3), (Stones{upper, upper, lower}));
  EXPECT_EQ(upper->currentPower, 2) << "the dry run changes nothing";

  // The real payment follows the order of the dry run: the upper stone goes from 2 to 0 and the
  // lower from 3 to 2. Three units leave two stones, which is why two flows are expected and not
  // three.
  connections->ChangePowerInManaNetwork(*wand, -3);
  EXPECT_EQ(upper->currentPower, 0);
  EXPECT_EQ(lower->currentPower, 2);
  EXPECT_EQ(TokensFlowing(), 2) << "one flow per stone touched";
}

TEST_F(ManaNetworkTest, PayingAndRefundingFollowTheStoneOrder) {
  struct Case {
    const char* name;
    int first, firstMax, second, secondMax, change;
    int firstAfter, secondAfter;
  };
  // In the refund the left stone is full at 3 of 3, so both units go to the right one, 1 + 2 = 3.
  // Paying 5 out of 1 + 3 leaves both stones at 0; the unit that can't be paid doesn't make a
  // charge negative.
  for (const Case& c : {Case{"refund fills the next stone", 3, 3, 1, 4, 2, 3, 3},
                        Case{"paying past the stones drops the rest", 1, 1, 3, 3, -5, 0, 0},
                        Case{"nothing to pay", 2, 2, 2, 2, 0, 2, 2}}) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture and the same cells, so the items of the case before must go
    // first. The loop runs over a copy of allItems, which stays valid if destroying an item
    // changes the list; the clear then drops any pointer to a destroyed item.
    for (Item2* item : std::vector<Item2*>(Item2::allItems)) engine::DestroyImmediate(&item->gameObject());
    Item2::allItems.clear();
    Item2* wand = Put("wand", 1, 0);
    ManaStone* left = Stone("left", 0, 1, c.first, c.firstMax);  // same height: the left one first
    ManaStone* right = Stone("right", 1, 1, c.second, c.secondMax);
    Rebuild();
    connections->ChangePowerInManaNetwork(*wand, c.change);
    EXPECT_EQ(left->currentPower, c.firstAfter);
    EXPECT_EQ(right->currentPower, c.secondAfter);
  }
}

TEST_F(ManaNetworkTest, StonesAreOrderedTopMostThenLeftMost) {
  Item2* wand = Put("wand", 2, 0);
  // The stones are made in the reverse of the expected order, so a search that merely kept the
  // order of creation would fail. With one unit in each, paying 3 lists each stone once.
  ManaStone* lowRight = Stone("lowRight", 3, 0, 1, 1);
  ManaStone* topRight = Stone("topRight", 2, 1, 1, 1);
  ManaStone* topLeft = Stone("topLeft", 1, 1, 1, 1);
  Rebuild();
  EXPECT_EQ(connections->FindManaStonesForItem(*wand, -3), (Stones{topLeft, topRight, lowRight}));
}

TEST_F(ManaNetworkTest, DisabledAndPouchedStonesGiveNothing) {
  Item2* wand = Put("wand", 1, 0);
  ManaStone* disabled = Stone("disabled", 0, 0, 3, 3);
  auto off = std::make_shared<Item2::ItemStatusEffect>();
  off->type = Item2::ItemStatusEffect::Type::disabled;
  disabled->item->activeItemStatusEffects.push_back(off);
  ManaStone* pouched = Stone("pouched", 2, 0, 4, 4);
  pouched->item->itemMovement->inPouch = true;
  Rebuild();
  EXPECT_EQ(connections->SumAvailableMana(*wand, false), 0);
  EXPECT_EQ(connections->FindNetworkForManaStone(pouched), nullptr);
  // The stones hold 3 and 4, enough to pay 2, so unchanged charges show that neither was reached.
  connections->ChangePowerInManaNetwork(*wand, -2);
  EXPECT_EQ(disabled->currentPower, 3);
  EXPECT_EQ(pouched->currentPower, 4);
}

TEST_F(ManaNetworkTest, AnItemBetweenTwoNetworksSumsBoth) {
  Stone("west", 0, 0, 2, 2);
  Item2* wand = Put("wand", 1, 0);  // not conductive: the stones stay apart
  Stone("east", 2, 0, 3, 3);
  Rebuild();
  EXPECT_EQ(connections->manaNetworks.size(), 2u);
  EXPECT_EQ(connections->SumAvailableMana(*wand, false), 5);
}

TEST_F(ManaNetworkTest, AnItemMadeConductiveJoinsTheStonesAtOnce) {
  Stone("west", 0, 0, 2, 2);
  Item2* wand = Put("wand", 1, 0);
  Stone("east", 2, 0, 3, 3);
  Rebuild();
  ASSERT_EQ(connections->manaNetworks.size(), 2u);
  Item2::Effect effect;
  auto conductive = std::make_shared<Item2::ItemStatusEffect>();
  conductive->type = Item2::ItemStatusEffect::Type::conductive;
  conductive->length = Item2::ItemStatusEffect::Length::permanent;
  effect.itemStatusEffect.push_back(conductive);
  Item2::ApplyItemStatusEffect(*wand, effect, "Copper wire");
  // The test doesn't ask for a rebuild itself. The count falls from 2 to 1 because applying the
  // effect requests one, and the short run gives that request time to finish.
  engine.RunSeconds(0.1f);
  EXPECT_EQ(connections->manaNetworks.size(), 1u) << "the wand links the two stones";
}

TEST_F(ManaNetworkTest, SeveralRequestsInAFrameRebuildOnce) {
  Stone("stone", 0, 0, 1, 1);
  connections->FindManaNetworks();
  connections->FindManaNetworks();
  engine.RunSeconds(0.1f);
  EXPECT_EQ(connections->manaNetworks.size(), 1u);
}

TEST_F(ManaNetworkTest, LinesAreDrawnAndRemoved) {
  auto* prefab = engine::GameObject::Create("Line");
  prefab->AddComponent<engine::LineRenderer>();
  connections->linePrefab = prefab;
  std::vector<engine::Vector2> points{{0, 0}, {1, 0}, {1, 1}};
  connections->DrawLine(points, true, nullptr);
  ASSERT_EQ(connections->lines.size(), 1u);
  const auto* line = connections->lines.front()->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(0).y, 1) << "reversed";
  connections->RemoveAllLines();
  EXPECT_TRUE(connections->lines.empty());
}

TEST_F(ManaNetworkTest, TypedSearchFollowsItemsOfTheTypesSideBySide) {
  Item2* sap = Put("sap", 0, 0, {Item2::ItemType::Sap});
  Put("sap2", 1, 0, {Item2::ItemType::Sap});
  Put("sword", 2, 0);
  Put("sap3", 3, 0, {Item2::ItemType::Sap});  // cut off by the sword
  // The count includes the starting item: sap and sap2 make 2. The search can't step over the
  // sword, though sap3 has the right type.
  EXPECT_EQ(ConnectionManager::FindAllItemsOfTypeConnected(sap, {Item2::ItemType::Sap}).size(), 2u);
}

}  // namespace
