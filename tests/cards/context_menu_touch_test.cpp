// How a finger opens and closes the item menu: a lift on an item opens it unless the finger
// slid more than 10 pixels or lifted over a button; a new touch elsewhere closes it on the next
// frame that has a touch; the desktop's secondary button opens it too.
#include "context_menu_scene.h"
#include "combat/combat_calls.h"
#include "heroes/ui_carving_indicator.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "platform/ui/canvas_scaler.h"

namespace cards_test {
namespace {

// The fixture adds a slide to the presses and lifts of ContextMenuScene. The tests put items and
// buttons at world points, drive the scripted pointer over them frame by frame, then read the
// outcome from the menu manager: its state, its selected item and the window it opened. Tests that
// open the menu more than once clear its state and let 0.2 seconds pass between rounds, because
// item presses stay barred for a tenth of a second after a close.
class ContextMenuTouch : public ContextMenuScene {
 protected:
  /// Presses on the item, slides the finger `pixels` to the right and lifts it there.
  void SlideAndLift(Vector2 world, float pixels) {
    input.PressPointer(Screen(world));
    // A frame runs between press and slide, so the press is handled at the item before the pointer
    // leaves it. Moving in the same frame would make the slid point look like the starting point.
    engine.RunFrames(1);
    input.MovePointer(Screen(world) + Vector2{pixels, 0});
    engine.RunFrames(1);
    Release();
  }
};

TEST_F(ContextMenuTouch, ALiftOpensTheMenuUnlessTheFingerSlidMoreThanTenPixels) {
  struct Case {
    float slide;
    bool opens;
  };
  // The limit itself still opens: a slide of 10 pixels is a tap, 11 is a drag.
  for (const Case c : {Case{0, true}, Case{10, true}, Case{11, false}}) {
    ItemMovement* item = MakeItem("Sword", {1, 1});
    SlideAndLift({1, 1}, c.slide);
    EXPECT_EQ(menu->currentState == MenuState::menuOpen, c.opens) << c.slide << " pixels";
    // Both sides are truth values, so the 11 pixel case also demands that the item was not
    // selected, not merely that the menu is shut.
    EXPECT_EQ(menu->selectedItem.get() == item->myItem.get(), c.opens) << c.slide << " pixels";
    menu->ClearState();
    // The item goes at once, since the next round puts a new one on the same spot and two would
    // compete for the press.
    engine::DestroyImmediate(&item->gameObject());
    engine.RunSeconds(0.2f);
  }
}

TEST_F(ContextMenuTouch, LiftingOverAButtonOpensNoMenu) {
  MakeItem("Sword", {1, 1});
  ButtonOver({1, 1});
  Press({1, 1});
  Release();
  EXPECT_EQ(menu->currentState, MenuState::noMenu);
  EXPECT_FALSE(menu->selectedItem);
}

TEST_F(ContextMenuTouch, WhileTheCarvingPileShowsALiftOnAnItemTileOpensTheMenuOfItsItem) {
  // The item itself lies at (4, 1), away from the press at (1, 1), so it can only be selected
  // through the tile's myItem. Without the carving flag a button under the finger would keep the
  // menu shut, as in the test above.
  ItemMovement* item = MakeItem("Carving", {4, 1}, 1, 1, false);
  ButtonOver({1, 1})->AddComponent<UICarvingIndicator>()->myItem = item->myItem;
  menu->isVuziInCarving = true;
  Press({1, 1});
  Release();
  EXPECT_EQ(menu->currentState, MenuState::menuOpen);
  EXPECT_EQ(menu->selectedItem.get(), item->myItem.get());
}

TEST_F(ContextMenuTouch, WithoutRotateButtonsTheWindowStandsAtItsFixedPlace) {
  engine::GameObject* window = engine::Templates::Create("Menu window");
  window->AddComponent<engine::RectTransform>();
  window->AddComponent<ContextMenu>();
  menu->contextMenuPrefab = window;
  MakeItem("Sword", {1, 1});
  Press({1, 1});
  Release();
  // An assertion that stops the test, since the next line reaches through the window.
  ASSERT_TRUE(menu->contextMenu);
  const Vector2 at = menu->contextMenu->GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_NEAR(at.x, 350, 1e-3);
  EXPECT_NEAR(at.y, 350, 1e-3);
}

TEST_F(ContextMenuTouch, APressOnAButtonThatHidesItselfOpensNoMenuWhenLifted) {
  MakeItem("Sword", {1, 1});
  Press({1, 1});
  Release();  // the cursor last pointed at the sword
  menu->ClearState();
  engine::GameObject* button = ButtonOver({4, 1});
  Press({4, 1});
  // The button vanishes between press and lift, so nothing covers the point when the finger rises.
  // The sword remembered from the earlier press must not be taken as the item under the finger.
  button->SetActive(false);
  Release();
  EXPECT_EQ(menu->currentState, MenuState::noMenu);
  EXPECT_FALSE(menu->selectedItem);
}

TEST_F(ContextMenuTouch, ANewTouchElsewhereClosesTheMenuOnTheNextFrameWithATouch) {
  ItemMovement* sword = MakeItem("Sword", {1, 1});
  MakeItem("Shield", {4, 1});
  Press({1, 1});
  Release();
  ASSERT_EQ(menu->currentState, MenuState::menuOpen);

  // A touch on the item the menu is open for leaves it open.
  Press({1, 1});
  EXPECT_EQ(menu->currentState, MenuState::menuOpen);
  Release();
  EXPECT_EQ(menu->selectedItem.get(), sword->myItem.get());

  Press({4, 1});
  EXPECT_EQ(menu->currentState, MenuState::menuClosing) << "closing, not yet closed";
  // No Release came after the press on the shield, so the finger is still down and this is the
  // next frame with a touch, the one that finishes the close.
  engine.RunFrames(1);
  EXPECT_EQ(menu->currentState, MenuState::noMenu);
  EXPECT_FALSE(menu->selectedItem);
  EXPECT_FALSE(menu->selectedItemMovement);
}

TEST_F(ContextMenuTouch, WithNothingSelectedTheRunViewsNoEventAtTheEndOfEveryFrame) {
  // The flag is raised by hand while no item is selected, and a single frame must lower it.
  run->viewingEvent = true;
  engine.RunFrames(1);
  EXPECT_FALSE(run->viewingEvent);
}

TEST_F(ContextMenuTouch, TheSecondaryButtonOpensTheMenuOfTheItemUnderTheMouse) {
  ItemMovement* shield = MakeItem("Shield", {4, 1});
  // A press by button number carries no position, so the pointer has to stand on the shield first.
  input.MovePointer(Screen({4, 1}));
  input.PressPointer(1);
  engine.RunFrames(1);
  input.ReleasePointer(1);
  engine.RunFrames(1);
  EXPECT_EQ(menu->currentState, MenuState::menuOpen);
  EXPECT_EQ(menu->selectedItem.get(), shield->myItem.get());
}

TEST_F(ContextMenuTouch, TheWindowOpensBesideTheRotateButtonOnTheItemsSide) {
  engine::GameObject* window = engine::Templates::Create("Menu window");
  window->AddComponent<engine::RectTransform>();
  window->AddComponent<ContextMenu>();
  menu->contextMenuPrefab = window;
  // The buttons stand on a canvas of their own whose units are twice the menu canvas's: the
  // window takes their place in its own units.
  engine::GameObject* buttonCanvas = engine::GameObject::Create("UI Canvas");
  buttonCanvas->AddComponent<engine::RectTransform>();
  auto* buttons = buttonCanvas->AddComponent<engine::Canvas>();
  buttons->renderMode = engine::RenderMode::ScreenSpaceCamera;
  buttonCanvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {640, 360};
  buttons->FitToScreen();
  auto rotateButton = [&](const char* name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, &buttons->transform());
    go->AddComponent<engine::RectTransform>();
    go->transform().SetLocalPosition(at);
    return go;
  };
  // At twice the menu canvas's units, this button at (-150, -100) stands at (-300, -200) there.
  // The window expected at (-160, 200) is thus 140 units nearer the middle and 400 higher; the
  // right button mirrors this with 300 and 160.
  run->rotateButton = rotateButton("RotateLeft", {-150, -100, 0});
  run->rightRotateButton = rotateButton("RotateRight", {150, -100, 0});
  MakeItem("Sword", {1, 1});
  MakeItem("Shield", {5, 1});  // in the right third of the screen

