// Item destruction: the delayed removal and its triggers, the fatal items, the cram push-out, the
// curse left behind, the shop payment, and the animation of a changed item.
#include <gtest/gtest.h>

#include "backpack/backpack_scene.h"
#include "backpack/item_pouch.h"
#include "combat/player.h"
#include "combat/status.h"
#include "dungeon/store.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"
#include "run/curse_manager.h"
#include "run/run_type_manager.h"

namespace backpack_test {
namespace {

// Adds a hero with a Status to the backpack scene, because losing certain items is judged by the
// hero's health.
class DestructionTest : public BackpackScene {
 protected:
  DestructionTest() {
    engine::GameObject* heroObject = engine::GameObject::Create("Player");
    hero = heroObject->AddComponent<Player>();
    hero->stats = heroObject->AddComponent<Status>();
    hero->stats->parent = heroObject;
    // One frame lets the hero's components start before a test changes items or health.
    engine.RunFrames(1);
  }

  /// The destruction and removal triggers queued for the item, in order; the queue only holds
  /// them while a sequence runs, so one is made to run.
  std::vector<Trigger> LeavingTriggers(const ItemMovement* m) const {
    // Other triggers in the queue are skipped while the order is kept, so a test can compare the
    // whole list and see both what fired and what came first.
    std::vector<Trigger> out;
    for (Trigger t : QueuedFor(m)) {
      if (t == Trigger::onDestroy || t == Trigger::onRemove) out.push_back(t);
    }
    return out;
  }

  static bool Covered(const GridSquare* square) { return square->containsItem; }

