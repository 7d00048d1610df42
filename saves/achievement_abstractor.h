#pragma once
// AchievementAbstractor: the one entry through which game code raises its 35 achievements. It
// maps each id to the community platform's id, checks the bag rules whenever an item is put
// into the backpack, and hands every id to the console layer, which records it per channel and
// feeds the publisher's upload. It keeps nothing on disk.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/savestore/save_settings.h"

namespace engine {
class GameObject;
}

class AchievementAbstractor : public engine::Cloneable<AchievementAbstractor> {
 public:
  enum class AchivementMethod : int { Steam, Epic, GOG, Local };

  /// The registered component.
  static inline AchievementAbstractor* instance = nullptr;
  /// The registered component; when none is, one is made on an object kept across scenes.
  [[nodiscard]] static AchievementAbstractor& Instance();

  /// The game's achievement ids.
  static constexpr std::array<std::string_view, 35> Achievements = {
      "WonAQuickRun", "WonAQuickRunAsDadod", "WonAQuickRunAsVaduzur", "WonAQuickRunAsVuzi",
      "WonAQuickRunAsZuvizuvu", "WonAQuickRunAsVE8", "GotPradasLocket", "BuiltTownHall", "SurvivedTheRaid",
      "UnlockedVaduzur", "UnlockedVuzi", "UnlockedZuvizuvu", "UnlockedVE8", "UnlockedDeepCave",
      "UnlockedBramble", "UnlockedEnchantedSwamp", "UnlockedMagmaCore", "UnlockedFrozenHeart", "DefeatedChaos",
      "BeatAHardMode", "ItemDiscoverer", "ItemExpert", "ItemHero", "Popular", "ShivMaster", "Builder",
      "Haggler", "Multipurpose", "Mage", "Archer", "Glutton", "StatusMaster", "CursedRun", "PoisonStack",
      "FullyArmored"};

  /// When false, every operation does nothing.
  bool achievementsEnabled = true;
  /// Only `Local` is used: the platform's own records stand in for an achievement file.
  AchivementMethod method = AchivementMethod::Local;
  /// The achievement file "knwAchievementData.sav", neither read nor written with `Local`.
  engine::SaveSettings settings;
  /// The templates the bag rules compare items with by display name; when not set, the first
  /// bag check takes those "config/achievements.json" names from the catalogue.
  engine::Ref<engine::GameObject> shiv;
  engine::Ref<engine::GameObject> shoeHat;
  /// The upload's bookkeeping: ids reported successfully, failed reports per id.
  std::vector<std::string> completedAchievementList;
  std::map<std::string, int> fallAchievementList;

  /// Raises an achievement: an empty id is ignored, others are mapped and handed on. Raising an
  /// id again is allowed; the console layer lists each id once per channel.
  void ConsiderAchievement(const std::string& id);
  /// Raises the achievements of the backpack's mix of items.
  void ConsiderBagAchievements();
  /// Hands an already mapped id to the console layer.
  void UnlockAchievement(const std::string& id);
  /// The community platform's id of a game id; platform ids map to themselves.
  [[nodiscard]] static std::string GetZorvId(std::string_view id);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ReadBagTemplates();

  bool bagTemplatesRead_ = false;
};
