// Item status, use limit, movement and create lines.
#include "backpack/item_movement.h"
#include "card_text_fixture.h"
#include "combat/player.h"

namespace cards_test {
namespace {

using Status = Item2::ItemStatusEffect::Type;
using StatusLength = Item2::ItemStatusEffect::Length;
using Limit = Item2::LimitedUses::Type;
using Movement = Item2::MovementEffect;

// The source is the key of whatever gave the status; an empty one means that no origin is named.
std::shared_ptr<Item2::ItemStatusEffect> StatusOf(Status type, StatusLength length, int num, std::string source) {
  auto status = std::make_shared<Item2::ItemStatusEffect>();
  status->type = type;
  status->length = length;
  status->num = num;
  status->source = std::move(source);
  return status;
}

// With the bare key as text, any number in a result was added by the builder and not filled into a
// marker.
class StatusText : public CardTextFixture {
 protected:
  StatusText() { NameKeys("@"); }
  // The group's type is passed apart from its instances, so a heading can be asked for with no
  // instances at all, as most calls below do.
  std::string Statuses(Status type, std::vector<std::shared_ptr<Item2::ItemStatusEffect>> effects = {}) {
    return card->GetItemStatusEffects({type, std::move(effects)});
  }
};

TEST_F(StatusText, AStatusGroupIsItsHeadingWithWhereEachInstanceCameFrom) {
  SetText("Whetstone", "Whetstone");
  // Traced by instance: the first has a source and a counted length, giving "Whetstone: 2 turns".
  // The permanent one has no source and adds nothing. The third lasts while active, so its source
  // stands alone without a count.
  EXPECT_EQ(Statuses(Status::locked, {StatusOf(Status::locked, StatusLength::turns, 2, "Whetstone"),
                                      StatusOf(Status::locked, StatusLength::permanent, 1, ""),
                                      StatusOf(Status::locked, StatusLength::whileActive, 1, "Whetstone")}),
            "is3<br><size=90%>  Whetstone: 2 turns</size><br><size=90%>  Whetstone</size>");
  // Kept as authored: without a source the count follows the heading, closed by a stray tag.
  EXPECT_EQ(Statuses(Status::locked, {StatusOf(Status::locked, StatusLength::combats, 3, "")}), "is33 combats</size>");
  EXPECT_EQ(Statuses(Status::isActivated), "<color=#2FFF3E>is14</color>");
  EXPECT_EQ(Statuses(Status::scalingEnergy), "rtd24");
  EXPECT_EQ(Statuses(Status::doubleScratch), "") << "a type the card does not name";
}

// The item and the hero are changed step by step and never reset, so the checks must stay in this
// order.
TEST_F(StatusText, HeadingsThatDependOnTheItemAndTheHero) {
  EXPECT_EQ(Statuses(Status::disabled), "is1");
  auto* movement = itemObject->AddComponent<ItemMovement>();
  // The card reaches the movement through this field, so the component is linked to the item by
  // hand.
  item->itemMovement = movement;
  movement->inPouch = true;
  EXPECT_EQ(Statuses(Status::disabled), "") << "an item in a pouch";

  // The item is still in the pouch here. That empties the disabled heading but not the movement
  // ones, which vary with the move area instead.
  EXPECT_EQ(Statuses(Status::canBeMovedInCombat), "is15");
  item->moveArea = Item2::Area::diagonal;
  EXPECT_EQ(Statuses(Status::canBeMovedInCombat), "is15b");
  item->moveArea = Item2::Area::adjacent;
  EXPECT_EQ(Statuses(Status::canBeMovedInCombatButReturnsToOriginalPosition), "is15c");

  EXPECT_EQ(Statuses(Status::canBePlayedOverOtherItems), "is8");
  // Being a hazard removes the heading, although the status itself is unchanged.
  item->itemType = {Item2::ItemType::Hazard};
  EXPECT_EQ(Statuses(Status::canBePlayedOverOtherItems), "");

  EXPECT_EQ(Statuses(Status::canBeUsedByVE8Directly), "") << "outside a run";
  auto* hero = engine::GameObject::Create("Player")->AddComponent<Player>();
  // Until this line there is no current hero. Afterwards the heading still depends on who the hero
  // is: one name leaves it empty and the other gives is10.
  Player::main = hero;
  hero->characterName = Character::CharacterName::Vaduzur;
  EXPECT_EQ(Statuses(Status::canBeUsedByVE8Directly), "");
  hero->characterName = Character::CharacterName::VE8;
  EXPECT_EQ(Statuses(Status::canBeUsedByVE8Directly), "is10");
}

TEST_F(StatusText, UseLimitsAndTheBaseLineOnceUsesWereSpent) {
  // Limits print their number through /x, which the fixture's own pattern lacks. Naming starts
  // again from the keys, so the earlier texts are fully replaced.
  NameKeys("@ /x");
  struct LimitCase {
    Limit type;
    float value, current;
    std::string line;
  };
  // The /x after "base" is part of the expected text: the builder leaves that marker alone and
  // appends the number after the colon.
  const std::string base = "<size=90%><br>  base /x: ";
  // The key follows the type and the uses left: per turn, 1 left of 3 picks ul5 and 2 left picks
  // ul6. An unset current value counts as full, so 3 reads "ul4 3" with no base line. The base
  // line appears once the current value is below the limit, and its unit is ul for a limit of 1
  // and ulp above that.
  const LimitCase cases[] = {
      {Limit::perTurn, 3, 1, "ul5 1" + base + "3 ulp /x</size>"},
      {Limit::perTurn, 1, Item2::kUnset, "ul3 1"},
      {Limit::perTurn, 3, Item2::kUnset, "ul4 3"},
      {Limit::perTurn, 3, 2, "ul6 2" + base + "3 ulp /x</size>"},
      {Limit::total, 2, 2, "ul2 2"},
      {Limit::total, 1, 1, "ul1 1"},
      {Limit::perCombat, 1, 0, "ul10 0" + base + "1 ul /x</size>"},
      {Limit::perCombat, 2, 1, "ul9 1" + base + "2 ulp /x</size>"},
  };
  for (const LimitCase& c : cases) {
    Item2::LimitedUses limit;
    limit.type = c.type;
    limit.value = c.value;
    limit.currentValue = c.current;
    EXPECT_EQ(card->GetUseLimits(limit), c.line) << "case " << &c - cases;
  }
}

TEST_F(StatusText, MovementLinesByTurnAndDirection) {
  struct MovementCase {
    float rotation;
    engine::Vector2 amount;
    Movement::MovementVariety variety;
    Movement::MovementType type;
    Movement::MovementLength length;
    float itemRotation;
    std::string line;
  };
  using V = Movement::MovementVariety;
  using T = Movement::MovementType;
  using L = Movement::MovementLength;
  // Only this text gets a direction marker, so the highlight in the local until-hit case can be
  // seen.
  SetText("me4", "[forward] me4");
  // A turn of 540 degrees is one full turn and a half, and reads me2. For random moves, a local
  // amount is turned with the item: {1, 0} at 90 degrees points up and gives meranu, while the
  // global one ignores the turn and gives meranr. Amounts that are not a single step along one
  // axis, such as {1, 1} or {2, 0}, have no line.
  const MovementCase cases[] = {
      {-90, {0, 0}, V::setAmount, T::global, L::oneSpace, 0, "me1"},
      {540, {0, 0}, V::setAmount, T::global, L::oneSpace, 0, "me2"},
      {90, {0, 0}, V::setAmount, T::global, L::oneSpace, 0, "me3"},
      {0, {0, 1}, V::setAmount, T::global, L::oneSpace, 0, "me6"},
      {0, {0, 1}, V::setAmount, T::local, L::untilHit, 0, "<color=#87ffe3>forward</color> me4"},
      {0, {0, 1}, V::setAmount, T::local, L::oneSpace, 0, "me5"},
      {0, {1, 1}, V::setAmount, T::global, L::oneSpace, 0, ""},
      {0, {1, 0}, V::toRandomSpace, T::local, L::oneSpace, 90, "meranu"},
      {0, {1, 0}, V::toRandomSpace, T::global, L::oneSpace, 90, "meranr"},
      {0, {0, 1}, V::toRandomSpace, T::local, L::oneSpace, 180, "merand"},
      {0, {0, 0}, V::toRandomSpace, T::global, L::oneSpace, 0, "meran"},
      {0, {2, 0}, V::toRandomSpace, T::global, L::oneSpace, 0, ""},
  };
  for (const MovementCase& c : cases) {
    Movement movement;
    movement.rotationAmount = c.rotation;
    movement.movementAmount = c.amount;
    movement.movementVariety = c.variety;
    movement.movementType = c.type;
    movement.movementLength = c.length;
    // The item's own turn is set apart from the movement's rotation amount, and for every case, so
    // none inherits the previous one.
    itemObject->transform().SetRotationZ(c.itemRotation);
    EXPECT_EQ(card->GetMovementEffects(movement), c.line) << "case " << &c - cases;
  }
  Movement own;
  own.descriptionKey = "own";
  SetText("own", "[own]");
  EXPECT_EQ(card->GetMovementEffects(own), "[own]") << "a global movement keeps its brackets";
}

TEST_F(StatusText, CreateLinesCountTheTemplatesAndTurnWithTheItem) {
  Item2::CreateEffect create;
  create.descriptor = "own";
  SetText("own", "Create /x [rotation] [rocks]");
  // This number is used while the template list is empty.
  create.numberToCreate = 2;
  create.areasToCreateTheItem = {Item2::Area::top};
  EXPECT_EQ(card->GetCreateEffects(create), "Create 2 [rotation] [rocks]") << "unrotated: as written";
  // The stored number is still 2, but the line now reads 3: the count of templates wins, and equal
  // names are not merged.
  create.itemsToCreate = {engine::GameObject::Create("Rock"), engine::GameObject::Create("Rock"), engine::GameObject::Create("Rock")};
  create.areasToCreateTheItem = {Item2::Area::leftRotational};
  // Left turned a quarter counter-clockwise is below. With a rotational area the other bracketed
  // word is highlighted too, not only the direction.
  itemObject->transform().SetRotationZ(90);
  EXPECT_EQ(card->GetCreateEffects(create), "Create 3 <color=#87ffe3>below</color> <color=#87ffe3>rocks</color>");
}

}  // namespace
}  // namespace cards_test
