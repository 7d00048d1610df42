// Modifier lines: the decision list by exact area and type sets, distance, first effect and the
// row's conditions; the value with its sign; own keys with display values and value changers; the
// origin heading; and the added modifiers' headings.
#include "card_text_fixture.h"
#include "items/value_changer.h"

namespace cards_test {
namespace {

using A = Item2::Area;
using T = Item2::ItemType;
using D = Item2::AreaDistance;
using E = Item2::Effect::Type;
using L = Item2::Modifier::Length;
using K = Item2::Trigger::ActionTrigger;
using Math = Item2::Effect::MathematicalType;
using Target = Item2::Effect::Target;
using Status = Item2::ItemStatusEffect::Type;
using StatusLength = Item2::ItemStatusEffect::Length;

// One table row: what ModifierOf puts into a modifier, the turn of the item, and the line the card
// must give. An empty line means that no row of the decision list fits. The last three members
// have defaults, so a row spells them out only when it needs them, and a row that sets the trigger
// must also write the target and rotation before it.
struct ModifierCase {
  std::vector<A> areas;
  std::vector<T> types;
  D distance;
  E effect;
  L length;
  Math math;
  float value;
  std::string line;
  Target target = Target::unspecified;
  float rotation = 0;
  K trigger = K::constant;
};

// Builds a modifier with exactly one effect. The rotation and the expected line are not used here,
// because the turn belongs to the item object and the caller sets it. Each call allocates its own
// trigger and effect, so a test can change them through the returned pointer without touching
// another case.
std::shared_ptr<Item2::Modifier> ModifierOf(const ModifierCase& c) {
  auto modifier = std::make_shared<Item2::Modifier>();
  modifier->areasToModify = c.areas;
  modifier->typesToModify = c.types;
  modifier->areaDistance = c.distance;
  modifier->length = c.length;
  modifier->trigger = std::make_shared<Item2::Trigger>();
  modifier->trigger->trigger = c.trigger;
  auto effect = std::make_shared<Item2::Effect>();
  effect->type = c.effect;
  effect->mathematicalType = c.math;
  effect->value = c.value;
  effect->target = c.target;
  modifier->effects.push_back(effect);
  return modifier;
}

// The count goes into num, which is separate from the effect's value: a row may choose by the
// count and still print the value.
std::shared_ptr<Item2::ItemStatusEffect> StatusOf(Status type, StatusLength length, int num) {
  auto status = std::make_shared<Item2::ItemStatusEffect>();
  status->type = type;
  status->length = length;
  status->num = num;
  return status;
}

// The base constructor has already named the keys as "[@] /x". Naming them again without brackets
// keeps the highlight colour out of the expected lines, so m1 with a value of 3 reads "m1 +3".
// NameKeys replaces the whole table, so a SetText must come after it.
class ModifierText : public CardTextFixture {
 protected:
  ModifierText() { NameKeys("@ /x"); }
};

// Each expected line is the chosen key followed by the formatted value, so one comparison checks
// both the row and the number.
TEST_F(ModifierText, LinesFollowTheDecisionListWithTheirSignedValue) {
  const auto S = Math::summative, M = Math::multiplicative;
  // Worked values: 0.5 multiplicative is 50 percent and reads +50. 0.125 is exact in binary, so
  // 12.5 is a true tie and goes to the even 12, not 13. A summative zero still carries its plus.
  // In the last two rows the same right-hand area picks m89 unturned and m86 at 270 degrees, where
  // right has become below.
  const ModifierCase cases[] = {
      // Values: summative in the general format, multiplicative as a whole percentage, halves to even.
      {{A::self}, {T::Any}, D::all, E::Damage, L::permanent, S, 3, "m1 +3"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::permanent, S, 0, "m1 +0"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::permanent, S, -2, "m1 -2"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::permanent, S, 1.5f, "m1 +1.5"},
      {{A::adjacent}, {T::Weapon}, D::all, E::Damage, L::whileActive, M, 0.5f, "m85 +50"},
      {{A::adjacent}, {T::Weapon}, D::all, E::Damage, L::whileActive, M, 0.125f, "m85 +12"},
      // The lengths of a self damage bonus; two turns read as one outside the "only" rows.
      {{A::self}, {T::Any}, D::all, E::Damage, L::untilUse, S, 1, "m6u +1"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::untilDiscard, S, 1, "m6d +1"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::whileActive, S, 1, "m6 +1"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::untilUnzombied, S, 1, "m6 +1"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::forTurn, S, 1, "m46 +1"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::twoTurns, S, 1, "m46 +1"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::forCombat, S, 1, "m47 +1"},
      {{A::self}, {T::Any}, D::all, E::Damage, L::twoTurns, S, 1, "m46self +1", Target::player},
      {{A::self}, {T::Any}, D::all, E::Damage, L::whileActive, S, 1, "m4 +1", Target::enemy},
      {{A::myPlaySpace}, {T::Any}, D::all, E::Damage, L::forTurn, S, 1, "m205 +1"},
      {{A::myPlaySpace}, {T::Any}, D::all, E::Damage, L::twoTurns, S, 1, ""},
      // Exact sets in either order; distances; the modifier's own trigger; the value's sign.
      {{A::adjacent, A::diagonal}, {T::Weapon}, D::all, E::Poison, L::whileActive, S, 2, "m68 +2"},
      {{A::diagonal, A::adjacent}, {T::Weapon}, D::all, E::Poison, L::whileActive, S, 2, "m68 +2"},
      {{A::adjacent, A::diagonal}, {T::Weapon, T::Bow}, D::all, E::Poison, L::whileActive, S, 2, ""},
      {{A::adjacent}, {T::Weapon}, D::closest, E::Damage, L::whileActive, S, 1, ""},
      {{A::self}, {T::Any}, D::closest, E::TransformItemSwitch, L::whileActive, S, 1, "m236 +1"},
      {{A::myPlaySpace}, {T::Any}, D::zTop, E::Destroy, L::whileActive, S, 1, "m115 +1"},
      {{A::adjacent}, {T::Weapon}, D::all, E::Damage, L::permanent, M, 2, "m83 +200", Target::unspecified, 0, K::onComboUse},
      {{A::adjacent}, {T::Weapon}, D::all, E::Damage, L::permanent, M, 2, "m85 +200", Target::unspecified, 0, K::onUse},
      {{A::adjacent}, {T::Hazard}, D::all, E::Block, L::whileActive, S, 1, "m224 +1"},
      // Rotational rows ask for an area the item's rotation turned.
      {{A::topRotational}, {T::Any}, D::closest, E::Destroy, L::whileActive, S, 1, "m133 +1"},
      {{A::top}, {T::Any}, D::closest, E::Destroy, L::whileActive, S, 1, ""},
      {{A::rightRotational}, {T::Weapon}, D::adjacent, E::Damage, L::whileActive, S, 1, "m89 +1"},
      {{A::rightRotational}, {T::Weapon}, D::adjacent, E::Damage, L::whileActive, S, 1, "m86 +1", Target::unspecified, 270},
  };
  // The loop must bind by reference: the case number in the failure message is the distance of c
  // from the start of the array, which a copy would make meaningless.
  for (const ModifierCase& c : cases) {
    // Set for every case, zero included, because all cases share one item object and an earlier
    // turn would otherwise carry over.
    itemObject->transform().SetRotationZ(c.rotation);
    EXPECT_EQ(card->GetModifierDescription(*ModifierOf(c), true), c.line) << "case " << &c - cases;
  }
}

TEST_F(ModifierText, StatusRowsReadTheFirstStatusAndFillItsCount) {
  // Builds a self modifier whose only effect carries statuses. Types are a parameter, while area,
  // distance and effect length stay fixed, so differing results come from the status, its length
  // or its count.
  const auto check = [&](std::vector<T> types, Status type, StatusLength length, int num, float value, const std::string& line) {
    auto modifier = ModifierOf({{A::self}, std::move(types), D::all, E::ItemStatusEffect, L::whileActive,
                                Math::summative, value, ""});
    // The second status is of another type and has a count of 9. A line that read it instead of
    // the first would pick another row or show the wrong number.
    modifier->effects[0]->itemStatusEffect = {StatusOf(type, length, num), StatusOf(Status::locked, length, 9)};
    EXPECT_EQ(card->GetModifierDescription(*modifier, true), line);
  };
  // The naming pattern has no /y, so the count can be seen only in a text that asks for it.
  SetText("m51", "m51 for /y");
  // The unsigned 1 is the status's count; the effect's value, also 1, would read +1.
  check({T::Any}, Status::disabled, StatusLength::combats, 1, 1, "m51 for 1");
  // Only the count differs from the call above, and that moves the line from m51 to m52. The text
  // of m52 has no /y, so the +1 shown is the effect's value and the 2 merely chose the row.
  check({T::Any}, Status::disabled, StatusLength::combats, 2, 1, "m52 +1");
  check({T::Any}, Status::disabled, StatusLength::turns, 2, 1, "m48 +1");
  check({T::Any}, Status::disabled, StatusLength::whileActive, 2, 1, "m32 +1");
  check({T::Any}, Status::ghostly, StatusLength::whileActive, 2, 1, "");

  auto below = ModifierOf({{A::adjacent}, {T::Weapon}, D::all, E::ItemStatusEffect, L::whileActive, Math::summative, -1, ""});
  below->effects[0]->itemStatusEffect = {StatusOf(Status::AddToEnergyCost, StatusLength::whileActive, 1)};
  EXPECT_EQ(card->GetModifierDescription(*below, true), "m137 -1");
  // The same modifier is changed in place and described again. Only the sign of the value differs,
  // so the m137 row depends on it: -1 fits and 1 leaves no row.
  below->effects[0]->value = 1;
  EXPECT_EQ(card->GetModifierDescription(*below, true), "");

  SetText("m1", "m1 /x /y");
  auto plain = ModifierOf({{A::self}, {T::Any}, D::all, E::Damage, L::permanent, Math::summative, 3, ""});
  EXPECT_EQ(card->GetModifierDescription(*plain, true), "m1 +3 /y") << "no status: /y stays";
}

// These steps build on one modifier and one changer, so their order matters: each expectation
// relies on what the earlier lines left set.
TEST_F(ModifierText, AnOwnKeyTakesTheDisplayValueOrTheDrivingChangersMultiplier) {
  auto modifier = ModifierOf({{A::self}, {T::Any}, D::all, E::Damage, L::permanent, Math::summative, 3, ""});
  // Without this key the modifier would read as m1, as the same fields do in the decision list
  // test.
  modifier->descriptionKey = "own";
  SetText("own", "own /x");
  EXPECT_EQ(card->GetModifierDescription(*modifier, true), "own +3") << "the effect's value";
  // A display value is printed without a sign, unlike the effect's +3.
  modifier->descriptionDisplayValue = 2;
  EXPECT_EQ(card->GetModifierDescription(*modifier, true), "own 2");
  // Back to unset, so the changer cases below run without a display value.
  modifier->descriptionDisplayValue = Item2::kUnset;

  auto* changer = itemObject->AddComponent<ValueChanger>();
  // The changer holds the very same effect object as the modifier, which is what links the two.
  changer->storedEffect = modifier->effects[0];
  changer->multiplier = 1.5f;
  EXPECT_EQ(card->GetModifierDescription(*modifier, true), "own +1.5");
  // A multiplier of zero reads as a bare 0, whereas a summative effect value of zero reads +0.
  changer->multiplier = 0;
  EXPECT_EQ(card->GetModifierDescription(*modifier, true), "own 0");
  changer->multiplier = 1.5f;
  // A percent sign right after the marker changes the format: 1.5 becomes 150, and the plus is
  // dropped.
  SetText("own", "own /x%");
  EXPECT_EQ(card->GetModifierDescription(*modifier, true), "own 150%");

  // An equal effect record is not the one the changer drives.
  changer->storedEffect = std::make_shared<Item2::Effect>(*modifier->effects[0]);
  SetText("own", "own /x");
  EXPECT_EQ(card->GetModifierDescription(*modifier, true), "own +3");
  // The changer still holds the copy, but the value it names, 3, equals the effect's value, so its
  // multiplier is shown again.
  changer->valueToReplace = 3;
  EXPECT_EQ(card->GetModifierDescription(*modifier, true), "own +1.5") << "the changer replaces the value it names";
}

TEST_F(ModifierText, AnOwnKeyOfARotatedModifierNamesTheDirectionAndEveryLineHighlightsItsBrackets) {
  auto modifier = ModifierOf({{A::rightRotational}, {T::Any}, D::all, E::Damage, L::permanent, Math::summative, 1, ""});
  modifier->descriptionKey = "own";
  SetText("own", "[rotation] items [gain] /x");
  // A quarter turn is counter-clockwise, so right becomes above. The direction word replaces the
  // marker inside its brackets and is then highlighted just as [gain] is.
  itemObject->transform().SetRotationZ(90);
  EXPECT_EQ(card->GetModifierDescription(*modifier, true),
            "<color=#87ffe3>above</color> items <color=#87ffe3>gain</color> +1");
  modifier->areasToModify = {A::adjacent};
  EXPECT_EQ(card->GetModifierDescription(*modifier, true), "<color=#87ffe3>rotation</color> items <color=#87ffe3>gain</color> +1")
      << "not rotational: the marker stays, highlighted";
}

TEST_F(ModifierText, AnOriginLongerThanOneCharacterGetsItsHeading) {
  auto modifier = ModifierOf({{A::self}, {T::Any}, D::all, E::Damage, L::permanent, Math::summative, 3, ""});
  // The origin is looked up as a text key. Setting it here gives the plain word even if the loaded
  // table has that key, whose text NameKeys would have turned into "whetstone /x".
  SetText("Whetstone", "Whetstone");
  // The word "self" gets no heading although it has four characters, so length is not the only
  // test.
  for (const std::string origin : {"", "self", "x"}) {
    modifier->origin = origin;
    EXPECT_EQ(card->GetModifierDescription(*modifier, true), "m1 +3") << origin;
  }
  modifier->origin = "Whetstone";
  EXPECT_EQ(card->GetModifierDescription(*modifier, true),
            "<color=#FFAAFF>amapplied Whetstone:</color><br><size=25%><br></size>m1 +3");
  // The second argument switches the heading: with false the same origin leaves the bare line.
  EXPECT_EQ(card->GetModifierDescription(*modifier, false), "m1 +3");
}

// Areas and types are filled in but the effects list stays empty. The row is chosen by the first
// effect, so the builder has to return before reading it.
TEST_F(ModifierText, AModifierWithoutEffectsIsAnEmptyLine) {
  Item2::Modifier modifier;
  modifier.areasToModify = {A::self};
  modifier.typesToModify = {T::Any};
  EXPECT_EQ(card->GetModifierDescription(modifier, true), "");
}

TEST_F(ModifierText, AnAddedModifierIsItsHeadingTheHandedOnTriggerAndTheHandedOnLine) {
  Item2::AddModifier added;
  added.areasToModify = {A::board};
  added.typesToModify = {T::Weapon};
  // The handed-on line is built from this inner modifier: a self damage bonus for the combat picks
  // m47, and its value gives +2.
  added.modifier = ModifierOf({{A::self}, {T::Any}, D::all, E::Damage, L::forCombat, Math::summative, 2, ""});
  added.modifier->trigger->areas = {A::self};
  added.modifier->trigger->trigger = K::onUse;
  // The tail closes the heading's colour and adds the small gap. It is there even when the heading
  // itself is empty.
  const std::string tail = ":</color><br><size=25%><br></size>";
  EXPECT_EQ(card->GetAddModifierDescription(added), "<color=#AAFFFF>am1 /x" + tail + "t1 /x, m47 +2");
  added.descriptionKey = "ab";
  EXPECT_EQ(card->GetAddModifierDescription(added), "<color=#AAFFFF>am1 /x" + tail + "t1 /x, m47 +2")
      << "a key of two characters counts as none";
  // Clearing the key returns the choice to the decision list, where the closest distance fits no
  // heading. The new trigger kind has no self phrase either, so both parts fall away and only the
  // frame and the line remain.
  added.descriptionKey.clear();
  added.areaDistance = D::closest;
  added.modifier->trigger->trigger = K::whenEnemyRuns;
  EXPECT_EQ(card->GetAddModifierDescription(added), "<color=#AAFFFF>" + tail + "m47 +2")
      << "a bare heading, and no space without a trigger phrase";
  added.descriptionKey = "own";
  // Unlike a modifier's own line, the heading swaps in the direction but adds no highlight, so
  // [rotation] becomes [above].
  SetText("own", "Give [rotation]");
  added.areasToModify = {A::rightRotational};
  itemObject->transform().SetRotationZ(90);
  EXPECT_EQ(card->GetAddModifierDescription(added), "<color=#AAFFFF>Give [above]" + tail + "m47 +2")
      << "the heading names the direction and keeps its brackets";
}

}  // namespace
}  // namespace cards_test
