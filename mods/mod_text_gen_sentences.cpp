// ModTextGen's phrase tables and the sentences built from them.
#include <algorithm>

#include "heroes/item2_enum_names.h"
#include "mods/mod_text_gen.h"
#include "mods/mod_utils.h"
#include "platform/text/text.h"

namespace {

using Area = Item2::Area;
using ItemType = Item2::ItemType;
using Target = Item2::Effect::Target;
using Length = Item2::Modifier::Length;
using EffectType = Item2::Effect::Type;
using Math = Item2::Effect::MathematicalType;

template <class Enum>
std::string NameOf(Enum value) {
  return std::string(EnumName(value));
}

// Looks up the words for an enumerator. The returned view points at a string literal held by the
// table, so it stays valid after the call. A key without an entry throws, and the Generate methods
// that build sentences catch that and return their red line, so an enumerator added without a
// phrase shows up on the card as that line.
template <class Key>
std::string_view Phrase(const std::map<Key, std::string_view>& table, Key key, std::string_view failure) {
  const auto found = table.find(key);
  if (found == table.end()) throw ModUtils::ParseException(std::string(failure) + NameOf(key));
  return found->second;
}

bool Contains(const auto& list, auto value) { return std::find(list.begin(), list.end(), value) != list.end(); }

std::string Trimmed(std::string_view text) { return std::string(engine::Text::Trim(text)); }

}  // namespace

// Only membership counts here, not order. TypeAndArea adds " items " after the name of a listed
// type and a bare "s " after any other.
const std::vector<ItemType> ModTextGen::typesSingular{
    ItemType::Armor, ItemType::Accessory, ItemType::Mana,  ItemType::Clothing, ItemType::Footwear, ItemType::Fish,
    ItemType::Magic, ItemType::Melee,     ItemType::Scary, ItemType::Festive,  ItemType::Kin,      ItemType::Sap};

// Every phrase ends in a blank so that the builders can join the pieces without separators. An
// area that is neither here nor in blankAreaKeys makes TypeAndArea throw. The table is filled
// during static initialisation, so static initialisers in other source files must not depend on
// it.
const std::map<Area, std::string_view> ModTextGen::area2SKeys{
    {Area::adjacent, "adjacent to this "},
    {Area::diagonal, "diagonal to this "},
    {Area::connected, "Connected to this "},
    {Area::top, "above "},
    {Area::bottom, "below "},
    {Area::column, "in this column "},
    {Area::left, "to the left "},
    {Area::right, "to the right "},
    {Area::row, "in this row "},
    {Area::rowThenColumn, "[rotation] "},
    {Area::columnThenRow, "[rotation] "},
    {Area::rightRotational, "[rotation] "},
    {Area::leftRotational, "[rotation] "},
    {Area::topRotational, "[rotation] "},
    {Area::bottomRotation, "[rotation] "},
    {Area::oneSpaceOver, "two spaces away "},
    {Area::vuziHand, "in your hand "},
    {Area::diagonalLine, "in a diagonal line "},
    {Area::inThisPocket, "in this pocket "},
    {Area::inAnotherPocket, "in another pocket "},
    {Area::inAUniquePocket, "in an unique pocket "},
};

// TypeAndArea tests this list before area2SKeys, so these areas add neither words nor an "or ":
// [self, top] gives just "above ".
const std::vector<Area> ModTextGen::blankAreaKeys{Area::board,     Area::self,       Area::comboTarget,
                                                  Area::undefined, Area::myPlaySpace, Area::AnythingEvenOutOfGrid};

const std::map<Target, std::string_view> ModTextGen::targetStrings{
    {Target::unspecified, ""},
    {Target::player, "self "},
    {Target::enemy, "enemy "},
    {Target::allEnemies, "all Enemies "},
    {Target::everyone, "everyone "},
    {Target::reactiveEnemy, "reactive enemy "},
    {Target::allFriendlies, "all friendlies "},
    {Target::adjacentFriendlies, "adjacent friendlies "},
    {Target::friendliesInFront, "friendlies in front "},
    {Target::friendliesBehind, "friendlies behind "},
    {Target::statusFromItem, ""},
    {Target::frontmostFriendly, "friend in front of everyone "},
    {Target::backmostFriendly, "friend behind everyone "},
    {Target::truePlayer, "player "},
    {Target::everyoneButZuvizuvu, "everyone but zuvizuvu "},
};

