// The item menu in Dadod's battle, played through the mouse: lifting the finger from an item
// opens its menu; its use button uses the item, and so does pressing the item again while its
// menu stands; its repeated use spends what is left of the turn. Before the battle the menu
// offers no use, and its card opens in the viewer; the menu closes with the viewer. The menu stands beside the left rotate control,
// clear of the bag: an item on any of its squares is used by a second press. A menu opened as
// the battle ends closes when the after-battle button leads on to the reward pick.
#include "battle_scene.h"
#include "cards/card.h"
#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_menu_button_and_cost.h"
#include "cards/context_menu_manager.h"
#include "frontend/scroll_card.h"
#include "platform/core/object_registry.h"
#include "practice_items.h"

namespace scenario {
namespace {

using Effect = Item2::Effect;
using Command = ContextMenuButton::Type;
using MenuState = ContextMenuManager::State;

class ItemMenuBattle : public BattleScene {
 protected:
  ItemMenuBattle() {
    PracticeItem("Practice Sword", Effect::Type::Damage, 5, Effect::Target::enemy, {190, 190, 200, 255});
  }

  ItemMovement& Sword() const {
    ItemMovement* sword = Item("Practice Sword");
    if (!sword) throw std::runtime_error("no practice sword");
    return *sword;
  }

  static ContextMenuManager& Menu() { return *ContextMenuManager::main; }

  /// The commands the open window offers, top to bottom.
  static std::vector<Command> Offered() {
    std::vector<Command> commands;
    if (!Menu().contextMenu) return commands;
    for (ContextMenuButton* button : Menu().contextMenu->gameObject().GetComponentsInChildren<ContextMenuButton>()) {
      commands.push_back(button->chosenContextMenuButton->type);
    }
    return commands;
  }
};

TEST_F(ItemMenuBattle, TheMenuOpensOnTheLiftAndItsButtonOrTheItemUsesIt) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}}, {"Practice Sword"});
  ItemMovement& sword = Sword();

  // While the backpack is arranged the menu shows the card and nothing to use.
  Tap(At(sword));
  ASSERT_EQ(Menu().currentState, MenuState::menuOpen);
  EXPECT_EQ(Menu().selectedItem.get(), sword.myItem.get());
  EXPECT_EQ(Offered(), std::vector<Command>{Command::viewCard});
  // Its card opens in the viewer, pinned; a tap beside the viewer's window closes it again, one on
  // the window does not.
  ClickButton(*MenuButton(Command::viewCard));
  EXPECT_EQ(Menu().currentState, MenuState::viewingCard);
  ScrollCard* viewer = engine::FindObjectOfType<ScrollCard>();
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->GetComponentInChildren<Card>(), nullptr);
  EXPECT_TRUE(viewer->GetComponentInChildren<Card>()->stuck);
  Tap(At(sword));
  EXPECT_NE(engine::FindObjectOfType<ScrollCard>(), nullptr) << "the press fell on the viewer's window";
  Tap({8.5f, -1});
  EXPECT_EQ(engine::FindObjectOfType<ScrollCard>(), nullptr);
  EXPECT_EQ(Menu().currentState, MenuState::noMenu) << "the tap that closed the viewer reached no item beneath it";

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const int ap = hero->AP;
  int enemyHealth = EnemyHealth();

  // A tap in battle opens the menu without using the item.
  Tap(At(sword));
  ASSERT_EQ(Menu().currentState, MenuState::menuOpen);
  EXPECT_EQ(Offered(), (std::vector<Command>{Command::viewCard, Command::useItem, Command::useItemMax}));
  EXPECT_EQ(hero->AP, ap);
  EXPECT_EQ(EnemyHealth(), enemyHealth);

  // The use button uses it: its effect lands and its action point is paid.
  engine::GameObject* use = MenuButton(Command::useItem);
  ASSERT_NE(use, nullptr);
  ClickButton(*use);
  EXPECT_EQ(hero->AP, ap - 1);
  EXPECT_LT(EnemyHealth(), enemyHealth);
  enemyHealth = EnemyHealth();
  EXPECT_EQ(Menu().currentState, MenuState::noMenu);

  // Pressing the item the menu stands for uses it again; lifting the finger reopens the menu.
  Press(At(sword));
  Release();
  ASSERT_TRUE(SettleAction());
  EXPECT_EQ(hero->AP, ap - 2);
  EXPECT_LT(EnemyHealth(), enemyHealth);
  EXPECT_EQ(Menu().currentState, MenuState::menuOpen);

  // "Use repeatedly" uses it until it starts nothing more: here, until the points run out.
  engine::GameObject* repeat = MenuButton(Command::useItemMax);
  ASSERT_NE(repeat, nullptr);
  ClickButton(*repeat);
  ASSERT_TRUE(engine.RunUntil([] { return Menu().exit; }, 10));
  EXPECT_EQ(hero->AP, 0);
  EXPECT_LT(EnemyHealth(), enemyHealth);
}

