// The run screen around a battle: the backpack and the map slide past each other at the press of
// their buttons, a parked backpack comes down, the floor label and the prompts stand where they
// should, the bottom bar labels what it shows, Zodo's button hides his carvings beside the bag,
// the stop button ends a repeated use, the tutorial chest's finish button waits for three items,
// viewed windows give way to the one beneath, the banner comes and goes, a refusal pops up at the
// cursor, the top bar's pointer buttons hide under a pad, and the hero's death is staged once.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "practice_items.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/item_atlas.h"
#include "frontend/options.h"
#include "frontend/tutorial_manager.h"
#include "heroes/zodo.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/savestore/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/pulse_image.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"

namespace scenario {
namespace {

using engine::Vector3;
using Buttons = GameManager::ButtonsToEnable;

// Adds readers for positions, labels, visibility and animator states to the battle scene. It opens
// nothing by itself: each test picks its hero and enemies, and members such as run and hero are
// ready once Open has returned.
class RunScreen : public BattleScene {
 protected:
  void OpenDadod() { Open({Character::CharacterName::Dadod, {"Rat"}}); }

  // World units, as for the backpack and the map. Anchored below gives canvas units instead, so
  // results of the two must not be compared with each other.
  static Vector3 Where(const engine::Ref<engine::Transform>& half) { return half->position(); }
  static Vector2 Anchored(const engine::Ref<engine::Transform>& panel) {
    return panel->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  // Finds a label even on an inactive object, so a hidden button's text can be read. The object
  // must have a label under it, since the result is used without a check.
  static std::string TextOf(const engine::GameObject& object) {
    return object.GetComponentInChildren<engine::TextLabel>(true)->text();
  }
  // False for a reference that is empty or whose object has been destroyed, and also for an object
  // that is active itself but lies under a hidden parent.
  static bool Showing(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

  static std::string State(const engine::Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(RunScreen, TheMapAndTheBackpackSlidePastEachOther) {
  OpenDadod();
  // At rest the half in view stands at x 0 and the map waits at x 25. Opening the map moves it
  // from 25 to 0 while the backpack goes from 0 to -25. The extra parentheses keep the macro from
  // splitting the braces at their commas.
  EXPECT_EQ(Where(run->inventoryTransform), (Vector3{0, 2.65f, 0}));
  EXPECT_EQ(Where(run->mapTransform), (Vector3{25, 2.65f, 0}));
  EXPECT_TRUE(Showing(run->mapButton));
  EXPECT_FALSE(Showing(run->inventoryButton));

  // The map comes in from the right; a switch pressed while the backpack still moves is refused.
  ClickButton(*run->mapButton);
  EXPECT_EQ(run->viewingTop, GameManager::ViewingTop::map);
  ASSERT_TRUE(Showing(run->inventoryButton)) << "the backpack button takes the map button's place";
  // Pressed straight after the map button, with no wait between, so the slide is still under way.
  ClickButton(*run->inventoryButton);
  EXPECT_EQ(run->viewingTop, GameManager::ViewingTop::map) << "refused during the slide";
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Where(run->mapTransform), (Vector3{0, 2.65f, 0}));
  EXPECT_EQ(Where(run->inventoryTransform), (Vector3{-25, 2.65f, 0}));
  EXPECT_FALSE(run->moving);
  EXPECT_EQ(State(*run->playerAnimator), "Player_ReadMap");

  // The backpack's slide is the shorter: once it has ended the next switch is accepted, though
  // the map still travels.
  ClickButton(*run->inventoryButton);
  EXPECT_EQ(run->viewingTop, GameManager::ViewingTop::inventory);
  // Waits for the flag and not for a fixed time: the next check needs the very moment when a
  // switch is allowed again but the map has not yet reached x 25.
  ASSERT_TRUE(engine.RunUntil([&] { return !run->moving; }, 1));
  EXPECT_LT(Where(run->mapTransform).x, 25) << "the map is still on its way out";
  ClickButton(*run->mapButton);
  EXPECT_EQ(run->viewingTop, GameManager::ViewingTop::map);
  engine.RunSeconds(0.5f);
  ClickButton(*run->inventoryButton);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Where(run->inventoryTransform), (Vector3{0, 2.65f, 0}));
  EXPECT_EQ(Where(run->mapTransform), (Vector3{25, 2.65f, 0}));

  // In battle the map stays away, pressed or asked for with the override.
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  ClickButton(*run->mapButton);
  // Called directly as well, because the map button could refuse the press before the override
  // came into play.
  run->ShowMap(true);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(run->viewingTop, GameManager::ViewingTop::inventory);
  EXPECT_EQ(Where(run->mapTransform), (Vector3{25, 2.65f, 0}));
}

TEST_F(RunScreen, AParkedBackpackComesDownAndTheMapButtonPulsesUntilTheMapIsOpened) {
  OpenDadod();
  run->MoveInventoryUpTop();
  // No frame has run since the call, so parking places the backpack at once; coming down is what
  // takes time.
  EXPECT_EQ(Where(run->inventoryTransform), (Vector3{0, 8.5f, 0}));
  EXPECT_FALSE(Showing(run->mapandInventoryButtons));

  run->MoveInventoryDown();
  EXPECT_TRUE(Showing(run->mapandInventoryButtons));
  ASSERT_TRUE(run->mapButton->GetComponent<PulseImage>());
  engine.RunSeconds(1);
  const float afterOne = Where(run->inventoryTransform).y;
  // The way down is 8.5 - 2.65 = 5.85. At a steady pace over four seconds the first would cover a
  // quarter, about 1.46, and leave the backpack near 7.04. An eased move must already be lower
  // than that.
  EXPECT_LT(afterOne, 8.5f - (8.5f - 2.65f) / 4) << "it eases out: fast at first";
  EXPECT_GT(afterOne, 2.65f);
  // With the second already run this makes 4.2, a little more than the whole way needs.
  engine.RunSeconds(3.2f);
  EXPECT_NEAR(Where(run->inventoryTransform).y, 2.65f, 1e-4f);

  ClickButton(*run->mapButton);
  // Gives the component's removal a frame to take effect before it is looked for.
  engine.RunFrames(1);
  EXPECT_FALSE(run->mapButton->GetComponent<PulseImage>()) << "the map has been found";
}

TEST_F(RunScreen, TheFloorLabelAndThePromptsStandWhereTheySay) {
  Open({Character::CharacterName::Zodo, {"Rat"}});
  LangaugeManager& language = *LangaugeManager::main;
  // Kept so that the language can be put back after each switch; the language manager would
  // otherwise hand the test's choice to what runs next.
  const int shown = language.chosenLanguageNum;
  EXPECT_EQ(run->floorText->text(), language.GetTextByKey("h1") + ":0");
  run->floor = 3;
  engine.RunFrames(1);
  EXPECT_EQ(run->floorText->text(), language.GetTextByKey("h1") + ":3");
  language.ChooseLanague(0);
  engine.RunFrames(1);
  EXPECT_EQ(run->floorText->text(), "Floor:3") << "no spaces, in the language chosen";
  language.ChooseLanague(shown);

  // One slide to try. tutorialPanel picks the tutorial panel over the prompt bar, destY and
  // posRight are handed to ShowPromptText, and end is where the panel must stop. The end need not
  // follow destY: 95 with posRight stops at 430, and the tutorial panel sent to 335 stops at (800,
  // 950).
  struct Case {
    const char* name;
    bool tutorialPanel;
    float destY;
    bool posRight;
    Vector2 end;
  };
  // The hero is Zodo: his hand fills the bottom, so panels other than the prompt bar stand aside.
  const Case cases[] = {
      {"the prompt bar to its height", false, 430, false, {0, 430}},
      {"the level-up's prompt beside the bag ends at 430", false, 95, true, {0, 430}},
      {"Zodo's tutorial panel stands aside", true, 335, false, {800, 950}},
  };
  for (const Case& c : cases) {
    const engine::Ref<engine::Transform> panel = c.tutorialPanel ? run->tutorialText : run->promptTrans;
    run->StartCoroutine(run->ShowPromptText(panel, c.destY, c.posRight));
    engine.RunSeconds(0.6f);
    EXPECT_EQ(Anchored(panel), c.end) << c.name;
    // Hiding is part of each case: it must bring x back to 0 as well, also from the 800 where
    // Zodo's tutorial panel stood, so that the next case starts from the same place.
    run->StartCoroutine(run->HidePromptText(panel, -105));
    engine.RunSeconds(0.6f);
    EXPECT_EQ(Anchored(panel), (Vector2{0, -105})) << c.name << ": hidden again";
  }

  // A keyed prompt keeps its key for a change of language and drops a count put in for "/x".
  auto* replacement = run->promptText->GetComponent<ReplacementText>();
  // Stands for a count left over from an earlier prompt. If ShowPromptTextWithKey kept it, the
  // text after the change of language would read "Floor 3" and not "Floor".
  replacement->textPreprocessor = [](std::string text) { return text + " 3"; };
  run->ShowPromptTextWithKey(language.GetTextByKey("h1"), "h1");
  engine.RunSeconds(0.6f);
  EXPECT_EQ(Anchored(run->promptTrans), (Vector2{0, 430}));
  EXPECT_EQ(replacement->key, "h1");
  language.ChooseLanague(0);
  replacement->ReplaceText();
  EXPECT_EQ(run->promptText->text(), "Floor");
  language.ChooseLanague(shown);
}

TEST_F(RunScreen, TheBottomBarLabelsTheButtonsItShowsAndEndsTheTurnOnlyInBattle) {
  OpenDadod();
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  EXPECT_EQ(run->currentEnemyEncounter, ", RAT") << "the enemies met, each after a comma";
  EXPECT_EQ(run->currentHealthAmount, hero->stats->maxHealth);
  // Read before the bar is set up, so that the check below can show this label was left as it was.
  const std::string finishLabel = TextOf(*run->finishReorganizingButton);
  // Two buttons but one text and one key. The lists are matched by position, so the second button
  // has nothing to take and keeps its label.
  run->ShowBasicButtons({Buttons::endTurnButton, Buttons::finishReorganizingButton}, {"Onward"}, {"bt1"});
  EXPECT_TRUE(Showing(run->endTurnButton) && Showing(run->finishReorganizingButton));
  EXPECT_EQ(TextOf(*run->endTurnButton), "Onward");
  EXPECT_EQ(TextOf(*run->finishReorganizingButton), finishLabel) << "one text labels only the first button";
  run->HideBasicButtons();
  EXPECT_FALSE(Showing(run->endTurnButton) || Showing(run->finishReorganizingButton));

  // While an event waits for an item the end-turn button does nothing; while an item is moved
  // in battle it ends the turn.
  run->inventoryPhase = GameManager::InventoryPhase::choose;
  run->NextTurnButton();
  engine.RunFrames(2);
  EXPECT_EQ(flow->battlePhase, Phase::playerTurn);
  run->inventoryPhase = GameManager::InventoryPhase::inCombatMove;
  run->NextTurnButton();
  EXPECT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::enemyTurn; }));
}

TEST_F(RunScreen, ZodosButtonHidesAndShowsTheDrawnCarvingsOutsideTheBag) {
  Open({Character::CharacterName::Zodo, {"Rat"}});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);  // the hand is drawn into the strip beside the bag
  // One carving of the hand is played into the bag; another hangs beside it.
  const std::vector<engine::GameObject*> hand = Zodo::main->GetCarvingsInHandNotPlayed();
  ASSERT_GE(hand.size(), 2u);
  // Two carvings with different fates: the first goes into the bag, the second stays in the strip.
  // The button must treat them differently, which is why the hand needs at least two.
  const engine::Ref<ItemMovement> inBag(hand[0]->GetComponent<ItemMovement>());
  const engine::Ref<ItemMovement> beside(hand[1]->GetComponent<ItemMovement>());
  // Any square without an item will do; its position is where the carving is dropped.
  const auto free = std::find_if(GridSquare::allGrids.begin(), GridSquare::allGrids.end(),
                                 [](const GridSquare* square) { return !square->containsItem; });
  ASSERT_NE(free, GridSquare::allGrids.end());
  DragAndDrop(At(*inBag), Vector2((*free)->transform().position()));
  // Both places are confirmed before the button is pressed. With both carvings on the same side
  // the checks below could not tell hiding the strip from hiding everything.
  ASSERT_FALSE(beside->inGrid);
  ASSERT_TRUE(inBag->inGrid);
  ASSERT_TRUE(Showing(run->btnShowOrHideCarvingn)) << "Zodo's button comes with the end-turn button";
  const LangaugeManager& language = *LangaugeManager::main;

