// Frames in the real SDL window, through the GPU path and the software path side by side:
// the battle scene at 1280x720 and 2560x1440, and the 5,000-sprite scene at 1280x720. Needs a
// display large enough for the window, e.g.
//   xvfb-run -a -s "-screen 0 2600x1500x24" build/bench/bench/bench_window
// Frame pacing is off, so each iteration is one frame as fast as it goes, drawn whether or not
// it changed; the idle benchmarks keep the game's pacing and redraw rule and measure the
// processor's share while the run screen rests (about 3.5 % of one core in a debug build under
// a virtual display, either drawing path; 155 % and 53 % before frames at rest were kept).
//
// Time is the main thread's wall time per frame (work plus waiting on the driver), CPU its
// own processor time; process_cpu is the processor time of every thread of the process per
// frame (with no GPU, Mesa's rasteriser threads do the GPU's work on the processor and are
// counted there). The "draw" benchmarks draw and show the frame without the game's update;
// draw_cpu is the main thread's processor time building and sending the draw lists, present the
// wall time spent showing the frame (waiting for the rasteriser, copying to the display).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "app/game_scene.h"
#include "frontend/tutorial_manager.h"
#include "bench/sprite_scene.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/render/render_system.h"
#include "platform/testing/headless_engine.h"

namespace {
using engine::WindowDrawing;

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
double ProcessSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

enum class Scene { Battle, Sprites };

struct WindowScene {
  WindowScene(WindowDrawing drawing, int width, int height, Scene scene, bool pacing = false) {
    engine::SdlBackendOptions settings;
    settings.audio = false;
    settings.drawing = drawing;
    settings.pacing = pacing;
    settings.width = width;
    settings.height = height;
    auto made = std::make_unique<engine::SdlBackend>(settings);
    backend = made.get();
    game = std::make_unique<engine::HeadlessEngine>(engine::source_tree::Content(), std::move(made));
    if (scene == Scene::Battle) {
      app::RegisterGameScene();
      engine::SceneManager::LoadScene(app::kGameScene);
      game->RunUntil([] { return TutorialManager::main && !TutorialManager::main->isLoading; });
      game->RunSeconds(1.0f);  // the starting objects settle
    } else {
      bench::BuildSpriteScene();
      game->RunFrames(10);
    }
  }
  /// False (and the benchmark skipped) when the window did not open at the size and path asked.
  bool Ready(benchmark::State& state, WindowDrawing drawing, int width, int height) const {
    if (!backend->ok() || backend->drawing() != drawing) {
      state.SkipWithError("the window did not open with this drawing path");
      return false;
    }
    if (backend->outputSize().x != width || backend->outputSize().y != height) {
      state.SkipWithError("the window is not the size asked: is the display large enough?");
      return false;
    }
    return true;
  }
  engine::SdlBackend* backend = nullptr;
  std::unique_ptr<engine::HeadlessEngine> game;
};

void Frames(benchmark::State& state, WindowDrawing drawing, int width, int height, Scene scene) {
  WindowScene window(drawing, width, height, scene);
  if (!window.Ready(state, drawing, width, height)) return;
  const double processStart = ProcessSeconds();
  for (auto _ : state) {
    engine::RenderSystem::current().RedrawWindow();  // drawn even where the scene rests
    window.game->Step();
  }
  state.counters["process_cpu_ms"] =
      benchmark::Counter((ProcessSeconds() - processStart) * 1e3 / double(state.iterations()));
}

void Draws(benchmark::State& state, WindowDrawing drawing, int width, int height, Scene scene) {
  WindowScene window(drawing, width, height, scene);
  if (!window.Ready(state, drawing, width, height)) return;
  engine::RenderDevice& device = window.backend->presenter()->device();
  auto& render = engine::RenderSystem::current();
  double present = 0, drawCpu = 0;
  const double processStart = ProcessSeconds();
  for (auto _ : state) {
    const double drawStart = ThreadSeconds();
    render.RenderFrame(device);
    drawCpu += ThreadSeconds() - drawStart;
    const auto before = std::chrono::steady_clock::now();
    window.backend->Present();
    present += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
  }
  const double frames = double(state.iterations());
  state.counters["process_cpu_ms"] = benchmark::Counter((ProcessSeconds() - processStart) * 1e3 / frames);
  state.counters["present_ms"] = benchmark::Counter(present * 1e3 / frames);
  state.counters["draw_cpu_ms"] = benchmark::Counter(drawCpu * 1e3 / frames);
}

/// The battle's run screen left alone at the game's own pace: the share of one core the whole
/// process spends (idle_core_percent) while nothing moves and nothing is pressed.
void Idle(benchmark::State& state, WindowDrawing drawing) {
  WindowScene window(drawing, 1280, 720, Scene::Battle, true);
  if (!window.Ready(state, drawing, 1280, 720)) return;
  window.game->RunSeconds(1.0f);  // what the last frames started has finished
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double processStart = ProcessSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    window.game->RunSeconds(2.0f);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    cpu += ProcessSeconds() - processStart;
  }
  state.counters["idle_core_percent"] = benchmark::Counter(100 * cpu / wall);
}

constexpr int kFrames = 300;

BENCHMARK_CAPTURE(Idle, battle_gpu_1280x720, WindowDrawing::Gpu)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, battle_software_1280x720, WindowDrawing::Software)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Frames, battle_gpu_1280x720, WindowDrawing::Gpu, 1280, 720, Scene::Battle)->Iterations(kFrames);
BENCHMARK_CAPTURE(Frames, battle_software_1280x720, WindowDrawing::Software, 1280, 720, Scene::Battle)->Iterations(kFrames);
BENCHMARK_CAPTURE(Frames, battle_gpu_2560x1440, WindowDrawing::Gpu, 2560, 1440, Scene::Battle)->Iterations(kFrames);
BENCHMARK_CAPTURE(Frames, battle_software_2560x1440, WindowDrawing::Software, 2560, 1440, Scene::Battle)->Iterations(kFrames);
BENCHMARK_CAPTURE(Draws, battle_gpu_1280x720, WindowDrawing::Gpu, 1280, 720, Scene::Battle)->Iterations(kFrames);
BENCHMARK_CAPTURE(Draws, battle_software_1280x720, WindowDrawing::Software, 1280, 720, Scene::Battle)->Iterations(kFrames);
BENCHMARK_CAPTURE(Draws, battle_gpu_2560x1440, WindowDrawing::Gpu, 2560, 1440, Scene::Battle)->Iterations(kFrames);
BENCHMARK_CAPTURE(Draws, battle_software_2560x1440, WindowDrawing::Software, 2560, 1440, Scene::Battle)->Iterations(kFrames);
BENCHMARK_CAPTURE(Frames, sprites5000_gpu_1280x720, WindowDrawing::Gpu, 1280, 720, Scene::Sprites)->Iterations(100);
BENCHMARK_CAPTURE(Frames, sprites5000_software_1280x720, WindowDrawing::Software, 1280, 720, Scene::Sprites)->Iterations(100);
BENCHMARK_CAPTURE(Draws, sprites5000_gpu_1280x720, WindowDrawing::Gpu, 1280, 720, Scene::Sprites)->Iterations(100);
BENCHMARK_CAPTURE(Draws, sprites5000_software_1280x720, WindowDrawing::Software, 1280, 720, Scene::Sprites)->Iterations(100);

}  // namespace
