// Authored item files: what they read into, and the field a refused file is blamed for.
#include "heroes/item_template_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cards/context_menu_button_and_cost.h"
#include "heroes/pet_effect.h"
#include "heroes/special_item_spawn.h"
#include "heroes/special_item_unique.h"
#include "heroes/specific_condition_to_use.h"
#include "items/item2.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"

namespace {

// Each test writes its own small JSON files into an items folder under the engine's data path and
// loads the whole folder; removing it afterwards keeps one test's files out of the next test's
// load.
class ItemTemplateReaderTest : public testing::Test {
 protected:
  ItemTemplateReaderTest() { std::filesystem::create_directories(folder); }
  ~ItemTemplateReaderTest() override { std::filesystem::remove_all(folder); }

  // The stream is a temporary, closed at the end of the statement, so the text is in the file
  // before LoadAll reads it.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }

  // Has to stay above folder: members are built in this order, and folder's initialiser asks for
  // the data path once the engine is up. Destruction runs the other way, so the engine is still
  // there when the destructor removes the folder.
  engine::HeadlessEngine engine;
  std::filesystem::path folder = engine::Application::persistentDataPath() / "items";
};

TEST_F(ItemTemplateReaderTest, ReadsFieldsByNameAndRecordsWithTheirDefaults) {
  Write("Charm.json", R"({
    "name": "Charm", "sprite": "items/Spectral Orb", "itemType": ["Accessory", "Ring"], "rarity": "Rare",
    "originalCost": 7, "costs": [{"type": "mana", "baseValue": 2}],
    "combatEffects": [{"trigger": "onTurnStart", "effect": {"type": "Block", "value": 3, "target": "player"}}],
    "modifiers": [{"trigger": {"trigger": "constant", "areas": ["self"]}, "areasToModify": ["row"],
                   "typesToModify": ["Weapon"], "effects": [{"type": "Damage", "value": 0.5, "mathematicalType": "multiplicative"}]}],
    "createEffects": [{"trigger": "onCombatEnd", "itemsToCreate": ["Pebble"]}],
    "usesLimits": [{"type": "perCombat", "value": 2}],
    "activeItemStatusEffects": [{"type": "buoyant", "length": "permanent"}],
    "contextMenuOptions": [{"type": "openPouch"}, {"type": "transform", "costs": [{"type": "gold", "baseValue": 3}],
                            "timeToRemoveCost": "onCombine", "useTime": "outOfBattle", "playerAnimation": "Command"}]
  })");
  // Charm names this item although its own file comes first, so the link to Pebble has to be made
  // after both templates exist.
  Write("Pebble.json", R"({"name": "Pebble"})");
  const auto templates = ItemTemplateReader::LoadAll(folder);
  ASSERT_EQ(templates.size(), 2u);
  EXPECT_EQ(templates[0]->name, "Charm");
  EXPECT_EQ(engine::Templates::Get("Charm"), templates[0]) << "starting items are made from templates by name";
  const Item2& charm = *templates[0]->GetComponent<Item2>();
  EXPECT_EQ(charm.itemType, (Item2::ItemTypes{Item2::ItemType::Accessory, Item2::ItemType::Ring}));
  EXPECT_EQ(charm.rarity, Item2::Rarity::Rare);
  EXPECT_EQ(charm.originalCost, 7);
  ASSERT_EQ(charm.costs.size(), 1u);
  EXPECT_EQ(charm.costs[0]->type, Item2::Cost::Type::mana);
  // A cost starts with its current value taken from baseValue, 2 here; contrast the uses limit
  // below.
  EXPECT_EQ(charm.costs[0]->currentValue, 2);
  ASSERT_EQ(charm.combatEffects.size(), 1u);
  // The file gives the trigger as a bare string, which is read as a trigger record with only its
  // name set; the modifier spells out the object form with areas.
  EXPECT_EQ(charm.combatEffects[0]->trigger->trigger, Item2::Trigger::ActionTrigger::onTurnStart);
  EXPECT_EQ(charm.combatEffects[0]->trigger->areas, std::vector<Item2::Area>{Item2::Area::self}) << "the record's default";
  EXPECT_EQ(charm.combatEffects[0]->effect->type, Item2::Effect::Type::Block);
  EXPECT_EQ(charm.combatEffects[0]->effect->target, Item2::Effect::Target::player);
  ASSERT_EQ(charm.modifiers.size(), 1u);
  EXPECT_EQ(charm.modifiers[0]->effects[0]->mathematicalType, Item2::Effect::MathematicalType::multiplicative);
  EXPECT_EQ(charm.modifiers[0]->areasToModify, std::vector<Item2::Area>{Item2::Area::row});
  ASSERT_EQ(charm.createEffects[0]->itemsToCreate.size(), 1u);
  // Pointer equality: the record refers to the Pebble template itself and holds no copy of it.
  EXPECT_EQ(charm.createEffects[0]->itemsToCreate[0].get(), templates[1]);
  EXPECT_EQ(charm.usesLimits[0]->type, Item2::LimitedUses::Type::perCombat);
  // The limit was authored with value 2, yet its current value stays kUnset after reading.
  EXPECT_EQ(charm.usesLimits[0]->currentValue, Item2::kUnset);
  EXPECT_EQ(charm.activeItemStatusEffects[0]->type, Item2::ItemStatusEffect::Type::buoyant);
  ASSERT_EQ(charm.contextMenuOptions.size(), 2u);
  EXPECT_EQ(charm.contextMenuOptions[0]->type, ContextMenuButton::Type::openPouch);
  EXPECT_TRUE(charm.contextMenuOptions[0]->costs.empty());
  ASSERT_EQ(charm.contextMenuOptions[1]->costs.size(), 1u);
  EXPECT_EQ(charm.contextMenuOptions[1]->costs[0]->type, Item2::Cost::Type::gold);
  EXPECT_EQ(charm.contextMenuOptions[0]->useTime, ContextMenuButton::ContextMenuButtonAndCost::UseTime::inOrOutOfBattle);
  EXPECT_EQ(charm.contextMenuOptions[1]->timeToRemoveCost, ContextMenuButton::ContextMenuButtonAndCost::TimeToRemoveCost::onCombine);
  EXPECT_EQ(charm.contextMenuOptions[1]->useTime, ContextMenuButton::ContextMenuButtonAndCost::UseTime::outOfBattle);
  EXPECT_EQ(charm.contextMenuOptions[1]->playerAnimation, Item2::PlayerAnimation::Command);
  // A file that says nothing more than its name is a new item.
  const Item2& pebble = *templates[1]->GetComponent<Item2>();
  EXPECT_EQ(pebble.itemType, Item2::ItemTypes{Item2::ItemType::Weapon});
  EXPECT_EQ(pebble.charges, Item2::kUnset);
}

