// Card: the line of an effect total, "Deal 7 damage", with the block that breaks its number down
// into base value, modifiers, statuses and multiplier. The key is chosen by what the effect does,
// to whom, whether it adds or multiplies and in which direction.
#include <algorithm>
#include <cmath>

#include "cards/card.h"
#include "cards/card_text.h"
#include "platform/core/game_object.h"
#include "platform/core/numbers.h"

namespace {

using card_text::Text;
using Effect = Item2::Effect;
using Type = Effect::Type;
using Target = Effect::Target;
using Math = Effect::MathematicalType;

/// "e" + a number of the grid of the eight plain status effects: a column per target, a row per
/// sign and mathematical type.
std::string StatusGridKey(int index, Target target, bool summative, bool positive) {
  // Columns are eight apart, one place per status, so they don't overlap: 31 to 38 for the player,
  // 39 to 46 for the enemy, 47 to 54 for all enemies. Negative values add 24 and multiplicative
  // ones 48. Positive summative Haste (3) on the enemy gives 39 + 0 + 3, "e42"; negative
  // multiplicative Poison (0) on the player gives 31 + 72 + 0, "e103".
  int column = 0;
  switch (target) {
    case Target::player: column = 31; break;
    case Target::enemy: column = 39; break;
    case Target::allEnemies: column = 47; break;
    // Targets outside the three columns have no key in the grid.
    default: return "";
  }
  const int row = (summative ? 0 : 48) + (positive ? 0 : 24);
  // The one cell whose key departs from the arithmetic: adding Poison to all enemies would give
  // "e47" but uses "e47e".
  if (index == 0 && target == Target::allEnemies && summative && positive) return "e47e";
  return "e" + std::to_string(column + row + index);
}

/// The grid position of a plain status effect; -1 for any other type.
int StatusGridIndex(Type type) {
  // The positions are part of the key numbers. Reordering them would silently give each moved
  // status the text of another.
  switch (type) {
    case Type::Poison: return 0;
    case Type::Regen: return 1;
    case Type::Spikes: return 2;
    case Type::Haste: return 3;
    case Type::Slow: return 4;
    case Type::Rage: return 5;
    case Type::Weak: return 6;
    case Type::Dodge: return 7;
    default: return -1;
  }
}

/// `a` for the first target of the list, `b` for the second, ...; "" for any other.
std::string ByTarget(Target target, std::initializer_list<std::pair<Target, const char*>> keys) {
  for (const auto& [t, key] : keys) {
    if (t == target) return key;
  }
  return "";
}

/// The key of a plain status effect's line.
std::string StatusKey(Type type, Target target, bool summative, float v) {
  // Zero counts as positive, so it takes the wording of a gain.
  const bool positive = v >= 0;
  // Exceptions come first; whatever matches none of them breaks out to the grid. A target that
  // neither knows ends with no key, such as negative Poison on everyone.
  switch (type) {
    case Type::Poison:
      if (target == Target::everyone && summative && positive) return "e47e";
      if (target == Target::reactiveEnemy && summative && positive) return "e39";
      if (target == Target::statusFromItem) return positive ? "e141" : "e141b";
      if (target == Target::everyoneButZuvizuvu && summative) return "e126pebs";
      break;
    case Type::Spikes:
      if (target == Target::adjacentFriendlies && summative) return "e149";
      break;
    case Type::Haste:
      if (target == Target::truePlayer && summative && positive) return "e34po";
      break;
    case Type::Rage:
      if (target == Target::friendliesBehind) return "e139";
      break;
    default:
      break;
  }
  return StatusGridKey(StatusGridIndex(type), target, summative, positive);
}

/// The key of a total's line by its effect; "" when no row names one.
std::string EffectKey(const Effect& e) {
  // The result depends only on type, target, sign and whether the effect adds or multiplies. The
  // size of the value matters just for Mana, Luck and ManaToSelfOnly, which have thresholds.
  const float v = e.value;
  const bool s = e.mathematicalType == Math::summative;
  const Target t = e.target;
  // The eight plain statuses are handled here, which also ensures that the grid is never asked for
  // position -1.
  if (StatusGridIndex(e.type) >= 0) return StatusKey(e.type, t, s, v);
  switch (e.type) {
    case Type::Damage:
      return ByTarget(t, {{Target::enemy, "e1"}, {Target::player, "e2"}, {Target::allEnemies, "e3"},
                          {Target::everyone, "e3b"}, {Target::everyoneButZuvizuvu, "e3every"},
                          {Target::adjacentFriendlies, "e158"}});
    case Type::Vampire: return ByTarget(t, {{Target::enemy, "e4"}, {Target::allEnemies, "e5"}});
    case Type::Block:
      // For the player both kinds of effect have a pair of keys: adding gives "e8" or "e11",
      // multiplying gives "e7" or "e6". Zero goes with the positive key in both.
      if (t == Target::player) return s ? (v >= 0 ? "e8" : "e11") : (v < 0 ? "e6" : "e7");
      if (t == Target::truePlayer) return s && v >= 0 ? "e8Po" : "";
      if (t == Target::enemy) return s ? (v >= 0 ? "e9" : "e12") : "";
      if (t == Target::allEnemies) return s ? (v >= 0 ? "e10" : "e13") : "";
      return ByTarget(t, {{Target::friendliesInFront, "e133"}, {Target::allFriendlies, "e139block"}});
    case Type::HP:
      switch (t) {
        // Zero gives the player no key, while for enemies zero still reads as a gain.
        case Target::player: return v > 0 ? "e14" : v < 0 ? "e17" : "";
        case Target::statusFromItem: return v > 0 ? "e14pet" : "";
        case Target::enemy: return v >= 0 ? "e15" : "e18";
        case Target::allEnemies: return v >= 0 ? "e16" : "e19";
        case Target::everyone: return v >= 0 ? "e16b" : "";
        case Target::adjacentFriendlies: return "e134";
        case Target::frontmostFriendly: return s ? "e142" : "";
        default: return "";
      }
    case Type::AP:
      // These two targets share one key for both signs, so the caller puts a plus in front of the
      // number when the value isn't negative.
      if (t == Target::truePlayer) return "e20po";
      if (t == Target::statusFromItem) return "e20pet";
      if (t == Target::adjacentFriendlies && v >= 0) return "e132";
      // Also catches a negative value on adjacent friendlies, which the line above lets through.
      return v >= 0 ? "e20" : "e20d";
    case Type::NextTurnAP: return v >= 0 ? "e20" : "";
    case Type::MaxHP: return v >= 0 ? "e21" : "e21b";
    // A loss of 5 gives "e22b"; from -999 downwards "e22ball" is used instead.
    case Type::Mana: return v >= 0 ? "e22" : v > -999 ? "e22b" : "e22ball";
    case Type::Luck: return v <= 3 ? "e23" : "e24";
    case Type::AllStatusEffects:
      // Multiplicative effects are settled inside this block. Of the summative ones, only negative
      // values have a key.
      if (!s) {
        if (t == Target::statusFromItem && v < 0) return "e30pet";
        return v >= 0 ? ByTarget(t, {{Target::player, "e25"}, {Target::enemy, "e26"}, {Target::allEnemies, "e27"}})
                      : ByTarget(t, {{Target::player, "e28"}, {Target::enemy, "e29"}, {Target::allEnemies, "e30"}});
      }
      return v < 0 ? ByTarget(t, {{Target::enemy, "e29b"}, {Target::allEnemies, "e29c"}, {Target::everyone, "e29e"}}) : "";
    case Type::Burn:
      // Tested before the check for summative, so Burn on everyone has the same key whether it
      // adds or multiplies.
      if (t == Target::everyone) return "e157";
      if (!s) return "";
      if (t == Target::everyoneButZuvizuvu) return "e126bebs";
      return v >= 0 ? ByTarget(t, {{Target::player, "e38b"}, {Target::enemy, "e46b"}, {Target::allEnemies, "e54b"}}) : "";
    case Type::Freeze:
      if (!s) return "";
      if (t == Target::player) return v >= 0 ? "e38c" : "";
      // For enemies the sign isn't looked at, unlike for the player.
      return ByTarget(t, {{Target::enemy, "e54fr1"}, {Target::allEnemies, "e54fr2"}});
    case Type::Charm: return s ? ByTarget(t, {{Target::enemy, "e54ch1"}, {Target::allEnemies, "e54ch2"}}) : "";
    case Type::Sleep: return s ? ByTarget(t, {{Target::enemy, "e54sl1"}, {Target::allEnemies, "e54sl2"}}) : "";
    case Type::Zombie:
      if (t == Target::player) return s && v >= 0 ? "e38d" : "";
      return t == Target::statusFromItem ? "e153" : "";
    case Type::ToughHide:
      if (v < 0) return "";
      return ByTarget(t, {{Target::enemy, "e129"}, {Target::player, "e129b"}});
    case Type::AddDamageToScratch: return s && v >= 0 ? "e127" : "";
    case Type::DrawVuziCarvings: return v >= 0 ? "e128" : "";
    case Type::ChangeCostOfReorganize: return "e130";
    case Type::ChangeCostOfClear: return "e130b";
    case Type::GetGold: return "ceg";
    case Type::SummonPet: return "e131";
    case Type::RevivePets:
      if (t == Target::adjacentFriendlies) return "e135";
      return t == Target::statusFromItem ? (s ? "m197" : "m198") : "";
    case Type::AddFood: return s ? "e144" : "";
    case Type::AddMaterial: return s ? "e145" : "";
    case Type::AddTreasure: return s ? "e146" : "";
    case Type::AddPopulation: return s ? "e147" : "";
    case Type::AddGiftItem: return s ? "e148" : "";
    // Only values of 99 and above or -99 and below have a text; those between give no key.
    case Type::ManaToSelfOnly: return v >= 99 ? "m219" : v <= -99 ? "m220" : "";
    case Type::Exhaust: return "e154";
    case Type::Curse: return v >= 0 ? "e155" : "e156";
    default: return "";
  }
}

/// The number of an effect value: summative as its ceiling, multiplicative as a whole
/// percentage (single precision, halves to even); signed.
int64_t DisplayNumber(const Effect& e) {
  // Rounding up works towards zero for negative values: 2.3 becomes 3 and -2.5 becomes -2. A
  // multiplicative 0.125 is 12.5 percent, a half that rounds to the even 12; -0.25 becomes -25.
  if (e.mathematicalType == Math::summative) return int64_t(std::ceil(e.value));
  return int64_t(engine::Numbers::RoundHalfEven(e.value * 100.0f));
}

std::string Piece(const std::string& count, const std::string& name, const std::string& value) {
  return "<br>  " + count + name + ": " + value;
}

std::string Percent(float value) { return card_text::Number(double(value) * 100.0) + "%"; }

}  // namespace

