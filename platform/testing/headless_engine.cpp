#include "platform/testing/headless_engine.h"

#include <atomic>
#include <random>
#include <string>

namespace engine {
namespace {
EngineOptions TemporaryOptions(std::filesystem::path contentPath) {
  static std::atomic<int> counter{0};
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() /
                ("satchel-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(folder);
  EngineOptions options;
  options.persistentDataPath = folder;
  options.contentPath = std::move(contentPath);
  return options;
}
}  // namespace

HeadlessEngine::HeadlessEngine(std::filesystem::path contentPath) : Engine(TemporaryOptions(std::move(contentPath))) {}

HeadlessEngine::~HeadlessEngine() {
  registry().DestroyEverything();  // components and services may still write files as they end
  DestroyServices();
  auto folder = options().persistentDataPath;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace engine
