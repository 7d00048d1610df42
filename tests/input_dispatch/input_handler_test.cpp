// Key-bound handlers: who owns a key, when a tap or a hold fires, modal windows, hold-to-skip.
#include "core/controller_icon.h"
#include "core/hide_input_handler_on_single_ui.h"
#include "core/hold_to_skip.h"
#include "core/input_handler.h"
#include "core/single_ui.h"
#include "core/toggle_input_handler.h"
#include "presentation/scene_loader.h"
#include "tests/input_dispatch/input_fixture.h"
#include "tests/ui/ui_fixture.h"

using Key = InputHandler::Key;
using PressType = InputHandler::PressType;

namespace input_test {
namespace {

// Handlers made here write their names to a shared list when they fire, so a test can see which of
// several rivals for one key acted and how often.
class KeyBoundHandlers : public InputTest {
 protected:
  void SetUp() override {
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    canvas = engine::testing::MakeCanvas("UI Canvas", 0);
    canvas->gameObject().tag = "UI Canvas";
    input.ConnectPad();
    engine.RunFrames(1);
    // The first pad press switches to the pad's icon set, which redraws every icon.
    Hold(1);
  }
  // The object stays inactive while it is built, so that the handler becomes active with its key,
  // press type and listener already set. Otherwise it could claim a key before the test had chosen
  // one.
  InputHandler* Handler(const std::string& name, PressType type, Key key = Key::A) {
    engine::GameObject* go = engine::testing::MakeRect(name, canvas->transform(), {0, 0}, {100, 40});
    go->SetActive(false);
    auto* handler = go->AddComponent<InputHandler>();
    handler->key = key;
    handler->pressType = type;
    // The name is captured by value because the listener outlives this call.
    handler->customEvent.AddPersistentListener([this, name] { fired.push_back(name); });
    go->SetActive(true);
    return handler;
  }
  /// Holds the south button for `frames` frames, lets go and settles.
  void Hold(int frames) {
    // The three frames after the release let a tap, which is decided when the button is let go,
    // fire before the test looks at the list.
    input.PressPadButton(engine::GamepadButton::South);
    engine.RunFrames(frames);
    input.ReleasePadButton(engine::GamepadButton::South);
    engine.RunFrames(3);
  }
  engine::Canvas* canvas = nullptr;
  std::vector<std::string> fired;
};

TEST_F(KeyBoundHandlers, TheLatestClaimOwnsTheKeyAndDisablingItRevivesTheEarlier) {
  Handler("earlier", PressType::Instant);
  InputHandler* later = Handler("later", PressType::Instant);
  Handler("hold", PressType::Hold);  // another press type never conflicts
  engine.RunFrames(2);
  // Three frames, counted as four, are about 0.07 s: enough for a tap but far short of the 0.4 s
  // that the "hold" handler needs, which is why its name is not expected.
  Hold(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"later"}));
  // Disabling the owner is what gives the key back; the frames that follow let the earlier handler
  // take it up before the next press.
  later->SetEnabled(false);
  engine.RunFrames(2);
  fired.clear();
  Hold(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"earlier"}));
}

TEST_F(KeyBoundHandlers, NothingIsRevivedDuringASceneLoad) {
  InputHandler* earlier = Handler("earlier", PressType::Instant);
  InputHandler* later = Handler("later", PressType::Instant);
  engine.RunFrames(2);
  SceneLoader::main->isLoading = true;
  later->SetEnabled(false);
  // The icon goes with owning the key. The earlier handler lost it to the later one and must not
  // regain it while isLoading is set.
  EXPECT_FALSE(earlier->controllerIcon);
  SceneLoader::main->isLoading = false;
}

TEST_F(KeyBoundHandlers, PressTypesFireAtTheirMoment) {
  struct Case {
    PressType type;
    int heldFrames;
    int fires;
  };
  // At 60 frames a second: a tap fills for at most 20 frames (1/3 s); a hold fires at 24 (0.4 s). The
  // release frame still holds the key, so a press of n frames fills for n + 1.
  const Case cases[] = {{PressType::Instant, 10, 1},        {PressType::Instant, 18, 1},
                        {PressType::Instant, 25, 0},        {PressType::InstantOrHold, 10, 1},
                        {PressType::InstantOrHold, 40, 1},  {PressType::Hold, 10, 0}};
  // Traced: 18 held frames fill for 19, within the 20 a tap may last, while 25 fill for 26 and are
  // too long. InstantOrHold held for 40 fires once at 24 and not again on release. Hold for 10
  // reaches only 11 of its 24.
  for (const Case& c : cases) {
    InputHandler* h = Handler("h", c.type);
    engine.RunFrames(2);
    fired.clear();
    Hold(c.heldFrames);
    EXPECT_EQ(int(fired.size()), c.fires) << int(c.type) << " held " << c.heldFrames;
    // Destroyed at once, so that this handler no longer claims the key when the next case makes
    // its own.
    engine::DestroyImmediate(&h->gameObject());
  }
}