// An override key on the effect replaces the whole choice of key. Without any key the text is
// empty, but the breakdown is still appended.
std::string Card::GetEffectTotalDescription(const Item2::EffectTotal& effectTotal) {
  if (!effectTotal.effect) return "";
  const Effect& e = *effectTotal.effect;
  const std::string key = !e.effectOverrideKey.empty() ? e.effectOverrideKey : EffectKey(e);
  std::string text = key.empty() ? "" : Text(key);
  // The plus goes into the text ahead of the placeholder, before the number is filled in, because
  // the number itself is written without a sign.
  if ((key == "e20po" || key == "e20pet") && e.value >= 0) text = card_text::Replace(std::move(text), "/x", "+/x");
  // Three keys carry the ceiling of the value with its sign.
  const int64_t ceiling = int64_t(std::ceil(e.value));
  // The signed fills must run before the general one below, which would drop the sign. Gold of 7
  // becomes "+7" and gold of -3 stays "-3".
  if (key == "ceg") text = card_text::FillX(std::move(text), (ceiling >= 0 ? "+" : "") + std::to_string(ceiling));
  if (key == "e130" || key == "e130b") text = card_text::FillX(std::move(text), std::to_string(ceiling));
  const int64_t number = DisplayNumber(e);
  // The absolute value is written, since the key chosen above already depends on the sign where
  // the wording differs: a multiplicative -0.25 shows 25.
  text = card_text::FillX(std::move(text), std::to_string(number < 0 ? -number : number));
  return text + GetEffectPieces(effectTotal, true);
}

