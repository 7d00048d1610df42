// Applying modifiers, ending them by length, and the item status effects they and others give.
#include "effects_fixture.h"
#include "heroes/debug_item_manager.h"
#include "heroes/energy_ball.h"
#include "heroes/mana_stone.h"
#include "heroes/stackable_item.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"

namespace {

// Fixture for tests that run a modifier from an owner item and look at what it leaves on the items
// around it. The bag is 5 cells wide and 3 high, so an owner at (1, 1) has a free cell on its
// left, on its right and above it.
class ModifiersTest : public EffectsTest {
 protected:
  ModifiersTest() { MakeBag(5, 3); }

  // Runs the ApplyModifier routine to its end the way the effect queue does: the wait flag goes up
  // first, and the routine itself must lower it, which is checked on every call. The list of hit
  // enemies is fresh each time and dropped afterwards, while the activated list carries over from
  // one call to the next.
  void ApplyFrom(Item2& owner, const std::shared_ptr<Item2::Modifier>& modifier) {
    std::vector<Enemy*> hit;
    flow->isWaitingForItemRoutine = true;
    Run(owner.ApplyModifier(modifier, activated, hit));
    EXPECT_FALSE(flow->isWaitingForItemRoutine);
  }

  // Wraps one item status in an effect of type ItemStatusEffect. The outer value is 0 because the
  // amount is carried by the inner status. With rightAway false the status goes to the flow
  // manager's list instead of straight to the item.
  static std::shared_ptr<Item2::Effect> StatusEffectOf(ItemStatus type, StatusLength length, int num, bool rightAway = true) {
    auto effect = MakeEffect(Type::ItemStatusEffect, 0);
    effect->itemStatusEffect.push_back(MakeItemStatus(type, length, num));
    effect->itemStatusEffect[0]->applyRightAway = rightAway;
    return effect;
  }

