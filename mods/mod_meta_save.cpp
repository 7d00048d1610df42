/*
 * Saves and restores the mod-debugging switch and the list of loaded modpacks through ModData.sav.
 * Saving puts both values into the store's cache and then flushes them to disk together; loading
 * reads straight from the file. Settings gives both directions the same path, so they differ only
 * in the location they address.
 */
#include "mods/mod_meta_save.h"

#include "core/singleton.h"
#include "mods/mod_log.h"
#include "mods/mod_utils.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"
#include "saves/save_incrementer.h"

namespace {

engine::SaveSettings Settings(engine::SaveLocation location) {
  return engine::SaveSettings(engine::Application::persistentDataPath() / "ModData.sav", location,
                              engine::SaveEncryption::None);
}

}  // namespace

void ModMetaSave::SaveModData() {
  // Without a loader nothing is written, not even the switch, so an existing file keeps its list.
  if (!ModLoader::main) return;
  std::vector<ModLoader::ModpackInfo> packs;
  for (const auto& pack : ModLoader::main->modpacks) {
    // A pack that is not loaded is left out; its absence from the list is what marks it as
    // disabled.
    if (!pack || !pack->loaded) continue;
    ModLoader::ModpackInfo copy = pack->ShallowCopy();
    // Emptied on the copy only, so the live pack keeps its data and the file stays small.
    copy.content.clear();
    copy.modCount.clear();
    copy.keysAdded.clear();
    copy.baseDir.clear();
    copy.website.clear();
    packs.push_back(std::move(copy));
  }
  const engine::SaveSettings cached = Settings(engine::SaveLocation::Cache);
  try {
    engine::SaveStore::Save("modDebugging", Singleton::Instance && Singleton::Instance->modDebugging, cached);
    engine::SaveStore::Save("modpacks", packs, cached);
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string("Could not save the mod settings: ") + error.what());
    // Leaves before the flush, so a half-filled cache is not written out from here.
    return;
  }
  (void)SaveIncrementer::FlushToDisk(cached, true);
}

std::vector<ModLoader::ModpackInfo> ModMetaSave::LoadModData() {
  // Reset first, so a missing file leaves debugging off.
  if (Singleton::Instance) Singleton::Instance->modDebugging = false;
  const engine::SaveSettings settings = Settings(engine::SaveLocation::File);
  if (!engine::SaveStore::FileExists(settings)) {
    engine::Debug::Log("No ModData.sav found");
    return {};
  }
  try {
    const bool debugging = engine::SaveStore::Load("modDebugging", false, settings);
    if (Singleton::Instance) Singleton::Instance->modDebugging = debugging;
    return engine::SaveStore::Load<std::vector<ModLoader::ModpackInfo>>("modpacks", settings);
  } catch (const std::exception& error) {
    engine::Debug::LogError("ModData.sav seems to be corrupted. Deleting it and starting fresh. " + ModUtils::FullText(error));
    try {
      engine::SaveStore::DeleteFile(settings);
    } catch (const engine::SaveError& deleteError) {
      engine::Debug::LogError(std::string("Could not delete ModData.sav: ") + deleteError.what());
    }
    return {};
  }
}