  ClickButton(*run->btnShowOrHideCarvingn);
  EXPECT_FALSE(beside->gameObject().activeSelf());
  EXPECT_TRUE(inBag->gameObject().activeSelf()) << "the bag's carvings stay";
  // The label names what the next press does, so it changes with each one: "gm14ab" once the
  // carvings are hidden, "gm14ac" once they are back.
  EXPECT_EQ(TextOf(*run->btnShowOrHideCarvingn), language.GetTextByKey("gm14ab"));
  ClickButton(*run->btnShowOrHideCarvingn);
  EXPECT_TRUE(beside->gameObject().activeSelf());
  EXPECT_EQ(TextOf(*run->btnShowOrHideCarvingn), language.GetTextByKey("gm14ac"));
  EXPECT_EQ(run->btnShowOrHideCarvingn->GetComponentInChildren<ReplacementText>()->key, "gm14ac");
}

TEST_F(RunScreen, TheStopButtonEndsARepeatedUseAfterTheUseUnderWay) {
  // Made before the scene opens, because Open asks for the item by this name.
  PracticeItem("Practice Sword", Item2::Effect::Type::Damage, 1, Item2::Effect::Target::enemy, {190, 190, 200, 255});
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}}, {"Practice Sword"});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const int ap = hero->AP;
  // With a single action point the repeat would end by itself after one use, and the stop button
  // would have nothing to stop.
  ASSERT_GE(ap, 2);
  Tap(At(*Item("Practice Sword")));
  engine::GameObject* repeat = MenuButton(ContextMenuButton::Type::useItemMax);
  ASSERT_NE(repeat, nullptr);
  // Pressed by hand instead of through ClickButton, so the frames are counted: two with the
  // pointer down and one after its release. The first use is then paid for and the repeat still
  // going.
  input.PressPointer(ScreenCentreOf(*repeat));
  engine.RunFrames(2);
  input.ReleasePointer();
  engine.RunFrames(1);
  ASSERT_TRUE(Showing(run->stopActionButton)) << "a repeated use offers its stop";
  ASSERT_EQ(hero->AP, ap - 1);

  ClickButton(*run->stopActionButton);
  EXPECT_TRUE(engine.RunUntil([&] { return !Showing(run->stopActionButton); }, 2)) << "it shrinks away";
  // Time enough for another use to show up, if one were still coming, before the action points are
  // compared again.
  engine.RunSeconds(1);
  EXPECT_EQ(hero->AP, ap - 1) << "no use after the one under way";
  EXPECT_EQ(flow->battlePhase, Phase::playerTurn);
}