  // Kept for the whole test rather than per call, so a second ApplyFrom sees the pairs recorded by
  // the first.
  Item2::AlreadyActivated activated;
};

TEST_F(ModifiersTest, ValueModifiersLandOnceUnlessStackable) {
  Item2* owner = Put("Whetstone", 1, 1);
  // The three items touch the owner on its left, its right and above, and the modifier must reach
  // them all.
  Item2* items[] = {Put("A", 0, 1), Put("B", 2, 1), Put("C", 1, 2)};
  auto oil = MakeModifier("Oil", {MakeEffect(Type::Damage, 2)});
  for (bool stackable : {false, true}) {
    // The same modifier object serves both passes with only its flag changed, so the lists are
    // emptied to make the second count start from zero.
    for (Item2* item : items) item->appliedModifiers.clear();
    oil->stackable = stackable;
    ApplyFrom(*owner, oil);
    ApplyFrom(*owner, oil);
    // Two applications leave one entry when the modifier does not stack and two when it does.
    for (Item2* item : items) EXPECT_EQ(item->appliedModifiers.size(), stackable ? 2u : 1u);
  }
}

TEST_F(ModifiersTest, ActingEffectsKeepTheModifierOff) {
  Item2* owner = Put("Hammer", 1, 1);
  Item2* target = Put("Pot", 2, 1);
  // The second effect decides whether the modifier is stored on the target. Cleanse and Destroy
  // act at once and keep the whole modifier off, the Damage half included, whereas SummonPet and
  // considerTestRecurison let it be stored.
  struct Case {
    Type second;
    bool lands;
  } cases[] = {{Type::SummonPet, true}, {Type::considerTestRecurison, true}, {Type::Cleanse, false}, {Type::Destroy, false}};
  // One target serves every case, so Destroy has to stay last: after it the target is destroyed
  // and could not stand for a normal item.
  for (const Case& c : cases) {
    target->appliedModifiers.clear();
    ApplyFrom(*owner, MakeModifier("Mix", {MakeEffect(Type::Damage, 1), MakeEffect(c.second, 1)}));
    EXPECT_EQ(target->appliedModifiers.size(), c.lands ? 1u : 0u) << int(c.second);
  }
  EXPECT_TRUE(target->destroyed);
}

TEST_F(ModifiersTest, UseResetsRefillLimitsButARelicRefuses) {
  Item2* owner = Put("Clock", 1, 1);
  Item2* target = Put("Wand", 2, 1);
  // A disabled status is placed beside the spent limit because the same effect has to do both:
  // refill the uses and lift the status.
  target->activeItemStatusEffects.push_back(MakeItemStatus(ItemStatus::disabled, StatusLength::turns, 1));
  auto limit = std::make_shared<Item2::LimitedUses>();
  limit->type = Item2::LimitedUses::Type::perTurn;
  limit->value = 2;
  limit->currentValue = 0;
  // The test keeps its own pointer to the limit, so a refill made through the item shows in
  // limit->currentValue.
  target->usesLimits = {limit};
  ApplyFrom(*owner, MakeModifier("Tick", {MakeEffect(Type::resetUsesPerTurn, 1)}));
  EXPECT_EQ(limit->currentValue, 2);
  EXPECT_FALSE(target->CheckForStatusEffect(ItemStatus::disabled));

  // Spent again, so that a refill wrongly given to the relic would show as 2 instead of 0.
  limit->currentValue = 0;
  target->itemType = {ItemType::Relic};
  // The capture has to exist before the modifier is applied, since the refusal is logged while the
  // routine runs.
  engine::LogCapture log;
  ApplyFrom(*owner, MakeModifier("Tick", {MakeEffect(Type::resetUsesPerTurn, 1)}));
  EXPECT_TRUE(log.Contains("gm90"));
  EXPECT_EQ(limit->currentValue, 0);
}

TEST_F(ModifiersTest, ChargesFillRoundedHalfToEvenAndRollOverOnce) {
  Item2* owner = Put("Battery", 1, 1);
  Item2* target = Put("Lamp", 2, 1);
  // Reaching the capacity of 4 takes 4 off, once. From 0, adding 9 leaves 5, still above the
  // capacity; 3 + 3 = 6 leaves 2. Halves go to the even number: 2.5 adds 2 and stays below 4,
  // while 3.5 adds 4, which is exactly full and so rolls over to 0.
  target->charges = 4;
  struct Case {
    int from;
    float add;
    int left;
  } cases[] = {{0, 9, 5}, {3, 3, 2}, {0, 2.5f, 2}, {0, 3.5f, 0}};
  for (const Case& c : cases) {
    target->currentCharges = c.from;
    ApplyFrom(*owner, MakeModifier("Spark", {MakeEffect(Type::AddCharge, c.add)}));
    EXPECT_EQ(target->currentCharges, c.left) << c.from << " + " << c.add;
  }
}

TEST_F(ModifiersTest, StacksAndTheOwnersStoneGrowRoundedHalfToEven) {
  Item2* owner = Put("Geode", 1, 1);
  // The stone sits on the owner and the stacks on the neighbours, because the two effects change
  // different objects: AddToStack the item reached, AddToMaxMana the item the modifier comes from.
  auto* stone = owner->gameObject().AddComponent<ManaStone>();
  stone->maxPower = 3;
  Item2* left = Put("Coins", 0, 1);
  Item2* right = Put("More coins", 2, 1);
  auto* leftStack = left->gameObject().AddComponent<StackableItem>();
  right->gameObject().AddComponent<StackableItem>();
  ApplyFrom(*owner, MakeModifier("Hoard", {MakeEffect(Type::AddToStack, 2.5f), MakeEffect(Type::AddToMaxMana, 1.5f)}));
  // A new stack holds 1. The 2.5 rounds to 2, not 3, so the result is 3.
  EXPECT_EQ(leftStack->amount, 1 + 2);
  // The 1.5 rounds to 2 and is added for the left item and again for the right one, so the power
  // goes from 3 to 7.
  EXPECT_EQ(stone->maxPower, 3 + 2 + 2) << "once for each item the modifier reaches";
  // Both effects act at once, so nothing is stored on the item.
  EXPECT_TRUE(left->appliedModifiers.empty());
}

TEST_F(ModifiersTest, ADuplicateOrADrawOfTheSameKindIsMadeFromTheCatalogueWhereTheItemStands) {
  auto* catalogue = run->AddComponent<DebugItemManager>();
  // Two templates alike in type and rarity and different in name: a duplicate must pick the Pot,
  // while a draw of the same kind may pick either.
  for (const char* name : {"Pot", "Urn"}) {
    engine::GameObject* stored = engine::Templates::Create(name);
    stored->tag = "Item";
    auto* item = stored->AddComponent<Item2>();
    item->itemType = {ItemType::Potion};
    item->rarity = Item2::Rarity::Rare;
    stored->AddComponent<ItemMovement>()->myItem = item;
    catalogue->items.emplace_back(stored);
  }
  // Called once both templates are in the list, so that neither is missed.
  catalogue->GetItem2s();
  Item2* owner = Put("Mirror", 1, 1);
  Item2* pot = Put("Pot", 2, 1, 1, 1, {ItemType::Potion});
  pot->rarity = Item2::Rarity::Rare;
  // Counts live items by display name, normalised on both sides so that a suffix on a copy's
  // object name does not matter. The stored templates are not counted: the 2 expected below is the
  // pot in the bag plus its copy.
  const auto copiesOf = [](const std::string& name) {
    const auto items = engine::FindObjectsOfType<Item2>();
    return std::count_if(items.begin(), items.end(), [&](Item2* i) {
      return Item2::GetDisplayName(i->gameObject().name) == Item2::GetDisplayName(name);
    });
  };
  ApplyFrom(*owner, MakeModifier("Copy", {MakeEffect(Type::Duplicate, 1)}));
  // A second of engine time passes before counting, so the new item has time to appear.
  engine.RunSeconds(1);
  EXPECT_EQ(copiesOf("Pot"), 2) << "the copy is the same item";
  ApplyFrom(*owner, MakeModifier("Kin", {MakeEffect(Type::getItemOfSameType, 1)}));
  engine.RunSeconds(1);
  // The draw is random between the two potions, so the names are summed: two pots and one more of
  // either make 3.
  EXPECT_EQ(copiesOf("Pot") + copiesOf("Urn"), 3) << "one more rare potion";
  EXPECT_TRUE(pot->appliedModifiers.empty());
}

TEST_F(ModifiersTest, RemovingFromTheLootTableBarsTheCatalogueTemplateForTheRun) {
  auto* catalogue = run->AddComponent<DebugItemManager>();
  // The template and the item in the bag share the name Pot, which is what ties the one to the
  // other.
  engine::GameObject* stored = engine::Templates::Create("Pot");
  stored->AddComponent<Item2>();
  catalogue->items.emplace_back(stored);
  Item2* owner = Put("Sieve", 1, 1);
  Item2* pot = Put("Pot", 2, 1);
  ApplyFrom(*owner, MakeModifier("Forget", {MakeEffect(Type::removeFromLootTable, 1)}));
  // No such property was set up by the test, so finding one shows that the effect created it.
  const RunType::RunProperty* barred = RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::cannotFind);
  ASSERT_NE(barred, nullptr);
  ASSERT_EQ(barred->assignedPrefabs.size(), 1u);
  // The entry must be the catalogue's own object and not the pot in the bag, because spawning
  // checks templates, as the next expectation does.
  EXPECT_EQ(barred->assignedPrefabs.front().get(), stored);
  EXPECT_FALSE(gameManager->ItemValidToSpawn(*stored->GetComponent<Item2>(), false, false));
  EXPECT_EQ(pot->appliedModifiers.size(), 1u) << "the effect does not act on the item itself";
}

