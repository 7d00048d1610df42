/*
 * Sets up an engine over a new temporary folder, steps it frame by frame while other threads work,
 * and deletes the folder at the end. The folder's path travels in the engine's options, where the
 * destructor reads it back to know what to remove.
 */
#include "platform/testing/headless_engine.h"

#include <atomic>
#include <chrono>
#include <random>
#include <string>

#include "platform/core/log.h"
#include "platform/thread/main_thread_dispatcher.h"

namespace engine {
namespace {
EngineOptions TemporaryOptions(std::filesystem::path contentPath, std::unique_ptr<Backend> backend) {
  // Shared by the whole process, so two engines get different folder names even if their random
  // numbers coincide.
  static std::atomic<int> counter{0};
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() /
                ("satchel-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(folder);
  EngineOptions options;
  options.persistentDataPath = folder;
  options.contentPath = std::move(contentPath);
  options.backend = std::move(backend);
  return options;
}
}  // namespace

HeadlessEngine::HeadlessEngine(std::filesystem::path contentPath, std::unique_ptr<Backend> backend)
    : Engine(TemporaryOptions(std::move(contentPath), std::move(backend))) {}

HeadlessEngine::~HeadlessEngine() {
  registry().DestroyEverything();  // components and services may still write files as they end
  DestroyServices();
  auto folder = options().persistentDataPath;
  // With an error code, a removal that fails does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

bool HeadlessEngine::RunUntilRealtime(const std::function<bool()>& condition, double maxRealSeconds) {
  // A short slice, so that conditions a frame or two after the hand-off are seen promptly.
  constexpr double kSlice = 0.005;
  const auto deadline = std::chrono::steady_clock::now() + RealSeconds(maxRealSeconds);
  // The condition is tested before the deadline, so one that already holds succeeds even with
  // `maxRealSeconds` at 0.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      Debug::LogError("RunUntilRealtime: the condition did not hold within " + std::to_string(maxRealSeconds) + " s");
      return false;
    }
    (void)dispatcher()->WaitForPosted(kSlice);
    // Runs whether or not work was posted, so a condition that depends on frames alone also makes
    // progress.
    Step();
  }
  return true;
}

}  // namespace engine
