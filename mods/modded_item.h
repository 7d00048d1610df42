#pragma once
// ModdedItem: marks an item built from a mod and names its modpack.
#include <memory>

#include "mods/mod_loader.h"
#include "platform/core/component.h"

class ModdedItem : public engine::Cloneable<ModdedItem> {
 public:
  std::shared_ptr<ModLoader::ModpackInfo> fromModpack;
};