TEST_F(ModifiersTest, StoringTheCurrentEnergyEndsItsBall) {
  Item2* owner = Put("Capacitor", 1, 1);
  // The Wire gives the modifier an item to reach; nothing is checked on it, because the charge
  // goes to the owner.
  Put("Wire", 2, 1);
  auto* ball = engine::GameObject::Create("Energy")->AddComponent<EnergyBall>();
  ball->energyValue = 4;
  // One frame lets the new ball start up before the modifier looks for the current energy.
  engine.RunFrames(1);
  ApplyFrom(*owner, MakeModifier("Store", {MakeEffect(Type::storeVE8Charge, 1)}));
  // The whole energy value of 4 becomes the owner's charge, and the ball is then on its way out.
  EXPECT_EQ(owner->currentCharges, 4);
  EXPECT_TRUE(ball->isDestroying);
}

TEST_F(ModifiersTest, ActivationRecordsThePairOnce) {
  Item2* owner = Put("Bell", 1, 1);
  Put("Drum", 2, 1);
  auto ring = MakeModifier("Ring", {MakeEffect(Type::Activate, 1)});
  ApplyFrom(*owner, ring);
  ApplyFrom(*owner, ring);
  // The second run finds the same modifier and item already recorded and adds nothing. The item in
  // the pair is the owner, the source of the modifier, and not the Drum it reaches.
  ASSERT_EQ(activated.size(), 1u);
  EXPECT_EQ(activated[0].modifier, ring);
  EXPECT_EQ(activated[0].item.get(), owner);
}