TEST_F(KeyBoundHandlers, HoldsFireAtFourTenthsOfASecond) {
  for (PressType type : {PressType::InstantOrHold, PressType::Hold}) {
    InputHandler* h = Handler("h", type);
    engine.RunFrames(2);
    fired.clear();
    input.PressPadButton(engine::GamepadButton::South);
    engine.RunFrames(23);  // 0.383 s of fill
    EXPECT_TRUE(fired.empty()) << int(type);
    // Brings the total to 25 frames, or 0.417 s, just past the threshold.
    engine.RunFrames(2);
    EXPECT_EQ(fired.size(), 1u) << int(type);
    input.ReleasePadButton(engine::GamepadButton::South);
    engine.RunFrames(3);
    // Letting go must not add a second firing, which matters for InstantOrHold because it also
    // accepts taps.
    EXPECT_EQ(fired.size(), 1u) << int(type);
    engine::DestroyImmediate(&h->gameObject());
  }
}

TEST_F(KeyBoundHandlers, AToggleHandlerHoldsItsKeyButNeverFires) {
  InputHandler* under = Handler("under", PressType::Instant);
  engine.RunFrames(2);  // started: a start claims the key again
  engine::GameObject* go = engine::testing::MakeRect("toggle", canvas->transform(), {0, 0}, {100, 40});
  go->SetActive(false);
  auto* toggle = go->AddComponent<ToggleInputHandler>();
  toggle->key = Key::A;
  toggle->customEvent.AddPersistentListener([this] { fired.push_back("toggle"); });
  go->SetActive(true);
  engine.RunFrames(2);
  Hold(3);
  // The toggle claimed the key last, so the handler beneath is no longer its owner, and the toggle
  // itself does not fire. The list stays empty although the key is taken.
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(under->controllerIcon);
  EXPECT_TRUE(toggle->controllerIcon);
}

TEST_F(KeyBoundHandlers, AKeyAlreadyDownMustBeLetGoFirst) {
  // The button goes down before the handler exists. Its release must not pass for a tap; only the
  // complete press made by Hold further down counts.
  input.PressPadButton(engine::GamepadButton::South);
  engine.RunFrames(2);
  Handler("late", PressType::Instant);
  engine.RunFrames(3);
  input.ReleasePadButton(engine::GamepadButton::South);
  engine.RunFrames(3);
  EXPECT_TRUE(fired.empty());
  Hold(2);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(KeyBoundHandlers, HandlersOutsideTheTopWindowAreMute) {
  InputHandler* outside = Handler("outside", PressType::Instant);
  engine::GameObject* window = engine::testing::MakeRect("window", canvas->transform(), {0, 0}, {300, 300});
  // Inactive until openState is set, for the same reason as in Handler: the window should open
  // with its settings in place.
  window->SetActive(false);
  auto* single = window->AddComponent<SingleUI>();
  single->openState = SingleUI::State::Instant;
  window->SetActive(true);
  engine.RunFrames(2);
  ASSERT_TRUE(SingleUI::IsViewingPopUp());
  Hold(3);
  EXPECT_TRUE(fired.empty());
  // The handler keeps its icon object, merely hidden, so it still owns the key. This differs from
  // losing the key to a rival, where controllerIcon is empty.
  EXPECT_FALSE(outside->controllerIcon->gameObject().activeSelf());
}

TEST_F(KeyBoundHandlers, HideOnSingleUIHandsTheKeyBackWhileAWindowIsOpen) {
  InputHandler* under = Handler("under", PressType::Instant);
  InputHandler* top = Handler("top", PressType::Instant);
  top->gameObject().AddComponent<HideInputHandlerOnSingleUI>();
  engine.RunFrames(2);
  ASSERT_TRUE(top->controllerIcon);
  engine::GameObject* window = engine::GameObject::Create("window");
  window->SetActive(false);
  window->AddComponent<SingleUI>()->openState = SingleUI::State::Instant;
  window->SetActive(true);
  engine.RunFrames(2);
  // The component disables its handler while the window is open, so the key passes on as it does
  // when a test disables the owner directly.
  EXPECT_FALSE(top->enabled());
  EXPECT_TRUE(under->controllerIcon);
}

TEST_F(KeyBoundHandlers, HoldToSkipFiresAfterTheHoldAndResetsWhenLetGo) {
  auto* skip = engine::GameObject::Create("skip")->AddComponent<HoldToSkip>();
  int closes = 0;
  skip->OnClose.AddPersistentListener([&] { ++closes; });
  input.PressKey(engine::KeyCode::Space);
  // 30 frames are half a second, too short to close. The release has to set holdTime back to zero,
  // so that separate short presses do not add up.
  engine.RunFrames(30);
  input.ReleaseKey(engine::KeyCode::Space);
  engine.RunFrames(1);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(skip->holdTime, 0);
  input.PressKey(engine::KeyCode::Space);
  engine.RunFrames(61);
  // 61 frames are just over one second. The key is still down, so more than one call is accepted.
  EXPECT_GE(closes, 1);
}

}  // namespace
}  // namespace input_test