TEST_F(RunScreen, TheTutorialChestShowsTheFinishButtonOnceThreeItemsLieInTheBag) {
  OpenDadod();
  // Three of the five starting objects leave the bag first.
  float y = 3;
  // y is lowered before each use, so the items land at x -6 with y 1.5, 0 and -1.5: outside the
  // bag and apart from each other. Two of the five starting objects stay inside.
  for (const char* name : {"Red Tonic", "Oak Buckler", "Whetstone"}) DragAndDrop(At(*Item(name)), {-6, y -= 1.5f});
  TutorialManager::main->tutorialSequence = TutorialManager::TutorialSequence::organizeChest;
  engine.RunFrames(2);
  EXPECT_FALSE(Showing(run->finishReorganizingButton)) << "two items in the bag";
  // One item goes back, which takes the bag from two to three, the number that brings the button.
  DragAndDrop(At(*Item("Red Tonic")), {1, 3});
  ASSERT_TRUE(Item("Red Tonic")->inGrid);
  engine.RunFrames(2);
  ASSERT_TRUE(Showing(run->finishReorganizingButton)) << "three items in the bag";
  EXPECT_EQ(TextOf(*run->finishReorganizingButton), LangaugeManager::main->GetTextByKey("gm1"));
  EXPECT_EQ(run->finishReorganizingButton->GetComponentInChildren<ReplacementText>()->key, "gm1");
}

