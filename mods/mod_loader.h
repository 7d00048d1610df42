#pragma once
// ModLoader: the modpack manager. It keeps the modpacks found under "Mods/" and the registry of
// the texts they bring, one table per language, which the localisation lookup falls back to.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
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

  /// The folder of the modpack folders, in the persistent data folder, and the files of a pack.
  static constexpr const char* BASE_DIR = "Mods/";
  static constexpr const char* FILENAME_META = "/modpack.json";
  static constexpr const char* FILENAME_ICON = "/icon.png";
  static constexpr const char* DIR_ITEMS = "/Items";

  /// The live loader, or none: callers treat an unset loader as having no packs and no texts.
  static inline ModLoader* main = nullptr;

  /// The icon of a pack without "icon.png".
  engine::SpritePtr modpackDefaultIcon;
  /// Set when a load from the settings file has finished; the mod screen clears it.
  bool dataReady = false;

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

  /// The data folder's "Mods/", where the pack folders lie.
  [[nodiscard]] static std::filesystem::path ModsFolder();

  /// Replaces `modpacks` by a fresh scan of "Mods/" (an empty list when there is none).
  std::vector<std::shared_ptr<ModpackInfo>>& ScanForModpacks();
  /// One pack's "modpack.json" read into a record; raises the mod errors of a bad file.
  std::shared_ptr<ModpackInfo> LoadModpackMeta(const std::filesystem::path& baseDir, const std::string& directory, bool reload,
                                               ModpackInfo::Origin origin);
  /// Loads the pack's items when it is loadable and not loaded, resolving every mod item's
  /// references anew; saves the settings.
  void LoadModpack(ModpackInfo& modpack);
  /// Removes the pack's items and item texts (its own texts too when `unloadCompletely`).
  void UnloadModpack(ModpackInfo& modpack, bool reloadIntended, bool unloadCompletely);
  void ReloadModpack(ModpackInfo& modpack);
  /// Unloads every pack, scans again and loads the saved selection.
  void ReloadModpacks();
  /// Scans and loads the packs the settings file lists; the first step runs at once.
  engine::Coroutine LoadMetaFromSave();
  /// Five frame ends later, writes the card texts mod items lack.
  engine::Coroutine FixRefsLate();

 protected:
  /// The first loader made is the live one.
  void Awake() override {
    if (!main) main = this;
  }
  void OnDestroy() override;
};
