#pragma once
// PlatformExcluder: switches objects on or off by platform when the scene loads. Every
// platform counts as the current one in this edition, so a rule that names any platform turns
// its targets on and a rule that names none turns them off.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

enum class Platform : int {
  PC = 0,
  Editor = 1,
  NintendoSwitch = 2,
  XBox = 3,
  XBoxOne = 4,
  XBoxSeriesX = 5,
  XboxSeriesS = 6,
  PlayStation = 7,
  PlayStation4 = 8,
  PlayStation5 = 9,
  DevelopmentBuild = 10
};

struct ToggleRule {
  std::vector<Platform> AllowedOn;
  std::vector<engine::Ref<engine::GameObject>> targets;

  [[nodiscard]] bool ShouldBeEnabled() const;
};

class PlatformExcluder : public engine::Cloneable<PlatformExcluder> {
 public:
  std::vector<ToggleRule> _toggleRules;
  /// Destroy the targets a rule switches off.
  bool _DestroyIfNotEnabled = false;

  [[nodiscard]] static bool IsPlatform(Platform platform);

 protected:
  void Awake() override;
};
