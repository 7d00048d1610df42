/*
 * Runs the screenshot as a coroutine: it switches the camera to the picture's settings, waits a
 * frame, renders, and writes the PNG under a free name. A guard object living in the coroutine
 * holds the earlier camera state and puts it back when the coroutine's frame is destroyed, so no
 * exit needs its own clean-up.
 */
#include "diagnostics/screenshotter.h"

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/system/open_url.h"

namespace fs = std::filesystem;

namespace {

/// Gives the camera back its pixel-perfect settings and active state when the sequence ends,
/// whether it finished, failed or was stopped.
class CameraSettingsKept {
 public:
  // Reads the old state on construction, so it must be made before the camera is activated or its
  // settings are changed.
  explicit CameraSettingsKept(engine::Camera& camera)
      : object_(&camera.gameObject()), settings_(camera.gameObject().GetComponent<engine::PixelPerfectCamera>()) {
    wasActive_ = object_->activeSelf();
    if (settings_) kept_ = {settings_->refResolutionX, settings_->refResolutionY, settings_->assetsPPU};
  }
  ~CameraSettingsKept() {
    // Both references are tested again because the camera may have been destroyed while the
    // sequence was waiting.
    if (settings_) {
      settings_->refResolutionX = kept_.x;
      settings_->refResolutionY = kept_.y;
      settings_->assetsPPU = kept_.ppu;
    }
    if (object_) object_->SetActive(wasActive_);
  }
  // A copy would restore the camera a second time, and possibly too early.
  CameraSettingsKept(const CameraSettingsKept&) = delete;
  CameraSettingsKept& operator=(const CameraSettingsKept&) = delete;

  engine::PixelPerfectCamera* settings() const { return settings_.get(); }

 private:
  engine::Ref<engine::GameObject> object_;
  engine::Ref<engine::PixelPerfectCamera> settings_;
  struct {
    int x = 1280, y = 720, ppu = 64;
  } kept_;
  bool wasActive_ = true;
};

}  // namespace

void Screenshotter::TakeScreenshot() { StartCoroutine(TakeScreenshotSequence()); }

// Fills gaps: with numbers 0 and 2 taken it returns 1. The name is only found, not reserved.
fs::path Screenshotter::NextFreePath(const fs::path& folder) {
  for (int n = 0;; ++n) {
    fs::path path = folder / ("myScreenshot" + std::to_string(n) + ".png");
    if (!fs::exists(path)) return path;
  }
}

engine::Coroutine Screenshotter::TakeScreenshotSequence() {
  co_await engine::NextFrame{};
  if (!screenshotCamera) {
    engine::Debug::LogError("The screenshot has no camera");
    co_return;
  }
  CameraSettingsKept kept(*screenshotCamera);
  screenshotCamera->gameObject().SetActive(true);
  // The pixel-perfect component is optional; without it the render below still uses the chosen
  // resolution.
  if (engine::PixelPerfectCamera* settings = kept.settings()) {
    settings->refResolutionX = resolution.x;
    settings->refResolutionY = resolution.y;
    settings->assetsPPU = ppu;
  }
  // Gives the activated camera and its new settings a frame before rendering. The camera can
  // disappear during that wait, hence the second test.
  co_await engine::NextFrame{};
  if (!screenshotCamera) co_return;
  engine::TexturePtr picture = screenshotCamera->RenderToPicture(resolution.x, resolution.y, engine::TextureFormat::RGB24);
  engine::Debug::Log("read pixels");
  engine::Debug::Log("Encoding");
  const std::vector<std::uint8_t> png = picture->EncodeToPNG();

  engine::Debug::Log("Writing to persistent Data Path");
  const fs::path folder = engine::Application::persistentDataPath() / "Screenshots";
  engine::Directory::CreateDirectory(folder);
  const fs::path path = NextFreePath(folder);
  engine::Debug::Log("write all bytese for PC");
  if (!engine::File::WriteAllBytes(path, png)) {
    engine::Debug::LogError("The screenshot could not be written to " + path.string());
    co_return;
  }
  engine::Debug::Log("Took screenshot to at " + path.string());
  engine::Application::OpenURL(folder.string() + "/");
  co_await engine::NextFrame{};
}
