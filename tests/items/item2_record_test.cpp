// The item record: stored numbers of the enumerations, defaults, copies and the two tests.
#include <gtest/gtest.h>

#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"

namespace {

using Type = Item2::ItemType;
using Kind = Item2::Trigger::ActionTrigger;
using EffectType = Item2::Effect::Type;
using ItemStatus = Item2::ItemStatusEffect::Type;

template <class E>
constexpr int N(E e) {
  return static_cast<int>(e);
}

// The anchors are samples, not a full list. Where an enumerator takes its number from its
// position, one inserted or dropped ahead of an anchor shifts that anchor and fails here.
TEST(ItemRecord, EnumerationsKeepTheirStoredNumbers) {
  struct Anchor {
    int value, expected;
  };
  const Anchor anchors[] = {
      {N(Type::Any), 0},          {N(Type::Relic), 22},          {N(Type::Carving), 32},
      {N(Type::Blessing), 42},    {N(Type::Hazard), 52},         {N(Type::Sunshine), 60},
      {N(Kind::constant), 0},     {N(Kind::onDestroy), 3},       {N(Kind::onAdd), 4},
      {N(Kind::onRemove), 5},     {N(Kind::constantEarly), 17},  {N(Kind::onMoveFinish), 21},
      {N(Kind::constantClearWhile), 27}, {N(Kind::constantExtraEarly), 33},
      {N(Kind::whenScripted), 36}, {N(Kind::recursive), 50},     {N(Kind::whenEnemyRuns), 60},
      {N(EffectType::xxxOLD2xxx), 17}, {N(EffectType::xxxOLD3xxx), 18},
      {N(EffectType::ItemStatusEffect), 24}, {N(EffectType::xxxOldxxx), 33},
      {N(EffectType::ProvideSunshine), 68},
      {N(ItemStatus::disabled), 0},   {N(ItemStatus::locked), 2},        {N(ItemStatus::isActivated), 23},
      {N(ItemStatus::invisbleCharge), 36}, {N(ItemStatus::ghostly), 43}, {N(ItemStatus::unique), 56},
      {N(ItemStatus::dontTakeDamageFromBurn), 60},
      {N(Item2::Area::AnythingEvenOutOfGrid), 28}, {N(Item2::AreaDistance::zTop), 3},
      {N(Item2::Effect::Target::everyoneButZuvizuvu), 14},
      {N(Item2::Modifier::Length::untilUnzombied), 10},
      {N(Item2::ItemGrouping::SunlightSummer), 25},
      {N(Item2::CreateEffect::CreateType::sameSizeItem), 11},
      {N(Item2::Cost::Type::sunShine), 5},
      {N(Item2::ItemStatusEffect::Length::whileCoveredByHazards), 5},
      {N(Item2::EnergyEffect::MovementType::relative), 3},
  };
  // The ints no longer carry a name, so the message gives the table index: "anchor 3" is the
  // fourth entry, Type::Blessing.
  for (size_t i = 0; i < std::size(anchors); ++i) EXPECT_EQ(anchors[i].value, anchors[i].expected) << "anchor " << i;
}

TEST(ItemRecord, NewItemHasTheAuthoredDefaults) {
  Item2 item;
  EXPECT_EQ(item.itemType, Item2::ItemTypes{Type::Weapon});
  EXPECT_EQ(item.mustBePlacedOnItemType, Type::Grid);
  EXPECT_EQ(item.mustBePlacedOnItemTypeInCombat, Type::Grid);
  // These four start at the same -999 that LimitedUses::currentValue has in the next test. As it
  // is not 0, a new item can be told from one whose cost or charges are really 0.
  for (int unset : {item.originalCost, item.cost, item.charges, item.currentCharges}) EXPECT_EQ(unset, -999);
  EXPECT_TRUE(item.isStandard);
  EXPECT_TRUE(item.canBeSpawnedStandardEver);
  EXPECT_TRUE(item.isInAtlas);
  EXPECT_EQ(item.createdBy, "");
  EXPECT_FALSE(item.canBeComboed);
}

TEST(ItemRecord, NewTriggerFiresOnUseForAnyItemInItsOwnPlace) {
  Item2::Trigger trigger;
  EXPECT_EQ(trigger.trigger, Kind::onUse);
  // The defaults are an explicit Any and an explicit self, not empty lists. Code that wants empty
  // lists has to clear them, as the IsSelf cases below do.
  EXPECT_EQ(trigger.types, Item2::ItemTypes{Type::Any});
  EXPECT_EQ(trigger.areas, std::vector<Item2::Area>{Item2::Area::self});
  EXPECT_TRUE(trigger.excludedTypes.empty());
  EXPECT_EQ(Item2::LimitedUses{}.currentValue, -999);
  EXPECT_EQ(Item2::Modifier{}.lengthForThisModifier, Item2::Modifier::Length::permanent);
  EXPECT_EQ(Item2::CreateEffect{}.numberToCreate, 1);
  EXPECT_TRUE(Item2::Cost{}.originalCost);
  EXPECT_EQ(Item2::EffectTotal::EffectPiece{}.numberOfTimes, 1);
}

// Walks the numbers 0 to 60 by casting, so kinds without an anchor above are covered too.
// whenEnemyRuns is the upper bound, and a kind numbered after it needs the bound moved.
TEST(ItemRecord, OnlyTheAlwaysOnKindsAreConstant) {
  for (int kind = 0; kind <= N(Kind::whenEnemyRuns); ++kind) {
    // By the first test's anchors these are constant, constantEarly, constantClearWhile and
    // constantExtraEarly. A new always-on kind has to be added here and in IsConstant together.
    const bool constant = kind == 0 || kind == 17 || kind == 27 || kind == 33;
    EXPECT_EQ(Item2::Trigger::IsConstant(static_cast<Kind>(kind)), constant) << kind;
  }
}

TEST(ItemRecord, EffectCloneOwnsItsStatusEffectsAndShowsThem) {
  Item2::Effect source;
  auto status = std::make_shared<Item2::ItemStatusEffect>();
  status->showOnCard = false;
  status->num = 2;
  source.itemStatusEffect.push_back(status);
  auto copy = source.Clone();
  ASSERT_EQ(copy->itemStatusEffect.size(), 1u);
  EXPECT_TRUE(copy->itemStatusEffect[0]->showOnCard);
  // Writing through the copy exposes a shared pointer: had Clone copied just the pointer,
  // status->num would read 7 instead of 2.
  copy->itemStatusEffect[0]->num = 7;
  EXPECT_EQ(status->num, 2);
  EXPECT_FALSE(status->showOnCard);
}

TEST(ItemRecord, ModifierCloneCopiesEffectsButSharesTheTrigger) {
  Item2::Modifier source;
  source.trigger = std::make_shared<Item2::Trigger>();
  source.effects.push_back(std::make_shared<Item2::Effect>());
  source.effects[0]->value = 3;
  auto copy = source.Clone();
  copy->effects[0]->value = 9;
  EXPECT_EQ(source.effects[0]->value, 3);
  // This change shows in the source because both modifiers hold one trigger. Code that alters a
  // clone's trigger alters the source's too, while the effects are separate: 9 in the copy leaves
  // 3 behind.
  copy->trigger->trigger = Kind::onTurnEnd;
  EXPECT_EQ(source.trigger->trigger, Kind::onTurnEnd);
}

// The true cases share an always-on kind, a trigger, and areas and types that are either empty or
// name just self and Any. Departing from one of these, as with a second area or the Weapon type,
// gives false.
TEST(ItemRecord, IsSelfOnlyForAlwaysOnModifiersOfTheirOwnItem) {
  using Area = Item2::Area;
  struct Case {
    const char* name;
    Kind kind;
    std::vector<Area> triggerAreas;
    Item2::ItemTypes triggerTypes;
    std::vector<Area> areasToModify;
    bool hasTrigger, expected;
  };
  const Case cases[] = {
      {"constant self", Kind::constant, {}, {}, {Area::self}, true, true},
      {"two areas", Kind::constant, {}, {}, {Area::self, Area::adjacent}, true, false},
      {"fired on use", Kind::onUse, {}, {}, {Area::self}, true, false},
      {"weapons only", Kind::constant, {}, {Type::Weapon}, {Area::self}, true, false},
      {"no trigger", Kind::constant, {}, {}, {Area::self}, false, false},
      {"extra early, explicit any", Kind::constantExtraEarly, {Area::self}, {Type::Any}, {}, true, true},
  };
  for (const Case& c : cases) {
    Item2::Modifier modifier;
    // With hasTrigger false the trigger stays null, and IsSelf has to answer false rather than
    // read through it.
    if (c.hasTrigger) {
      modifier.trigger = std::make_shared<Item2::Trigger>();
      modifier.trigger->trigger = c.kind;
      // Assigned even when the case's list is empty, which overwrites the default self; the first
      // case therefore tests lists that are really empty.
      modifier.trigger->areas = c.triggerAreas;
      modifier.trigger->types = c.triggerTypes;
    }
    modifier.areasToModify = c.areasToModify;
    EXPECT_EQ(modifier.IsSelf(), c.expected) << c.name;
  }
}

TEST(ItemRecord, AnInstantiatedItemOwnsItsRecords) {
  // The engine must exist before the first object is created. The variable shares its name with
  // the namespace, yet engine::GameObject still compiles, since lookup before :: ignores
  // variables.
  engine::HeadlessEngine engine;
  auto* original = engine::GameObject::Create("Sword");
  auto* item = original->AddComponent<Item2>();
  auto modifier = std::make_shared<Item2::Modifier>();
  modifier->trigger = std::make_shared<Item2::Trigger>();
  modifier->effects.push_back(std::make_shared<Item2::Effect>());
  item->modifiers.push_back(modifier);
  item->rarity = Item2::Rarity::Rare;

  auto* copy = engine::Instantiate(*item);
  ASSERT_EQ(copy->modifiers.size(), 1u);
  EXPECT_EQ(copy->rarity, Item2::Rarity::Rare);
  copy->modifiers[0]->effects[0]->value = 5;
  // Unlike Modifier::Clone, Instantiate gives the copy a trigger of its own as well, so the
  // original keeps the defaults 0 and onUse after both writes.
  copy->modifiers[0]->trigger->trigger = Kind::onTurnStart;
  EXPECT_EQ(modifier->effects[0]->value, 0);
  EXPECT_EQ(modifier->trigger->trigger, Kind::onUse);
}

}  // namespace
