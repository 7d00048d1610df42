// Card texts for mod items that bring none: the sentences the generator composes from a part's
// data, and the pass that gives them to exactly the parts the card window has no words for.
#include <regex>

#include "items/item2.h"
#include "mods/mod_text_gen.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "platform/text/text.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

using Area = Item2::Area;
using Type = Item2::ItemType;
using Distance = Item2::AreaDistance;
using Length = Item2::Modifier::Length;
using Target = Item2::Effect::Target;
using EffectType = Item2::Effect::Type;
using Math = Item2::Effect::MathematicalType;

// Builds an effect from the fields the sentences depend on. The defaults, value 1, summative and
// no target, let a case name only what it is about. The result is shared because modifiers and
// combat effects hold their effects that way.
std::shared_ptr<Item2::Effect> Effect(EffectType type, float value = 1, Math math = Math::summative,
                                      Target target = Target::unspecified) {
  auto effect = std::make_shared<Item2::Effect>();
  effect->type = type;
  effect->value = value;
  effect->mathematicalType = math;
  effect->target = target;
  return effect;
}

/// The sentences need no item; the builders take one as every caller has one.
class ModTextGenSentences : public ModsTest {
 protected:
  const Item2& NoItem() const { return item; }
  // This initialiser runs after the ModsTest constructor, so the base fixture is already built
  // when the object is created. The component belongs to its game object; the fixture holds only a
  // reference.
  Item2& item = *engine::GameObject::Create("Item")->AddComponent<Item2>();
};

// One modifier and the sentence expected for it. A null `effect` stands for a modifier that has no
// effects.
struct ModifierCase {
  std::vector<Type> types;
  std::vector<Area> areas;
  Distance distance;
  std::shared_ptr<Item2::Effect> effect;
  Length length;
  std::string sentence;
};

TEST_F(ModTextGenSentences, AModifierReadsAsWhoGetsWhatForHowLong) {
  const std::string error(ModTextGen::kModifierError);
  // The sentence is built as subject, effect, target and time. The subject is plural ("Weapons",
  // "Armor items") but singular after "Closest", and [self] with Any becomes "This item". "/x"
  // stays in the text as it is: the value 2 in the Block case does not appear, only the "% bonus"
  // of a multiplicative effect. whileActive and permanent add no time words. The last four cases
  // each lack one part that can be worded: the effect type, the item type, the area, or any effect
  // at all, and the whole sentence is then replaced by the error text.
  const std::vector<ModifierCase> cases{
      {{Type::Weapon}, {Area::adjacent}, Distance::all, Effect(EffectType::Damage), Length::forCombat,
       "Weapons adjacent to this get /x Damage this combat"},
      {{Type::Any}, {Area::self}, Distance::all, Effect(EffectType::AP), Length::forTurn, "This item gets /x energy this turn"},
      {{Type::Any}, {Area::self}, Distance::all, Effect(EffectType::Activate), Length::whileActive, "This item is used"},
      {{Type::Armor}, {Area::row}, Distance::all, Effect(EffectType::Destroy), Length::whileActive,
       "Armor items in this row are destroyed"},
      {{Type::Weapon}, {Area::adjacent}, Distance::closest, Effect(EffectType::Block, 2, Math::multiplicative, Target::player),
       Length::permanent, "Closest Weapon adjacent to this get /x% bonus Block to self"},
      {{Type::Weapon}, {Area::adjacent}, Distance::all, Effect(EffectType::ItemStatusEffect), Length::forCombat, error},
      {{Type::undefined}, {Area::adjacent}, Distance::all, Effect(EffectType::Damage), Length::forCombat, error},
      {{Type::Weapon}, {Area::ItemEffectArea}, Distance::all, Effect(EffectType::Damage), Length::forCombat, error},
      {{Type::Weapon}, {Area::adjacent}, Distance::all, nullptr, Length::forCombat, error},
  };
  for (const ModifierCase& c : cases) {
    Item2::Modifier mod;
    mod.typesToModify = c.types;
    mod.areasToModify = c.areas;
    mod.areaDistance = c.distance;
    // A null effect is not pushed, so that case tests an empty list and not a list holding a null
    // pointer.
    if (c.effect) mod.effects.push_back(c.effect);
    mod.length = c.length;
    EXPECT_EQ(ModTextGen::GenerateModifierDescription(NoItem(), mod, false), c.sentence);
  }
}

