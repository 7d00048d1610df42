// The pixel-perfect camera's conversions at zoom 1 (1280x720 reference) and zoom 0.75 (the
// reference becomes 1707x960, so more of the world fits the same screen).
#include "render_fixture.h"

#include "platform/system/display.h"

namespace engine::testing {
namespace {

// Checks the camera's conversions between screen, world and viewport, its scale in pixels per
// unit, and what it draws or reports as visible. The tests change the reference resolution, screen
// size, viewport or clip planes, then compare the result with a calculation or with pixels of a
// captured frame. Most expected positions follow from the scale: at 64 pixels per unit a 1280x720
// screen shows 20 by 11.25 units, centred on the camera.
struct ZoomCase {
  int refX, refY;
  float pixelsPerUnit;
};

class CameraZoomTest : public RenderTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraZoomTest, ScreenAndWorldConvertBothWays) {
  // The camera moves in whole pixels, so conversions agree to a fraction of a pixel.
  const ZoomCase zoom = GetParam();
  pixelPerfect->refResolutionX = zoom.refX;
  pixelPerfect->refResolutionY = zoom.refY;
  camera->transform().SetPosition({2, 1, -10});
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), zoom.pixelsPerUnit);

  // The point lies 1 unit right of the camera and 2 above it, so at 64 pixels per unit it lands on
  // (704, 488). Screen y grows upwards, and z is the distance from the camera.
  Vector3 screen = camera->WorldToScreenPoint({3, 3, 0});
  EXPECT_NEAR(screen.x, 640 + zoom.pixelsPerUnit, 0.05);
  EXPECT_NEAR(screen.y, 360 + 2 * zoom.pixelsPerUnit, 0.05);
  EXPECT_FLOAT_EQ(screen.z, 10);

  // The z passed in is a distance, so 10 from a camera at -10 gives world z 0. At 64 pixels per
  // unit the corner is (-8, -4.625).
  Vector3 world = camera->ScreenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(world.x, 2 - 640 / zoom.pixelsPerUnit, 1e-3);
  EXPECT_NEAR(world.y, 1 - 360 / zoom.pixelsPerUnit, 1e-3);
  EXPECT_FLOAT_EQ(world.z, 0);

  Vector3 viewport = camera->WorldToViewportPoint({2, 1, 0});
  EXPECT_NEAR(viewport.x, 0.5f, 1e-3);
  EXPECT_NEAR(viewport.y, 0.5f, 1e-3);
  Vector3 corner = camera->ViewportToWorldPoint({1, 1, 10});
  EXPECT_NEAR(corner.x, 2 + 640 / zoom.pixelsPerUnit, 1e-3);
  EXPECT_NEAR(corner.y, 1 + 360 / zoom.pixelsPerUnit, 1e-3);
  // Half the visible height in units: 360 / 64 = 5.625 at zoom 1.
  EXPECT_NEAR(camera->visibleOrthographicSize(), 360 / zoom.pixelsPerUnit, 1e-4);
  EXPECT_NEAR(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({-4.5f, 7, 0})).x, -4.5f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Zooms, CameraZoomTest,
                         ::testing::Values(ZoomCase{1280, 720, 64},
                                           // the width limits: 1280 / 1707 is a hair under 0.75
                                           ZoomCase{1707, 960, 64.0f * 1280 / 1707}));

TEST_F(RenderTest, LargerScreensScaleByWholePixels) {
  // Above 1 the scale is cut to a whole number, whereas the zoom cases show that below 1 it stays
  // fractional.
  Screen::SetResolution(1920, 1080, false);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 64);  // 1.5 rounds down to 1
  Screen::SetResolution(2560, 1440, false);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 128);
}

TEST_F(RenderTest, ViewportRectPlacesTheCameraInPartOfTheScreen) {
  camera->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_FLOAT_EQ(camera->pixelRect().x, 640);
  EXPECT_FLOAT_EQ(camera->pixelRect().width, 640);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 32) << "the half-width viewport fits half the reference width";
  Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
  // The viewport starts at x 640 and is 640 wide, so its centre is at 640 + 320.
  EXPECT_FLOAT_EQ(screen.x, 960);
  AddSprite("wide", kRed, {0, 0, 0}, 0, 64 * 24);  // 24 units: 768 pixels, wider than the viewport
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 700, 360), kRed);
  // Unclipped, the sprite would run from 960 - 384 = 576 to 1344 and cover this pixel, so black
  // here proves the clipping.
  EXPECT_EQ(At(*frame, 600, 360), kBlack) << "nothing drawn outside the viewport";
}

TEST_F(RenderTest, ThePlainCameraUsesItsOrthographicSize) {
  // Removed at once, because the pixel-perfect component would otherwise go on deciding the scale.
  DestroyImmediate(pixelPerfect);
  camera->orthographicSize = 3.6f;  // 720 pixels show 7.2 units
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 100);
}

TEST_F(RenderTest, WhatStandsBeyondTheNearOrFarPlaneIsNotDrawn) {
  // The camera stands at z -10: its far plane (1000) lies at z 990, its near plane (0.3) at -9.7.
  SpriteRenderer* room = AddSprite("room", kRed, {-2, 0, 0});
  SpriteRenderer* hidden = AddSprite("hidden room", kGreen, {0, 0, 1000});
  SpriteRenderer* deep = AddSprite("deep", kBlue, {2, 0, 500});
  SpriteRenderer* behind = AddSprite("behind the camera", kGreen, {0, 2, -20});
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 640 - 128, 360), kRed);
  EXPECT_EQ(At(*frame, 640, 360), kBlack) << "local z 1000 is beyond the far plane";
  EXPECT_EQ(At(*frame, 640 + 128, 360), kBlue);
  EXPECT_EQ(At(*frame, 640, 360 + 128), kBlack) << "behind the near plane";

  EXPECT_TRUE(room->isVisible());
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_TRUE(deep->isVisible());
  EXPECT_FALSE(behind->isVisible());
  // The hidden sprite is 1010 units from the camera, so moving the far plane from 1000 to 1100
  // takes it in.
  camera->farClipPlane = 1100;
  EXPECT_TRUE(hidden->isVisible());
}

TEST_F(RenderTest, ARendererIsVisibleWhileSomeCameraShowsIt) {
  SpriteRenderer* item = AddSprite("item", kRed, {0, 0, 0});
  EXPECT_TRUE(item->isVisible());
  item->transform().SetPosition({10.6f, 0, 0});  // its left edge just past the screen's right (10 units)
  EXPECT_FALSE(item->isVisible());
  // The sprite is one unit wide, so its left edge is now at 9.9, a tenth of a unit inside the
  // screen; at 10.6 it was at 10.1.
  item->transform().SetPosition({10.4f, 0, 0});
  EXPECT_TRUE(item->isVisible()) << "a sliver on screen counts";
  item->SetEnabled(false);
  EXPECT_FALSE(item->isVisible());
  // Enabled again first, so that the next negative answer can only come from the disabled camera.
  item->SetEnabled(true);
  camera->SetEnabled(false);
  EXPECT_FALSE(item->isVisible()) << "no camera looks";
  GameObject* other = GameObject::Create("Card Camera");
  other->transform().SetPosition({10, 0, -10});
  other->AddComponent<Camera>();
  EXPECT_TRUE(item->isVisible()) << "any camera will do";
}

}  // namespace
}  // namespace engine::testing
