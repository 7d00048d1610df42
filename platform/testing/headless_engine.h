#pragma once
// A fresh engine with its own temporary data folder, for tests, tools and benchmarks; headless
// unless it is given a backend (the window tests and benchmarks give it the SDL window):
//
//   engine::HeadlessEngine engine;
//   auto* go = engine::GameObject::Create("door");
//   go->AddComponent<Door>();
//   engine.RunSeconds(3);          // costs no real time
#include <filesystem>
#include <memory>

#include "platform/core/engine.h"

namespace engine {

class HeadlessEngine : public Engine {
 public:
  /// `contentPath` defaults to the shipped content folder when the build names one.
  explicit HeadlessEngine(std::filesystem::path contentPath = {}, std::unique_ptr<Backend> backend = nullptr);
  ~HeadlessEngine();
};

}  // namespace engine
