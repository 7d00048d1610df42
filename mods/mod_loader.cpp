#include "mods/mod_loader.h"

void ModLoader::ReloadModpacks(std::function<void()> onReloaded) {
  // Modpacks are not loaded by the game yet, so there is nothing to unload or load again.
  if (onReloaded) onReloaded();
}

void ModLoader::OnDestroy() {
  if (main == this) main = nullptr;
}
