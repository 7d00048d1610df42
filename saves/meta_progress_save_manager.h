#pragma once
// MetaProgressSaveManager: what survives from run to run (progress markers, discoveries).
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class GameObject;
}

class MetaProgressSaveManager : public engine::Cloneable<MetaProgressSaveManager> {
 public:
  /// Progress markers, in stored order; `none` first. The full list comes with meta progress.
  enum class MetaProgressMarker : int {
    none = 0, bossesEncountered, beatCrypt, beatDeepCave, beatMagmaCore, beatEnchantedSwamp, beatBramble,
    beatFrozenHeart
  };
  /// One condition on meta progress.
  struct MetaProgressCondition;

  /// How the last story-mode run ended.
  struct LastRun {
    enum class Result : int { none = 0, success = 1, died = 2, quit = 3 };
    Result result = Result::none;
  };

  static MetaProgressSaveManager* main;

  LastRun lastRun;
  /// In story mode with a mission, records how the run ended; its items come with the
  /// meta-progress file.
  void SaveLastRun(LastRun::Result result);

  /// Records the object's display name among the discovered items (or enemies), once.
  void FindNewItem(const engine::GameObject& object, bool isEnemy);

  /// Adds to a progress marker's count.
  void AddMetaProgressMarker(MetaProgressMarker marker, int value = 1) { markerCounts[marker] += value; }
  [[nodiscard]] int GetMetaProgressMarker(MetaProgressMarker marker) const {
    const auto found = markerCounts.find(marker);
    return found == markerCounts.end() ? 0 : found->second;
  }

  std::map<MetaProgressMarker, int> markerCounts;
  std::unordered_set<std::string> discoveredItems;
  std::unordered_set<std::string> discoveredEnemies;
  /// The tutorial windows already shown; the tutorial manager shares this very list.
  std::shared_ptr<std::vector<std::string>> completedTutorials = std::make_shared<std::vector<std::string>>();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
