#pragma once
// Navigation targets replaced by authored alternatives when a build symbol or a platform
// applies.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Selectable;
}

class SymbolSpecificNavigation : public engine::Cloneable<SymbolSpecificNavigation> {
 public:
  struct NavigationOverride {
    std::vector<std::string> requiredSymbols;
    engine::Ref<engine::Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
  };

  /// The symbols this build defines.
  static inline const std::vector<std::string> SYMBOLS = {"DISABLESTEAMWORKS", "DISABLENETWORKFEATURES"};

  std::vector<NavigationOverride> navigationOverrides;

 protected:
  /// Every override whose symbols are all defined sets the four targets, later ones last.
  void Awake() override;
};

/// Console overrides; none names the platform this game runs on, so they change nothing.
class PlatformSpecificNavigation : public engine::Cloneable<PlatformSpecificNavigation> {
 public:
  enum class Platform : int { Switch = 1, Playstation = 2, Xbox = 3 };
  struct NavigationOverride {
    Platform platform = Platform::Switch;
    engine::Ref<engine::Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
  };

  std::vector<NavigationOverride> navigationOverrides;
};
