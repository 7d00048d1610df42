// Zuvizuvu's flock played through the mouse: treats fed into the pets' pouches, a sparrow whose
// song shields every friend whenever a pet arrives, broth that leaves the owl sturdier for good,
// jerky that lets the sparrow's bite drink, and the owl's screech at every enemy when a pet falls.
#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_pouch.h"
#include "battle_scene.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;

class ZuvizuvuFlock : public BattleScene {
 protected:
  static PetItem2& Pet(const ItemMovement& item) { return *item.GetComponent<PetItem2>(); }
  static Status& Figure(const ItemMovement& item) { return *Pet(item).combatPet->stats; }

  /// Opens the pet's pouch from its menu, drops the treat into it and closes it by its cross.
  void Feed(ItemMovement& pet, ItemMovement& treat) {
    Tap(At(pet));
    engine::GameObject* open = MenuButton(Command::openPouch);
    ASSERT_NE(open, nullptr) << "the pet's menu offers to open its pouch";
    ClickButton(*open);
    engine.RunSeconds(0.5f);  // the window grows open
    const ItemPouch* pouch = pet.GetComponent<ItemPouch>();
    ASSERT_TRUE(pouch->open);
    const std::vector<Vector2> window = PouchSquares();
    ASSERT_FALSE(window.empty());
    DragAndDrop(At(treat), window.front());
    ASSERT_EQ(pouch->itemsInside.size(), 1u);
    const engine::Transform* cross = pouch->pouchContents->transform().Find("Close");
    ASSERT_NE(cross, nullptr);
    Tap(cross->position());
    ASSERT_FALSE(pouch->open);
  }

  /// A tap opens the pet's menu; a press on the pet uses it, which summons a pet that is not
  /// out. A tap beside the bag closes the menu again.
  void UseByHand(const ItemMovement& item) {
    Tap(At(item));
    Press(At(item));
    Release();
    SettleAction();
    Tap({-9, 4});
  }
};

TEST_F(ZuvizuvuFlock, TheSparrowShieldsEveryArrivalTheBrothLastsTheJerkyDrinksAndTheOwlAvengesTheFallen) {
  Open({Character::CharacterName::Zuvizuvu, {"Ooze", "Rat"}}, {"Hedge Sparrow", "Barn Owl", "Jerky Strip", "Bone Broth"});
  ItemMovement* sparrow = Item("Hedge Sparrow");
  ItemMovement* owl = Item("Barn Owl");
  ItemMovement* jerky = Item("Jerky Strip");
  ItemMovement* broth = Item("Bone Broth");
  ASSERT_TRUE(sparrow && owl && jerky && broth);
  Feed(*sparrow, *jerky);
  Feed(*owl, *broth);
  // The sparrow comes into this battle still hurt from the last one.
  Pet(*sparrow).health = 3;

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  ASSERT_EQ(hero->AP, 3);

  // The sparrow's arrival: it sings for everyone on the hero's side, itself included.
  UseByHand(*sparrow);
  ASSERT_NE(Pet(*sparrow).combatPet, nullptr);
  EXPECT_EQ(hero->AP, 2);
  EXPECT_EQ(hero->stats->armor, 2);
  EXPECT_EQ(Figure(*sparrow).armor, 2);
  EXPECT_EQ(Figure(*sparrow).health, 3);

  // The owl's arrival: the sparrow sings again, and the broth in the owl's pouch raises its
  // maximum health, which the pet keeps, and heals it.
  UseByHand(*owl);
  ASSERT_NE(Pet(*owl).combatPet, nullptr);
  EXPECT_EQ(hero->stats->armor, 4);
  EXPECT_EQ(Figure(*sparrow).armor, 4);
  EXPECT_EQ(Figure(*owl).armor, 2);
  EXPECT_EQ(Figure(*owl).maxHealth, 9);
  EXPECT_EQ(Figure(*owl).health, 9);
  EXPECT_EQ(Pet(*owl).maxHealth, 9) << "the owl keeps its larger health past the battle";

  // The sparrow bites with its own action point; the jerky in its pouch drinks the blow back.
  int enemyHealth = EnemyHealth();
  UseByHand(*sparrow);
  EXPECT_EQ(Pet(*sparrow).currentAP, 0);
  EXPECT_EQ(hero->AP, 1);
  EXPECT_EQ(EnemyHealth(), enemyHealth - 4) << "the bite and the jerky";
  EXPECT_EQ(Figure(*sparrow).health, 5) << "the jerky's drink";

  // A blow fells the sparrow: the owl screeches at both enemies.
  enemyHealth = EnemyHealth();
  Figure(*sparrow).ChangeHealth(-99, false, nullptr);
  engine.RunFrames(2);
  SettleAction();
  EXPECT_EQ(Figure(*sparrow).health, 0);
  EXPECT_EQ(EnemyHealth(), enemyHealth - 6) << "3 to each enemy";
}

}  // namespace
}  // namespace scenario
