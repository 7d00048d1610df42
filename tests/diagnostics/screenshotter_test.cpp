// Numbered screenshots: the first free number, the picture's size, and the camera's settings
// given back even when the file cannot be written.
#include "diagnostics/screenshotter.h"

#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

namespace {

namespace fs = std::filesystem;

// Lends an inactive camera to a screenshotter, takes pictures into the data folder, and checks the
// file, its size and the camera afterwards. The screenshotter asks for 320 by 180 at 16 pixels per
// unit, while the camera has 1280 by 720 at 64, so a setting that was not given back would show.
// Shoot runs a few frames after the request, and results are read only after that.
class Screenshots : public ::testing::Test {
 protected:
  Screenshots() {
    engine::GameObject* object = engine::GameObject::Create("Screenshot Camera");
    camera = object->AddComponent<engine::Camera>();
    settings = object->AddComponent<engine::PixelPerfectCamera>();
    object->SetActive(false);
    shooter = engine::GameObject::Create("Screenshotter")->AddComponent<Screenshotter>();
    shooter->screenshotCamera = camera;
    shooter->resolution = {320, 180};
    shooter->ppu = 16;
  }
  void Shoot() {
    shooter->TakeScreenshot();
    engine.RunFrames(5);
  }
  void ExpectCameraAsBefore() const {
    EXPECT_EQ(settings->refResolutionX, 1280);
    EXPECT_EQ(settings->refResolutionY, 720);
    EXPECT_EQ(settings->assetsPPU, 64);
    EXPECT_FALSE(camera->gameObject().activeSelf());
  }

  engine::HeadlessEngine engine;
  fs::path folder = engine::Application::persistentDataPath() / "Screenshots";
  engine::Camera* camera;
  engine::PixelPerfectCamera* settings;
  Screenshotter* shooter;
};

TEST_F(Screenshots, TheNextTakesTheFirstFreeNumber) {
  struct Case {
    std::vector<int> present;
    int next;
  };
  // The first gap counts, not the highest number plus one: with only 1 present the next is 0, with
  // 0 and 1 present it is 2.
  for (const Case& c : {Case{{}, 0}, Case{{0, 1}, 2}, Case{{1}, 0}}) {
    engine::Directory::Delete(folder);
    engine::Directory::CreateDirectory(folder);
    for (int n : c.present) engine::File::WriteAllText(folder / ("myScreenshot" + std::to_string(n) + ".png"), "");
    EXPECT_EQ(Screenshotter::NextFreePath(folder).filename(), "myScreenshot" + std::to_string(c.next) + ".png");
  }
  // The folder is gone before the shot, so taking a picture has to create it, and numbering begins
  // at 0 again.
  engine::Directory::Delete(folder);
  Shoot();
  const auto picture = engine::Texture2D::Load(folder / "myScreenshot0.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 320);
  EXPECT_EQ(picture->height(), 180);
  ExpectCameraAsBefore();
}

TEST_F(Screenshots, AFailedWriteGivesTheCameraItsSettingsBack) {
  // No picture can be created beneath a path that is an ordinary file, so the write is bound to
  // fail.
  ASSERT_TRUE(engine::File::WriteAllText(folder, "a file where the folder should be"));
  Shoot();
  ExpectCameraAsBefore();
}

}  // namespace
