// The modal window stack: opening covers, closing re-opens, and the queries every press asks.
#include <gtest/gtest.h>

#include <string>

#include "core/hide_on_single_ui.h"
#include "core/input_handler.h"
#include "core/single_ui.h"
#include <nlohmann/json.hpp>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas_group.h"

namespace {

using State = SingleUI::State;

// The defaults describe a window that closes at once and has no canvas group; such a window is
// hidden completely when another one covers it.
struct WindowSpec {
  State closeState = State::Instant;
  bool canvasGroup = false;
};

/// A window made hidden, set up, then shown (showing is how a window opens).
SingleUI* MakeWindow(const std::string& name, WindowSpec spec = {}) {
  engine::GameObject* object = engine::GameObject::Create(name);
  // While the object is inactive, adding the component does not open the window. The states and
  // the canvas group are therefore in place before the first activation reads them.
  object->SetActive(false);
  SingleUI* window = object->AddComponent<SingleUI>();
  if (spec.canvasGroup) window->canvasGroup = object->AddComponent<engine::CanvasGroup>();
  window->closeState = spec.closeState;
  window->openState = State::Instant;
  return window;
}

void Open(SingleUI* window) { window->gameObject().SetActive(true); }
bool Shown(SingleUI* window) { return window->gameObject().activeSelf(); }

class SingleUITest : public testing::Test {
 protected:
  engine::HeadlessEngine engine;
};

// Each opening hides the window before it. Closing the top one brings back just the window
// directly below: after C closes, B shows and A stays hidden. No frame runs between a close and
// its checks, so the reopening happens within SetActive(false).
TEST_F(SingleUITest, ClosingTheTopWindowsReopensTheCoveredOnesInTurn) {
  SingleUI* a = MakeWindow("A");
  SingleUI* b = MakeWindow("B");
  SingleUI* c = MakeWindow("C");
  for (SingleUI* w : {a, b, c}) {
    Open(w);
    engine.RunFrames(1);
  }
  EXPECT_FALSE(Shown(a));
  EXPECT_FALSE(Shown(b));
  EXPECT_EQ(SingleUI::GetSingleUI(), c);

  c->gameObject().SetActive(false);
  EXPECT_TRUE(Shown(b));
  EXPECT_FALSE(Shown(a));
  EXPECT_EQ(SingleUI::GetSingleUI(), b);

  b->gameObject().SetActive(false);
  EXPECT_TRUE(Shown(a));
  EXPECT_EQ(SingleUI::GetSingleUI(), a);
  EXPECT_TRUE(SingleUI::IsViewingPopUp());

  a->gameObject().SetActive(false);
  EXPECT_FALSE(SingleUI::IsViewingPopUp());
}

// While a window is open, only the window itself and what lies inside it accept presses. After the
// last one closes, IsViewingPopUp is false at once, but presses stay blocked for a moment: still
// at 0.05 seconds, no longer at 0.15. This keeps the press that closed a window from also hitting
// the object behind it.
TEST_F(SingleUITest, PressesAreFreeOnlyInsideTheTopWindowAndAMomentAfterTheLast) {
  SingleUI* window = MakeWindow("Options");
  engine::GameObject* button = engine::GameObject::Create("Button", &window->transform());
  engine::GameObject* item = engine::GameObject::Create("Item");
  Open(window);
  engine.RunFrames(2);
  EXPECT_TRUE(SingleUI::FreeToInteractWith(button->transform()));
  EXPECT_TRUE(SingleUI::FreeToInteractWith(window->transform()));
  EXPECT_FALSE(SingleUI::FreeToInteractWith(item->transform()));

  window->gameObject().SetActive(false);
  EXPECT_FALSE(SingleUI::IsViewingPopUp());
  EXPECT_FALSE(SingleUI::FreeToInteractWith(item->transform()));
  EXPECT_FALSE(SingleUI::HasntBeenViewingPopUpForATime());
  engine.RunSeconds(0.05f);
  EXPECT_FALSE(SingleUI::FreeToInteractWith(item->transform()));
  engine.RunSeconds(0.1f);
  EXPECT_TRUE(SingleUI::FreeToInteractWith(item->transform()));
  EXPECT_TRUE(SingleUI::HasntBeenViewingPopUpForATime());
}

// The fade lasts 0.2 seconds, so alpha is near 0.5 after 0.1 and the object is gone after 0.25.
// During the fade the closing window no longer accepts input, and the one below is not shown until
// the fade has ended.
TEST_F(SingleUITest, AFadeCloseTakesAFifthOfASecondAndThenReopensTheWindowBelow) {
  SingleUI* below = MakeWindow("Map");
  SingleUI* top = MakeWindow("Confirm", {State::Fade, true});
  Open(below);
  Open(top);
  engine.RunFrames(1);
  // The window destroys itself at the end of the fade, so its end is observed through a Ref. The
  // raw `group` pointer is valid only up to that point and is not used after it.
  engine::Ref<engine::GameObject> confirm = &top->gameObject();
  engine::CanvasGroup* group = top->GetComponent<engine::CanvasGroup>();

  top->CloseAndDestroyViaFade();
  engine.RunSeconds(0.1f);
  ASSERT_TRUE(confirm);
  EXPECT_NEAR(group->alpha, 0.5f, 0.2f);  // within a frame or two of halfway
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(Shown(below));
  engine.RunSeconds(0.15f);
  EXPECT_FALSE(confirm);
  EXPECT_TRUE(Shown(below));
  EXPECT_EQ(SingleUI::GetSingleUI(), below);
}

/// A window controller whose "Close" trigger plays a half-second clip.
engine::AnimatorControllerPtr WindowController() {
  auto closing = std::make_shared<engine::AnimationClip>();
  closing->name = "Window_Close";
  closing->length = 0.5f;
  nlohmann::json json = nlohmann::json::parse(R"({
    "parameters": [ {"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"} ],
    "layers": [ { "name": "Base Layer", "defaultState": "Shown",
      "states": [ {"name": "Shown"}, {"name": "Closing", "clip": "Window_Close"} ],
      "transitions": [ {"from": "any", "to": "Closing", "conditions": [ {"parameter": "Close", "mode": "if"} ]} ] } ] })");
  // The loader asks this callback for each clip by name; it hands out the same half-second clip
  // whatever the name, and the capture keeps that clip alive.
  return engine::AnimatorController::FromJson(json, "Window", [closing](const std::string&) { return closing; });
}

