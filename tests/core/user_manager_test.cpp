// The user canvas's windows and version label, the platform filter and the one-line components.
#include <gtest/gtest.h>

#include "cards/card.h"

#include "core/button_actions.h"
#include "core/platform_excluder.h"
#include "core/single_ui.h"
#include "core/user_manager.h"
#include "platform/core/application.h"
#include "platform/core/object_registry.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "tests/input_dispatch/input_fixture.h"
#include "town/overworld_card_manager.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"

namespace {

// Sets up two canvases on top of the input fixture, which supplies the engine and the input.
// Opened windows are looked for under the tagged one, and the other carries the UserManager under
// test with its version label.
class UserManagerTest : public input_test::InputTest {
 protected:
  UserManagerTest() {
    uiCanvas = engine::GameObject::Create("UI Canvas");
    uiCanvas->tag = "UI Canvas";
    uiCanvas->AddComponent<engine::RectTransform>();
    uiCanvas->AddComponent<engine::Canvas>();
    auto* object = engine::GameObject::Create("UserCanvas");
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    user = object->AddComponent<UserManager>();
    user->pauseMenu = Window("PauseMenu");
    user->optionsMenu = Window("Options");
    auto* label = engine::GameObject::Create("version", &object->transform());
    label->AddComponent<engine::RectTransform>();
    user->versionText = label->AddComponent<engine::TextLabel>();
    // The pause presses below come from a gamepad, so one has to be connected first.
    input.ConnectPad();
  }

  // Makes an inactive object without a parent, so the original is not counted by Opened, which
  // looks only at children of the UI canvas.
  engine::GameObject* Window(const std::string& name) {
    auto* window = engine::GameObject::Create(name);
    window->SetActive(false);
    return window;
  }

  int Opened(const std::string& name) const {
    int count = 0;
    for (int i = 0; i < uiCanvas->transform().childCount(); ++i) {
      const engine::GameObject& child = uiCanvas->transform().GetChild(i)->gameObject();
      // Matching the start of the name also counts a window that carries extra text after it.
      count += child.name.starts_with(name) ? 1 : 0;
    }
    return count;
  }

  // Press and release each get a frame of their own, so every call is seen as a fresh press.
  void PressPause() {
    input.PressPadButton(engine::GamepadButton::Start);
    engine.RunFrames(1);
    input.ReleasePadButton(engine::GamepadButton::Start);
    engine.RunFrames(1);
  }

  engine::GameObject* uiCanvas;
  UserManager* user;
};

TEST_F(UserManagerTest, PauseOpensThePauseMenuUnlessAWindowOrAnEventShows) {
  engine.RunFrames(1);
  PressPause();
  EXPECT_EQ(Opened("PauseMenu"), 1);

  auto* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // The count was 1 before this press and must stay 1: the event keeps a second menu from opening.
  // The flag is cleared afterwards so that the pop-up alone is tested next.
  run->viewingEvent = true;
  PressPause();
  EXPECT_EQ(Opened("PauseMenu"), 1);
  run->viewingEvent = false;

  engine::GameObject::Create("window")->AddComponent<SingleUI>();
  engine.RunFrames(1);
  // Without this check the last expectation could pass for a reason other than the pop-up.
  ASSERT_TRUE(SingleUI::IsViewingPopUp());
  PressPause();
  EXPECT_EQ(Opened("PauseMenu"), 1);
}

TEST_F(UserManagerTest, TheVersionComesFromTheBuildFile) {
  engine.RunFrames(1);
  EXPECT_EQ(user->versionText->text(), "v0");
  ASSERT_TRUE(engine::File::WriteAllText(engine::Application::persistentDataPath() / "build.txt", "123\n"));
  // The file is written after the first frame, so the number has to be read again by hand. The
  // text is used as it stands, line break included: "123\n" becomes "v123\n".
  user->SetVersionNumber();
  EXPECT_EQ(user->versionText->text(), "v123\n");
}

TEST_F(UserManagerTest, ALockedConversationKeepsTheOptionsClosedButTheTownIsCleared) {
  auto* town = engine::GameObject::Create("town");
  auto* cards = town->AddComponent<Overworld_CardManager>();
  auto* card = engine::GameObject::Create("card")->AddComponent<Card>();
  cards->currentCard = card;
  auto* hero = town->AddComponent<Overworld_Dadod>();
  hero->targetForInteraction = &card->transform();
  auto* talk = town->AddComponent<Overworld_ConversationManager>();
  // The panel is active from its creation, which is what counts as a locked conversation here;
  // switching it off below lets the options open.
  talk->conversationPanel = engine::GameObject::Create("big panel");
  engine.RunFrames(1);
  user->ShowOptionsMenu();
  engine.RunFrames(1);
  EXPECT_EQ(Opened("Options"), 0);
  // The refused call has still cleared the hero's target and the current card.
  EXPECT_FALSE(hero->GetTargetForInteraction()) << "the hero stopped";
  EXPECT_FALSE(cards->currentCard);
  talk->conversationPanel->SetActive(false);
  user->ShowOptionsMenu();
  EXPECT_EQ(Opened("Options"), 1);
}

TEST_F(UserManagerTest, TheMapBringsTheCanvasForwardEitherWay) {
  engine.RunFrames(1);
  for (bool open : {false, true}) {
    // Reset on each pass, or the 9 left by the first would hide a second call that does nothing.
    user->userCanvas->SetSortingOrder(0);
    user->ShowMap(open);
    EXPECT_EQ(user->userCanvas->sortingOrder(), 9) << open;
  }
}

TEST(PlatformExcluder, RulesSwitchTheirTargetsWhenTheSceneLoads) {
  engine::HeadlessEngine engine;
  auto* kept = engine::GameObject::Create("kept");
  kept->SetActive(false);
  auto* dropped = engine::GameObject::Create("dropped");
  auto* holder = engine::GameObject::Create("excluder");
  // The rules are filled in while the holder is off, because they are applied as soon as it is
  // switched on, before a frame runs.
  holder->SetActive(false);
  auto* excluder = holder->AddComponent<PlatformExcluder>();
  excluder->_DestroyIfNotEnabled = true;
  // The first rule must turn on an object that starts off. The second names no platform, so its
  // target is turned off at once and, with the destroy flag set, is gone a frame later.
  excluder->_toggleRules = {ToggleRule{{Platform::NintendoSwitch}, {kept}}, ToggleRule{{}, {dropped}}};
  engine::Ref<engine::GameObject> droppedRef = dropped;
  holder->SetActive(true);
  EXPECT_TRUE(kept->activeSelf());
  EXPECT_FALSE(dropped->activeSelf());
  engine.RunFrames(1);
  EXPECT_FALSE(droppedRef);
}

TEST(OnStartAction, FiresOnStartAndOnEveryEnabling) {
  engine::HeadlessEngine engine;
  auto* object = engine::GameObject::Create("actions");
  object->SetActive(false);
  auto* actions = object->AddComponent<OnStartAction>();
  int started = 0, enabled = 0;
  // Listeners are added while the object is off so that the first enabling is counted too. Two
  // activations give enabled = 2, while started stays at 1.
  actions->onStartAction.AddListener([&] { ++started; });
  actions->onEnableAction.AddListener([&] { ++enabled; });
  object->SetActive(true);
  engine.RunFrames(1);
  object->SetActive(false);
  object->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(enabled, 2);
}

}  // namespace