TEST_F(RunScreen, ViewedWindowsGiveWayToTheOneBeneath) {
  OpenDadod();
  engine::Transform& ui = engine::GameObject::FindWithTag("UI Canvas")->transform();
  // Builds bare windows side by side under the same canvas, each with a canvas group, whose
  // interactable flag shows whether it takes input.
  const auto window = [&](const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, &ui);
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::CanvasGroup>();
  };
  engine::CanvasGroup* lower = window("LowerWindow");
  engine::CanvasGroup* upper = window("UpperWindow");
  // Never viewed, so it stands for the rest of the interface: blocked as long as some window is
  // viewed.
  engine::CanvasGroup* bystander = window("Bystander");
  run->ViewEvent(lower->gameObject());
  run->ViewEvent(upper->gameObject());
  EXPECT_TRUE(upper->interactable);
  EXPECT_FALSE(lower->interactable || bystander->interactable);

  // A window is closed by destroying it, without telling the manager. The frames give the removal
  // time to happen and the manager time to notice and hand input to the window beneath.
  engine::Destroy(&upper->gameObject());
  engine.RunFrames(2);
  EXPECT_TRUE(lower->interactable);
  EXPECT_FALSE(bystander->interactable);
  EXPECT_EQ(run->viewingEventObject.size(), 1u);

  engine::Destroy(&lower->gameObject());
  engine.RunFrames(2);
  // The bystander is freed just now and not when the upper window closed, since the lower one was
  // still being viewed then.
  EXPECT_TRUE(bystander->interactable);
  EXPECT_FALSE(run->viewingEvent);
  EXPECT_TRUE(run->viewingEventObject.empty());
}

