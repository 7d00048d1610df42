// The picture kept at 16:9: letterboxed on narrower windows, full-window and zoomed on wider
// ones, fitted again when the window's aspect changes; and the backdrop stretched to the screen.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/system/display.h"
#include "platform/testing/headless_engine.h"
#include "presentation/camera_handle.h"
#include "presentation/small_screen_behaviours.h"

namespace presentation_test {
namespace {

class CameraFit : public ::testing::Test {
 protected:
  // Sets the window size before the camera exists and then runs one frame, so the camera returned
  // has already been fitted to that size.
  engine::Camera& MakeCamera(int width, int height) {
    engine::Screen::SetResolution(width, height, false);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<engine::PixelPerfectCamera>();
    go->AddComponent<CameraHandle>();
    engine.RunFrames(1);
    return *camera;
  }
  engine::HeadlessEngine engine;
};

TEST_F(CameraFit, AFourByThreeWindowIsLetterboxedAndKeepsThePixelPerfectCamera) {
  engine::Camera& camera = MakeCamera(1024, 768);
  // A 16:9 picture 1024 wide is 576 high, which is 0.75 of 768. The remaining quarter is split
  // evenly, so the picture starts at 0.125.
  EXPECT_FLOAT_EQ(camera.rect.height, 0.75f);
  EXPECT_FLOAT_EQ(camera.rect.y, 0.125f);
  EXPECT_FLOAT_EQ(camera.rect.width, 1);
  EXPECT_TRUE(camera.GetComponent<engine::PixelPerfectCamera>()->enabled());
  EXPECT_EQ(camera.pixelRect().height, 576);
}

TEST_F(CameraFit, ATwoByOneWindowIsShownWholeAtOrthographicSizeFourPointEight) {
  engine::Camera& camera = MakeCamera(1440, 720);
  EXPECT_FLOAT_EQ(camera.rect.height, 1);
  EXPECT_FLOAT_EQ(camera.rect.y, 0);
  EXPECT_FALSE(camera.GetComponent<engine::PixelPerfectCamera>()->enabled());
  // The orthographic size is half the visible height, so at 2:1 the view is 9.6 units high and
  // 19.2 wide.
  EXPECT_FLOAT_EQ(camera.orthographicSize, 4.8f);
  EXPECT_FLOAT_EQ(camera.visibleOrthographicSize(), 4.8f);
}

TEST_F(CameraFit, AChangedAspectIsFittedAgainOnTheNextFrame) {
  engine::Camera& camera = MakeCamera(1280, 720);
  // Goes from 16:9 to 4:3 while the camera is running: 800 wide needs 450 of the 600 rows, again
  // 0.75.
  engine::Screen::SetResolution(800, 600, false);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(camera.rect.height, 0.75f);
  // A window that starts at 4:3 keeps this component on. Here the start at 16:9 switched it off,
  // and the later fit changes the rectangle without switching it back on.
  EXPECT_FALSE(camera.GetComponent<engine::PixelPerfectCamera>()->enabled()) << "the zoom is chosen once";
}

TEST_F(CameraFit, TheBackdropFitterStretchesSixteenByNineToTheScreen) {
  auto* backdrop = engine::GameObject::Create("Backdrop");
  backdrop->AddComponent<WorldFitterToCamera>();
  // The scale is the window's aspect divided by 16:9, so 4:3 gives 0.75 and 16:9 gives 1. Both
  // sizes use the same backdrop, so the second also shows that the scale is set afresh and not
  // multiplied onto the last.
  for (const auto& [width, height, scale] : {std::tuple{1024, 768, 0.75f}, std::tuple{1280, 720, 1.0f}}) {
    engine::Screen::SetResolution(width, height, false);
    engine.RunFrames(1);
    EXPECT_NEAR(backdrop->transform().localScale().x, scale, 1e-5f);
  }
}

}  // namespace
}  // namespace presentation_test
