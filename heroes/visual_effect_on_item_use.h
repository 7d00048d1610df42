#pragma once
// VisualEffectOnItemUse: a line the hero says when the item is used, drawn from the item's keys.
#include <string>
#include <vector>

#include "platform/core/component.h"

class VisualEffectOnItemUse : public engine::Cloneable<VisualEffectOnItemUse> {
 public:
  enum class EffectType { text };

  EffectType effectType = EffectType::text;
  /// Localisation keys; one is drawn per use.
  std::vector<std::string> textKeys;

  /// Shows one of the lines as a pop-up beside the hero; nothing without keys.
  void PlayEffect();
};