TEST_F(RunScreen, TheBannerShowsItselfAndLeaves) {
  OpenDadod();
  // A plain reference will do here: the banner is switched off after use and not destroyed, and
  // the same object is read to the end.
  engine::GameObject& banner = run->announcementAnimator->gameObject();
  EXPECT_FALSE(banner.activeSelf());
  WalkIntoTheFight();
  ASSERT_TRUE(banner.activeSelf());
  EXPECT_EQ(TextOf(banner), LangaugeManager::main->GetTextByKey("gmb"));
  EXPECT_EQ(banner.GetComponentInChildren<ReplacementText>()->key, "gmb");
  EXPECT_TRUE(engine.RunUntil([&] { return !banner.activeSelf(); }, 2));
  // Its scale must be back at one, or the next announcement would start from whatever size the
  // banner left with.
  EXPECT_EQ(banner.transform().localScale(), Vector3::one()) << "ready to show again";
}

TEST_F(RunScreen, APopUpRisesFadesAndRemovesItself) {
  OpenDadod();
  run->CreatePopUp("Not enough energy", 1);
  engine::TextLabel* text = nullptr;
  for (engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) {
    if (label->text() == "Not enough energy") text = label;
  }
  ASSERT_TRUE(text);
  // The pop-up destroys its own object, which would leave the raw pointer dangling. The reference
  // turns false instead, and the last check waits for that.
  const engine::Ref<engine::TextLabel> shown(text);
  engine.RunSeconds(0.5f);
  // Half a second in, the text is still fully opaque. Half a second later its alpha is about 0.5,
  // so the fade starts after the rise has begun.
  EXPECT_FLOAT_EQ(shown->color.a, 1);
  EXPECT_GT(shown->transform().localPosition().y, 20) << "rising";
  engine.RunSeconds(0.5f);
  EXPECT_NEAR(shown->color.a, 0.5f, 0.05f) << "fading";
  EXPECT_TRUE(engine.RunUntil([&] { return !shown; }, 1)) << "gone at the end of its animation";
}

