// The title keeps its picture 16:9 on any window: a 4:3 window is letterboxed with equal bars
// above and below, the interface laid out within the picture, and its controls answer the
// pointer where they are drawn; a 2:1 window is
// shown whole at the wide zoom; a window turned narrower is letterboxed on the next frame.
#include <gtest/gtest.h>

#include "app/first_scene.h"
#include "app/title_scene.h"
#include "core/single_ui.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/system/display.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "presentation/camera_handle.h"
#include "publisher/login_manager.h"

namespace scenario {
namespace {

class TitleCamera : public ::testing::Test {
 protected:
  TitleCamera() {
    SingleUI::windows().lastTimeOpened = -1;
    LoginManager::Instance().Reset();
    app::RegisterTitleScene();
  }
  ~TitleCamera() override {
    Item2::allItems.clear();
    LoginManager::Instance().Reset();
  }
  /// The title on a window of that size.
  engine::Camera& OpenTitle(int width, int height) {
    engine::Screen::SetResolution(width, height, false);
    engine::SceneManager::LoadScene(app::kTitleScene);
    engine.RunSeconds(1);
    return *engine::Camera::main();
  }
  /// Presses the agreement where the camera draws it; whether that turned it.
  bool AgreementAnswersThePointer() {
    engine::GameObject* agree = engine::GameObject::Find("Agree");
    if (!agree) return false;
    const bool before = agree->GetComponent<engine::Toggle>()->isOn();
    const auto corners = agree->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector3 centre = engine::Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    input.MovePointer({centre.x, centre.y});
    engine.RunFrames(2);
    input.PressPointer({centre.x, centre.y});
    engine.RunFrames(2);
    input.ReleasePointer();
    engine.RunFrames(2);
    return agree->GetComponent<engine::Toggle>()->isOn() != before;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
};

TEST_F(TitleCamera, AFourByThreeWindowIsLetterboxedAndTheAgreementAnswersWhereItIsDrawn) {
  engine::Camera& camera = OpenTitle(1024, 768);
  ASSERT_NE(camera.GetComponent<CameraHandle>(), nullptr);
  EXPECT_FLOAT_EQ(camera.rect.height, 0.75f);
  EXPECT_FLOAT_EQ(camera.rect.y, 0.125f);
  EXPECT_TRUE(camera.GetComponent<engine::PixelPerfectCamera>()->enabled());
  const auto corners = engine::GameObject::FindWithTag("UI Canvas")->GetComponent<engine::RectTransform>()->GetWorldCorners();
  EXPECT_NEAR(camera.WorldToScreenPoint(corners[0]).y, 96, 0.5f) << "the interface starts above the lower bar";
  EXPECT_NEAR(camera.WorldToScreenPoint(corners[2]).y, 672, 0.5f) << "and ends below the upper one";
  EXPECT_TRUE(AgreementAnswersThePointer());
}

TEST_F(TitleCamera, ATwoByOneWindowIsShownWholeZoomedAndLetterboxedOnceTurnedNarrower) {
  engine::Camera& camera = OpenTitle(1440, 720);
  EXPECT_FLOAT_EQ(camera.rect.height, 1);
  EXPECT_FLOAT_EQ(camera.visibleOrthographicSize(), CameraHandle::kWideOrthographicSize);
  EXPECT_TRUE(AgreementAnswersThePointer());

  engine::Screen::SetResolution(1024, 768, false);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(camera.rect.y, 0.125f);
  EXPECT_FLOAT_EQ(camera.visibleOrthographicSize(), CameraHandle::kWideOrthographicSize) << "the zoom is chosen once";
}

}  // namespace
}  // namespace scenario
