#pragma once
// ConditionalEffect: authored content that reacts to the story: when it starts (and whenever
// every one is asked again) it fires `effect` if all its markers are set, else `effectIfNotMet`;
// one meant for the story does neither outside story mode.
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_event.h"
#include "saves/meta_progress_records.h"

class ConditionalEffect : public engine::Cloneable<ConditionalEffect> {
 public:
  /// Every enabled conditional effect, in the order they were enabled.
  static inline std::vector<ConditionalEffect*> conditions;

  std::vector<MetaProgressRecords::MetaProgressMarker> markers;
  engine::UiEvent<> effect;
  engine::UiEvent<> effectIfNotMet;
  bool storyModeOnly = false;

  void ConsiderInvoke();
  static void AllConditionsConsiderInvoke();
  /// Every marker is set (an empty list holds).
  [[nodiscard]] bool CheckMetaProgressMarkers() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { ConsiderInvoke(); }
};
