// The item card's rows: constant rows first (the last of them first), rows without heading
// before the others, flavour lines small and italic, town resources in their order, the lines
// that join the row of their trigger, and a pet card's repeated lines.
#include "card_fixture.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item_montoya_blade.h"
#include "platform/physics/collider_2d.h"

namespace cards_test {
namespace {

using Row = Card::DescriptorTotal;
using Kind = Item2::Trigger::ActionTrigger;

// Makes a new trigger on each call, so two rows built from the same kind share nothing. A test can
// set the areas of one trigger without touching another row's.
std::shared_ptr<Item2::Trigger> TriggerOf(Kind kind) {
  auto trigger = std::make_shared<Item2::Trigger>();
  trigger->trigger = kind;
  return trigger;
}

// Gives the row a trigger, which is what puts a heading above its line. The tests build a row
// without heading by filling a plain Row and leaving its trigger unset.
Row RowOf(Kind kind, std::string line) {
  Row row;
  row.trigger = TriggerOf(kind);
  row.texts = {std::move(line)};
  return row;
}

// The rows go in as A, B, flavour, use, plain and are shown as plain, B, A, use. Only the constant
// rows change their order among themselves; the use row follows them, and the flavour row leaves
// this list altogether.
TEST_F(CardFixture, ConstantRowsComeFirstInReverseAndRowsWithoutHeadingBeforeThem) {
  Card& card = NewCard();
  Row plain;
  plain.texts = {"plain"};
  Row flavour;
  flavour.texts = {"/flavour"};
  flavour.flavor = true;
  // Constant rows with a heading: on the adjacent items (a constant trigger on the item itself has none).
  Row a = RowOf(Kind::constant, "A"), b = RowOf(Kind::constantEarly, "B");
  a.trigger->areas = b.trigger->areas = {Item2::Area::adjacent};
  b.triggerOverrideKey = "t53";
  card.SetPropertyTexts({a, b, flavour, RowOf(Kind::onUse, "use"), plain}, Card::kTextAlignmentLeftMiddle);
  // In each shown row index 0 is the heading, empty when there is none, so the first line of text
  // is at index 1. The count is asserted before any row is indexed.
  const auto shown = Shown(card);
  ASSERT_EQ(shown.size(), 4u) << "the flavour row goes to the secondary area";
  EXPECT_EQ(shown[0][1], "plain");
  EXPECT_EQ(shown[1][1], "B");
  EXPECT_EQ(shown[2][1], "A");
  EXPECT_EQ(shown[3][1], "use");

  // Shown reads only the main property rows, so the secondary area is walked by hand: its first
  // child is the row, and child 1 of that row is the line after the heading label.
  const engine::Transform& secondary = *card.cardSecondaryPropertiesParent;
  ASSERT_EQ(secondary.childCount(), 1);
  const auto* line = secondary.GetChild(0)->GetChild(1)->gameObject().GetComponent<engine::TextLabel>();
  // The leading slash of the row's text is gone, and the rest is wrapped in a size tag.
  EXPECT_EQ(line->text(), "<size=80%>flavour</size>");
  EXPECT_EQ(line->fontStyle, engine::FontStyles::Italic);
  EXPECT_EQ(line->characterSpacing, -2);

  // The reference taken above still points at the same area, so the count is read afresh. It must
  // be zero as soon as the call returns, as no frame runs in between.
  card.SetPropertyTexts({}, Card::kTextAlignmentLeftMiddle);
  EXPECT_EQ(secondary.childCount(), 0) << "a rebuild leaves no flavour row of the last one";
}

// Two combat effects and one modifier come from different lists of the item but share the use
// trigger, so they must end up under one heading. Each resource gets a row of its own above them.
TEST_F(CardFixture, AnItemCardJoinsLinesOfOneTriggerAndPutsResourcesFirstInOrder) {
  engine::GameObject* object = engine::GameObject::Create("Practice Sword");
  object->AddComponent<engine::BoxCollider2D>();
  auto* item = object->AddComponent<Item2>();
  for (float value : {5.0f, 3.0f}) {
    auto effect = std::make_shared<Item2::CombattEffect>();
    effect->trigger = TriggerOf(Kind::onUse);
    effect->effect = std::make_shared<Item2::Effect>();
    effect->effect->value = value;
    item->combatEffects.push_back(effect);
  }
  auto modifier = std::make_shared<Item2::Modifier>();
  modifier->trigger = TriggerOf(Kind::onUse);
  modifier->descriptionKey = "se1";
  modifier->effects.push_back(std::make_shared<Item2::Effect>());
  item->modifiers.push_back(modifier);
  item->resourcesToGet = {{Overworld_ResourceManager::ResourceType::Food, 2}, {Overworld_ResourceManager::ResourceType::Treasure, 1}};

  Card& card = NewCard();
  const Card::Rows rows = card.GetDescriptions(*item, object, false);
  const auto shown = Shown(card);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0][1], card_text::FillX(Text("extraResFood"), "2"));
  EXPECT_EQ(shown[1][1], card_text::FillX(Text("extraResTreasure"), "1"));
  // Four entries are the heading, the lines for 5 and 3, and the modifier's text. The modifier's
  // is last, at index 3.
  ASSERT_EQ(shown[2].size(), 4u) << "one row headed by the use, with both effect lines and the modifier's";
  EXPECT_EQ(shown[2][3], Text("se1"));
  EXPECT_EQ(card.itemShapeParent->childCount(), 1) << "one cell for the 1 by 1 collider";
}

