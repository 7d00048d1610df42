// Zuvizuvu's pets, played through the mouse: the player takes an offered pet into the bag while
// it is open, summons two pets in battle from their item menus and they stand in the combat line
// beside the hero, act with their own action points, take the enemy's blows while they stand in
// front, are passed by the hero dragged along the line, and help to win the battle, keeping
// their wounds.
#include "battle_scene.h"
#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_menu_button_and_cost.h"
#include "cards/context_menu_manager.h"
#include "frontend/replacement_text.h"
#include "combat/pet_master.h"
#include "combat/pet_selection.h"
#include "heroes/pet_item.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace scenario {
namespace {

using Intention = Enemy::Attack::Type;

class ZuvizuvuPets : public BattleScene {
 protected:

  static PetItem2& Pet(const ItemMovement& item) { return *item.GetComponent<PetItem2>(); }
  static CombatPet* Figure(const ItemMovement& item) { return Pet(item).combatPet.get(); }

  /// Whether the battle's picture shows something other than the background at a world point.
  static bool Drawn(engine::Vector3 world) {
    const engine::TexturePtr shot = engine::RenderSystem::current().CaptureFrame();
    const Vector2 at = Screen({world.x, world.y});
    return !(shot->GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y)) == shot->GetPixel32(2, 2));
  }

  float HeroX() const { return hero->playerSpritePositionTransform->position().x; }

  /// A tap opens the item's menu; a press on the item its menu stands for uses it, which
  /// summons a pet that is not out.
  void Pick(const ItemMovement& item) { Tap(At(item)); }
  void PressPicked(const ItemMovement& item) {
    Press(At(item));
    Release();
    SettleAction();
  }
  void UseByHand(const ItemMovement& item) {
    Pick(item);
    PressPicked(item);
  }
  /// The button of the open item menu that gives the command, or null.
  /// What the rat has left to lose: health and armor.
  int RatToughness() const {
    const Enemy* rat = enemies().front().get();
    return rat && !rat->dead ? rat->stats->health + rat->stats->armor : 0;
  }
  bool RatAttacksNext() const {
    const Enemy* rat = enemies().front().get();
    return rat && rat->myNextAttack && !rat->myNextAttack->attacks.empty() &&
           rat->myNextAttack->attacks.front()->type == Intention::attack;
  }

  /// Ends the turn and checks that the rat's blow, if it struck, fell on the combatant in front
  /// only; true when the next player turn has come.
  bool EndTurnWithBlowOn(const Status& front, const Status& behind, int turn) {
    const bool attacks = RatAttacksNext();
    const int frontHealth = front.health, behindHealth = behind.health;
    ClickButton(*run->endTurnButton);
    if (!RunUntilPlayerTurn(turn + 1)) return false;
    if (attacks) {
      EXPECT_LT(front.health, frontHealth) << "turn " << turn << ": the one in front is struck";
    }
    // (Poison from an earlier blow still eats at it.)
    if (behind.GetStatusEffectValue(StatusEffect::Type::poison) == -999) {
      EXPECT_EQ(behind.health, behindHealth) << "turn " << turn << ": the one behind is spared";
    }
    return true;
  }
};

