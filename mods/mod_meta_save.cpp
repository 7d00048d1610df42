#include "mods/mod_meta_save.h"

#include "core/singleton.h"
#include "mods/mod_loader.h"
#include "platform/core/log.h"
#include "platform/savestore/save_store.h"

void ModMetaSave::SaveModData() {
  if (!ModLoader::main) return;
  const engine::SaveSettings settings("ModData.sav", engine::SaveLocation::File, engine::SaveEncryption::None);
  try {
    // The selected modpacks join this file with the modpack records.
    engine::SaveStore::Save("modDebugging", Singleton::Instance && Singleton::Instance->modDebugging, settings);
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string("Could not save the mod settings: ") + error.what());
  }
}
