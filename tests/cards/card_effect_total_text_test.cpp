// Effect-total lines: the key by effect type, target, mathematical type and sign; the number
// forms; and the breakdown of the total into its pieces.
#include "card_text_fixture.h"

namespace cards_test {
namespace {

using E = Item2::Effect::Type;
using Target = Item2::Effect::Target;
using Math = Item2::Effect::MathematicalType;
using Piece = Item2::EffectTotal::EffectPiece;

// One row of the table below. The line is the whole expected text, key and number together; an
// empty line means that the combination has no description.
struct TotalCase {
  E type;
  Target target;
  Math math;
  float value;
  std::string line;
};

// Without pieces the total gets a single "Base" piece holding the whole value, which shows no
// breakdown, so the result is the main line alone. Pieces passed in are taken as they are and are
// not summed against the value.
Item2::EffectTotal TotalOf(E type, Target target, Math math, float value, std::vector<Piece> pieces = {}) {
  Item2::EffectTotal total;
  total.effect = std::make_shared<Item2::Effect>();
  total.effect->type = type;
  total.effect->target = target;
  total.effect->mathematicalType = math;
  total.effect->value = value;
  total.effectPieces = pieces.empty() ? std::vector<Piece>{{"Base", value}} : std::move(pieces);
  total.multiplier = 1;
  return total;
}

class EffectTotalText : public CardTextFixture {
 protected:
  // With this pattern a text reads as its key followed by the number, as in "e1 7". The cases can
  // then check which key was chosen without depending on the wording of the real tables.
  EffectTotalText() { NameKeys("@ /x"); }
};

// Numbers are rounded up first and lose their sign afterwards: 2.5 gives 3, but -2.5 goes up to -2
// and shows 2. Multiplicative values are shown as percentages, so -0.25 reads 25.
TEST_F(EffectTotalText, KeysFollowTheEffectTheTargetTheMathAndTheSign) {
  const auto S = Math::summative, M = Math::multiplicative;
  // Neighbouring rows differ in one property to pin down a boundary. Mana at -999 takes another
  // key than at -998, luck of 3.5 another than luck of 3, and AP for truePlayer prints a plus sign
  // for a gain but no sign for a loss.
  const TotalCase cases[] = {
      {E::Damage, Target::enemy, S, 7, "e1 7"},
      {E::Damage, Target::enemy, S, 2.5f, "e1 3"},
      {E::Damage, Target::enemy, S, -2.5f, "e1 2"},
      {E::Damage, Target::everyoneButZuvizuvu, M, 0.5f, "e3every 50"},
      {E::Damage, Target::unspecified, S, 7, ""},
      // The grid of the eight plain status effects, and the rows beside it.
      {E::Poison, Target::player, S, 2, "e31 2"},
      {E::Poison, Target::player, M, 0.5f, "e79 50"},
      {E::Poison, Target::allEnemies, S, 2, "e47e 2"},
      {E::Poison, Target::everyone, S, 2, "e47e 2"},
      {E::Poison, Target::reactiveEnemy, S, 2, "e39 2"},
      {E::Poison, Target::statusFromItem, M, -0.25f, "e141b 25"},
      {E::Dodge, Target::allEnemies, M, -0.5f, "e126 50"},
      {E::Regen, Target::enemy, S, -1, "e64 1"},
      {E::Weak, Target::allEnemies, S, 1, "e53 1"},
      {E::Haste, Target::truePlayer, S, 1, "e34po 1"},
      {E::Rage, Target::friendliesBehind, M, -1, "e139 100"},
      // Other effects.
      {E::Block, Target::player, M, -0.5f, "e6 50"},
      {E::Block, Target::player, S, -4, "e11 4"},
      {E::Block, Target::enemy, M, 2, ""},
      {E::HP, Target::player, S, 0, ""},
      {E::HP, Target::player, S, -3, "e17 3"},
      {E::HP, Target::allEnemies, S, -2, "e19 2"},
      {E::AP, Target::truePlayer, S, 2, "e20po +2"},
      {E::AP, Target::truePlayer, S, -2, "e20po 2"},
      {E::AP, Target::adjacentFriendlies, S, -1, "e20d 1"},
      {E::Mana, Target::unspecified, S, -999, "e22ball 999"},
      {E::Mana, Target::unspecified, S, -998, "e22b 998"},
      {E::Luck, Target::unspecified, S, 3, "e23 3"},
      {E::Luck, Target::unspecified, S, 3.5f, "e24 4"},
      {E::AllStatusEffects, Target::everyone, S, -1, "e29e 1"},
      {E::Burn, Target::everyone, M, 1, "e157 100"},
      {E::ManaToSelfOnly, Target::unspecified, S, 50, ""},
      {E::RevivePets, Target::statusFromItem, M, 0.5f, "m198 50"},
      // Three keys carry the ceiling with its sign.
      {E::GetGold, Target::unspecified, S, -1.5f, "ceg -1"},
      {E::GetGold, Target::unspecified, S, 0, "ceg +0"},
      {E::ChangeCostOfReorganize, Target::unspecified, S, -1.5f, "e130 -1"},
      {E::ChangeCostOfClear, Target::unspecified, S, 2, "e130b 2"},
      {E::Destroy, Target::unspecified, S, 1, ""},
  };
  // The loop variable has to stay a reference: the failure message finds the row's index by
  // subtracting the start of the array from its address, and a copy would not lie in the array.
  for (const TotalCase& c : cases) {
    EXPECT_EQ(card->GetEffectTotalDescription(TotalOf(c.type, c.target, c.math, c.value)), c.line) << "case " << &c - cases;
  }
}

// Destroy with an unspecified target has no line of its own, as the last row of the table above
// shows, so the text here can only come from the override key.
TEST_F(EffectTotalText, AnOverrideKeyTakesThePlaceOfTheList) {
  Item2::EffectTotal total = TotalOf(E::Destroy, Target::unspecified, Math::summative, 2);
  total.effect->effectOverrideKey = "own";
  SetText("own", "own /x");
  EXPECT_EQ(card->GetEffectTotalDescription(total), "own 2");
}

// The base is printed without a sign and the later pieces with one. Piece names are looked up as
// keys, so the names used here get real texts in place of the fixture's pattern.
TEST_F(EffectTotalText, TheBreakdownListsEachPieceThatAddsSomething) {
  SetText("Base", "Base");
  SetText("se6", "Sharpened Rim");
  SetText("efm", "All multipliers");
  SetText("A long modifier name", "A long modifier name");
  // The 23 characters of the bonus line include its break tag: 4 for the tag, 2 spaces, 13 for the
  // name, 2 for the colon and space, and 2 for "+2".
  Item2::EffectTotal total = TotalOf(E::Damage, Target::enemy, Math::summative, 7, {{"Base", 5}, {"se6", 2}});
  EXPECT_EQ(card->GetEffectTotalDescription(total), "e1 7<size=90%><br>  Base: 5<cspace=-0.05em><br>  Sharpened Rim: +2</cspace></size>")
      << "a bonus line of 23 characters is set a little tighter";

  total.effectPieces = {{"Base", 7}};
  EXPECT_EQ(card->GetEffectTotalDescription(total), "e1 7") << "a base alone shows no breakdown";
  total.effectPieces = {{"TEST ITEM", 7}};
  EXPECT_EQ(card->GetEffectTotalDescription(total), "e1 7") << "nor does the item's own name";

  total.effect->value = 12;
  total.multiplier = 1.5f;
  total.effectPieces = {{"Base", 5}, {"Nothing", 0}, {"A long modifier name", 3, 3}, {"se6", -1},
                        {"All multipliers", 1.5f, 1, Math::multiplicative}};
  EXPECT_EQ(card->GetEffectPieceDescriptions(total),
            "<size=90%><br>  Base: 5<cspace=-0.1em><br>  3x A long modifier name: +3</cspace><br>  Sharpened Rim: -1"
            "<br>  <u>All multipliers: 150%</u><br>  Base: 100%</size>");
  // The multiplicative piece is still in the list. A total multiplier of 1 is enough to drop both
  // the underlined line and the 100% base below it.
  total.multiplier = 1;
  EXPECT_EQ(card->GetEffectPieceDescriptions(total),
            "<size=90%><br>  Base: 5<cspace=-0.1em><br>  3x A long modifier name: +3</cspace><br>  Sharpened Rim: -1</size>");

  // The pieces 1 and 2 would give a breakdown for damage, so its absence comes from the effect
  // type.
  Item2::EffectTotal luck = TotalOf(E::Luck, Target::unspecified, Math::summative, 3, {{"Base", 1}, {"se6", 2}});
  EXPECT_EQ(card->GetEffectTotalDescription(luck), "e23 3") << "luck shows no breakdown";
  // For this effect type a piece beside the base is a share, not an amount: 0.5 reads 50% without
  // a sign, although the effect is summative.
  Item2::EffectTotal multiplied = TotalOf(E::ModifierMultiplier, Target::unspecified, Math::summative, 2,
                                          {{"Base", 2}, {"se6", 0.5f}});
  EXPECT_EQ(card->GetEffectPieceDescriptions(multiplied), "<size=90%><br>  Base: 2<br>  Sharpened Rim: 50%</size>");
  // The list is cleared afterwards because TotalOf would replace an empty one with a base piece.
  // The result must be an empty string, not an empty pair of size tags.
  multiplied.effectPieces.clear();
  EXPECT_EQ(card->GetEffectPieces(multiplied, true), "") << "a total without pieces";
}

}  // namespace
}  // namespace cards_test