TEST_F(RunScreen, ARefusalPopsUpAtTheCursorAndAWorldPointAtItsPlaceOnTheCanvas) {
  Open({Character::CharacterName::Vaduzur, {"Rat"}});
  engine::Transform& ui = engine::GameObject::FindWithTag("FrontCanvas")->transform();
  // Gathers the pop-ups by their name among the canvas's direct children, in child order, so the
  // newest one comes last.
  const auto popUps = [&] {
    std::vector<engine::GameObject*> found;
    for (int i = 0; i < ui.childCount(); ++i) {
      if (ui.GetChild(i)->gameObject().name.starts_with("PopUp")) found.push_back(&ui.GetChild(i)->gameObject());
    }
    return found;
  };
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  // Three crams spend the three action points; the fourth press is refused where it was made.
  for (int press = 0; press < 3; ++press) ClickButton(CramButtonObject());
  ASSERT_EQ(hero->AP, 0);
  ASSERT_TRUE(popUps().empty());
  ClickButton(CramButtonObject());
  ASSERT_EQ(popUps().size(), 1u) << "an unpaid press is refused with a pop-up";
  engine::GameObject& popUp = *popUps().front();
  EXPECT_EQ(TextOf(popUp), LangaugeManager::main->GetTextByKey("gm15"));
  const Vector3 cursor = DigitalCursor::main->transform().position();
  const Vector3 at = popUp.transform().position();
  EXPECT_NEAR(at.x, cursor.x, 1e-3f);
  EXPECT_NEAR(at.y, cursor.y, 1e-3f);
  // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to test
  // whether the point lies inside.
  const auto button = CramButtonObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
  EXPECT_TRUE(at.x > button[0].x && at.x < button[2].x && at.y > button[0].y && at.y < button[2].y) << "on the button pressed";
  // Above every window: the item menus' and cards' canvas and the interface's lie beneath it.
  const auto order = [](const char* tag) {
    // A canvas with a higher sorting order is drawn over one with a lower order.
    return engine::GameObject::FindWithTag(tag)->GetComponent<engine::Canvas>()->sortingOrder();
  };
  for (const char* beneath : {"UI Canvas", "SecondaryCanvas"}) EXPECT_GT(order("FrontCanvas"), order(beneath)) << beneath;

  // A world point keeps its place on the canvas whatever the camera does.
  run->CreatePopUpWorld("here", {0, 0});
  ASSERT_EQ(popUps().size(), 2u);
  EXPECT_EQ(popUps().back()->GetComponent<engine::RectTransform>()->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(RunScreen, TheOptionsAndTheEncyclopediaOpenAndCloseFromTheirButtons) {
  OpenDadod();
  engine::GameObject* options = engine::GameObject::Find("UI Canvas/TopButtons/OptionsButton");
  engine::GameObject* atlas = engine::GameObject::Find("UI Canvas/TopButtons/AtlasButton");
  // Both are found by their path in the scene, so renaming or moving the top bar's buttons ends
  // the test here instead of in a null access below.
  ASSERT_TRUE(options && atlas);
  ClickButton(*options);
  ASSERT_TRUE(engine::FindObjectOfType<Options>());
  EXPECT_TRUE(Singleton::Instance->showingOptions);
  // The window's mask covers the top bar: its own close button ends it, once its box has gone.
  ClickButton(engine::FindObjectOfType<Options>()->transform().Find("Box/Close")->gameObject());
  // The window stays until its closing animation is over, so its object and the flag are checked
  // after half a second and not right after the click.
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(engine::FindObjectOfType<Options>());
  EXPECT_FALSE(Singleton::Instance->showingOptions);

  ClickButton(*atlas);
  EXPECT_TRUE(engine::FindObjectOfType<ItemAtlas>());
  EXPECT_TRUE(run->isItemAtlasOpen);
  // The window's own close button ends it, once its box has gone.
  ClickButton(engine::FindObjectOfType<ItemAtlas>()->transform().Find("Box/Close")->gameObject());
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(engine::FindObjectOfType<ItemAtlas>());
  EXPECT_FALSE(run->isItemAtlasOpen);
}

TEST_F(RunScreen, APadHidesTheTopBarsPointerButtonsAndThePointerBringsThemBack) {
  OpenDadod();
  const std::vector<engine::GameObject*> buttons{engine::GameObject::Find("UI Canvas/TopButtons/OptionsButton"),
                                                 engine::GameObject::Find("UI Canvas/TopButtons/AtlasButton"),
                                                 engine::GameObject::Find("PauseButton")};
  // A button that was not found counts as not shown, so the first expected 3 also proves that the
  // three lookups worked.
  const auto shown = [&] { return std::ranges::count_if(buttons, [](const engine::GameObject* b) { return b && b->activeInHierarchy(); }); };
  EXPECT_EQ(shown(), 3);
  input.ConnectPad(engine::GamepadKind::XInput);
  // A press on the pad makes the cursor take the controller style, which the next line confirms
  // before the buttons are counted.
  TapPad(engine::GamepadButton::South);
  ASSERT_EQ(DigitalCursor::main->controlStyle, DigitalCursor::ControlStyle::controller);
  EXPECT_EQ(shown(), 0) << "the pad reaches them through its pause key";
  input.PressPointer({640, 690});
  engine.RunFrames(2);
  input.ReleasePointer();
  engine.RunFrames(2);
  EXPECT_EQ(shown(), 3) << "back with the pointer";
}

// ---- the hero's death ----

class HeroDeath : public RunScreen {
 protected:
  // A save number of its own, so the file written and deleted here is not the one of save number
  // 0.
  static constexpr int kSaveNumber = 7;

  static engine::SaveSettings RunSave() { return engine::SaveSettings(Singleton::QuickRunSaveFileName(kSaveNumber)); }
};

TEST_F(HeroDeath, WaitsForTheChainStagesItOnceAndTakesTheIronManSave) {
  // The same death is played twice in fresh scenes. With iron man the run's save must be deleted,
  // without it the save must stay.
  for (const bool ironMan : {true, false}) {
    SCOPED_TRACE(ironMan ? "iron man" : "not iron man");
    OpenDadod();
    Singleton::Instance->ironMan = ironMan;
    Singleton::Instance->saveNumber = kSaveNumber;
    // Any content would do: the test asks only whether the file still exists after the death.
    engine::SaveStore::Save("gold", 12, RunSave());
    SoundsHeard* sound = &SoundsHeard::On(*SoundManager::main);
    sound->Clear();  // the manager outlives the scene, and what it played for the first hero

    // The tonic leaves the bag; the buckler is a fragment.
    const engine::Ref<ItemMovement> tonic(Item("Red Tonic"));
    // The three items cover the rule for what the death removes: the tonic lies outside the bag,
    // the buckler is inside but a fragment, and the cleaver is inside and ordinary, so it alone
    // remains.
    DragAndDrop(At(*tonic), {-6, 1});
    ASSERT_FALSE(tonic->inGrid);
    const engine::Ref<ItemMovement> buckler(Item("Oak Buckler"));
    buckler->myItem->itemType.push_back(Item2::ItemType::Fragment);
    const engine::Ref<ItemMovement> cleaver(Item("Rusty Cleaver"));

    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    // Below 1 while an effect chain is being resolved: the chain may still save the hero.
    flow->isCheckingEffects = true;
    hero->stats->SetHealth(0);
    // Half a second at zero health without a death shows that the open chain holds it back. Once
    // the flag falls, a single frame is enough to stage it.
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(run->dead);
    flow->isCheckingEffects = false;
    engine.RunFrames(1);
    ASSERT_TRUE(run->dead);
    const float diedAt = engine::Time::time();

    EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::locked);
    // Exists for one run of the loop and not for the other: the expected value is the opposite of
    // ironMan.
    EXPECT_EQ(engine::SaveStore::FileExists(RunSave()), !ironMan);
    EXPECT_TRUE(Showing(run->retryButton));
    EXPECT_TRUE(Showing(run->fadeOut));
    EXPECT_EQ(State(*run->fadeOut->GetComponent<engine::Animator>()), "fadeIn");
    EXPECT_EQ(State(*run->playerAnimator), "Player_Die");
    EXPECT_EQ(sound->Effects("player_die"), 1);
    // The death sound comes at once but the song does not. It must start two seconds after the
    // death, measured from diedAt with a tolerance of 0.05.
    EXPECT_EQ(sound->Songs("game_over"), 0);
    ASSERT_TRUE(engine.RunUntil([&] { return sound->Songs("game_over") == 1; }, 3));
    EXPECT_NEAR(engine::Time::time() - diedAt, 2, 0.05f);

    engine.RunSeconds(1);
    // An item counts as gone in two ways: its object no longer exists, or it is still there but
    // marked destroyed.
    const auto gone = [](const engine::Ref<ItemMovement>& item) { return !item || item->myItem->destroyed; };
    EXPECT_TRUE(gone(tonic)) << "items outside the bag go";
    EXPECT_TRUE(gone(buckler)) << "and every fragment";
    EXPECT_FALSE(gone(cleaver)) << "the rest of the bag stays";
    EXPECT_EQ(Where(run->inventoryTransform), (Vector3{0, 0, 0})) << "the backpack comes to the middle";
    // Checked again a second after the song began: health is still zero, so a death handled anew
    // each frame would have raised this count.
    EXPECT_EQ(sound->Effects("player_die"), 1) << "the death is staged once";
    EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::locked);
    // Removes the file the second pass leaves behind; after the iron man pass there is nothing to
    // delete.
    if (engine::SaveStore::FileExists(RunSave())) engine::SaveStore::DeleteFile(RunSave());
  }
}

