#pragma once
// ModLoader: the modpack manager. It keeps the modpacks found under "Mods/" and the registry of
// the texts they bring, one table per language, which the localisation lookup falls back to.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"

namespace engine {
class GameObject;
}
class ModdedItem;

class ModLoader : public engine::Cloneable<ModLoader> {
 public:
  /// One modpack folder as the last scan read it.
  struct ModpackInfo {
    enum class Origin { SteamWorkshop, Zip, Folder };
    enum class ModType { Sprite, Sound, AddItem, AddEnemy, ReplaceAsset };

    /// Text key of the pack's name, or "" when it has none.
    std::string displayName;
    /// The pack's identity in the settings file, the log, lookup names and item references.
    std::string internalName;
    std::string description;
    std::string author;
    engine::SpritePtr icon;
    std::string modVersion = "1.0";
    /// "" when the pack names none.
    std::string website;
    /// Full path of the pack's folder.
    std::string baseDir;
    Origin origin = Origin::SteamWorkshop;
    /// False when the pack must not be loaded; `errorCause` says why.
    bool loadable = true;
    std::string errorCause;
    bool loaded = false;
    /// The item objects built from the pack's files.
    std::vector<engine::Ref<engine::GameObject>> content;
    /// Every text key the pack registered, normalised, in order.
    std::vector<std::string> keysAdded;
    /// What the pack adds, for the mod screen.
    std::map<ModType, int> modCount;

    /// A member-wise copy.
    [[nodiscard]] ModpackInfo ShallowCopy() const { return *this; }

    // The settings file keeps a pack by these fields; pictures and objects stay out of it.
    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("displayName", displayName);
      fields("internalName", internalName);
      fields("description", description);
      fields("author", author);
      fields("modVersion", modVersion);
      fields("website", website);
      fields("baseDir", baseDir);
      fields("origin", origin);
      fields("loadable", loadable);
      fields("errorCause", errorCause);
      fields("loaded", loaded);
      fields("keysAdded", keysAdded);
    }
  };

  /// The live loader, or none: callers treat an unset loader as having no packs and no texts.
  static inline ModLoader* main = nullptr;

  /// The modpacks known, in scan order.
  std::vector<std::shared_ptr<ModpackInfo>> modpacks;
  /// Language name in lower case -> normalised key -> text.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> languageTerms;

  /// Registers one mod text under `key` in every language it carries and returns its English
  /// text. `json` is a text (English) or an object of language name to text, which must hold
  /// English; `use` names the text in error messages. Without `reload` a key registered already
  /// raises a DuplicateException; a dry run only checks the value. `modpack` records the key in
  /// its `keysAdded`, `moddedItem` the texts in its `textKeys`.
  std::string AddTextKey(const engine::OrderedJson& json, const std::string& key, const std::string& use, bool reload,
                         bool dryRun, ModpackInfo* modpack = nullptr, ModdedItem* moddedItem = nullptr);
  /// Removes the key, as given, from every language table; the tables stay.
  void RemoveTextKey(const std::string& key);

  /// Unloads every modpack and loads the saved selection again; the load runs over later
  /// frames and `onReloaded` is called once it is complete.
  void ReloadModpacks(std::function<void()> onReloaded = {});

 protected:
  /// The first loader made is the live one.
  void Awake() override {
    if (!main) main = this;
  }
  void OnDestroy() override;
};
