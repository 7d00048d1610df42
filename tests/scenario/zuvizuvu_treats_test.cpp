// Zuvizuvu's treats and a pet that pays for its own summoning, played through the mouse: a dried
// cricket dropped into the hedgehog's pouch makes every bite of the hedgehog poison, and the
// griffin gives back the action point its summoning cost.
#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_pouch.h"
#include "battle_scene.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;

class ZuvizuvuTreats : public BattleScene {
 protected:
  static CombatPet* Figure(const ItemMovement& item) { return item.GetComponent<PetItem2>()->combatPet.get(); }

  /// A tap opens the pet's menu; a press on the pet its menu stands for uses it, which summons
  /// a pet that is not out. A tap beside the bag closes the menu again.
  void UseByHand(const ItemMovement& item) {
    Tap(At(item));
    Press(At(item));
    Release();
    SettleAction();
    Tap({-9, 4});
  }

  const Status& Rat() const { return *enemies().front()->stats; }
};

TEST_F(ZuvizuvuTreats, ACricketInThePouchPoisonsWithEveryBiteAndTheGriffinRepaysItsSummoning) {
  Open({Character::CharacterName::Zuvizuvu, {"Rat"}}, {"Thistle Hedgehog", "Dried Cricket", "Storm Griffin"});
  ItemMovement* hedgehog = Item("Thistle Hedgehog");
  ItemMovement* cricket = Item("Dried Cricket");
  ItemMovement* griffin = Item("Storm Griffin");
  ASSERT_TRUE(hedgehog && cricket && griffin);

  // While the bag is open the player feeds the cricket to the hedgehog: into its pouch.
  Tap(At(*hedgehog));
  engine::GameObject* open = MenuButton(Command::openPouch);
  ASSERT_NE(open, nullptr) << "the pet's menu offers to open its pouch";
  ClickButton(*open);
  engine.RunSeconds(0.5f);  // the window grows open
  const ItemPouch* pouch = hedgehog->GetComponent<ItemPouch>();
  ASSERT_TRUE(pouch->open);
  const std::vector<Vector2> window = PouchSquares();
  ASSERT_EQ(window.size(), 2u);
  DragAndDrop(At(*cricket), window[0]);
  ASSERT_EQ(pouch->itemsInside.size(), 1u);
  EXPECT_EQ(pouch->itemsInside.front().get(), &cricket->gameObject());
  // The cross in the window's corner closes the pouch.
  const engine::Transform* cross = pouch->pouchContents->transform().Find("Close");
  ASSERT_NE(cross, nullptr);
  Tap(cross->position());
  ASSERT_FALSE(pouch->open);

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  ASSERT_EQ(hero->AP, 3);

  // The griffin's summoning costs an action point, and its arrival gives it straight back.
  UseByHand(*griffin);
  ASSERT_NE(Figure(*griffin), nullptr);
  EXPECT_EQ(hero->AP, 3);

  // The hedgehog is summoned and bites with its own action point: the bite, the bristles and,
  // from the cricket in its pouch, poison.
  UseByHand(*hedgehog);
  CombatPet* hedgehogFigure = Figure(*hedgehog);
  ASSERT_NE(hedgehogFigure, nullptr);
  EXPECT_EQ(hero->AP, 2);
  const int ratHealth = Rat().health;
  UseByHand(*hedgehog);
  EXPECT_EQ(hedgehog->GetComponent<PetItem2>()->currentAP, 0) << "the bite is paid with the hedgehog's own point";
  EXPECT_EQ(hero->AP, 2);
  EXPECT_EQ(Rat().health, ratHealth - 2);
  EXPECT_EQ(Rat().GetStatusEffectValue(StatusEffect::Type::poison), 1) << "the cricket's poison";
  EXPECT_EQ(hedgehogFigure->stats->GetStatusEffectValue(StatusEffect::Type::spikes), 1) << "the hedgehog bristles";
}

}  // namespace
}  // namespace scenario
