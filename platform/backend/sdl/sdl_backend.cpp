#include "platform/backend/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/audio_mixer.h"
#include "platform/backend/sdl/gl_presenter.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/software_presenter.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"
#include "platform/system/clipboard.h"
#include "platform/system/display.h"

namespace engine {

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(std::string("The window system did not start: ") + SDL_GetError());
    return;
  }
  if (options_.audio && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No sound system; playing silently: ") + SDL_GetError());
    options_.audio = false;
  }
  // The window's pixel format is fixed when it opens: a stencil for sprite masks, double buffered.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  auto open = [&](Uint32 extra) {
    return SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                            options_.height, flags | extra);
  };
  window_ = open(SDL_WINDOW_OPENGL);
  if (!window_) {
    Debug::LogWarning(std::string("No OpenGL window (") + SDL_GetError() + "); drawing in software");
    window_ = open(0);
  }
  if (!window_) {
    Debug::LogError(std::string("The window did not open: ") + SDL_GetError());
    return;
  }
  startCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
  CloseAudio();
  presenter_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

SdlBackend* SdlBackend::current() {
  return Engine::running() ? dynamic_cast<SdlBackend*>(&Engine::current().backend()) : nullptr;
}

double SdlBackend::Now() const {
  return double(SDL_GetPerformanceCounter() - startCounter_) / double(SDL_GetPerformanceFrequency());
}

void SdlBackend::AttachToEngine() {
  // The engine exists once frames run: from then on the display settings and the clipboard
  // go through the window, and the stored settings can choose the drawing path.
  attached_ = true;
  AttachSdlInput(*this);
  UseDrawing(options_.drawing.value_or(ChooseWindowDrawing()));
  auto& display = Engine::current().Service<DisplaySettings>();
  display.apply = [this](const DisplaySettings& settings) {
    ApplyDisplay(settings.resolution.width, settings.resolution.height, settings.mode == FullScreenMode::ExclusiveFullScreen ||
                                                                            settings.mode == FullScreenMode::FullScreenWindow);
  };
  Clipboard::SetHook({[] {
                        char* text = SDL_GetClipboardText();
                        std::string copy = text ? text : "";
                        SDL_free(text);
                        return copy;
                      },
                      [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
}

WindowDrawing SdlBackend::UseDrawing(WindowDrawing drawing) {
  if (!window_) return drawing;
  if (presenter_ && presenter_->drawing() == drawing) return drawing;
  presenter_.reset();  // one owner of the window's drawing at a time
  if (drawing == WindowDrawing::Gpu) {
    presenter_ = GlPresenter::Create(window_);
    if (!presenter_) Debug::LogWarning("The GPU path did not start; drawing in software");
  }
  if (!presenter_) presenter_ = SoftwarePresenter::Create(window_);
  if (!presenter_) Debug::LogError("The window cannot draw");
  if (attached_) ReportSize();
  return this->drawing();
}

WindowDrawing SdlBackend::drawing() const {
  if (presenter_) return presenter_->drawing();
  return options_.drawing.value_or(WindowDrawing::Gpu);
}

Vector2Int SdlBackend::outputSize() const {
  if (presenter_) return presenter_->outputSize();
  return {options_.width, options_.height};
}

void SdlBackend::ReportSize() {
  const Vector2Int size = outputSize();
  Engine::current().Service<DisplaySettings>().ReportWindowSize({size.x, size.y});
}

void SdlBackend::ApplyDisplay(int width, int height, bool fullScreen) {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullScreen) SDL_SetWindowSize(window_, width, height);
}

bool SdlBackend::minimised() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

double SdlBackend::BeginFrame() {
  if (!attached_ && Engine::running()) AttachToEngine();
  int fps = Application::targetFrameRate();
  if (fps <= 0) fps = options_.defaultFrameRate;
  const double period = 1.0 / double(std::max(1, fps));
  // With vertical sync at no more than the wanted rate, the last frame's buffer swap waited for
  // the display; otherwise the loop sleeps to the frame's time (a minimised window and a frame
  // that looked like the one before swap nothing).
  SDL_DisplayMode mode{};
  const bool swapPaces = presenter_ && presenter_->vsync() && !minimised() && restingFrames_ == 0 &&
                         SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 && fps >= mode.refresh_rate;
  double now = Now();
  if (options_.pacing && restingFrames_ >= kFramesBeforeResting) {
    // The screen has rested for a while: the next frame comes at the resting pace, or at once
    // when the player does anything (the event stays queued for the frame).
    const double wake = std::max(nextFrame_, lastFrame_ + kRestingPeriod);
    if (now < wake) {
      SDL_WaitEventTimeout(nullptr, std::max(1, int((wake - now) * 1000)));
      now = Now();
    }
    nextFrame_ = now + period;
  } else if (options_.pacing && !swapPaces) {
    if (now < nextFrame_) {
      std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
      now = Now();
    }
    // A frame late by more than a period starts the schedule again instead of rushing to catch up.
    nextFrame_ = now - nextFrame_ > period ? now + period : nextFrame_ + period;
  }
  const double length = lastFrame_ == 0 ? period : now - lastFrame_;
  lastFrame_ = now;
  return length;
}

void SdlBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && presenter_) {
      presenter_->Resize();
      ReportSize();
    }
    // An uncovered, restored or resized window is drawn again even when nothing in it moved.
    if (event.type == SDL_WINDOWEVENT && Engine::running()) RenderSystem::current().RedrawWindow();
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(event);
  }
}

RenderDevice* SdlBackend::frameDevice() { return presenter_ && !minimised() ? &presenter_->device() : nullptr; }

void SdlBackend::Present() {
  const RenderSystem* render = Engine::running() ? Engine::current().FindService<RenderSystem>() : nullptr;
  const bool drawn = presenter_ && !minimised() && render && render->windowFrameDrawn();
  restingFrames_ = drawn ? 0 : restingFrames_ + 1;
  if (drawn) presenter_->Present();
}

TexturePtr SdlBackend::ReadWindowPixels() {
  if (!presenter_) return nullptr;
  if (Engine::running()) RenderSystem::current().RenderFrame(presenter_->device());
  TexturePtr picture = presenter_->ReadPixels();
  presenter_->Present();
  return picture;
}

int SdlBackend::AddEventListener(EventListener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void SdlBackend::RemoveEventListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

bool SdlBackend::OpenAudio(AudioMixer& mixer) {
  if (!options_.audio || audioDevice_) return audioDevice_ != 0;
  SDL_AudioSpec want{};
  want.freq = AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kOutputChannels;
  want.samples = 1024;
  want.userdata = &mixer;
  want.callback = [](void* userdata, Uint8* stream, int length) {
    static_cast<AudioMixer*>(userdata)->Render(reinterpret_cast<float*>(stream),
                                               length / int(sizeof(float) * AudioMixer::kOutputChannels));
  };
  audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!audioDevice_) {
    Debug::LogWarning(std::string("No sound device; playing silently: ") + SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(audioDevice_, 0);
  return true;
}

void SdlBackend::CloseAudio() {
  if (audioDevice_) SDL_CloseAudioDevice(audioDevice_);
  audioDevice_ = 0;
}

}  // namespace engine
