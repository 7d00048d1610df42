#pragma once
// ModLoader: the modpacks and the texts they bring, per language.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"

class ModLoader : public engine::Cloneable<ModLoader> {
 public:
  /// What identifies one modpack.
  struct ModpackInfo {
    std::string internalName;
    /// A localisation key.
    std::string displayName;
    bool loaded = false;
  };

  /// The live loader, or none. Nothing sets it while mods are not loaded by the game.
  static inline ModLoader* main = nullptr;

  /// The modpacks known, in load order; a mod item names its own among them.
  std::vector<std::shared_ptr<ModpackInfo>> modpacks;
  /// Language name in lower case -> normalised key -> text.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> languageTerms;

  /// Unloads every modpack and loads the saved selection again; the load runs over later
  /// frames and `onReloaded` is called once it is complete.
  void ReloadModpacks(std::function<void()> onReloaded = {});

 protected:
  void OnDestroy() override;
};
