// SaveManager: the run's screenshot beside its file, the share picture, and the screenshot as a
// save slot shows it.
#include "core/singleton.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/storage/files.h"
#include "saves/save_manager.h"

namespace {

/// The margins a slot's picture leaves out: 100 pixels left and right, 50 top and bottom.
constexpr int kCutX = 100;
constexpr int kCutY = 50;

engine::TexturePtr RenderScreenshot(engine::Camera& camera) {
  engine::GameObject& object = camera.gameObject();
  object.SetActive(true);
  engine::TexturePtr picture =
      camera.RenderToPicture(SaveManager::kScreenshotWidth, SaveManager::kScreenshotHeight, engine::TextureFormat::RGB24);
  object.SetActive(false);
  return picture;
}

}  // namespace

void SaveManager::SaveImage(engine::Camera& camera, int num) {
  const Singleton* global = Singleton::Instance;
  const std::string name = global && global->storyMode ? StoryScreenshotFileName(global->storyModeSlot)
                                                        : ScreenshotFileName(num);
  const std::vector<std::uint8_t> png = RenderScreenshot(camera)->EncodeToPNG();
  // Through a temporary file renamed over the old picture: a failed write keeps the old one.
  if (!engine::File::WriteAllBytes(engine::Application::persistentDataPath() / name, png))
    engine::Debug::LogError("Could not write the screenshot " + name);
}

engine::Coroutine SaveManager::SaveImage(int num) {
  co_await engine::NextFrame();
  if (screenshotCamera) SaveImage(*screenshotCamera, num);
}

void SaveManager::StartSaveShareImage(std::function<void(engine::TexturePtr, std::span<const std::uint8_t>)> succAc) {
  StartCoroutine(ShareImage(std::move(succAc)));
}

engine::Coroutine SaveManager::ShareImage(std::function<void(engine::TexturePtr, std::span<const std::uint8_t>)> succAc) {
  co_await engine::NextFrame();
  if (!screenshotCamera) co_return;
  engine::TexturePtr picture = RenderScreenshot(*screenshotCamera);
  const std::vector<std::uint8_t> png = picture->EncodeToPNG();
  co_await engine::NextFrame();
  if (succAc) succAc(picture, png);
}

std::shared_ptr<engine::Sprite> SaveManager::LoadImage(const std::string& path) {
  const std::filesystem::path file = engine::Application::persistentDataPath() / path;
  const std::optional<std::vector<std::uint8_t>> bytes = engine::File::ReadAllBytes(file);
  if (!bytes) return nullptr;  // no picture yet: the slot shows none
  engine::TexturePtr picture = engine::Texture2D::Decode(*bytes, path);
  if (!picture || picture->width() <= 2 * kCutX || picture->height() <= 2 * kCutY) return nullptr;
  return engine::Sprite::Create(picture,
                                engine::Rect{float(kCutX), float(kCutY), float(picture->width() - 2 * kCutX),
                                             float(picture->height() - 2 * kCutY)},
                                {0, 0});
}

std::shared_ptr<engine::Sprite> SaveManager::LoadImage(int num) { return LoadImage(ScreenshotFileName(num)); }