TEST_F(ItemTemplateReaderTest, ScriptsConditionsAndPetAttacksJoinTheItemWithTheTemplatesTheyName) {
  // The order of the Write calls does not decide the result: Map is written first, but Coin.json
  // comes first by name, so Coin is templates[0] and Map templates[1].
  Write("Map.json", R"({
    "name": "Map",
    "specialItems": [
      {"script": "SpecialItemSpawn", "trigger": "onCombatStart", "target": "player", "rewardItems": ["Coin"],
       "description": "map1", "value": 2},
      {"script": "SpecialItemUnique", "type": "RerollCombatRewards", "trigger": "onUse"}
    ],
    "conditions": [
      {"conditionType": "mustHaveStatusEffect", "statusEffectType": "AutoShield", "explanationKey": "map3"},
      {"conditionType": "mustHaveItemInArea", "conditionTime": "onDragEnd", "itemAreas": ["right"],
       "areaDistance": "adjacent", "itemTypes": ["GridEmpty"], "value": 50, "cardKey": "map4"}
    ]
  })");
  Write("Coin.json", R"({"name": "Coin",
    "petEffect": {"possibleAttack": {"attacks": [{"type": "attack", "powerRange": [2, 3], "target": "enemy"}]}}})");
  const auto templates = ItemTemplateReader::LoadAll(folder);
  ASSERT_EQ(templates.size(), 2u);
  const auto* bite = templates[0]->GetComponent<PetEffect>();
  // Checked in one chain, so each pointer is known to be set before it is followed, and ASSERT
  // ends the test before the next line would index an empty list.
  ASSERT_TRUE(bite && bite->possibleAttack && bite->possibleAttack->attacks.size() == 1);
  EXPECT_EQ(bite->possibleAttack->attacks[0]->type, Enemy::Attack::Type::attack) << "an attack as an enemy's is written";
  const engine::GameObject& map = *templates[1];
  // The script field picks the component class to add: the two entries in specialItems give two
  // different components on the same item.
  const auto* spawn = map.GetComponent<SpecialItemSpawn>();
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->trigger->trigger, Item2::Trigger::ActionTrigger::onCombatStart);
  EXPECT_EQ(spawn->target, Item2::Effect::Target::player);
  EXPECT_EQ(spawn->description, "map1");
  EXPECT_FLOAT_EQ(spawn->value, 2);
  ASSERT_EQ(spawn->rewardItems.size(), 1u);
  EXPECT_EQ(spawn->rewardItems[0].get(), templates[0]);
  const auto* unique = map.GetComponent<SpecialItemUnique>();
  ASSERT_NE(unique, nullptr);
  EXPECT_EQ(unique->type, SpecialItemUnique::Type::RerollCombatRewards);

  // Both conditions share one class, so they are separate components on the item, and the checks
  // rely on getting them in the order the file lists them.
  const auto conditions = map.GetComponents<SpecificConditionToUse>();
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[0]->conditionType, SpecificConditionToUse::ConditionType::mustHaveStatusEffect);
  EXPECT_EQ(conditions[0]->statusEffectType, StatusEffectType::AutoShield);
  // The first condition names no conditionTime, so this is the default; the second overrides it.
  EXPECT_EQ(conditions[0]->conditionTime, SpecificConditionToUse::ConditionTime::always);
  EXPECT_EQ(conditions[0]->explanationKey, "map3");
  EXPECT_EQ(conditions[1]->conditionTime, SpecificConditionToUse::ConditionTime::onDragEnd);
  EXPECT_EQ(conditions[1]->itemAreas, std::vector<Item2::Area>{Item2::Area::right});
  EXPECT_EQ(conditions[1]->areaDistance, Item2::AreaDistance::adjacent);
  EXPECT_EQ(conditions[1]->itemTypes, Item2::ItemTypes{Item2::ItemType::GridEmpty});
  EXPECT_FLOAT_EQ(conditions[1]->value, 50);
  EXPECT_EQ(conditions[1]->cardKey, "map4");
}