TEST_F(ZuvizuvuPets, PetsAreSummonedStandBesideTheHeroActAndWin) {
  engine::LogCapture log;
  Open({Character::CharacterName::Zuvizuvu, {"Rat"}});
  ItemMovement* toad = Item("Mossback Toad");
  ItemMovement* fox = Item("Ember Fox");
  ASSERT_TRUE(toad && fox);
  EXPECT_TRUE(toad->inGrid);
  EXPECT_FALSE(fox->inGrid) << "the fox waits below the bag, offered";

  // While the bag is open the player takes the offered fox into it.
  DragAndDrop(At(*fox), {1, 1});
  EXPECT_TRUE(fox->inGrid);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  ASSERT_EQ(hero->AP, 3);

  // Summoning costs an action point; the toad joins the line right after the hero, with its
  // own health and action point.
  UseByHand(*toad);
  CombatPet* toadFigure = Figure(*toad);
  ASSERT_NE(toadFigure, nullptr);
  EXPECT_EQ(hero->AP, 2);
  engine.RunSeconds(1);  // it walks to its place
  EXPECT_GT(toadFigure->transform().position().x, HeroX());
  ASSERT_TRUE(toadFigure->stats);
  const Status& toadStatus = *toadFigure->stats;
  EXPECT_EQ(toadStatus.health, Pet(*toad).maxHealth);
  const std::vector<engine::Transform*>& line = hero->mySpacerLocation->parent()->children();
  EXPECT_EQ(line, (std::vector<engine::Transform*>{hero->mySpacerLocation.get(), toadFigure->mySpacerLocation.get()}));
  EXPECT_EQ(Pet(*toad).currentAP, 1);
  ASSERT_TRUE(toadFigure->APAnimator);
  EXPECT_EQ(toadFigure->APAnimator->transform().lossyScale(), hero->APAnimator->transform().lossyScale())
      << "its action points are counted at the hero's scale";
  EXPECT_TRUE(Drawn(toadFigure->spriteRenderer->transform().position())) << "the toad's figure shows on the line";

  // Used, the toad bites for 3 and pays with its own action point.
  int rat = RatToughness();
  PressPicked(*toad);
  EXPECT_EQ(RatToughness(), rat - 3);
  EXPECT_EQ(Pet(*toad).currentAP, 0);
  EXPECT_EQ(hero->AP, 2);

  // The fox is summoned too, from its menu's use button, and steps in right after the hero,
  // before the toad. The toad's menu stands over the fox: a tap beside the bag closes it first.
  Tap({-9, 4});
  ASSERT_FALSE(engine::FindObjectOfType<ContextMenu>()) << "the toad's menu closed";
  Pick(*fox);
  engine::GameObject* use = MenuButton(ContextMenuButton::Type::useItem);
  ASSERT_NE(use, nullptr);
  ClickButton(*use);
  CombatPet* foxFigure = Figure(*fox);
  ASSERT_NE(foxFigure, nullptr);
  EXPECT_EQ(hero->AP, 1);
  engine.RunSeconds(1);
  EXPECT_EQ(line, (std::vector<engine::Transform*>{hero->mySpacerLocation.get(), foxFigure->mySpacerLocation.get(),
                                                   toadFigure->mySpacerLocation.get()}));
  EXPECT_LT(HeroX(), foxFigure->transform().position().x);
  EXPECT_LT(foxFigure->transform().position().x, toadFigure->transform().position().x);
  ASSERT_TRUE(EndTurnWithBlowOn(toadStatus, *hero->stats, 1)) << "the toad stands in front";
  const int toadHealth = toadStatus.health;

  // The player drags the hero past both pets: now the hero stands in front.
  DragAndDrop({HeroX(), hero->playerSpritePositionTransform->position().y}, {toadFigure->transform().position().x + 1.5f, -2.4f});
  engine.RunSeconds(1);
  EXPECT_EQ(line, (std::vector<engine::Transform*>{foxFigure->mySpacerLocation.get(), toadFigure->mySpacerLocation.get(),
                                                   hero->mySpacerLocation.get()}));
  EXPECT_GT(HeroX(), toadFigure->transform().position().x);
  EXPECT_EQ(Pet(*toad).currentAP, 1) << "a new turn gives each pet its action points again";
  EXPECT_EQ(Pet(*fox).currentAP, 2);
  // The fox sets the rat alight with its own two action points.
  UseByHand(*fox);
  if (!Won()) PressPicked(*fox);
  EXPECT_EQ(Pet(*fox).currentAP, 0);
  EXPECT_EQ(hero->AP, hero->APperTurn);
  if (!Won()) {
    ASSERT_TRUE(EndTurnWithBlowOn(*hero->stats, toadStatus, 2));
  }

  // From now on the toad bites with its own action point, then with the hero's.
  for (int turn = 3; turn < 12 && !Won(); ++turn) {
    Pick(*toad);
    for (int bite = 0; bite < 1 + hero->APperTurn && Enemy::EnemiesAlive(); ++bite) PressPicked(*toad);
    if (engine.RunUntil([&] { return Won(); }, 1)) break;
    ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
  }
  ASSERT_TRUE(Won());
  EXPECT_FALSE(Lost());

  // The battle's end sends the pets back; their items keep their wounds.
  engine.RunSeconds(1);
  EXPECT_EQ(Figure(*toad), nullptr);
  EXPECT_EQ(Figure(*fox), nullptr);
  EXPECT_EQ(CombatPet::combatPets.size(), 0u);
  EXPECT_EQ(line, (std::vector<engine::Transform*>{hero->mySpacerLocation.get()}));
  EXPECT_LE(Pet(*toad).health, toadHealth) << "the toad's wounds stay with it";
  EXPECT_GE(Pet(*toad).health, 1) << "a fallen pet gets up with 1";
  EXPECT_FALSE(log.Contains("Frozen in animation"));
}

