#pragma once
// CircleRenderer: the squares that show a structure's area while its card is open.
#include "platform/core/component.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"

class CircleRenderer : public engine::Cloneable<CircleRenderer> {
 public:
  /// Destroys the area's squares.
  void HideCircle() {
    for (int i = transform().childCount() - 1; i >= 0; --i) engine::Destroy(&transform().GetChild(i)->gameObject());
  }
};
