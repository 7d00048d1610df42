#pragma once
// The desktop backend: an SDL2 window (1280x720 to start, resizable, full-screen on request),
// frame pacing, the audio device, and the event pump. Frames are drawn by the engine's
// software rasteriser into a picture the size of the window and shown through a streaming
// texture.
//
// Other engine parts receive the raw SDL events through AddEventListener (the input system
// translates them); listeners run on the main thread at the input phase of each frame.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/render/texture.h"

namespace engine {

struct SdlBackendOptions {
  std::string title = "Satchel Deep";
  int width = 1280;
  int height = 720;
  /// Frames per second when the game sets no target frame rate.
  int defaultFrameRate = 60;
  bool audio = true;
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlBackendOptions options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// False when the window could not be opened (the reason is logged); the loop then ends.
  bool ok() const { return window_ != nullptr; }
  /// The running engine's backend, when it is this kind.
  static SdlBackend* current();

  double Now() const override;
  double BeginFrame() override;
  void PollEvents() override;
  void Present() override;
  bool quitRequested() const override { return quit_ || !ok(); }
  bool headless() const override { return false; }
  Texture2D* frameTarget() override { return frame_.get(); }
  bool OpenAudio(AudioMixer& mixer) override;
  void CloseAudio() override;

  using EventListener = std::function<void(const SDL_Event&)>;
  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  SDL_Window* window() const { return window_; }
  /// What the window shows now, read back from the renderer (for the window test).
  [[nodiscard]] TexturePtr ReadWindowPixels();

 private:
  void AttachToEngine();
  void ApplyDisplay(int width, int height, bool fullScreen);
  void ResizeFrame(int width, int height);
  void DrawFrameTexture();

  SdlBackendOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<Texture2D> frame_;
  SDL_AudioDeviceID audioDevice_ = 0;
  Uint64 startCounter_ = 0;
  double lastFrame_ = 0;
  bool attached_ = false;
  bool quit_ = false;
  std::vector<std::pair<int, EventListener>> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