TEST_F(ModifiersTest, DeferredItemStatusEffectsWaitForTheQueue) {
  Item2* owner = Put("Lock", 1, 1);
  Item2* target = Put("Chest", 2, 1);
  // With rightAway false the status only joins the flow manager's list under the modifier's name.
  // Nothing here runs the queue, so the Chest stays unlocked and the entry remains to be checked.
  ApplyFrom(*owner, MakeModifier("Seal", {StatusEffectOf(ItemStatus::locked, StatusLength::turns, 1, false)}));
  EXPECT_FALSE(target->CheckForStatusEffect(ItemStatus::locked));
  ASSERT_EQ(flow->itemStatusEffectsToApplyAtEndOfQueuedActions.size(), 1u);
  EXPECT_EQ(flow->itemStatusEffectsToApplyAtEndOfQueuedActions[0].name, "Seal");
  // The same path with rightAway true puts the status on the item before the routine ends.
  ApplyFrom(*owner, MakeModifier("Seal", {StatusEffectOf(ItemStatus::heavy, StatusLength::turns, 1)}));
  EXPECT_TRUE(target->CheckForStatusEffect(ItemStatus::heavy));
}

TEST_F(ModifiersTest, AddedModifiersGiveCopiesToTheArea) {
  Item2* owner = Put("Banner", 1, 1);
  Item2* bow = Put("Bow", 2, 1, 1, 1, {ItemType::Bow});
  // As close to the owner as the bow but of another type, so it shows that the type filter works
  // and not just the area.
  Item2* sword = Put("Sword", 0, 1);
  auto add = std::make_shared<Item2::AddModifier>();
  add->typesToModify = {ItemType::Bow};
  add->areasToModify = {Area::adjacent};
  add->modifier = MakeModifier("Fletching", {MakeEffect(Type::Damage, 1)});
  std::vector<Enemy*> hit;
  // Called directly and not through ApplyFrom, since this is a plain call with no routine to wait
  // for.
  owner->ApplyAddModifier(add, activated, hit);
  owner->ApplyAddModifier(add, activated, hit);
  // Nothing merges the copies: applying the same addition twice gives the bow two modifiers.
  ASSERT_EQ(bow->modifiers.size(), 2u);
  EXPECT_NE(bow->modifiers[0], add->modifier) << "a copy";
  EXPECT_TRUE(sword->modifiers.empty());
}