// whileActive and permanent are listed with empty phrases because a length without an entry would
// throw. Both leave the sentence without a time limit.
const std::map<Length, std::string_view> ModTextGen::lengthStrings{
    {Length::whileActive, ""},
    {Length::forTurn, "this turn "},
    {Length::forCombat, "this combat "},
    {Length::untilRotate, "until rotated "},
    {Length::untilUse, "until used "},
    {Length::permanent, ""},
    {Length::whileComboing, "while comboing "},
    {Length::twoTurns, "for two turns "},
    {Length::untilDiscard, "until discarded "},
    {Length::whileItemIsInInventory, "while in inventory "},
    {Length::untilUnzombied, "until no longer Zombiefied "},
};

// The parameter type is spelled out in full because inside the class scope a plain Target finds
// this method rather than the enum alias.
std::string ModTextGen::Target(Item2::Effect::Target target, bool skipTo) {
  // An empty phrase stays empty whatever skipTo says, so a target without words leaves no stray
  // "to ". Callers that write their own preposition pass skipTo = true: player gives "to self "
  // without it and "self " with it.
  const std::string_view phrase = Phrase(targetStrings, target, "Unsupported target: ");
  return !phrase.empty() && !skipTo ? "to " + std::string(phrase) : std::string(phrase);
}

std::string ModTextGen::TimeLimit(Item2::Modifier::Length length) {
  return std::string(Phrase(lengthStrings, length, "Unsupported length: "));
}

// Builds the subject of a sentence, with a trailing blank. For the type Any, the areas top and
// bottom and a distance other than closest, the result is "items above or below ". Empty lists add
// nothing.
std::string ModTextGen::TypeAndArea(const Item2::ItemTypes& itemTypes, const std::vector<Item2::Area>& areas,
                                    Item2::AreaDistance distance) {
  std::string prefix;
  std::string types;
  for (const ItemType type : itemTypes) {
    if (!types.empty()) types += "and ";
    types += NameOf(type) + (Contains(typesSingular, type) ? " items " : "s ");
    // Any, Grid and GridEmpty replace the words collected so far instead of joining them: [Melee,
    // Any] ends as "items ". A type that follows them is still appended with "and ".
    if (type == ItemType::Any) types = "items ";
    if (type == ItemType::Grid) types = "spaces ";
    if (type == ItemType::GridEmpty) types = "empty spaces ";
    if (type == ItemType::undefined) throw ModUtils::ParseException("Unsupported type: " + NameOf(type));
    if (distance == Item2::AreaDistance::closest) {
      prefix = "Closest ";
      // Makes the plural just added singular: "items " becomes "item ", "spaces " becomes "space
      // ". This has to run within the loop, once per type, because the last 's' is the plural
      // ending only until the next type is appended.
      if (const size_t s = types.rfind('s'); s != std::string::npos) types.erase(s, 1);
    }
  }
  std::string where;
  for (const Area area : areas) {
    if (Contains(blankAreaKeys, area)) continue;
    const std::string_view phrase = Phrase(area2SKeys, area, "Unsupported area: ");
    if (!where.empty()) where += "or ";
    where += phrase;
  }
  return prefix + types + where;
}

