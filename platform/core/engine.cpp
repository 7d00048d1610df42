/*
 * Owns the running engine's parts and drives its frames. Step advances the clocks, then takes
 * posted work, input, fixed steps, updates, sequences and drawing through a set order, and the Run
 * functions repeat it until their own limit is met. The functions in Time read the same clocks
 * through Engine::current, so they need a live engine.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cassert>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/templates.h"
#include "platform/thread/main_thread_dispatcher.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      backend_(options_.backend ? std::move(options_.backend) : std::make_unique<HeadlessBackend>()),
      scenes_(std::make_unique<SceneManagerState>()),
      templates_(std::make_unique<TemplateStore>()),
      dispatcher_(std::make_shared<MainThreadDispatcher>()) {
  assert(!current_ && "one engine at a time");
  current_ = this;
  if (!options_.persistentDataPath.empty()) {
    // The last session's log stays beside the new one as "Player-prev.log".
    const std::filesystem::path log = options_.persistentDataPath / "Player.log";
    // With an error code, a failed check or rename does not throw, and startup goes on to set the
    // new log.
    std::error_code error;
    if (std::filesystem::exists(log, error)) std::filesystem::rename(log, options_.persistentDataPath / "Player-prev.log", error);
    Debug::SetLogFile(log);
  }
}

Engine::~Engine() {
  // Objects go first, while the services still exist for their OnDestroy. current_ is cleared
  // last, so code run by these steps can still reach the engine.
  registry_.DestroyEverything();
  DestroyServices();  // services that run threads join them here; nothing posts after this
  dispatcher_->Close();
  if (!options_.persistentDataPath.empty()) Debug::SetLogFile({});
  current_ = nullptr;
}

void Engine::DestroyServices() {
  // Newest first, each leaving the lookup before it ends, so that a service may still use the
  // older ones while it is destroyed.
  while (!serviceOrder_.empty()) {
    void* newest = serviceOrder_.back().get();
    std::erase_if(services_, [newest](const auto& entry) { return entry.second.get() == newest; });
    serviceOrder_.pop_back();
  }
}

Engine& Engine::current() {
  assert(current_ && "no engine is running");
  return *current_;
}

bool Engine::quitRequested() const { return quitRequested_ || backend_->quitRequested(); }

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHook_, phase, std::move(hook)});
  return nextHook_++;
}

void Engine::RemoveFrameHook(HookId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  // The size is read again on each pass, so a hook added for this phase by another hook already
  // runs in this call.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    // A hook may add hooks (a service made on first use does): run a copy, which the
    // vector's growth cannot destroy mid-call.
    auto run = hooks_[i].run;
    run();
  }
}

void Engine::RunFixedSteps() {
  constexpr double kTolerance = 1e-9;
  // Fixed time catches up with game time in whole steps. With fixedTime at 0, time at 0.05 and a
  // step of 0.02, two steps run and 0.01 s is left for a later frame. The tolerance keeps rounding
  // from delaying a step that falls exactly on the frame's time.
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kTolerance) {
    // Components made before a wait for the next fixed step have started when it resumes.
    registry_.RunPendingStarts();
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    registry_.fixedLoop.Run();
    RunHooks(FramePhase::FixedStep);
    // Reset before the sequences resume, so they read the frame's time and delta, not the fixed
    // ones.
    time_.inFixedStep = false;
    scheduler_.ResumeAfterFixedStep();
  }
}

void Engine::Step() {
  inFrame_ = true;
  // Capping a long frame limits how many fixed steps it can cause. Both game clocks use the capped
  // value, so after a stall unscaledTime falls behind realtimeSinceStartup, which asks the
  // backend.
  double unscaled = std::min(backend_->BeginFrame(), time_.maximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = unscaled;
  time_.unscaledTime += unscaled;
  time_.deltaTime = unscaled * time_.timeScale;
  time_.time += time_.deltaTime;
  // Comes before anything that can start a sequence, since waits are stamped with this frame
  // number and measured from these times.
  scheduler_.BeginFrame(time_.frameCount, time_.time, time_.unscaledTime);

  dispatcher_->RunPosted();
  backend_->PollEvents();
  RunHooks(FramePhase::Input);
  RunFixedSteps();
  // Needed again here, as a frame may run no fixed step, and the last one may have made new
  // components.
  registry_.RunPendingStarts();
  registry_.frameLoop.Run();
  scheduler_.ResumeAfterUpdate();
  registry_.lateLoop.Run();
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Render);
  backend_->Present();
  scheduler_.ResumeAtEndOfFrame();
  registry_.ProcessDestroyQueue(time_.time);
  scenes_->Advance();
  inFrame_ = false;
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

void Engine::RunSeconds(float seconds) {
  // The small allowance keeps rounding from costing an extra frame. Whole frames are run, so the
  // time may be overshot.
  double until = time_.unscaledTime + seconds - 1e-9;
  while (time_.unscaledTime < until) Step();
}

bool Engine::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  double limit = time_.unscaledTime + maxSeconds;
  // Tested before the limit, so a condition that already holds costs no frame, and one met by the
  // last frame still counts.
  while (!condition()) {
    if (time_.unscaledTime >= limit) {
      Debug::LogError("RunUntil: the condition did not hold within " + std::to_string(maxSeconds) + " s");
      return false;
    }
    Step();
  }
  return true;
}

void Engine::RunUntilQuit() {
  while (!quitRequested()) Step();
}

// ---- Time ----

namespace Time {
namespace {
TimeState& T() { return Engine::current().time(); }
}  // namespace
float time() { return float(T().inFixedStep ? T().fixedTime : T().time); }
float deltaTime() { return float(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime); }
float unscaledTime() { return float(T().unscaledTime); }
float unscaledDeltaTime() { return float(T().unscaledDeltaTime); }
float realtimeSinceStartup() { return float(Engine::current().backend().Now()); }
float fixedDeltaTime() { return float(T().fixedDeltaTime); }
float fixedTime() { return float(T().fixedTime); }
float timeScale() { return T().timeScale; }
// A negative scale becomes 0, so game time cannot run backwards. At 0, fixed steps and scaled
// waits stand still while unscaled time goes on.
void SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
int frameCount() { return int(T().frameCount); }
}  // namespace Time

}  // namespace engine