TEST_F(ItemMenuBattle, TheMenuClosesWithTheViewerSoTheNextTapOnlyOpensItAgain) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}}, {"Practice Sword"});
  ItemMovement& sword = Sword();
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const int ap = hero->AP;
  const int enemyHealth = EnemyHealth();

  Tap(At(sword));
  ASSERT_EQ(Menu().currentState, MenuState::menuOpen);
  ClickButton(*MenuButton(Command::viewCard));
  ASSERT_NE(engine::FindObjectOfType<ScrollCard>(), nullptr);
  Tap({8.5f, -1});
  ASSERT_EQ(engine::FindObjectOfType<ScrollCard>(), nullptr);
  EXPECT_EQ(Menu().currentState, MenuState::noMenu);
  EXPECT_EQ(Menu().selectedItem.get(), nullptr) << "no menu stands unseen for the sword";

  // The next tap on the sword shows its menu again and spends nothing.
  Tap(At(sword));
  ASSERT_TRUE(SettleAction());
  EXPECT_EQ(hero->AP, ap);
  EXPECT_EQ(EnemyHealth(), enemyHealth);
  EXPECT_EQ(Menu().currentState, MenuState::menuOpen);
  ASSERT_TRUE(Menu().contextMenu);
  EXPECT_TRUE(Menu().contextMenu->gameObject().activeInHierarchy());
}

TEST_F(ItemMenuBattle, TheMenuLeavesEverySquareOfTheBagFreeForTheSecondPress) {
  Open({Character::CharacterName::Dadod, {"Rime Sovereign"}}, std::vector<std::string>(9, "Practice Sword"));
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  std::vector<ItemMovement*> swords;
  for (ItemMovement* item : ItemMovement::allItems) {
    if (item->inGrid) swords.push_back(item);
  }
  ASSERT_EQ(swords.size(), 9u);
  for (ItemMovement* sword : swords) {
    if (hero->AP == 0) {
      ASSERT_TRUE(EndTurnUntilTurn(flow->turnNumber + 1));
    }
    const int ap = hero->AP;
    Tap(At(*sword));
    ASSERT_EQ(Menu().currentState, MenuState::menuOpen);
    Press(At(*sword));
    Release();
    ASSERT_TRUE(SettleAction());
    EXPECT_EQ(hero->AP, ap - 1) << "the sword at " << At(*sword).x << ", " << At(*sword).y;
  }
}

TEST_F(ItemMenuBattle, NoMenuOfTheBattleStandsBesideTheRewardPick) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  // Each blow is a tap that opens the cleaver's menu and a press on the cleaver that uses it.
  for (int turn = 1; !Won() && !Lost() && turn < 10;) {
    if (hero->AP > 0) {
      Use(*Item("Rusty Cleaver"));
    } else {
      ASSERT_TRUE(EndTurnUntilTurn(++turn));
    }
  }
  ASSERT_TRUE(Won());
  ASSERT_TRUE(engine.RunUntil([&] { return run->afterBattleButton->activeInHierarchy(); }, 10));
  // One more tap on the cleaver as the victory shows opens its menu, with its card only.
  Tap(At(*Item("Rusty Cleaver")));
  ASSERT_EQ(Menu().currentState, MenuState::menuOpen);
  EXPECT_EQ(Offered(), std::vector<Command>{Command::viewCard});

  ClickButton(*run->afterBattleButton);
  ASSERT_TRUE(engine.RunUntil([&] { return run->finishReorganizingButton->activeInHierarchy(); }, 10));
  engine.RunSeconds(1);
  EXPECT_EQ(Menu().currentState, MenuState::noMenu);
  EXPECT_EQ(engine::FindObjectOfType<ContextMenu>(), nullptr) << "the cleaver's menu stands beside the offers";
  EXPECT_EQ(Item("Rusty Cleaver")->itemHighlightBordersParent->childCount(), 0) << "the outline of the cleaver's menu";
}

}  // namespace
}  // namespace scenario
