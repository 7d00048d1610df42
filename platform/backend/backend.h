#pragma once
// What the engine loop needs of the machine it runs on. Two backends implement it: headless
// (tests, tools, CI: a virtual clock, no window) and SDL2 (a real window, audio and devices).
#include <memory>

namespace engine {

class AudioMixer;
class RenderDevice;

class Backend {
 public:
  virtual ~Backend() = default;
  /// Seconds of real time since the backend started (virtual for the headless backend).
  virtual double Now() const = 0;
  /// Waits as frame pacing requires, then gives the unscaled length of the frame about to run.
  virtual double BeginFrame() = 0;
  /// Reads the devices; called at the input phase of every frame.
  virtual void PollEvents() {}
  /// Shows what the frame drew; called after the drawing phase.
  virtual void Present() {}
  /// True once the player closed the window.
  virtual bool quitRequested() const { return false; }
  virtual bool headless() const = 0;

  // The window's size and mode are engine state (platform/system/display.h); a window backend
  // applies them through its hook and reports the size it got.

  /// What each frame is drawn into, when the backend shows frames; null when frames are drawn
  /// only on request (headless) or not at all (a minimised window).
  virtual RenderDevice* frameDevice() { return nullptr; }
  /// Hands the mixer to an audio device that pulls samples from it. False when nothing plays:
  /// the audio system then advances the mixer's clock by frame time itself.
  virtual bool OpenAudio(AudioMixer& /*mixer*/) { return false; }
  /// Stops pulling samples from the mixer (before it is destroyed).
  virtual void CloseAudio() {}
};

/// A virtual clock that advances by a fixed step each frame; nothing is shown or played.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameStep = 1.0 / 60.0) : frameStep_(frameStep) {}
  double Now() const override { return now_; }
  double BeginFrame() override {
    now_ += frameStep_;
    return frameStep_;
  }
  bool headless() const override { return true; }
  double frameStep() const { return frameStep_; }
  /// Tests slow the clock down to see what long frames do.
  void SetFrameStep(double frameStep) { frameStep_ = frameStep; }

 private:
  double frameStep_;
  double now_ = 0;
};

}  // namespace engine