// Decides whether a breakdown would tell the reader anything; the block itself is built by
// GetEffectPieceDescriptions. Luck never gets one.
std::string Card::GetEffectPieces(const Item2::EffectTotal& effectTotal, bool showEffectPieces) {
  if (!showEffectPieces || !effectTotal.effect || effectTotal.effect->type == Type::Luck) return "";
  const auto& pieces = effectTotal.effectPieces;
  // With one or two pieces and a first piece equal to the total, nothing else changed the number.
  // The block is then dropped if that piece is only the base value or carries the parent's own
  // name; a piece from another source is still shown.
  if (pieces.size() < 3 && !pieces.empty() && effectTotal.effect->value == pieces.front().value) {
    const std::string name = card_text::Lowered(card_text::Trimmed(pieces.front().name));
    if (name == "base") return "";
    // Without a parent, the comparison of names is skipped and the breakdown stays.
    if (parent && name == card_text::Lowered(card_text::Trimmed(Item2::GetDisplayName(parent->name)))) return "";
  }
  return GetEffectPieceDescriptions(effectTotal);
}

std::string Card::GetEffectPieceDescriptions(const Item2::EffectTotal& effectTotal) {
  // A total without pieces shows no breakdown.
  if (effectTotal.effectPieces.empty()) return "";
  // For this type the pieces are themselves multipliers, so they are written as percentages
  // whatever their mathematical type.
  const bool multiplierType = effectTotal.effect && effectTotal.effect->type == Type::ModifierMultiplier;
  std::string block = "<size=90%>";
  for (const Item2::EffectTotal::EffectPiece& piece : effectTotal.effectPieces) {
    if (piece.value == 0) continue;
    // A source counted once shows no count; from two upwards it reads "2x " before the name.
    const std::string count = piece.numberOfTimes < 2 ? "" : std::to_string(piece.numberOfTimes) + "x ";
    const bool summative = piece.mathematicalType == Math::summative;
    // This piece only marks the place of the combined multiplier: the number comes from the total,
    // not from the piece. A multiplier of 1.5 gives an underlined "150%" followed by a base line
    // of "100%"; a multiplier of exactly 1 changes nothing and is left out.
    if (piece.name == "All multipliers") {
      if (effectTotal.multiplier == 1) continue;
      block += "<br>  <u>" + count + Text("efm") + ": " + Percent(effectTotal.multiplier) + "</u>";
      block += Piece(count, Text("base"), "100%");
      continue;
    }
    // The comparisons with "Base" below use the raw name, not this looked-up text, so they don't
    // depend on the language.
    const std::string name = Text(piece.name);
    if (multiplierType) {
      block += Piece(count, name, piece.name == "Base" ? card_text::Number(piece.value) : Percent(piece.value));
    } else if (piece.value >= 0 && piece.name != "Base") {
      // Bonuses get an explicit plus, such as "+3" or "+50%".
      const std::string line = Piece(count, name, "+" + (summative ? card_text::Number(piece.value) : Percent(piece.value)));
      // Long bonus lines are set a little tighter so that they keep to one line.
      const size_t length = card_text::Length(line);
      // From 26 characters the spacing is tightened fully, from 23 to 25 by half as much, and up
      // to 22 not at all.
      block += length > 25 ? "<cspace=-0.1em>" + line + "</cspace>"
               : length > 22 ? "<cspace=-0.05em>" + line + "</cspace>"
                             : line;
    } else {
      // The base value and negative pieces come here: the base is a starting point and not a
      // bonus, so it has no plus.
      block += Piece(count, name, summative ? card_text::Number(piece.value) : Percent(piece.value));
    }
  }
  return block + "</size>";
}
