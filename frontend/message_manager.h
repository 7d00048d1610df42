#pragma once
// MessageManager: the town's floating texts (the text itself, not a key), at the cursor or at a
// point of the UI canvas. As the town's scene starts it also clears away any town structure left
// outside the town's building holder.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
}

class MessageManager : public engine::Cloneable<MessageManager> {
 public:
  static inline MessageManager* main = nullptr;

  /// A box with a text child and an animator child; without one the scene's pop-ups serve.
  engine::Ref<engine::GameObject> popUpPrefab;

  void CreatePopUp(std::string_view text);
  void CreatePopUp(std::string_view text, float localPoint_x, float localPoint_y) { CreatePopUp(text, localPoint_x, localPoint_y, 1); }
  void CreatePopUp(std::string_view text, float localPoint_x, float localPoint_y, float speed);

 protected:
  void Awake() override { main = this; }
  void Start() override;
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