TEST_F(ModTextGenSentences, ACombatEffectAddsRemovesOrMultipliesWithItsTrailingBlank) {
  // The verb follows from the arithmetic and the value. Summative effects say "Adds", even for 0.
  // Multiplicative ones say "Removes /x%" for -50, "Removes all" for 0 and "Multiplies ... by /x%"
  // for 2. The "Adds" and "Removes" forms end in a blank, while "Multiplies" does not, and the
  // comparison is exact.
  const std::vector<std::pair<std::shared_ptr<Item2::Effect>, std::string>> cases{
      {Effect(EffectType::Damage, 3, Math::summative, Target::enemy), "Adds /x Damage to enemy "},
      {Effect(EffectType::Block, -50, Math::multiplicative, Target::player), "Removes /x% Block from self "},
      {Effect(EffectType::Damage, 2, Math::multiplicative, Target::enemy), "Multiplies Damage to enemy by /x%"},
      {Effect(EffectType::Poison, 0, Math::summative), "Adds /x Poison "},
      {Effect(EffectType::Block, 0, Math::multiplicative, Target::player), "Removes all Block from self "},
      {Effect(EffectType::Block, 0, Math::multiplicative), "Removes all Block "},
      {Effect(EffectType::Haste, 2, Math::multiplicative), "Multiplies Haste by /x%"},
  };
  for (const auto& [effect, sentence] : cases) {
    // The trigger is a default one, as these sentences come from the effect alone.
    Item2::CombattEffect combat{std::make_shared<Item2::Trigger>(), effect};
    EXPECT_EQ(ModTextGen::GenerateCombatEffectDescription(NoItem(), combat, false), sentence);
  }
}

TEST_F(ModTextGenSentences, SubjectsNameTheTypesAndTheAreasAddedModifiersKeepTheirOldWording) {
  // Types are joined with "and", areas with "or". The result ends in a blank so that the caller
  // can append the verb directly.
  EXPECT_EQ(ModTextGen::TypeAndArea({Type::Armor, Type::Weapon}, {Area::row}, Distance::all),
            "Armor items and Weapons in this row ");
  EXPECT_EQ(ModTextGen::TypeAndArea({Type::Weapon}, {Area::adjacent}, Distance::closest), "Closest Weapon adjacent to this ");
  // The area self adds no words here; "This item" belongs to the modifier sentence and not to this
  // helper.
  EXPECT_EQ(ModTextGen::TypeAndArea({Type::Any}, {Area::self}, Distance::all), "items ");
  // Three areas go in but only two are named: board adds nothing, not even an extra "or".
  EXPECT_EQ(ModTextGen::TypeAndArea({Type::Weapon}, {Area::adjacent, Area::board, Area::diagonal}, Distance::all),
            "Weapons adjacent to this or diagonal to this ");
  // This helper reports an area it cannot word by throwing, whereas the generators in these tests
  // answer with a fixed error text.
  EXPECT_THROW((void)ModTextGen::TypeAndArea({Type::Weapon}, {Area::connectedViaType}, Distance::all), ModUtils::ParseException);
  EXPECT_EQ(ModTextGen::Target(Target::enemy, false), "to enemy ");
  EXPECT_EQ(ModTextGen::Target(Target::unspecified, false), "");

  Item2::AddModifier add;
  // The same object is changed one field at a time below, so each sentence differs from the last
  // by that field's effect alone.
  add.typesToModify = {Type::Weapon};
  add.areasToModify = {Area::adjacent};
  add.lengthForThisModifier = Length::forTurn;
  EXPECT_EQ(ModTextGen::GenerateAddModifierDescription(NoItem(), add, false),
            "Weapons adjacent to this get this affect applied this turn");
  add.lengthForThisModifier = Length::whileActive;
  EXPECT_EQ(ModTextGen::GenerateAddModifierDescription(NoItem(), add, false), "Weapons adjacent to this get this affect applied");
  add.areasToModify = {Area::ItemEffectArea};
  EXPECT_EQ(ModTextGen::GenerateAddModifierDescription(NoItem(), add, false), ModTextGen::kAddModifierError);
}