// Opening Card makes Shop play its closing clip of 0.5 seconds. At 0.3 seconds Shop is still
// active in the "Closing" state, and at 0.6 it is hidden. isSetForReenable marks it as covered,
// not closed for good, so it can return later.
TEST_F(SingleUITest, AnAnimatedCloseLastsAsLongAsItsClip) {
  SingleUI* shop = MakeWindow("Shop", {State::Animation, true});
  shop->animator = shop->gameObject().AddComponent<engine::Animator>();
  shop->animator->SetController(WindowController());
  Open(shop);
  engine.RunFrames(1);
  Open(MakeWindow("Card"));
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(Shown(shop));
  EXPECT_EQ(shop->animator->GetCurrentAnimatorStateInfo(0).name, "Closing");
  engine.RunSeconds(0.3f);
  EXPECT_FALSE(Shown(shop));
  EXPECT_TRUE(shop->isSetForReenable);
}

// With a canvas group and an instant close, a covered window is not deactivated. It keeps full
// alpha and merely stops accepting input, and it is still marked to be enabled again when its turn
// comes.
TEST_F(SingleUITest, ACoveredWindowWithACanvasGroupAndNoFadeStaysVisibleButInert) {
  SingleUI* a = MakeWindow("Inventory", {State::Instant, true});
  Open(a);
  engine.RunFrames(1);
  Open(MakeWindow("Card"));
  auto* group = a->GetComponent<engine::CanvasGroup>();
  EXPECT_TRUE(Shown(a));
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FALSE(group->interactable);
  EXPECT_TRUE(a->isSetForReenable);
}

// Close differs from deactivating the window: B leaves the list, but A is not shown again. A stays
// listed and is reported as the current window although it is hidden, so a caller of Close has to
// deal with the window below.
TEST_F(SingleUITest, CloseLeavesTheListWithoutReopeningTheWindowBelow) {
  SingleUI* a = MakeWindow("A");
  SingleUI* b = MakeWindow("B");
  Open(a);
  Open(b);
  b->Close();
  EXPECT_FALSE(Shown(b));
  EXPECT_FALSE(Shown(a));
  EXPECT_TRUE(SingleUI::IsViewingPopUp());
  EXPECT_EQ(SingleUI::GetSingleUI(), a);
}

