#pragma once
// A group setting over a UI subtree: its alpha multiplies the subtree's colours, and it can
// make the subtree's controls non-interactable or let pointer rays pass through it. Groups
// nest (alphas multiply, any "off" wins) unless a group ignores its parents.
#include "platform/core/component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// Whether the groups above `object` (itself included) let pointer rays hit it.
  static bool AllowsRaycast(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static float Alpha(const GameObject& object);
};

}  // namespace engine