TEST_F(ModTextGenSentences, TheRotationPhraseIsTheFirstOfTheTableTheAreasHold) {
  // The order of the table decides, not that of the list: row is given first, yet the phrase for
  // top is returned. An area without a phrase, such as adjacent, gives an empty string.
  EXPECT_EQ(ModTextGen::GetModifierRotation({Area::row, Area::top}), "[above] ");
  EXPECT_EQ(ModTextGen::GetModifierRotation({Area::row}), "[in this row] ");
  EXPECT_EQ(ModTextGen::GetModifierRotation({Area::adjacent}), "");
}

/// The pass over loaded mod items, with the game's card window (no language tables here, so a
/// card line the game has shows as its key, e.g. "m12").
class ModTextGenPass : public ModsTest {
 protected:
  // The generator needs its cards before a pass can run, so they are given to it here, once for
  // each test.
  ModTextGenPass() : pack(Pack("mypack")) {
    generator = engine::GameObject::Create("Text Gen")->AddComponent<ModTextGen>();
    ModsInstall::GiveCards(*generator);
  }
  // Wraps the given keys in a minimal weapon, so a test writes only the part it is about. The text
  // goes in unchanged after a comma, so it must hold at least one complete JSON member. The
  // running number gives names such as "Item 0" and "Item 1", which keeps several items of one
  // pack from sharing a name.
  Item2& Load(const std::string& keys) {
    const std::string name = "Item " + std::to_string(next++);
    const std::string json = R"({"name": ")" + name + R"(", "shape": ["X"], "type": ["Weapon"], )" + keys + "}";
    return *items->LoadItemFromFile(*pack, ItemFile(*pack, name, json))->GetComponent<Item2>();
  }
  // Runs one whole pass in the order it needs: the cards must be set up before the item is
  // examined, as their text decides what is missing, and they are destroyed afterwards.
  void Generate(Item2& item) {
    generator->SetupCards();
    generator->DetectEmptyDescriptions(item);
    generator->DestroyCards();
  }
  /// The English mod text under the key.
  std::string Text(const std::string& key) { return mods->languageTerms["english"][engine::Text::ToLower(key)]; }
  // True when the key is the prefix followed by exactly one lower-case GUID. The prefix is tested
  // first because substr throws when its start lies beyond the end of the string; a shorter key
  // therefore never reaches it.
  static bool IsAutoKey(const std::string& key, const std::string& prefix = "AUTO") {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return key.starts_with(prefix) && std::regex_match(key.substr(prefix.size()), guid);
  }

  std::shared_ptr<ModLoader::ModpackInfo> pack;
  ModTextGen* generator = nullptr;
  int next = 0;
};

TEST_F(ModTextGenPass, OnlyAModifierTheCardHasNoFourCharactersForGetsAGeneratedText) {
  // Damage to adjacent weapons is the card's line "m12" (3 characters); burn is "m140" (4).
  Item2& item = Load(R"("modifiers": [
      {"trigger": "constant", "mod_area": ["adjacent"], "mod_types": ["Weapon"], "effects": [{"type": "Damage", "value": 1}]},
      {"trigger": "constant", "mod_area": ["adjacent"], "mod_types": ["Weapon"], "effects": [{"type": "Burn", "value": 1}]}])");
  Generate(item);
  const std::string& generated = item.modifiers.at(0)->descriptionKey;
  EXPECT_TRUE(IsAutoKey(generated)) << generated;
  // The JSON names no length, and the sentence ends without a time phrase.
  EXPECT_EQ(Text(generated), "Weapons adjacent to this get /x Damage");
  // The part keeps the key with its upper-case "AUTO", but the item and the pack record it in
  // lower case, so both lookups lower it first.
  EXPECT_TRUE(item.gameObject().GetComponent<ModdedItem>()->textKeys.contains(engine::Text::ToLower(generated)));
  EXPECT_TRUE(std::ranges::find(pack->keysAdded, engine::Text::ToLower(generated)) != pack->keysAdded.end()) << "unloading the pack removes it";
  EXPECT_TRUE(log.Contains("Game has no builtin description for this modifier, generating one."));
  // The burn modifier's card line has enough characters, so its key stays empty and no text is
  // registered for it.
  EXPECT_EQ(item.modifiers.at(1)->descriptionKey, "");
}