TEST_F(ModifiersTest, LengthsEnd) {
  Item2* item = Put("Cloak", 0, 0);
  // Of the two modifiers, one counts down with the turns and the other lasts for the combat, so
  // ending a turn must touch only the first.
  auto twoTurns = MakeModifier("Warmth", {MakeEffect(Type::Block, 1)});
  twoTurns->length = Length::twoTurns;
  auto oneCombat = MakeModifier("Grit", {MakeEffect(Type::Block, 1)});
  oneCombat->length = Length::forCombat;
  item->appliedModifiers = {twoTurns, oneCombat};
  item->activeItemStatusEffects = {MakeItemStatus(ItemStatus::locked, StatusLength::turns, 2)};
  auto added = std::make_shared<Item2::Cost>();
  added->type = Item2::Cost::Type::mana;
  // An unset base value marks a cost that exists only through its changes. It has to leave the
  // item when the last change ends, while the item's own cost stays with an empty list of changes.
  added->baseValue = Item2::kUnset;
  added->costModifiers = {std::make_shared<Item2::Cost::CostModifier>(Item2::Cost::CostModifier{Length::forTurn, 1})};
  auto own = std::make_shared<Item2::Cost>();
  own->costModifiers = {std::make_shared<Item2::Cost::CostModifier>(Item2::Cost::CostModifier{Length::forTurn, 1})};
  item->costs = {added, own};

  // First end of a turn: the two-turn modifier is not removed but shortened to forTurn, the lock
  // goes from 2 to 1, and the one-turn cost changes end.
  item->RemoveModifiers({Length::forTurn}, -1);
  ASSERT_EQ(item->appliedModifiers.size(), 2u);
  EXPECT_EQ(twoTurns->length, Length::forTurn);
  EXPECT_EQ(item->GetStatusEffectValue(ItemStatus::locked), 1);
  EXPECT_EQ(item->costs, Item2::CostList{own}) << "an added cost goes with its last change";
  EXPECT_TRUE(own->costModifiers.empty());

  // Second end of a turn: what was shortened before now ends, and the lock runs out from 1. The
  // combat modifier is still there.
  item->RemoveModifiers({Length::forTurn}, -1);
  EXPECT_EQ(item->appliedModifiers, std::vector<std::shared_ptr<Item2::Modifier>>{oneCombat});
  EXPECT_FALSE(item->CheckForStatusEffect(ItemStatus::locked));
}

// Uses the same bag and helpers, but calls the status functions of Item2 directly, without a
// modifier or a routine.
class ItemStatusEffectsTest : public ModifiersTest {};

TEST_F(ItemStatusEffectsTest, SameTypeAndSourceUpdatesOtherwiseAdds) {
  // The same status of 2 is given twice by one source. Counted in turns it stays at 2, since it is
  // renewed and not added up; a permanent one grows to 2 + 2 = 4.
  struct Case {
    StatusLength length;
    int num;
  } cases[] = {{StatusLength::turns, 2}, {StatusLength::permanent, 4}};
  for (const Case& c : cases) {
    // A new item for each case, so the status left by the first cannot merge with the second.
    Item2* item = Put("Pot", 0, 0);
    for (int i = 0; i < 2; ++i) Item2::ApplyItemStatusEffect(*item, *StatusEffectOf(ItemStatus::heavy, c.length, 2), "Anvil");
    ASSERT_EQ(item->activeItemStatusEffects.size(), 1u);
    EXPECT_EQ(item->activeItemStatusEffects[0]->num, c.num);
  }
}

TEST_F(ItemStatusEffectsTest, OneOwnerMayGiveTwoKinds) {
  Item2* item = Put("Pot", 0, 0);
  Item2::ApplyItemStatusEffect(*item, *StatusEffectOf(ItemStatus::heavy, StatusLength::turns, 1), "Anvil");
  // The source's name is the same but the type differs, so this must become a second entry and
  // leave the first at 1.
  Item2::ApplyItemStatusEffect(*item, *StatusEffectOf(ItemStatus::locked, StatusLength::turns, 3), "Anvil");
  EXPECT_EQ(item->GetStatusEffectValue(ItemStatus::heavy), 1);
  EXPECT_EQ(item->GetStatusEffectValue(ItemStatus::locked), 3);
}

