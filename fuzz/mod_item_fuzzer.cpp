// Feeds the mod readers any bytes: the first byte chooses the reader (even: an item file of a
// pack folder; odd: a pack's "modpack.json"), the rest is the file. Each must build its record or
// raise a mod error, never crash, hang or leak.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/singleton.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "mods/mods_install.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

namespace {

struct Fixture {
  Fixture() : engine(engine::source_tree::Content()) {
    engine::Debug::SetConsoleEnabled(false);
    engine::GameObject* managers = engine::GameObject::Create("Mods");
    managers->AddComponent<Singleton>();
    loader = managers->AddComponent<ModLoader>();
    items = managers->AddComponent<ModItemLoader>();
    ModsInstall::GiveTemplates(*items);
    pack = std::make_shared<ModLoader::ModpackInfo>();
    pack->internalName = "fuzzpack";
    pack->baseDir = (engine::Application::persistentDataPath() / "Mods" / "fuzzpack").string();
    loader->modpacks.push_back(pack);
  }
  engine::HeadlessEngine engine;
  ModLoader* loader = nullptr;
  ModItemLoader* items = nullptr;
  std::shared_ptr<ModLoader::ModpackInfo> pack;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  if (size == 0) return 0;
  const bool metadata = (data[0] & 1) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::filesystem::path folder = fixture.pack->baseDir;
  const std::filesystem::path file = metadata ? folder / "modpack.json" : folder / "Items" / "fuzz.json";
  engine::File::WriteAllText(file, bytes);
  try {
    if (metadata) {
      (void)fixture.loader->LoadModpackMeta(folder.parent_path(), folder.filename().string(), false,
                                            ModLoader::ModpackInfo::Origin::Folder);
    } else {
      (void)fixture.items->LoadItemFromFile(*fixture.pack, file.string());
    }
  } catch (const std::exception&) {
    // Refused input is expected; only a crash, a hang or a leak is a finding.
  }
  // Each input starts from an empty pack: nothing carries over into the next one.
  while (!fixture.items->modItems.empty()) fixture.items->UnloadItem(fixture.items->modItems.back()->gameObject());
  for (engine::Transform* child : std::vector(fixture.items->modItemParent->children())) {
    engine::DestroyImmediate(&child->gameObject());
  }
  fixture.loader->languageTerms.clear();
  return 0;
}
