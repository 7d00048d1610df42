#pragma once
// MetaProgressSaveManager: what survives from run to run (progress markers, discoveries).
#include <string>
#include <unordered_set>

#include "platform/core/component.h"

namespace engine {
class GameObject;
}

class MetaProgressSaveManager : public engine::Cloneable<MetaProgressSaveManager> {
 public:
  /// Progress markers, in stored order; `none` first. The full list comes with meta progress.
  enum class MetaProgressMarker : int { none = 0 };
  /// One condition on meta progress.
  struct MetaProgressCondition;

  static MetaProgressSaveManager* main;

  /// Records the object's display name among the discovered items (or enemies), once.
  void FindNewItem(const engine::GameObject& object, bool isEnemy);

  std::unordered_set<std::string> discoveredItems;
  std::unordered_set<std::string> discoveredEnemies;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
