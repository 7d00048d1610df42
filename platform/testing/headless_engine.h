#pragma once
// A fresh engine with its own temporary data folder, for tests, tools and benchmarks; headless
// unless it is given a backend (the window tests and benchmarks give it the SDL window):
//
//   engine::HeadlessEngine engine;
//   auto* go = engine::GameObject::Create("door");
//   go->AddComponent<Door>();
//   engine.RunSeconds(3);          // costs no real time
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/core/engine.h"

namespace engine {

class HeadlessEngine : public Engine {
 public:
  /// `contentPath` defaults to the shipped content folder when the build names one.
  explicit HeadlessEngine(std::filesystem::path contentPath = {}, std::unique_ptr<Backend> backend = nullptr);
  ~HeadlessEngine();

  /// Runs frames until the condition holds, for work that other threads finish in real time
  /// (web transfers): between frames it waits for their hand-off instead of racing the virtual
  /// clock ahead. False, with a log line, after `maxRealSeconds` of real time.
  bool RunUntilRealtime(const std::function<bool()>& condition, double maxRealSeconds = 10.0);
};

}  // namespace engine
