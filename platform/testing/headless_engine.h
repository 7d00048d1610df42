#pragma once
// A fresh headless engine with its own temporary data folder, for tests and tools:
//
//   engine::HeadlessEngine engine;
//   auto* go = engine::GameObject::Create("door");
//   go->AddComponent<Door>();
//   engine.RunSeconds(3);          // costs no real time
#include <filesystem>

#include "platform/core/engine.h"

namespace engine {

class HeadlessEngine : public Engine {
 public:
  /// `contentPath` defaults to the shipped content folder when the build names one.
  explicit HeadlessEngine(std::filesystem::path contentPath = {});
  ~HeadlessEngine();
};

}  // namespace engine
