#include "platform/backend/sdl/sdl_backend.h"

#include "platform/backend/sdl/sdl_input.h"

#include <algorithm>
#include <thread>

#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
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
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Debug::LogError(std::string("The window did not open: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Debug::LogError(std::string("No renderer for the window: ") + SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  ResizeFrame(w, h);
  startCounter_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
  CloseAudio();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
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
  // go through the window.
  attached_ = true;
  AttachSdlInput(*this);
  auto& display = Engine::current().Service<DisplaySettings>();
  display.ReportWindowSize({frame_ ? frame_->width() : options_.width, frame_ ? frame_->height() : options_.height});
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

void SdlBackend::ApplyDisplay(int width, int height, bool fullScreen) {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullScreen) SDL_SetWindowSize(window_, width, height);
}

double SdlBackend::BeginFrame() {
  if (!attached_ && Engine::running()) AttachToEngine();
  int fps = Application::targetFrameRate();
  if (fps <= 0) fps = options_.defaultFrameRate;
  const double period = 1.0 / double(std::max(1, fps));
  double now = Now();
  double wait = lastFrame_ + period - now;
  if (wait > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(wait - 0.001));
  while ((now = Now()) < lastFrame_ + period) std::this_thread::yield();
  double length = lastFrame_ == 0 ? period : now - lastFrame_;
  lastFrame_ = now;
  return length;
}

void SdlBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_) {
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      ResizeFrame(w, h);
      Engine::current().Service<DisplaySettings>().ReportWindowSize({w, h});
    }
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(event);
  }
}

void SdlBackend::ResizeFrame(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (frame_ && frame_->width() == width && frame_->height() == height) return;
  frame_ = std::make_unique<Texture2D>(width, height);
  frame_->name = "frame";
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture_) Debug::LogError(std::string("No frame texture: ") + SDL_GetError());
}

void SdlBackend::DrawFrameTexture() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void SdlBackend::Present() {
  if (!renderer_ || !frame_) return;
  if (texture_) SDL_UpdateTexture(texture_, nullptr, frame_->rows().data(), frame_->width() * 4);
  DrawFrameTexture();
  SDL_RenderPresent(renderer_);
}

TexturePtr SdlBackend::ReadWindowPixels() {
  if (!renderer_) return nullptr;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  DrawFrameTexture();
  auto picture = std::make_shared<Texture2D>(w, h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture->rows().data(), w * 4) != 0) {
    Debug::LogError(std::string("Reading the window failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RenderPresent(renderer_);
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
