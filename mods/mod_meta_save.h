#pragma once
// ModMetaSave: the mod settings file "ModData.sav" in the persistent data folder (plain, not
// encrypted): which modpacks are enabled ("modpacks") and the mod-debugging switch
// ("modDebugging"), kept from one run of the program to the next.
#include <memory>
#include <vector>

#include "mods/mod_loader.h"

class ModMetaSave {
 public:
  ModMetaSave() = delete;

  /// Writes the switch and the loaded packs of the live mod loader. Both keys are put together
  /// in the store's memory and reach the disk in one guarded write, so the file never holds one
  /// key new and the other old.
  static void SaveModData();
  /// The packs the file lists (only their internal names count); sets the mod-debugging switch
  /// as it reads. A missing file gives none; a damaged one is deleted and gives none.
  [[nodiscard]] static std::vector<ModLoader::ModpackInfo> LoadModData();
};
