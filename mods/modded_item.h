#pragma once
// ModdedItem: marks an item built from a mod and keeps what a run save cannot hold of it as
// objects: its pictures, the texts it registered and its references to other mod items.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mods/mod_loader.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class ModdedItem : public engine::Cloneable<ModdedItem> {
 public:
  struct StringList {
    std::vector<std::string> list;
  };
  /// A picture as saved: its role ("main" or "changer") and its PNG bytes.
  struct SpriteData {
    std::string name;
    std::vector<std::uint8_t> png;
  };

  /// The number of mod items loaded before this one.
  int id = 0;
  /// Fingerprint of the item file's text.
  std::string hash;
  /// The item file's path.
  std::string file;
  /// Pixels per unit of the item's pictures.
  int spriteScale = 16;
  /// On a placeholder: the lower-cased item reference it stands for; "" on an item.
  std::string placeholder;
  /// On an item: its key in the loader's `modItemLookup`, "pack###name" lower-cased.
  std::string lookupName;
  /// On an item the item object itself; on a placeholder the item that holds the reference.
  engine::Ref<engine::GameObject> thisObj;
  /// Restored from a run save; the restore step uses it once.
  bool reloaded = false;
  /// The first-enable step has run.
  bool gotEnabled = false;
  /// The pictures as last gathered for saving.
  std::vector<SpriteData> sprites;
  std::shared_ptr<ModLoader::ModpackInfo> fromModpack;
  /// Entry i: the item references of the i-th create effect, position by position.
  std::vector<StringList> createEffectRefs;
  /// Entry k: the item references of the k-th value changer, position by position.
  std::vector<StringList> valueChangerRefs;
  /// Every text the item registered: normalised key -> language name -> text.
  std::map<std::string, std::map<std::string, std::string>> textKeys;

  /// The key under which the modpack's name travels with the item.
  static constexpr const char* kModpackNameKey = "modpackName";

  /// Adds the modpack's name in every language of the mod texts under "modpackName", unless the
  /// item holds that key already.
  void GatherExtraKeys();
  /// The item's pictures as PNG: "main" (its renderer's), then one "changer" per picture of its
  /// sprite changer; kept in `sprites`.
  const std::vector<SpriteData>& GetSpriteData();
  /// Registers the item's texts with the mod texts again (nothing without a mod loader); the
  /// modpack's name gets a key of its own, which becomes the modpack's display name.
  void AddKeysBack();
  /// A restored item's pictures made again from `sprites`: "main" for its renderer, "changer"
  /// for its sprite changer's list (ignored without one).
  void ReloadSprites();
  /// Two seconds after a restored item starts, its references come back: placeholders first,
  /// then the loaded items they name (a failure is logged).
  engine::Coroutine ResolvePlaceholders();
  /// Every empty position of the item's create effects and value changers gets a placeholder
  /// of the reference the save kept for it.
  void RefsToPlaceholder();

  /// Seconds a restored item waits before resolving its references: the other restored items
  /// and the packs of the run must be loaded first.
  static constexpr float kResolveDelay = 2.0f;

 protected:
  /// The first enable runs the restore at once, before the item's first frame.
  void OnEnable() override;
  void Start() override { Restore(); }

 private:
  /// Once, for a component read from a run save: pictures, texts, then references.
  void Restore();
};
