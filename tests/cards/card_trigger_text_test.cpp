// Trigger headings: the self shortcut by kind, the decision list by exact area and type sets at
// the item's rotation, the rotation markup, the activation suffix and the spent first use.
#include <random>

#include "card_text_fixture.h"
#include "cards/card_trigger_rows.h"
#include "combat/game_flow_manager.h"

namespace cards_test {
namespace {

using A = Item2::Area;
using T = Item2::ItemType;
using K = Item2::Trigger::ActionTrigger;

// The expected phrase includes the closing comma; an empty phrase means that neither the self
// shortcut nor a table row fits.
struct TriggerCase {
  std::vector<A> areas;
  std::vector<T> types;
  K kind;
  bool plural;
  float rotation;
  std::string phrase;
};

// Sets only what the decision list reads. Everything else keeps its default, so a test that needs
// an activation asks for it afterwards.
Item2::Trigger TriggerOf(std::vector<A> areas, std::vector<T> types, K kind) {
  Item2::Trigger trigger;
  trigger.areas = std::move(areas);
  trigger.types = std::move(types);
  trigger.trigger = kind;
  return trigger;
}

// The fixture's texts are "[@] /x", so the brackets show which path a phrase took: rotational rows
// turn them into colour, plain rows drop them, and the self shortcut leaves them. The /x stays in
// the results because a trigger phrase has no value to fill in.
TEST_F(CardTextFixture, TriggerPhrasesFollowTheDecisionList) {
  const std::string rotated = "<color=#87ffe3>";
  // Traced turn: rightRotational at 90 degrees is tested as top and finds t23, while a plain top
  // with the same type finds nothing, so the row also asks that the area was rotational. The
  // plural flag can choose between keys (t53s or t53) or leave no row, as with armor and shields
  // next to and diagonal to the item. An area listed twice counts as two members and so misses the
  // one-member rows.
  const TriggerCase cases[] = {
      {{A::adjacent}, {T::Any}, K::constant, false, 0, "t53s /x,"},
      {{A::adjacent}, {T::Any}, K::constant, true, 0, "t53 /x,"},
      // A rotation-relative area turned a quarter is the absolute one, and the phrase is rotational.
      {{A::rightRotational}, {T::GridEmpty}, K::constant, false, 90, rotated + "t23</color> /x,"},
      {{A::top}, {T::GridEmpty}, K::constant, false, 0, ""},
      {{A::bottomRotation}, {T::GridEmpty}, K::constant, false, 0, rotated + "t21</color> /x,"},
      {{A::bottom}, {T::GridEmpty}, K::constant, false, 0, "t124 /x,"},
      {{A::leftRotational}, {T::Structure}, K::constant, false, 180, rotated + "t20s</color> /x,"},
      {{A::topRotational}, {T::Arrow}, K::onKillEnemy, false, 0, rotated + "t46</color> /x,"},
      // Two-member sets in either order, never a one-member set.
      {{A::diagonal, A::adjacent}, {T::Consumable}, K::constant, false, 0, "t57 /x,"},
      {{A::adjacent, A::diagonal}, {T::Shield, T::Armor}, K::constant, false, 0, "t66 /x,"},
      {{A::adjacent, A::diagonal}, {T::Armor, T::Shield}, K::constant, true, 0, ""},
      {{A::adjacent}, {T::Weapon, T::Armor}, K::onUse, false, 0, ""},
      {{A::adjacent, A::adjacent}, {T::Any}, K::constant, false, 0, ""},
      {{A::adjacent}, {T::Weapon}, K::onUse, false, 0, "t31 /x,"},
      {{A::board}, {T::Any}, K::onSummonCarvingLate, false, 0, "tc2 /x,"},
      {{A::board}, {T::Armor, T::Shield}, K::constant, true, 0, "t26b /x,"},
      {{A::board}, {T::Armor, T::Shield}, K::constant, false, 0, "t26 /x,"},
      {{A::self, A::board}, {T::Cleaver}, K::onKillNonSummonEnemy, false, 0, "t120 /x,"},
      {{}, {T::Any}, K::onUse, false, 0, ""},
      // The self shortcut reads by kind alone and keeps its brackets.
      {{A::self}, {T::Any}, K::onRemove, false, 0, "[t4] /x,"},
      {{A::self}, {T::Any}, K::useLate, false, 0, "[t1] /x,"},
      {{A::self}, {T::Sunshine}, K::constant, false, 0, "[t159] /x,"},
      {{A::self}, {T::Any}, K::constant, false, 0, ""},
      {{A::self}, {T::Any}, K::whenEnemyRuns, false, 0, ""},
  };
  for (const TriggerCase& c : cases) {
    // All cases share the item, so the turn is written each time, even when it is zero.
    itemObject->transform().SetRotationZ(c.rotation);
    EXPECT_EQ(card->GetTriggerDescription(TriggerOf(c.areas, c.types, c.kind), c.plural), c.phrase)
        << "case " << &c - cases;
  }
}

TEST_F(CardTextFixture, ARotationalPhraseNamesTheTurnedDirectionAndAPlainOneDropsItsBrackets) {
  // This text replaces the named one, to give the phrase a direction marker and a second bracketed
  // word; both end up highlighted.
  SetText("t23", "[rotation] spaces, [empty]");
  itemObject->transform().SetRotationZ(90);
  EXPECT_EQ(card->GetTriggerDescription(TriggerOf({A::rightRotational}, {T::GridEmpty}, K::constant), false),
            "<color=#87ffe3>above</color> spaces, <color=#87ffe3>empty</color>,");
  // The trailing space is deliberate input: the phrase is trimmed before the comma is added, so no
  // gap is left in front of it.
  SetText("t31", "[adjacent] weapons ");
  EXPECT_EQ(card->GetTriggerDescription(TriggerOf({A::adjacent}, {T::Weapon}, K::onUse), false), "adjacent weapons,");
}

TEST_F(CardTextFixture, AMissingActivationIsSaidBeforeTheComma) {
  Item2::Trigger trigger = TriggerOf({A::self}, {T::Any}, K::onUse);
  trigger.requiresActivation = true;
  // The suffix brings its own leading space and keeps its brackets, and the comma comes after the
  // closing colour tag.
  const std::string waiting = " <color=#FF4A60>[twa] /x</color>,";
  EXPECT_EQ(card->GetTriggerDescription(trigger, false), "[t1] /x" + waiting);
  // Without areas no row can match, so what is left is the suffix alone, leading space included.
  trigger.areas.clear();
  EXPECT_EQ(card->GetTriggerDescription(trigger, false), waiting) << "only the suffix when no row fits";

  auto activated = std::make_shared<Item2::ItemStatusEffect>();
  activated->type = Item2::ItemStatusEffect::Type::isActivated;
  // The item now has the activation, so the suffix goes. The trigger still has no areas, which is
  // why the whole phrase is empty and not "[t1] /x,".
  item->activeItemStatusEffects.push_back(activated);
  EXPECT_EQ(card->GetTriggerDescription(trigger, false), "");
}

TEST_F(CardTextFixture, AFirstUseSpentThisTurnIsShownInRed) {
  const Item2::Trigger trigger = TriggerOf({A::self}, {T::Any}, K::onFirstUse);
  EXPECT_EQ(card->GetTriggerDescription(trigger, false), "[t1first] /x,") << "outside battle";
  // Adding the component also makes it the current manager, which the assertion confirms before
  // the test relies on it.
  auto* flow = engine::GameObject::Create("GameFlowManager")->AddComponent<GameFlowManager>();
  ASSERT_EQ(GameFlowManager::main, flow);
  EXPECT_EQ(card->GetTriggerDescription(trigger, false), "[t1first] /x,") << "no use recorded yet";
  // The use is recorded for this very item. A single one is enough to switch to the spent key, and
  // the red closes before the comma.
  flow->AddCombatStat(GameFlowManager::CombatStat::Type::specificItemUsed, 1, item);
  EXPECT_EQ(card->GetTriggerDescription(trigger, false), "<color=#ff5555>[t1firstoff] /x</color>,");
}

TEST_F(CardTextFixture, AnAlternateUseSwitchesTheCardsSymbolOn) {
  // An assertion and not an expectation, because the next line dereferences the symbol and must
  // not run on a null one.
  ASSERT_TRUE(card->alternateUseSymbol);
  // Switched off first; otherwise the last check would also pass for a symbol that was already on.
  card->alternateUseSymbol->SetActive(false);
  EXPECT_EQ(card->GetTriggerDescription(TriggerOf({A::self}, {T::Any}, K::onComboUse), false), "[t1alt] /x,");
  EXPECT_TRUE(card->alternateUseSymbol->activeSelf());
}

TEST(CardCheckAreas, ExactSetsOfOneOrTwoMembers) {
  using L = std::vector<A>;
  EXPECT_TRUE(Card::CheckAreas(L{A::adjacent}, A::adjacent));
  EXPECT_FALSE(Card::CheckAreas(L{A::adjacent, A::diagonal}, A::adjacent));
  // The order of members does not matter, only that both are there and nothing else is.
  EXPECT_TRUE(Card::CheckAreas(L{A::diagonal, A::adjacent}, A::adjacent, A::diagonal));
  EXPECT_FALSE(Card::CheckAreas(L{A::adjacent, A::diagonal, A::top}, A::adjacent, A::diagonal));
  // Given three wanted members the list's length is no longer checked, so the extra row member is
  // accepted, unlike the extra top above.
  EXPECT_TRUE(Card::CheckAreas(L{A::adjacent, A::diagonal, A::top, A::row}, A::adjacent, A::diagonal, A::top))
      << "three members bound nothing";
  EXPECT_FALSE(Card::CheckAreas(L{}, A::adjacent));
  EXPECT_FALSE(Card::CheckTypes({T::Weapon, T::Armor}, T::Weapon));
  EXPECT_TRUE(Card::CheckTypes({T::Weapon}, T::Weapon));
}

// The index finds, for any list, the row a search of the whole table with the exact-set tests
// finds.
TEST(CardTriggerRows, TheIndexAgreesWithTheExactSetTestsOverTheWholeTable) {
  // The fixed seed makes every run draw the same lists, so a failure can be repeated.
  std::mt19937 random(47);
  const auto rows = card_rows::TriggerRows();
  std::vector<A> areasSeen;
  std::vector<T> typesSeen;
  // Both members of each row are pooled with repeats kept, so members that many rows use are drawn
  // more often and matches are not rare.
  for (const auto& row : rows) {
    for (A a : {row.areas.first, row.areas.second}) areasSeen.push_back(a);
    for (T t : {row.types.first, row.types.second}) typesSeen.push_back(t);
  }
  // Returns a copy of the element, so it may be called on a temporary list, as for the kinds
  // below. The list must not be empty, since its size is the divisor.
  const auto pick = [&](const auto& from) { return from[random() % from.size()]; };
  for (int n = 0; n < 20000; ++n) {
    // Zero to two areas, so the empty list is covered too; types get one or two. A list of two may
    // hold the same member twice.
    std::vector<A> areas(random() % 3);
    for (A& a : areas) a = pick(areasSeen);
    std::vector<T> types(1 + random() % 2);
    for (T& t : types) t = pick(typesSeen);
    const K kind = pick(std::vector<K>{K::constant, K::onUse, K::onDestroy, K::onKillEnemy, K::onSummonCarving});
    // The same condition is handed to the scan and to the index, so only the set lookup can make
    // them differ.
    const auto holds = [&](const card_rows::TriggerRow& row) { return row.kinds.Holds(kind); };
    // Stays null when nothing fits, and the index must then return null as well.
    const card_rows::TriggerRow* scanned = nullptr;
    for (const auto& row : rows) {
      if (Card::CheckAreas(areas, row.areas.first, row.areas.second) &&
          Card::CheckTypes(types, row.types.first, row.types.second) && holds(row)) {
        scanned = &row;
        // The first fitting row wins: the order of the table is its priority, and the index has to
        // keep it.
        break;
      }
    }
    // Compares addresses, not contents, so the index must return the row inside the same table.
    // Two rows with equal contents would still be told apart.
    ASSERT_EQ(card_rows::TriggerIndex().Find(areas, types, holds), scanned);
  }
}

}  // namespace
}  // namespace cards_test
