#pragma once
// What the mod tests stand on: a headless engine with the shipped content and its own data
// folder, the global state, the two mod loaders registered, and the engine log collected.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/singleton.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "mods/mods_install.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

namespace mods_test {

namespace fs = std::filesystem;

inline fs::path DataFolder() { return engine::Application::persistentDataPath(); }

class ModsTest : public ::testing::Test {
 protected:
  ModsTest() : engine(engine::source_tree::Content()) {
    engine::Debug::SetConsoleEnabled(false);
    engine::GameObject* managers = engine::GameObject::Create("Mod Managers");
    global = managers->AddComponent<Singleton>();
    mods = managers->AddComponent<ModLoader>();
    items = managers->AddComponent<ModItemLoader>();
    ModsInstall::GiveTemplates(*items);
  }
  ~ModsTest() override {
    ModLoader::main = nullptr;
    ModItemLoader::main = nullptr;
    engine::Debug::SetConsoleEnabled(true);
  }

  /// A modpack folder under the data folder's "Mods/", with its record as the scan makes it.
  std::shared_ptr<ModLoader::ModpackInfo> Pack(const std::string& internalName) {
    auto pack = std::make_shared<ModLoader::ModpackInfo>();
    pack->internalName = internalName;
    pack->baseDir = (DataFolder() / "Mods" / internalName).string();
    pack->origin = ModLoader::ModpackInfo::Origin::Folder;
    mods->modpacks.push_back(pack);
    return pack;
  }
  /// Writes an item file of the pack; its path.
  static std::string ItemFile(const ModLoader::ModpackInfo& pack, const std::string& name, const std::string& json) {
    const fs::path path = fs::path(pack.baseDir) / "Items" / (name + ".json");
    engine::File::WriteAllText(path, json);
    return path.string();
  }

  engine::HeadlessEngine engine;
  engine::LogCapture log;
  Singleton* global = nullptr;
  ModLoader* mods = nullptr;
  ModItemLoader* items = nullptr;
};

}  // namespace mods_test