TEST_F(ZuvizuvuPets, TheRecallButtonTakesThePetOffTheLineAndItComesBackWithItsWounds) {
  Open({Character::CharacterName::Zuvizuvu, {"Rat"}});
  ItemMovement* toad = Item("Mossback Toad");
  ASSERT_NE(toad, nullptr);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  UseByHand(*toad);
  ASSERT_NE(Figure(*toad), nullptr);
  const size_t displays = engine::FindObjectsOfType<Status>().size();
  ClickButton(*run->endTurnButton);  // the rat's turn: the toad stands in front
  ASSERT_TRUE(RunUntilPlayerTurn(2));
  const int health = Pet(*toad).health;
  EXPECT_EQ(health, Figure(*toad)->stats->health) << "the pet item follows its pet's health";

  // Recalling costs an action point and takes the pet, its slot, display and counter away.
  ClickButton(BattleButton("b15"));
  engine.RunSeconds(0.5f);
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);
  EXPECT_EQ(Figure(*toad), nullptr);
  EXPECT_EQ(hero->mySpacerLocation->parent()->childCount(), 1);
  EXPECT_EQ(engine::FindObjectsOfType<Status>().size(), displays - 1);

  // Summoned again, it returns with the health it left with.
  UseByHand(*toad);
  ASSERT_NE(Figure(*toad), nullptr);
  EXPECT_EQ(hero->AP, hero->APperTurn - 2);
  EXPECT_EQ(Figure(*toad)->stats->health, health);
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// The level-up's pet reward runs the scene's pet selection: three pets Zuvizuvu does not have
// are offered below the backpack, each with its own small backpack waiting above the screen.
TEST_F(BattleScene, ZuvizuvusPetRewardOffersThreePetsOfTheScene) {
  Open({Character::CharacterName::Zuvizuvu, {"Rat"}});
  ASSERT_TRUE(PetManager::main);
  ASSERT_EQ(PetManager::main->petMasters.size(), 3u);
  bool offered = false;
  PetManager::main->StartCoroutine([](bool& done) -> engine::Coroutine {
    co_await PetManager::main->StartSelection();
    done = true;
  }(offered));
  ASSERT_TRUE(engine.RunUntil([&] { return offered; }, 5));
  ASSERT_EQ(PetMaster::petMasters.size(), 3u);
  std::vector<float> xs;
  for (const PetMaster* master : PetMaster::petMasters) {
    ASSERT_TRUE(master->petItem && master->petInventory);
    const engine::Vector3 at = master->petItem->transform().position();
    EXPECT_FLOAT_EQ(at.y, -2.6f);
    xs.push_back(at.x);
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{-2, 0, 2}));
}

}  // namespace
}  // namespace scenario
