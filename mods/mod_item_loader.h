#pragma once
// ModItemLoader: holds the item templates of the loaded modpacks. The mod loader fills the list
// and then asks the run director to rebuild its item lists and loot pool.
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"

class ModItemLoader : public engine::Cloneable<ModItemLoader> {
 public:
  /// The live loader, or none where no mods can be loaded.
  static inline ModItemLoader* main = nullptr;

  /// The templates of the loaded mod items.
  std::vector<engine::Ref<Item2>> modItems;

 protected:
  void Awake() override {
    if (!main) main = this;
  }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
