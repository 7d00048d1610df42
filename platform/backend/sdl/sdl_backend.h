#pragma once
// The desktop backend: an SDL2 window (1280x720 to start, resizable, full-screen on request),
// frame pacing, the audio device, and the event pump. Frames are drawn through the GPU
// (OpenGL) by default, or by the engine's software rasteriser and uploaded (see
// window_drawing.h for the switch); where OpenGL cannot start, the software path serves.
//
// Frame pacing sleeps to the next frame's time and never spins; with vertical sync the buffer
// swap paces instead. A minimised window draws nothing, and a frame that looks like the one
// shown is not drawn again; once the screen has rested for a few frames the loop waits for
// the player's next event, running only a few frames a second until something changes.
//
// Other engine parts receive the raw SDL events through AddEventListener (the input system
// translates them); listeners run on the main thread at the input phase of each frame.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/window_presenter.h"
#include "platform/backend/window_drawing.h"
#include "platform/render/texture.h"

namespace engine {

struct SdlBackendOptions {
  std::string title = "Satchel Deep";
  int width = 1280;
  int height = 720;
  /// Frames per second when the game sets no target frame rate.
  int defaultFrameRate = 60;
  bool audio = true;
  /// The drawing path; unset, the command line and the stored setting choose when frames start.
  std::optional<WindowDrawing> drawing;
  /// Off, frames follow each other without waiting (benchmarks).
  bool pacing = true;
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
  RenderDevice* frameDevice() override;
  bool OpenAudio(AudioMixer& mixer) override;
  void CloseAudio() override;

  /// Draws through this path from the next frame on; the GPU path falls back to software
  /// (logged) when OpenGL cannot start. Returns the path in use.
  WindowDrawing UseDrawing(WindowDrawing drawing);
  /// The path in use (the chosen one once frames started).
  [[nodiscard]] WindowDrawing drawing() const;
  [[nodiscard]] WindowPresenter* presenter() const noexcept { return presenter_.get(); }
  /// The window's drawable size in pixels.
  [[nodiscard]] Vector2Int outputSize() const;

  using EventListener = std::function<void(const SDL_Event&)>;
  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  SDL_Window* window() const { return window_; }
  /// Draws the current frame again through the path in use and reads what the window shows
  /// (for the window test).
  [[nodiscard]] TexturePtr ReadWindowPixels();

 private:
  void AttachToEngine();
  void ApplyDisplay(int width, int height, bool fullScreen);
  /// Tells the display settings the window's drawable size.
  void ReportSize();
  [[nodiscard]] bool minimised() const;

  /// Unchanged frames in a row after which the screen rests, and the frame period while it does.
  static constexpr int kFramesBeforeResting = 3;
  static constexpr double kRestingPeriod = 0.05;

  SdlBackendOptions options_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPresenter> presenter_;
  SDL_AudioDeviceID audioDevice_ = 0;
  Uint64 startCounter_ = 0;
  double lastFrame_ = 0;
  double nextFrame_ = 0;
  int restingFrames_ = 0;  // frames in a row that showed nothing new
  bool attached_ = false;
  bool quit_ = false;
  std::vector<std::pair<int, EventListener>> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
