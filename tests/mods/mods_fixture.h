#pragma once
// What the mod tests stand on: a headless engine with the shipped content and its own data
// folder, the global state, the two mod loaders registered, and the engine log collected.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/singleton.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

namespace mods_test {

namespace fs = std::filesystem;

inline fs::path DataFolder() { return engine::Application::persistentDataPath(); }

class ModsTest : public ::testing::Test {
 protected:
  ModsTest() : engine(SATCHEL_CONTENT_DIR) {
    engine::Debug::SetConsoleEnabled(false);
    engine::GameObject* managers = engine::GameObject::Create("Mod Managers");
    global = managers->AddComponent<Singleton>();
    mods = managers->AddComponent<ModLoader>();
    items = managers->AddComponent<ModItemLoader>();
    items->modItemParent = &engine::Templates::Create("Mod Items")->transform();
  }
  ~ModsTest() override {
    ModLoader::main = nullptr;
    ModItemLoader::main = nullptr;
    engine::Debug::SetConsoleEnabled(true);
  }

  engine::HeadlessEngine engine;
  engine::LogCapture log;
  Singleton* global = nullptr;
  ModLoader* mods = nullptr;
  ModItemLoader* items = nullptr;
};

}  // namespace mods_test
