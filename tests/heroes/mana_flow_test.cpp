// Mana flows: the token's travel along its points, the items it passes answering
// whenManaFlowsThrough, and its removal half a second after the end.
#include <gtest/gtest.h>

#include "backpack/bag_fixture.h"
#include "heroes/item_part_templates.h"
#include "heroes/mana_flow.h"
#include "platform/core/templates.h"
#include "support/trigger_journal.h"

namespace {

using Kind = Item2::Trigger::ActionTrigger;

class ManaFlowTest : public BagTest {
 protected:
  ManaFlowTest() { ItemPartTemplates::Install(*gameManager, *flow); }

  /// An item on the cell that writes its whenManaFlowsThrough into the journal.
  void Listener(const char* name, int x) {
    Item2* item = Put(name, x, 0);
    RecordTriggers(item->gameObject(), journal, {Kind::whenManaFlowsThrough});
  }

  /// A flow made from the template at the last point, travelling the points.
  ManaFlow* Flow(std::vector<engine::Vector2> points) {
    const engine::Vector2 start = points.back();
    engine::GameObject* token = engine::Instantiate(*flow->manaFlowPrefab, {start.x, start.y, -1}, 0);
    auto* manaFlow = token->GetComponent<ManaFlow>();
    manaFlow->StartCoroutine(manaFlow->FlowManaAnimation(std::move(points)));
    return manaFlow;
  }

  std::vector<std::string> journal;
};

TEST_F(ManaFlowTest, AFlowOverFourPointsTriggersTheTwoCellsBetweenItsEnds) {
  Listener("destination", 0);
  Listener("first", 1);
  Listener("second", 2);
  Listener("start", 3);
  ManaFlow* manaFlow = Flow({{0.5f, 0.5f}, {1.5f, 0.5f}, {2.5f, 0.5f}, {3.5f, 0.5f}});
  engine::Ref<ManaFlow> alive(manaFlow);
  EXPECT_TRUE(ManaFlow::ManaFlowsExist());
  EXPECT_FALSE(ManaFlow::ManaFlowsExist({manaFlow}));

  // Ten units a second: three frames of a sixtieth of a second carry it half a cell.
  engine.RunFrames(3);
  EXPECT_NEAR(manaFlow->transform().position().x, 3.0f, 1e-3f);
  EXPECT_EQ(manaFlow->transform().position().z, -1) << "on the way it keeps its own depth";

  ASSERT_TRUE(engine.RunUntil([&] { return !ManaFlow::ManaFlowsExist(); }));
  EXPECT_EQ(manaFlow->transform().position(), (engine::Vector3{0.5f, 0.5f, 0}));
  ASSERT_TRUE(engine.RunUntil([&] { return !flow->isCheckingEffects; }));
  const auto entry = [](const char* name) { return std::string(name) + ":" + std::to_string(int(Kind::whenManaFlowsThrough)); };
  EXPECT_EQ(journal, (std::vector<std::string>{entry("second"), entry("first")})) << "in the order it passes them";

  engine.RunSeconds(0.4f);
  EXPECT_TRUE(alive) << "it lingers half a second at the end";
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(alive);
}

TEST_F(ManaFlowTest, AFlowOfOnePointRemovesItselfAfterHalfASecond) {
  Listener("stone", 0);
  engine::Ref<ManaFlow> alive(Flow({{0.5f, 0.5f}}));
  engine.RunFrames(1);
  EXPECT_FALSE(ManaFlow::ManaFlowsExist()) << "nothing to travel: it leaves the list at once";
  engine.RunSeconds(0.45f);
  EXPECT_TRUE(alive);
  engine.RunSeconds(0.1f);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
