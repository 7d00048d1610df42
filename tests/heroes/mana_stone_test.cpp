// Mana stones: the charge kept within its bounds, the starting charge, the upright "2/3" label and
// refilling every stone.
#include <gtest/gtest.h>

#include "backpack/bag_fixture.h"
#include "heroes/item_part_templates.h"
#include "heroes/mana_stone.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"

namespace {

// Drives a ManaStone inside the bag scene of BagTest and reads back its charge and its label. The
// constructor installs the item part templates before a stone exists, and each test then takes its
// stones from StartedStone, which sets the fields first and runs the first frames afterwards. A
// later change of charge, rotation or picture is followed by more frames before the label is read.
class ManaStoneTest : public BagTest {
 protected:
  ManaStoneTest() { ItemPartTemplates::Install(*gameManager, *flow); }

  /// A stone of that capacity and starting charge with its picture, started.
  ManaStone* StartedStone(int startingPower, int maxPower = 3) {
    ManaStone* stone = Stone("stone", 0, 0, 0, maxPower);
    // Written before a frame runs, because the stone takes its charge from it at start: 2 gives 2,
    // and -1 means the whole capacity.
    stone->startingPower = startingPower;
    stone->gameObject().AddComponent<engine::SpriteRenderer>()->sortingOrder = 4;
    engine.RunFrames(2);
    return stone;
  }
};

TEST_F(ManaStoneTest, ChangeManaStaysBetweenEmptyAndFull) {
  ManaStone* stone = StartedStone(2);
  // 2 - 5 would be -3, so the charge stops at 0.
  stone->ChangeMana(-5);
  EXPECT_EQ(stone->currentPower, 0);
  // Set directly to begin from 2 again; 2 + 5 = 7 is then cut to the capacity of 3.
  stone->currentPower = 2;
  stone->ChangeMana(5);
  EXPECT_EQ(stone->currentPower, 3);
}

TEST_F(ManaStoneTest, StartingPowerZeroStartsEmptyAndMinusOneFull) {
  EXPECT_EQ(StartedStone(0)->currentPower, 0);
  // The capacity of 4 differs from the helper's default of 3, which shows that -1 fills up to the
  // stone's own maximum.
  EXPECT_EQ(StartedStone(-1, 4)->currentPower, 4);
}

TEST_F(ManaStoneTest, ATurnedStoneShowsItsChargeUprightAndAHiddenPictureHidesIt) {
  ManaStone* stone = StartedStone(2);
  stone->transform().SetRotationZ(90);
  engine.RunFrames(1);
  ASSERT_TRUE(stone->amountText && stone->amountTextParent);
  EXPECT_EQ(stone->amountText->text(), "2/3");
  auto* text = stone->amountText->GetComponent<engine::WorldText>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->upright);
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->sortingOrder, 4) << "the label sorts with the stone's picture";
  EXPECT_EQ(stone->amountTextParent->transform().localPosition().z, -1);

  stone->ChangeMana(-1);
  engine.RunFrames(1);
  EXPECT_EQ(stone->amountText->text(), "1/3");

  // An item animation playing over the picture's copy hides the picture itself.
  ItemMovement* movement = stone->item->itemMovement.get();
  movement->isAnimating = true;
  stone->spriteRenderer->SetEnabled(false);
  engine.RunFrames(1);
  EXPECT_FALSE(text->enabled());
  movement->isAnimating = false;
  // The test does not switch the picture back on itself: once isAnimating is cleared, the running
  // frames have to bring the label back.
  engine.RunFrames(2);
  EXPECT_TRUE(text->enabled());
}

TEST_F(ManaStoneTest, ALabelRemadeKeepsItsPlace) {
  ManaStone* stone = StartedStone(3);
  ASSERT_TRUE(stone->amountTextParent);
  stone->amountTextParent->transform().SetLocalPosition({0.25f, -0.3f, -1});
  // The frames in StartedStone already made a label, so this call remakes it and must carry over
  // the place it was moved to.
  stone->SetupAmountText();
  ASSERT_TRUE(stone->amountTextParent);
  const engine::Vector3 at = stone->amountTextParent->transform().localPosition();
  EXPECT_EQ(at.x, 0.25f);
  EXPECT_EQ(at.y, -0.3f);
  EXPECT_EQ(at.z, -1);
}

TEST_F(ManaStoneTest, ResetAllStonesFillsTheEnabledStones) {
  ManaStone* kept = StartedStone(0);
  ManaStone* disabled = StartedStone(1);
  disabled->SetEnabled(false);
  ManaStone::ResetAllStones();
  EXPECT_EQ(kept->currentPower, 3);
  EXPECT_EQ(disabled->currentPower, 1) << "a disabled stone is not in the list";
  disabled->SetEnabled(true);
  // Refilling goes to the capacity and not to the starting charge, which was 1.
  disabled->ResetStone();
  EXPECT_EQ(disabled->currentPower, 3);
}

}  // namespace
