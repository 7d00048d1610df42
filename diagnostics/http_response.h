#pragma once
// HttpResponse: one long-poll request the threaded HTTP listener holds open, with the nickname
// its body named, when it was parked and the answer code it will get.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/web/http_listener_context.h"

class HttpResponse {
 public:
  using Clock = std::chrono::system_clock;

  HttpResponse(std::unique_ptr<engine::HttpListenerContext> context, std::string playerNickName, Clock::time_point utcNow)
      : context(std::move(context)), playerNickName(std::move(playerNickName)), utcNewTime(utcNow) {}

  /// The held exchange; replacing or dropping it closes the earlier connection unanswered.
  std::unique_ptr<engine::HttpListenerContext> context;
  /// The answer code; 3 tells the client another nickname is parked and to come back later.
  std::int32_t isFinish = 0;
  std::string playerNickName;
  Clock::time_point utcNewTime;

  /// Answers the held request with `isFinish` as decimal text and closes it. Throws
  /// engine::HttpListenerError when the client has gone.
  void Send();
};
