// Logical buttons bound to a UI element or a sprite object.
#include <gtest/gtest.h>

#include "core/custom_input_handler.h"
#include "core/digital_input_select_on_button.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "tests/input_dispatch/input_fixture.h"

namespace {

using engine::GameObject;
using engine::GamepadButton;

// Records the key name of each press start in order, so a test can check both which name arrived
// and how often.
class CountingHandler : public engine::Cloneable<CountingHandler, CustomInputHandler> {
 public:
  std::vector<std::string> presses;
  void OnPressStart(const std::string& keyName, bool) override { presses.push_back(keyName); }
};

class SelectOnButtonTest : public input_test::InputTest {
 protected:
  // The pad is connected before a test body runs, since the presses below are pad presses.
  SelectOnButtonTest() { input.ConnectPad(); }
  // Press and release each get a frame of their own. Without the frame between them the press
  // could go unseen, and without the last one a following Press might not count as a new one.
  void Press(GamepadButton button) {
    input.PressPadButton(button);
    engine.RunFrames(1);
    input.ReleasePadButton(button);
    engine.RunFrames(1);
  }
};

// Either of the two key names triggers the element, so two different pad buttons give two clicks.
// Button and toggle share the object and both react: the toggle goes on with the first press and
// off with the second. Disabling the binding takes it out of the static `all` list, which must not
// keep a pointer to a binding that no longer listens.
TEST_F(SelectOnButtonTest, EveryKeyNameTriggersAUIElement) {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  auto* object = GameObject::Create("back", &canvas->transform());
  object->AddComponent<engine::RectTransform>();
  int clicks = 0;
  object->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  auto* toggle = object->AddComponent<engine::Toggle>();
  auto* bound = object->AddComponent<DigitalInputSelectOnButton>();
  bound->keyNames = {"cancel", "confirm"};
  engine.RunFrames(1);
  EXPECT_EQ(bound->type, DigitalInputSelectOnButton::Type::UI);
  EXPECT_EQ(DigitalInputSelectOnButton::all, (std::vector<DigitalInputSelectOnButton*>{bound}));
  Press(GamepadButton::East);
  Press(GamepadButton::South);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(toggle->isOn());  // flipped twice
  bound->SetEnabled(false);
  EXPECT_TRUE(DigitalInputSelectOnButton::all.empty());
}

// The sprite renderer makes the binding choose the Sprite type, where a press goes to the object's
// input handler as "confirm" instead of clicking a UI element. After RemoveSymbolAndDisable the
// same pad button adds no further entry, and the symbol created for the button is gone.
TEST_F(SelectOnButtonTest, ASpriteObjectConfirmsItsHandler) {
  auto* object = GameObject::Create("door");
  object->AddComponent<engine::SpriteRenderer>();
  auto* handler = object->AddComponent<CountingHandler>();
  auto* bound = object->AddComponent<DigitalInputSelectOnButton>();
  engine.RunFrames(1);
  EXPECT_EQ(bound->type, DigitalInputSelectOnButton::Type::Sprite);
  Press(GamepadButton::East);
  EXPECT_EQ(handler->presses, (std::vector<std::string>{"confirm"}));
  bound->RemoveSymbolAndDisable();
  Press(GamepadButton::East);
  EXPECT_EQ(handler->presses.size(), 1u);
  EXPECT_FALSE(bound->createdButton);
}

}  // namespace
