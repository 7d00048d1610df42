#pragma once
// A scene object that takes device messages as the game's reply receiver does, noting the frame
// each arrived in.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/time.h"
#include "platform/device/device_message.h"

namespace engine::testing {

class ReplyReceiver : public Cloneable<ReplyReceiver>, public MessageReceiver {
 public:
  struct Received {
    std::string text;
    int frame;
  };
  std::string method = "OnCallback";
  std::vector<Received> received;

  bool ReceiveMessage(std::string_view called, const std::string& text) override {
    if (called != method) return false;
    received.push_back({text, Time::frameCount()});
    return true;
  }
};

}  // namespace engine::testing