TEST_F(ItemStatusEffectsTest, ForgingIsOneEffectWhoeverGaveIt) {
  Item2* item = Put("Blade", 0, 0);
  Item2::ApplyItemStatusEffect(*item, *StatusEffectOf(ItemStatus::canBeForged, StatusLength::permanent, 1), "Forge");
  // Forging ignores the source when looking for an entry to update, so 1 from the Forge and 1 from
  // the Smith make a single entry of 2.
  Item2::ApplyItemStatusEffect(*item, *StatusEffectOf(ItemStatus::canBeForged, StatusLength::permanent, 1), "Smith");
  ASSERT_EQ(item->activeItemStatusEffects.size(), 1u);
  EXPECT_EQ(item->activeItemStatusEffects[0]->num, 2);
}

TEST_F(ItemStatusEffectsTest, CostChangesNeedACost) {
  Item2* item = Put("Scroll", 0, 0);
  // The item has no cost to change, so the status is dropped: neither a cost nor a status entry is
  // made for it.
  Item2::ApplyItemStatusEffect(*item, *StatusEffectOf(ItemStatus::AddToManaCost, StatusLength::turns, 1), "Curse");
  EXPECT_TRUE(item->costs.empty());
  EXPECT_TRUE(item->activeItemStatusEffects.empty());
}

TEST_F(ItemStatusEffectsTest, CountsChangeAndDropBelowZero) {
  Item2* item = Put("Blade", 0, 0);
  item->ChangeStatusEffectValue(ItemStatus::canBeForged, StatusLength::permanent, -1);
  EXPECT_TRUE(item->activeItemStatusEffects.empty()) << "a decrease adds nothing";
  // A change of 0 on an item without the status does add an entry, with the value 0. The static
  // getters must tell that apart from no entry at all, which reads as kUnset.
  item->ChangeStatusEffectValue(ItemStatus::canBeForged, StatusLength::permanent, 0);
  EXPECT_EQ(Item2::GetItemStatusEffectValue(ItemStatus::canBeForged), 0) << "0, not unset";
  EXPECT_TRUE(Item2::GetItemStatusEffectBool(ItemStatus::canBeForged));
  // From 0 to -1: falling below zero removes the entry, while 0 itself was kept.
  item->ChangeStatusEffectValue(ItemStatus::canBeForged, StatusLength::permanent, -1);
  EXPECT_TRUE(item->activeItemStatusEffects.empty());
  EXPECT_EQ(Item2::GetItemStatusEffectValue(ItemStatus::canBeForged), Item2::kUnset);
}

TEST_F(ItemStatusEffectsTest, CleanseCountsOnCursesOnly) {
  Item2* curse = Put("Hex", 0, 0, 1, 1, {ItemType::Curse});
  Item2* sword = Put("Sword", 1, 0);
  curse->Cleanse();
  curse->Cleanse();
  sword->Cleanse();
  EXPECT_EQ(curse->GetStatusEffectValue(ItemStatus::Cleansed), 2);
  // A value of -1 means the item has no such status; the sword is no curse, so its Cleanse call
  // left nothing.
  EXPECT_EQ(sword->GetStatusEffectValue(ItemStatus::Cleansed), -1);
}

TEST_F(ItemStatusEffectsTest, DisabledItemsAreNotOffered) {
  Item2* ready = Put("Gear", 0, 0);
  Item2* off = Put("Cog", 1, 0);
  // Both items carry the wanted status, so the disabled status on the second is the only thing
  // that can keep it out of the answer.
  for (Item2* item : {ready, off}) item->activeItemStatusEffects.push_back(MakeItemStatus(ItemStatus::conductive, StatusLength::permanent, 1));
  off->activeItemStatusEffects.push_back(MakeItemStatus(ItemStatus::disabled, StatusLength::turns, 1));
  EXPECT_EQ(Item2::GetItemsWithStatusEffect(ItemStatus::conductive, nullptr, false), Item2::Items{ready});
}

}  // namespace
