/*
 * Applies the rules once, in list order, when the component awakes, so for a target named by two
 * rules the later one decides unless the target is destroyed.
 */
#include "core/platform_excluder.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object_registry.h"

bool PlatformExcluder::IsPlatform(Platform platform) {
  (void)platform;
  return true;
}

bool ToggleRule::ShouldBeEnabled() const { return std::any_of(AllowedOn.begin(), AllowedOn.end(), PlatformExcluder::IsPlatform); }

void PlatformExcluder::Awake() {
  for (const ToggleRule& rule : _toggleRules) {
    const bool enabled = rule.ShouldBeEnabled();
    for (const engine::Ref<engine::GameObject>& target : rule.targets) {
      if (!target) continue;
      // Only a change is logged; SetActive runs either way.
      if (target->activeSelf() != enabled) {
        engine::Debug::Log("ToggleGOByDefine: " + target->name + " was set to " + (enabled ? "enabled" : "disabled"));
      }
      target->SetActive(enabled);
      if (!enabled && _DestroyIfNotEnabled) engine::Destroy(target.get());
    }
  }
}