  Player* hero = nullptr;
};

// healthLeft is the hero's health after the item is destroyed: 0 for a fatal loss, and 10 when the
// starting health is untouched.
struct FatalCase {
  const char* name;
  Item2::ItemType type;
  bool mustKeep;
  int healthLeft;
};

class FatalDestruction : public DestructionTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalDestruction, LosingTheCoreOrAKeptItemKillsTheHero) {
  ItemMovement* item = MakeItem("Gear", {1, 1});
  item->myItem->itemType = {GetParam().type};
  // The kept item is a Weapon like the ordinary one, so the run property naming its object is the
  // sole difference between a fatal and a harmless loss.
  if (GetParam().mustKeep) {
    auto* runType = engine::GameObject::Create("RunType")->AddComponent<RunTypeManager>();
    auto keep = std::make_shared<RunType::RunProperty>();
    keep->type = RunType::RunProperty::Type::mustKeep;
    keep->assignedGameObject.emplace_back(&item->gameObject());
    runType->runProperties.push_back(keep);
  }
  item->DelayDestroy();
  EXPECT_EQ(hero->stats->health, GetParam().healthLeft);
  // 7 is neither the starting 10 nor the fatal 0, so a second run of the fatal branch would show.
  hero->stats->health = 7;  // a second destruction changes nothing more
  item->DelayDestroy();
  EXPECT_EQ(hero->stats->health, 7);
  EXPECT_TRUE(item->myItem->destroyed);
}

// The name becomes the test's suffix, so GoogleTest needs it to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Destruction, FatalDestruction,
                         ::testing::Values(FatalCase{"core", Item2::ItemType::Core, false, 0},
                                           FatalCase{"mustKeep", Item2::ItemType::Weapon, true, 0},
                                           FatalCase{"ordinary", Item2::ItemType::Weapon, false, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestructionTest, ADestroyedItemIsMarkedHiddenAndTakenOffTheGridWithOnDestroyBeforeOnRemove) {
  ItemMovement* item = MakeItem("Sword", {2, 1}, 1, 2);
  // Keeps the triggers in the queue so that their order can be read afterwards, instead of letting
  // them be worked off.
  flow->isCheckingEffects = true;
  item->DelayDestroy();

  EXPECT_EQ(LeavingTriggers(item), (std::vector<Trigger>{Trigger::onDestroy, Trigger::onRemove}));
  EXPECT_TRUE(item->myItem->destroyed);
  EXPECT_FALSE(item->inGrid);
  EXPECT_FALSE(item->enabledInterface);
  EXPECT_FALSE(item->spriteRenderer->enabled());
  EXPECT_FALSE(item->mousePreviewRenderer->enabled());
  EXPECT_FALSE(item->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(Covered(squares[2][1]) || Covered(squares[2][2]));
  // The item is also recorded for the running effect sequence. The size is asserted first because
  // the next line indexes the list.
  ASSERT_EQ(flow->itemsDestroyedInThisEffectSequence.size(), 1u);
  EXPECT_EQ(flow->itemsDestroyedInThisEffectSequence[0].get(), item->myItem.get());

  // The object lingers until combat removes the marked objects.
  flow->isCheckingEffects = false;
  engine.RunFrames(2);
  // A Ref turns false once its object is gone, which a raw pointer could not show. It has to be
  // taken while the object still exists.
  engine::Ref<engine::GameObject> object(&item->gameObject());
  EXPECT_TRUE(object);
  // The saved destruction is carried out here, and the frame after it lets the engine remove the
  // object. Before this call two frames had passed without removing it.
  flow->DoAllSavedDestroys();
  engine.RunFrames(1);
  EXPECT_FALSE(object);
}

// The two items are destroyed one after the other. The shelf item goes first, while inSpecialReorg
// is not yet set by the test, so its empty list comes from being outside the grid. The dagger is
// in the grid and loses just onDestroy.
TEST_F(DestructionTest, OnlyAnItemInTheGridFiresTriggersAndTheSpecialReorganisationSkipsOnDestroy) {
  ItemMovement* outside = MakeItem("Shelf Sword", {8, 1}, 1, 1, false);
  ItemMovement* reorganised = MakeItem("Dagger", {0, 0});
  flow->isCheckingEffects = true;
  outside->DelayDestroy();
  EXPECT_EQ(LeavingTriggers(outside), (std::vector<Trigger>{}));
  run->inSpecialReorg = true;
  reorganised->DelayDestroy();
  EXPECT_EQ(LeavingTriggers(reorganised), (std::vector<Trigger>{Trigger::onRemove}));
  flow->isCheckingEffects = false;
}

// Closing must not empty the pouch: the member list keeps its one entry although the pouch item
// itself has been destroyed.
TEST_F(DestructionTest, DestroyingAPouchClosesItAndKeepsItsMembers) {
  ItemMovement* item = MakeItem("Pouch", {3, 3});
  auto* pouch = item->gameObject().AddComponent<ItemPouch>();
  engine::GameObject* member = engine::GameObject::Create("Ring");
  pouch->itemsInside.emplace_back(member);
  pouch->pouchContents = engine::GameObject::Create("Pouch contents");  // as an opening leaves it
  pouch->open = true;
  item->DelayDestroy();
  EXPECT_FALSE(pouch->open);
  EXPECT_EQ(pouch->itemsInside.size(), 1u);
}

TEST_F(DestructionTest, DestroyingAPetItemDismissesItsPetFromTheLine) {
  ItemMovement* item = MakeItem("Pet Rock", {3, 0});
  auto* pet = item->gameObject().AddComponent<PetItem2>();
  item->myItem->petItem = pet;
  pet->SummonPet();
  // A second reference to the same pet. The pet item's own reference could be cleared while the
  // pet lived on, so both are checked after the frame that completes the removal.
  engine::Ref<CombatPet> out = pet->combatPet;
  ASSERT_TRUE(out);
  item->DelayDestroy();
  engine.RunFrames(1);
  EXPECT_FALSE(pet->combatPet);
  EXPECT_FALSE(out);
}

// SpecialDestroy does not destroy at once. It gives the item a modifier that destroys the item
// itself when onRemove fires, and queues that trigger. No onDestroy is in the queue at this point.
TEST_F(DestructionTest, TheSelfDestroyingModifierActsOnRemoval) {
  ItemMovement* item = MakeItem("Fuse", {0, 3});
  flow->isCheckingEffects = true;
  item->SpecialDestroy();
  // Asserted because the next line takes a reference to the first modifier, as the later size
  // check does for the first effect.
  ASSERT_EQ(item->myItem->modifiers.size(), 1u);
  const auto& modifier = *item->myItem->modifiers[0];
  EXPECT_EQ(modifier.trigger->trigger, Trigger::onRemove);
  EXPECT_EQ(modifier.areasToModify, (std::vector<Item2::Area>{Item2::Area::self}));
  ASSERT_EQ(modifier.effects.size(), 1u);
  EXPECT_EQ(modifier.effects[0]->type, Item2::Effect::Type::Destroy);
  EXPECT_EQ(LeavingTriggers(item), (std::vector<Trigger>{Trigger::onRemove}));
  flow->isCheckingEffects = false;
}

// setAside covers three results at once: the object is inactive, it is out of the grid, and it is
// listed in objectsToRecover.
struct CramCase {
  const char* name;
  float shift;  // how far the cram pushed the 2 by 1 item to the right
  bool setAside;
};

class CramPushOut : public DestructionTest, public ::testing::WithParamInterface<CramCase> {};

TEST_P(CramPushOut, AnItemPartlyOffTheSquaresIsSetAsideUntilTheBattleEnds) {
  ItemMovement* item = MakeItem("Spear", {3.5f, 0}, 2, 1);  // cells (3,0) and (4,0)
  // Moves the transform directly, as a push would, without going through the grid. With a shift of
  // 2 the cells (3,0) and (4,0) become (5,0) and (6,0), and column 6 has no square.
  item->transform().Translate({GetParam().shift, 0, 0});
  item->ConsiderCramDestroy();
  EXPECT_EQ(!item->gameObject().activeSelf(), GetParam().setAside);
  EXPECT_EQ(!item->inGrid, GetParam().setAside);
  EXPECT_EQ(run->objectsToRecover.size(), GetParam().setAside ? 1u : 0u);
  // Holds in both cases: an ordinary item pushed off is kept for later, not destroyed.
  EXPECT_FALSE(item->myItem->destroyed);
}

INSTANTIATE_TEST_SUITE_P(Destruction, CramPushOut,
                         ::testing::Values(CramCase{"oneCellOff", 2, true}, CramCase{"allOnSquares", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the spear: a Core moved from column 5 to 6 is not set aside but really
// destroyed, so the fatal rule for Cores applies and health drops to 0.
TEST_F(DestructionTest, ACorePushedOffTheSquaresIsDestroyedAndEndsTheRun) {
  ItemMovement* core = MakeItem("Core", {5, 0});
  core->myItem->itemType = {Item2::ItemType::Core};
  core->transform().Translate({1, 0, 0});
  core->ConsiderCramDestroy();
  EXPECT_TRUE(core->myItem->destroyed);
  EXPECT_EQ(hero->stats->health, 0);
}

// Neither curse is in the grid. The ordinary one moves under the curse store as an inactive object
// and stays undestroyed, while the cleansed one is destroyed and does not count as stored.
TEST_F(DestructionTest, ACurseLeftBehindIsStoredUnlessCleansed) {
  auto* store = engine::GameObject::Create("Curses")->AddComponent<CurseManager>();
  ItemMovement* ordinary = MakeItem("Hex", {9, 0}, 1, 1, false);
  ItemMovement* cleansed = MakeItem("Old Hex", {9, 2}, 1, 1, false);
  ordinary->myItem->itemType = cleansed->myItem->itemType = {Item2::ItemType::Curse};
  Give(cleansed, ItemStatus::Cleansed);

  ordinary->PretendDestroyCurse();
  cleansed->PretendDestroyCurse();
  EXPECT_EQ(ordinary->transform().parent(), &store->transform());
  EXPECT_FALSE(ordinary->gameObject().activeSelf());
  EXPECT_FALSE(ordinary->myItem->destroyed);
  EXPECT_TRUE(cleansed->myItem->destroyed);
  EXPECT_EQ(store->CursesStored(), 1);
}

TEST_F(DestructionTest, AShopItemPutInTheBackpackTakenOutAndPutBackIsPaidForOnce) {
  engine::GameObject::Create("Merchant")->AddComponent<Store>();
  engine.RunFrames(1);  // the merchant's start marks what the hero carried as owned: its stock comes after
  run->goldAmount = 10;
  ItemMovement* item = MakeItem("Shield", {1, 2}, 1, 1, false);
  // Set after the merchant's start, so the shield counts as stock with a price and not as
  // something the hero already owned.
  item->myItem->isForSale = true;
  item->myItem->cost = 3;
  item->returnsToOutOfInventoryPosition = true;

  item->AddToGrid(false);
  engine.RunFrames(4);
  // 10 less the cost of 3. The frames before it give the payment time to go through.
  EXPECT_EQ(run->goldAmount, 7);
  item->RemoveFromGrid();
  // Leaving the grid leaves a mark that the item was in it.
  EXPECT_TRUE(item->lastInGrid);
  item->AddToGrid(false);
  engine.RunFrames(4);
  // A second charge would have left 4.
  EXPECT_EQ(run->goldAmount, 7);
}

TEST_F(DestructionTest, AChangedItemPlaysOverItsPreviewWhichFadesBackIntoThePicture) {
  ItemMovement* item = MakeItem("Wand", {4, 2});
  item->spriteRenderer->color = {0.2f, 0.4f, 0.6f, 1};
  // The checks below follow without a frame in between, so they describe what the coroutine does
  // before its first wait. The preview takes over the picture's colour and moves to z -1.
  item->StartCoroutine(item->ModifiedAnimation());
  EXPECT_TRUE(item->mousePreviewRenderer->enabled());
  EXPECT_EQ(item->mousePreviewRenderer->color, item->spriteRenderer->color);
  EXPECT_FLOAT_EQ(item->mousePreview->localPosition().z, -1);
  EXPECT_TRUE(item->animator->enabled());
  EXPECT_TRUE(item->animator->GetCurrentAnimatorStateInfo(0).IsName("itemModified"));

  // Sets up the state at the end of an animation: a white preview on show and the real picture
  // hidden.
  item->mousePreviewRenderer->color = engine::Color::white();
  item->isAnimating = true;
  item->spriteRenderer->SetEnabled(false);
  item->StartCoroutine(item->EndItemAnimation(0.5f));
  // Just past the 0.5 s wait, so the animator is already off while the preview has only begun to
  // fade.
  engine.RunSeconds(0.55f);
  EXPECT_FALSE(item->animator->enabled());
  EXPECT_FALSE(item->isAnimating);
  const engine::Color midway = item->mousePreviewRenderer->color;
  // The red part fades from the preview's 1 to the picture's 0.2, so a value strictly between them
  // proves a gradual change, not a jump.
  EXPECT_LT(midway.r, 1);
  EXPECT_GT(midway.r, 0.2f);
  // 0.85 s in all, by which time the fade is over and the picture has replaced the preview.
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(item->mousePreviewRenderer->enabled());
  EXPECT_TRUE(item->spriteRenderer->enabled());
}

}  // namespace
}  // namespace backpack_test