  struct Case {
    Vector2 item;
    BattlePhase phase;
    engine::Vector3 at;
  };
  // The last two cases press the same shield: out of battle its window goes to the right button,
  // in the player's turn to the left one.
  for (const Case c : {Case{{1, 1}, BattlePhase::outOfBattle, {-160, 200, 0}},
                       Case{{5, 1}, BattlePhase::outOfBattle, {160, 200, 0}},
                       Case{{5, 1}, BattlePhase::playerTurn, {-160, 200, 0}}}) {
    flow->battlePhase = c.phase;
    Press(c.item);
    Release();
    ASSERT_TRUE(menu->contextMenu) << c.item.x;
    const engine::Vector3 at = menu->contextMenu->transform().localPosition();
    EXPECT_NEAR(at.x, c.at.x, 1e-3) << c.item.x;
    EXPECT_NEAR(at.y, c.at.y, 1e-3) << c.item.x;
    menu->ClearState();
    engine.RunSeconds(0.2f);
  }
}

TEST_F(ContextMenuTouch, AnOpenMenuBarsItemPressesUntilATenthOfASecondAfterItCloses) {
  MakeItem("Sword", {1, 1});
  Press({1, 1});
  Release();
  EXPECT_FALSE(menu->CanInteractOutsideMenu());
  menu->ClearState();
  engine.RunFrames(1);
  EXPECT_FALSE(menu->CanInteractOutsideMenu());
  // The frame just run plus 0.12 seconds outlasts the tenth of a second.
  engine.RunSeconds(0.12f);
  EXPECT_TRUE(menu->CanInteractOutsideMenu());
}

TEST_F(ContextMenuTouch, WhileAPickMayBeDeclinedChoosingAnItemAsksForASecondPress) {
  MakeItem("Sword", {1, 1});
  auto* label = engine::GameObject::Create("Finish")->AddComponent<engine::TextLabel>();
  engine::GameObject* prompt = engine::GameObject::Create("SureToChoose");
  prompt->SetActive(false);
  menu->neverMind = label;
  menu->sureToChoose = prompt;
  // Only the label's text differs between the rounds, so it alone decides whether the prompt
  // appears. The declinable round must come last: it leaves the prompt showing for the check after
  // the loop.
  for (const bool declinable : {false, true}) {
    label->SetText(combat::GetTextByKey(declinable ? "gm22" : "b1"));
    Press({1, 1});
    Release();
    EXPECT_EQ(prompt->activeSelf(), declinable) << declinable;
    menu->ClearState();
    engine.RunSeconds(0.2f);
  }
  // The prompt goes with the decline button.
  ASSERT_TRUE(prompt->activeSelf());
  label->gameObject().SetActive(false);
  engine.RunFrames(1);
  EXPECT_FALSE(prompt->activeSelf());
}

}  // namespace
}  // namespace cards_test
