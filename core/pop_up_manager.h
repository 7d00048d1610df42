#pragma once
// PopUpManager: short floating texts (a refusal, a notice) shown at a point of the screen. The
// pop-up template decides how long it stays and removes itself.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class PopUpManager : public engine::Cloneable<PopUpManager> {
 public:
  static inline PopUpManager* main = nullptr;

  engine::Ref<engine::GameObject> popUpPrefab;
  /// Where pop-ups go; the "UI Canvas" of the scene when unset.
  engine::Ref<engine::Canvas> canvas;

  /// A pop-up at the cursor. Callers pass texts already looked up by key.
  engine::GameObject* CreatePopUp(std::string_view text);
  /// A pop-up at a world point (z 0).
  engine::GameObject* CreatePopUp(std::string_view text, engine::Vector2 worldPosition);
  void MakeReference();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
