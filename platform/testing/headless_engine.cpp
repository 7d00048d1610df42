#include "platform/testing/headless_engine.h"

#include <atomic>
#include <random>
#include <string>

namespace engine {
namespace {
EngineOptions TemporaryOptions(std::filesystem::path contentPath, std::unique_ptr<Backend> backend) {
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
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace engine
