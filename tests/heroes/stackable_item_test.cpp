// Stackable items: the amount label, a pile of gold turning into gold, the run's mana keeping its
// amount, and piles merging into a pile of the same item.
#include <gtest/gtest.h>

#include "backpack/bag_fixture.h"
#include "heroes/fake_gold.h"
#include "heroes/item_part_templates.h"
#include "heroes/stackable_item.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"

namespace {

using Type = Item2::ItemType;

// Puts piles into the bag and follows their amount through the label, the turn into gold and the
// merging of equal piles. Pile builds a pile but runs no frame, so each test decides when it
// starts. Merging is the Fake coroutine, which the tests start by hand: a pile that finds no equal
// becomes real, and later ones add their amount to it and disappear.
class StackableItemTest : public BagTest {
 protected:
  StackableItemTest() { ItemPartTemplates::Install(*gameManager, *flow); }

  StackableItem* Pile(const char* name, int x, Type type, int amount) {
    Item2* item = Put(name, x, 0, {type});
    item->displayName = Item2::GetDisplayName(name);
    item->gameObject().AddComponent<engine::SpriteRenderer>();
    auto* stack = item->gameObject().AddComponent<StackableItem>();
    stack->amount = amount;
    stack->fakePrefab = engine::Templates::Get("FakeGold");
    return stack;
  }
};

TEST_F(StackableItemTest, TheLabelShowsNoAmountBelowZero) {
  StackableItem* stack = Pile("Mana", 0, Type::Mana, -3);
  // A change of 0 leaves the amount alone and only brings the label up to date.
  stack->ChangeAmount(0);
  ASSERT_TRUE(stack->amountText);
  EXPECT_EQ(stack->amountText->text(), "0");
  EXPECT_EQ(stack->amount, -3) << "the amount itself stays negative";
  // Counts from the true amount: -3 + 5 gives 2, not the 5 that the shown 0 would suggest.
  stack->ChangeAmount(5);
  EXPECT_EQ(stack->amountText->text(), "2");
  EXPECT_EQ(stack->amountTextParent->transform().position().z, stack->transform().position().z - 1);
}

TEST_F(StackableItemTest, APileOfGoldBecomesGoldAfterASecondWhileTheRunsManaKeepsItsAmount) {
  StackableItem* gold = Pile("Gold Pile", 0, Type::Gold, 5);
  StackableItem* mana = Pile("Mana", 1, Type::Mana, 4);
  engine::Ref<Item2> goldItem(gold->item.get());
  engine.RunSeconds(0.9f);
  EXPECT_EQ(gameManager->goldAmount, 0);
  // 0.9 + 0.2 passes the full second after which gold is paid out.
  engine.RunSeconds(0.2f);
  EXPECT_EQ(gameManager->goldAmount, 5);
  EXPECT_TRUE(!goldItem || goldItem->destroyed) << "the pile is destroyed the orderly way";
  // Gives the mana twice the time the gold needed, so it is kept and not merely late.
  engine.RunSeconds(1);
  EXPECT_EQ(mana->amount, 4);
  EXPECT_EQ(gameManager->GetCurrentMana(), 4);
  gameManager->ChangeMana(-1);
  EXPECT_EQ(gameManager->GetCurrentMana(), 3);
  EXPECT_EQ(gameManager->goldAmount, 5);
}

TEST_F(StackableItemTest, PilesOfOneItemMergeAndPilesOfAnotherStayApart) {
  StackableItem* kept = Pile("Mana", 0, Type::Mana, 4);
  engine.RunFrames(1);
  kept->StartCoroutine(kept->Fake());
  engine.RunFrames(2);
  ASSERT_TRUE(kept->real) << "no pile to join: it becomes the one others join";

  // Handles, because a merged pile is destroyed and a raw pointer could not show it.
  engine::Ref<StackableItem> joining(Pile("Mana", 1, Type::Mana, 3));
  engine::Ref<StackableItem> other(Pile("Gold Dust", 2, Type::Ingredient, 2));
  engine.RunFrames(1);
  joining->StartCoroutine(joining->Fake());
  other->StartCoroutine(other->Fake());
  engine.RunFrames(2);
  EXPECT_FALSE(joining) << "the joining pile is gone";
  // 4 + 3, while the pile of another name keeps its 2.
  EXPECT_EQ(kept->amount, 7);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->amount, 2);
  EXPECT_TRUE(other->real);
  EXPECT_EQ(engine::FindObjectsOfType<FakeGold>().size(), 1u) << "a copy flies to the pile joined";
  engine.RunSeconds(1);
  EXPECT_TRUE(engine::FindObjectsOfType<FakeGold>().empty()) << "it goes once it arrives";
}

}  // namespace