std::string ModTextGen::GenerateModifierDescription(const Item2&, const Item2::Modifier& mod, bool) {
  try {
    // The singular wording needs self to be the only area. In a longer list self is a blank area,
    // and the subject is built from the types and the remaining areas.
    const bool singular = mod.areasToModify.size() == 1 && mod.areasToModify.front() == Area::self;
    const std::string subject =
        singular ? "This item " : TypeAndArea(mod.typesToModify, mod.areasToModify, mod.areaDistance);
    // Only the first effect supplies the verb and the target. The exceptions thrown in this block
    // do not leave the method; the handler below swaps them for the red line.
    if (mod.effects.empty() || !mod.effects.front()) throw ModUtils::ParseException("The modifier has no effect");
    const Item2::Effect& effect = *mod.effects.front();
    std::string verb;
    switch (effect.type) {
      case EffectType::Activate: verb = singular ? "is used " : "are used "; break;
      case EffectType::Destroy: verb = singular ? "is destroyed " : "are destroyed "; break;
      case EffectType::ItemStatusEffect: throw ModUtils::ParseException("No words for an item status effect");
      default:
        // Here "/x" stays in the text as a placeholder for the card. An AP effect on the item
        // itself, not multiplicative, with target player and length forTurn ends as "This item
        // gets /x energy to self this turn".
        verb = std::string("get") + (singular ? "s" : "") + (effect.mathematicalType == Math::multiplicative ? " /x% bonus " : " /x ") +
               (effect.type == EffectType::AP ? "energy " : NameOf(effect.type) + " ");
    }
    return Trimmed(subject + verb + Target(effect.target, false) + TimeLimit(mod.length));
  } catch (const std::exception&) {
    return std::string(kModifierError);
  }
}

// Unlike the modifier text, this one has no "This item" form, so an area list of only self leaves
// just the types as subject. The type Any, area top and length forCombat give "items above get
// this affect applied this combat".
std::string ModTextGen::GenerateAddModifierDescription(const Item2&, const Item2::AddModifier& addmod, bool) {
  try {
    // "affect" is the sentence as players have always read it.
    return Trimmed(TypeAndArea(addmod.typesToModify, addmod.areasToModify, addmod.areaDistance) + "get this affect applied " +
                   TimeLimit(addmod.lengthForThisModifier));
  } catch (const std::exception&) {
    return std::string(kAddModifierError);
  }
}

std::string ModTextGen::GenerateCombatEffectDescription(const Item2&, const Item2::CombattEffect& cEffect, bool) {
  try {
    if (!cEffect.effect) throw ModUtils::ParseException("The combat effect has no effect");
    const Item2::Effect& effect = *cEffect.effect;
    const std::string type = NameOf(effect.type) + " ";
    // Before "::" the compiler ignores functions, so Target here is the enum alias, while
    // Target(...) further down calls the method.
    const bool untargeted = effect.target == Target::unspecified;
    const bool multiplicative = effect.mathematicalType == Math::multiplicative;
    // Takes all effects that are not multiplicative, plus the negative multiplicative ones. The
    // sign picks both verb and preposition: a value of -3 on an enemy reads "Removes /x ... from
    // enemy ", and an additive 0 still reads "Adds /x".
    if (!multiplicative || effect.value < 0) {
      const bool removes = effect.value < 0;
      std::string text = std::string(removes ? "Removes /x" : "Adds /x") + (multiplicative ? "%" : "") + " " + type;
      if (untargeted) return text;
      return text + (removes ? "from " : "to ") + Target(effect.target, true);
    }
    // Only multiplicative effects of zero or more get this far. Multiplying by zero leaves
    // nothing, hence "Removes all".
    if (effect.value == 0) return "Removes all " + type + (untargeted ? "" : "from " + Target(effect.target, true));
    return "Multiplies " + type + (untargeted ? "" : Target(effect.target, false)) + "by /x%";
  } catch (const std::exception&) {
    return std::string(kCombatEffectError);
  }
}

std::string ModTextGen::GenerateMovementEffectDescription(const Item2&, const Item2::MovementEffect&, bool) {
  return std::string(kMovementEffectError);
}

std::string ModTextGen::GetModifierRotation(const std::vector<Item2::Area>& areas) {
  // The outer loop walks the table, not the argument, so the order of the areas passed in has no
  // influence: [row, top] gives "[above] ".
  for (const auto& [area, phrase] : rotationalStrings) {
    if (Contains(areas, area)) return std::string(phrase);
  }
  return "";
}
