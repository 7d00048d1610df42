#pragma once
// How tests make the publisher SDK's stand-in answer one API (publisher_sdk_device.h): another
// code, message or data, a delay, several replies or none, or a reply the game must survive.
#include <optional>
#include <string>

#include "platform/device/device_message.h"
#include "platform/json/json.h"

namespace engine {

/// A reply that is not what the protocol promises.
enum class SdkMalformedReply {
  None,
  NotJson,  // a plain text
  NoId,     // JSON without "_id_"
  NoCode,   // JSON without "code"
};

/// Unset fields keep the stand-in's own answer.
struct SdkReplyScript {
  /// 1 success, -1 failure, -2 cancelled, or any other.
  std::optional<int> code{};
  std::optional<std::string> msg{};
  std::optional<OrderedJson> data{};
  /// Until the first reply; each further reply takes as long again.
  MessageDelay delay{};
  /// Replies to each call: 0 for none, several for a standing callback.
  int count = 1;
  /// Whether the replies carry "_keep_" "true". None: when the call is standing (a
  /// "setCallback..." API, or "_keep_" asked by the call).
  std::optional<bool> keep{};
  SdkMalformedReply malformed = SdkMalformedReply::None;
};

}  // namespace engine
