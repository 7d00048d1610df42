// The title's falling items in the scene "MainMenu": nothing falls before the account has logged
// in; afterwards item sprites drop through the picture, and the player grabs one with the pointer
// and carries it.
#include <gtest/gtest.h>

#include "app/first_scene.h"
#include "app/title_scene.h"
#include "core/single_ui.h"
#include "frontend/menu_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "presentation/event_manager.h"
#include "presentation/main_menu_physics.h"
#include "publisher/login_manager.h"
#include "publisher/sdk_runtime_data.h"

namespace scenario {
namespace {

using engine::Vector2;

// Plays the title headless: the agreement and login buttons are clicked for real, then the test
// itself sets the login flags and makes the menu calls that follow a passed login. The login
// state, the account id and the item list are static, so the constructor prepares them and the
// destructor clears what would otherwise reach the next test.
class TitleFallingItems : public ::testing::Test {
 protected:
  TitleFallingItems() {
    SingleUI::windows().lastTimeOpened = -1;
    LoginManager::Instance().Reset();
    SDKRuntimeData::id = "5150";
    app::RegisterTitleScene();
  }
  ~TitleFallingItems() override {
    Item2::allItems.clear();
    LoginManager::Instance().Reset();
    SDKRuntimeData::id.clear();
  }
  // Takes a world point at z = 0 to the screen coordinates the scripted pointer uses. It needs a
  // main camera, so a scene has to be loaded first.
  static Vector2 Screen(Vector2 world) {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {at.x, at.y};
  }
  // Aims at the midpoint of two opposite corners: (1, 1) and (3, 2) give (2, 1.5) in world units.
  // Move, press and release get frames of their own, so the interface sees them one after the
  // other.
  void Click(const engine::GameObject& button) {
    const auto corners = button.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const Vector2 at = Screen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    input.MovePointer(at);
    engine.RunFrames(2);
    input.PressPointer(at);
    engine.RunFrames(2);
    input.ReleasePointer();
    engine.RunFrames(2);
  }

  // Declared ahead of the input, so it is built first and destroyed last.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
};

TEST_F(TitleFallingItems, ItemsFallOnceTheAccountHasLoggedInAndThePointerGrabsOne) {
  engine::SceneManager::LoadScene(app::kTitleScene);
  engine.RunSeconds(2);
  ASSERT_NE(MenuManager::main, nullptr);
  EXPECT_NE(EventManager::instance, nullptr) << "the title is dressed for the holiday";
  EXPECT_TRUE(engine::FindObjectsOfType<MenuPhysicsObjects>().empty()) << "nothing falls before the login";

  LoginManager& login = LoginManager::Instance();
  login.isVXSDKInitFinished = true;
  engine::GameObject* agree = engine::GameObject::Find("Agree");
  ASSERT_NE(agree, nullptr);
  // Clicked only when off, because a click on a ticked agreement would untick it.
  if (!agree->GetComponent<engine::Toggle>()->isOn()) Click(*agree);
  Click(*engine::GameObject::Find("Login"));
  // What the start-up procedures do once the SDK's login has passed.
  login.isLoginOnclick = false;
  login.isChangeToPassport = true;
  MenuManager::main->OpenMask(false, true);
  MenuManager::main->HideButtonContinueGame();

  MenuPhysicsObjects* body = nullptr;
  ASSERT_TRUE(engine.RunUntil([&] {
    for (MenuPhysicsObjects* falling : engine::FindObjectsOfType<MenuPhysicsObjects>()) {
      // The band from 2 to 4.5 rejects an item at 5, still too high, and one at 1.9, already low.
      // With several inside it the last one listed is taken.
      if (falling->transform().position().y < 4.5f && falling->transform().position().y > 2) body = falling;
    }
    return body != nullptr;
  }, 10)) << "items fall into the picture";
  // Read straight after the wait, with no frame run before the press, so the pointer goes down
  // where the item still is.
  const engine::Vector3 at = body->transform().position();
  input.MovePointer(Screen({at.x, at.y}));
  input.PressPointer(Screen({at.x, at.y}));
  engine.RunFrames(1);
  EXPECT_TRUE(body->isDragging) << "the press took it";
  input.MovePointer(Screen({2, 0}));
  engine.RunSeconds(0.3f);
  // The item was above y = 2 when pressed, hence more than 2 units from (2, 0). Ending within 1
  // unit shows it moved, while leaving it room to lag behind the pointer.
  EXPECT_LT(Vector2::Distance(body->transform().position(), {2, 0}), 1.0f) << "it is carried with the pointer";
  input.ReleasePointer();
  engine.RunFrames(2);
}

}  // namespace
}  // namespace scenario