TEST_F(CardFixture, AScriptThatWordsItsOwnLineKeepsItAsWritten) {
  engine::GameObject* object = engine::GameObject::Create("Practice Blade");
  object->AddComponent<engine::BoxCollider2D>();
  auto* item = object->AddComponent<Item2>();
  auto* blade = object->AddComponent<SpecialItemMontoyaBlade>();
  blade->trigger = TriggerOf(Kind::onUse);
  blade->description = "crowded rapier count";
  // The script is added and filled in first, then one frame runs before the card reads it.
  engine.RunFrames(1);

  Card& card = NewCard();
  card.GetDescriptions(*item, object, false);
  const auto shown = Shown(card);
  ASSERT_EQ(shown.size(), 1u);
  // A heading and a single line: the script's own wording is not joined by a second, generated
  // line.
  ASSERT_EQ(shown[0].size(), 2u);
  EXPECT_EQ(shown[0][1], card_text::FillX(Text("crowded rapier count"), "0")) << "the live count, in the table's words and case";
}

TEST_F(CardFixture, APetCardListsARepeatedLineOnceUnlessItNamesDamage) {
  engine::GameObject* pet = engine::GameObject::Create("Pet");
  pet->AddComponent<PetItem2>();
  Card& card = NewCard();
  // No item is described here. The parent with its PetItem2 is all that marks this as a pet's
  // card, so it has to be set before the rows are built.
  card.SetParent(pet);
  Row row = RowOf(Kind::onUse, "Heal 2");
  // Six lines go in and five come out. The second "Heal 2" is dropped, while both damage lines and
  // both lines that open with a size tag stay: 1 + 2 + 2. The damage word is taken from the text
  // table, so the case holds for the table's own wording.
  row.texts = {"Heal 2", "Heal 2", "Deal 2 " + Text("damage"), "Deal 2 " + Text("damage"), "<size=90%>x", "<size=90%>x"};
  Row other = RowOf(Kind::onTurnStart, "Heal 2");
  card.SetPropertyTexts({row, other}, Card::kTextAlignmentLeftMiddle);
  const auto shown = Shown(card);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].size(), 1u + 5u);
  EXPECT_EQ(shown[1][1], "Heal 2") << "equal lines in other rows stay";
}

}  // namespace
}  // namespace cards_test
