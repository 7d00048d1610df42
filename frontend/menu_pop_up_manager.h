#pragma once
// MenuPopUpManager: floating texts that rise and fade on the UI canvas, at the cursor or at a
// point of the canvas; the pop-up's own animation ends it.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
}

class MenuPopUpManager : public engine::Cloneable<MenuPopUpManager> {
 public:
  static inline MenuPopUpManager* main = nullptr;

  /// A box with a text child and an animator child.
  engine::Ref<engine::GameObject> popUpPrefab;

  /// At the cursor.
  void CreatePopUp(std::string_view text);
  void CreatePopUp(std::string_view text, float localPoint_x, float localPoint_y) { CreatePopUp(text, localPoint_x, localPoint_y, 1); }
  void CreatePopUp(std::string_view text, float localPoint_x, float localPoint_y, float speed);

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
