#pragma once
// MessageManager: plain text pop-ups (the text itself, not a key) at the cursor.
#include <string_view>

#include "platform/core/component.h"

class MessageManager : public engine::Cloneable<MessageManager> {
 public:
  static inline MessageManager* main = nullptr;

  void CreatePopUp(std::string_view text);

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