TEST_F(ModTextGenPass, APartWithAnyKeyIsLeftAloneAndAConstantTriggerOnItselfHasNoHeader) {
  Item2& item = Load(R"("combat_effects": [
      {"trigger": "constant", "type": "Damage", "value": 1, "description": "Hits."},
      {"trigger": "constant", "trigger_area": ["self", "adjacent"], "type": "Damage", "value": 1, "description": "Hits."},
      {"trigger": "onUse", "type": "Damage", "value": 1, "target": "enemy", "description": "hidden"}])");
  // Set after loading, so that no text is registered under it. The pass must go by the key being
  // non-empty, not by whether a text can be found.
  item.combatEffects.at(0)->effect->effectOverrideKey = "no text under this key";
  Generate(item);
  EXPECT_EQ(item.combatEffects.at(0)->effect->effectOverrideKey, "no text under this key");
  EXPECT_EQ(item.combatEffects.at(0)->trigger->triggerOverrideKey, "") << "constant on [self] shows no header";
  EXPECT_EQ(item.combatEffects.at(2)->effect->effectOverrideKey, "hidden");
  // The second effect differs from the first only by the extra area adjacent. That is enough to
  // require a header, and the text it gets is the trigger error line.
  const std::string& header = item.combatEffects.at(1)->trigger->triggerOverrideKey;
  ASSERT_TRUE(IsAutoKey(header)) << header;
  EXPECT_EQ(Text(header), ModTextGen::kTriggerError);
}

TEST_F(ModTextGenPass, AMovementEffectTheCardCannotWordGetsTheRedLine) {
  Item2& item = Load(R"("movement_effects": [{"trigger": "onUse", "affected_area": ["adjacent"], "x": 1, "movement_type": "global"}])");
  Generate(item);
  // The part gets a generated key as usual, but the text behind it is the fixed error line and not
  // a composed sentence.
  const std::string& key = item.movementEffects.at(0)->descriptionKey;
  EXPECT_TRUE(IsAutoKey(key)) << key;
  EXPECT_EQ(Text(key), ModTextGen::kMovementEffectError);
  EXPECT_TRUE(log.Contains("Game has no builtin description for this movement effect, generating one."));
}

TEST_F(ModTextGenPass, CreateEffectsNameTheirItemsAndPlaces) {
  Item2& maker = Load(R"("create_effects": [
      {"trigger": "onUse", "create_type": "set", "create_types": ["Weapon", "Armor", "Gem"]},
      {"trigger": "onUse", "create_type": "replace", "create_areas": ["self", "adjacent"], "create_types": ["Gem"]},
      {"trigger": "onUse", "create_type": "set", "create_types": ["Gem"], "description": "Makes a gem."}])");
  // Three made items whose name texts are A, B and C, in this space only.
  auto named = std::make_shared<Item2::CreateEffect>();
  for (const char* name : {"A", "B", "C"}) named->itemsToCreate.emplace_back(engine::Templates::Create(name));
  named->areasToCreateTheItem = {Area::self};
  // Appended after loading, so indexes 0 to 2 still match the JSON above and this effect is the
  // fourth.
  maker.createEffects.push_back(named);
  // Called directly and without cards: create effects are worded from their own data, and one call
  // handles all four.
  ModTextGen::GenerateCreateEffectDescriptions(maker, false);
  // Names are joined with commas and a final "and". A single area self is not mentioned, which
  // leaves the trailing blank.
  EXPECT_EQ(Text(named->descriptor), "Creates A, B and C ");
  const auto& effects = maker.createEffects;
  // Create effects use their own prefix in front of the GUID, so the plain "AUTO" check would not
  // match them.
  ASSERT_TRUE(IsAutoKey(effects.at(0)->descriptor, "CREATEAUTO")) << effects.at(0)->descriptor;
  EXPECT_EQ(Text(effects.at(0)->descriptor), "Creates Weapon item, Armor item and Gem item ");
  // The type "replace" changes the opening words, and with a second area both places are named,
  // including this space.
  EXPECT_EQ(Text(effects.at(1)->descriptor), "Replaced with Gem item in this space or in a adjacent space");
  // An effect that brought a description keeps its own key.
  EXPECT_FALSE(effects.at(2)->descriptor.starts_with("CREATEAUTO"));
}

}  // namespace
}  // namespace mods_test