TEST_F(RunScreen, TheRunTitleFollowsTheLanguage) {
  OpenDadod();
  LangaugeManager& language = *LangaugeManager::main;
  const int shown = language.chosenLanguageNum;
  const engine::GameObject* title = engine::GameObject::FindWithTag("RunTypeText");
  ASSERT_TRUE(title);
  EXPECT_EQ(TextOf(*title), language.GetTextByKey("rt1"));
  // No frame runs between the choice and the check, so the title has to change within the call
  // itself, unlike the floor label, which is given a frame.
  language.ChooseLanague(0);
  EXPECT_EQ(TextOf(*title), "Standard Run");
  language.ChooseLanague(shown);
  EXPECT_EQ(TextOf(*title), language.GetTextByKey("rt1"));
}

TEST_F(RunScreen, EveryButtonLabelFitsItsButtonWholeWordsInEveryLanguage) {
  OpenDadod();
  LangaugeManager& language = *LangaugeManager::main;
  const int shown = language.chosenLanguageNum;
  for (int number = 0; number < int(language.discoveredLanguages.size()); ++number) {
    language.ChooseLanague(number);
    // Inactive buttons are included, so labels that are hidden in the opening scene are measured
    // too.
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(true)) {
      auto* label = button->GetComponentInChildren<engine::TextLabel>(true);
      // Labels without a ReplacementText are skipped: they have no key, so a change of language
      // does not reach them through it.
      if (!label || !label->GetComponent<ReplacementText>()) continue;
      const std::string where = language.GetLanguageName() + ": " + button->gameObject().name + " \"" + label->text() + "\"";
      const engine::TextInfo& info = label->textInfo();
      const engine::Rect box = label->GetComponent<engine::RectTransform>()->rect();
      // Half a unit of slack allows for rounding in the text layout.
      EXPECT_LE(info.contentWidth, box.width + 0.5f) << where;
      EXPECT_LE(info.contentHeight, box.height + 0.5f) << where;
      for (const engine::TextWordInfo& word : info.wordInfo) {
        // Comparing the line of the word's first character with that of its last is enough: a word
        // broken across lines ends on a later line than it began.
        EXPECT_EQ(info.characterInfo[size_t(word.firstCharacterIndex)].lineNumber,
                  info.characterInfo[size_t(word.lastCharacterIndex)].lineNumber)
            << where << ": a word broken across lines";
      }
    }
  }
  language.ChooseLanague(shown);
}

}  // namespace
}  // namespace scenario