// A file's text and a piece of the message it must cause; the piece is searched for in the log, so
// it needs only the part that names the fault.
struct BadFile {
  const char* text;
  const char* blamed;
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second one.
class ItemTemplateReaderRefuses : public ItemTemplateReaderTest, public testing::WithParamInterface<BadFile> {};

TEST_P(ItemTemplateReaderRefuses, AFileNamingTheFieldAtFaultAndKeepsTheOthers) {
  // Taken by name, Good.json is read before Later.json. That makes Later the one refused when both
  // define Good, and shows that one bad file does not stop the rest.
  Write("Good.json", R"({"name": "Good"})");
  Write("Later.json", GetParam().text);
  engine::LogCapture log;
  const auto templates = ItemTemplateReader::LoadAll(folder);
  ASSERT_EQ(templates.size(), 1u);
  EXPECT_EQ(templates[0]->name, "Good");
  EXPECT_TRUE(log.Contains("Item template Later.json skipped")) << GetParam().text;
  EXPECT_TRUE(log.Contains(GetParam().blamed)) << "wanted \"" << GetParam().blamed << "\" in the log";
  // Find answers null for a name it does not have. Two cases, the nameless one and the one named
  // Good, would pass here anyway; for those the size and name checks above carry the test.
  EXPECT_EQ(engine::Engine::current().templates().Find("Bad"), nullptr) << "a refused file leaves no template";
}

// Messages carry the path to the fault with indices from 0: combatEffects[1].effect.type points at
// Smash, as entry 0 is a valid Damage effect. The range cases lie beyond 32-bit integers:
// 4294967297 is 2^32 + 1 and would wrap to 1, 2147483648 is one above the largest value, and
// -3000000000 is below the smallest, -2147483648. A rarity wrapped to 1 could pass for a real enum
// value, so it is refused as unknown. The last case breaks off after a comma and fails in parsing,
// before its fields are looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTemplateReaderRefuses,
    testing::Values(BadFile{R"({"name": "Bad", "rarty": "Rare"})", "unknown field \"rarty\""},
                    BadFile{R"({"name": "Bad", "rarity": "Epic"})", "rarity: unknown value \"Epic\""},
                    BadFile{R"({"name": "Bad", "combatEffects": [{"effect": {"type": "Damage"}},
                              {"effect": {"type": "Smash"}}]})",
                            "combatEffects[1].effect.type: unknown value \"Smash\""},
                    BadFile{R"({"name": "Bad", "combatEffects": [{"trigger": "onUse"}]})", "needs an \"effect\""},
                    BadFile{R"({"name": "Bad", "shape": []})", "at least one cell"},
                    BadFile{R"({"name": "Bad", "shape": [[0]]})", "shape: expected [x, y]"},
                    BadFile{R"({"name": "Bad", "manaStone": {"maxPower": 3, "power": 1}})", "manaStone: unknown field \"power\""},
                    BadFile{R"({"rarity": "Rare"})", "needs a \"name\""},
                    BadFile{R"({"name": "Bad", "contextMenuOptions": [{"type": "openPouch", "useWhen": "inBattle"}]})",
                            "contextMenuOptions[0]: unknown field \"useWhen\""},
                    // Numbers the field cannot hold are refused, not cut or wrapped.
                    BadFile{R"({"name": "Bad", "originalCost": 1e20})", "originalCost: the number 1e+20 is out of range"},
                    BadFile{R"({"name": "Bad", "charges": 4294967297})", "charges: the number 4294967297 is out of range"},
                    BadFile{R"({"name": "Bad", "combatEffects": [{"trigger": "onUse", "effect": {"type": "Damage", "value": 2147483648.0}}]})",
                            "the number 2147483648.0 is out of range"},
                    BadFile{R"({"name": "Bad", "rarity": 4294967297})", "rarity: unknown value 4294967297"},
                    BadFile{R"({"name": "Bad", "costs": [{"baseValue": -3000000000}]})",
                            "costs[0].baseValue: the number -3000000000 is out of range"},
                    BadFile{R"({"name": "Bad", "specialItems": [{"script": "SpecialItemMagic"}]})",
                            "specialItems[0]: script: unknown script \"SpecialItemMagic\""},
                    BadFile{R"({"name": "Bad", "specialItems": [{"script": "SpecialItemVuzi", "area": "row"}]})",
                            "specialItems[0]: unknown field \"area\""},
                    BadFile{R"({"name": "Bad", "conditions": [{"conditionType": "mustBeLucky"}]})",
                            "conditions[0].conditionType: unknown value \"mustBeLucky\""},
                    BadFile{R"({"name": "Good"})", "already defines \"Good\""},
                    BadFile{R"({"name": "Bad",)", "parse"}));

}  // namespace