TEST_F(SingleUITest, DestroyAllEmptiesTheListAndReopensNothing) {
  SingleUI* a = MakeWindow("A");
  SingleUI* b = MakeWindow("B");
  SingleUI* c = MakeWindow("C");
  for (SingleUI* w : {a, b, c}) Open(w);
  engine::Ref<engine::GameObject> first = &a->gameObject();
  // B is destroyed out of turn, from the middle of the stack, so DestroyAll also has to cope with
  // a window that has already gone.
  engine::DestroyImmediate(&b->gameObject());
  SingleUI::DestroyAll();
  EXPECT_FALSE(SingleUI::IsViewingPopUp());
  engine.RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(SingleUI::windows().singleUIs.empty());
}

// The nested component removes itself with a log message when the outer window opens, while its
// object stays. Had it been counted as a window, it would have covered its own parent; the outer
// window being on top and interactable shows that it was not.
TEST_F(SingleUITest, AWindowInsideAnotherLosesItsWindowComponent) {
  engine::LogCapture log;
  SingleUI* outer = MakeWindow("Outer", {State::Instant, true});
  engine::GameObject* inner = engine::GameObject::Create("Inner", &outer->transform());
  inner->AddComponent<SingleUI>();
  Open(outer);
  engine.RunFrames(2);
  EXPECT_TRUE(log.Contains("SingleUI component cannot be a child of another SingleUI component"));
  EXPECT_EQ(inner->GetComponent<SingleUI>(), nullptr);
  EXPECT_EQ(SingleUI::GetSingleUI(), outer);
  EXPECT_TRUE(outer->GetComponent<engine::CanvasGroup>()->interactable);
}

// When a window opens, the piece is moved to -9999 on each axis, stops blocking raycasts and
// disables the input handlers below it, all by the next frame. Its fade takes about half a second:
// alpha is above 0 at 0.25 and 0 at 0.51.
TEST_F(SingleUITest, AHiddenPieceParksOffScreenFadesOutAndReturnsAfterTheLastWindow) {
  engine::GameObject* bar = engine::GameObject::Create("ButtonBar");
  bar->transform().SetLocalPosition({3, 4, 0});
  auto* group = bar->AddComponent<engine::CanvasGroup>();
  auto* key = engine::GameObject::Create("EndTurnKey", &bar->transform())->AddComponent<InputHandler>();
  auto* piece = bar->AddComponent<HideOnSingleUI>();
  piece->hideState = piece->showState = State::Fade;
  int returned = 0;
  piece->customEventForReenable.AddListener([&] { ++returned; });
  // The piece gets a frame with no window open, so it starts out shown and at its own position.
  engine.RunFrames(1);

  SingleUI* window = MakeWindow("Pause");
  Open(window);
  engine.RunFrames(1);
  EXPECT_EQ(bar->transform().localPosition(), engine::Vector3(-9999, -9999, -9999));
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(key->enabled());
  engine.RunSeconds(0.25f);
  EXPECT_GT(group->alpha, 0.0f);
  engine.RunSeconds(0.26f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);

  // The return waits a moment after the last window closes: not yet at 0.05 seconds, done at 0.15.
  // The event fires once, and the position, interaction and key handler all come back as they
  // were.
  window->gameObject().SetActive(false);
  engine.RunSeconds(0.05f);
  EXPECT_EQ(returned, 0);
  engine.RunSeconds(0.1f);
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(bar->transform().localPosition(), engine::Vector3(3, 4, 0));
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(key->enabled());
}

}  // namespace

namespace {

// The three windows meet the load in different conditions: Pause is covered but still active
// because of its canvas group, Options is covered and hidden, and Atlas is on top. All must leave
// the static list, which outlives a scene and would otherwise block presses in the next one.
TEST(SingleUIScenes, ASceneLoadTakesItsWindowsAlong) {
  engine::SceneManager::RegisterScene("Credits", [] {});
  engine::HeadlessEngine engine;
  SingleUI* a = MakeWindow("Pause", {State::Instant, true});
  SingleUI* b = MakeWindow("Options");
  SingleUI* c = MakeWindow("Atlas");
  for (SingleUI* w : {a, b, c}) Open(w);
  engine.RunFrames(1);
  engine::SceneManager::LoadScene("Credits");
  engine.RunFrames(1);
  EXPECT_FALSE(SingleUI::IsViewingPopUp());
  EXPECT_TRUE(SingleUI::windows().singleUIs.empty());
}

}  // namespace
