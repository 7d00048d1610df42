/*
 * Keeps one login requester alive across scenes and runs its POST as a coroutine, handing a
 * successful answer to the caller's callback and logging other outcomes.
 */
#include "publisher/request_manager.h"

#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/web/web_request.h"

void RequestManager::Awake() {
  // A second copy destroys its whole object and leaves Instance with the first.
  if (Instance && Instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void RequestManager::OnDestroy() {
  // The test matters when a duplicate is destroyed: it must not clear the pointer to the surviving
  // instance.
  if (Instance == this) Instance = nullptr;
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle by the time the answer arrives.
engine::Coroutine RequestManager::LoginCallBack(std::string msg, std::function<void(const std::string&)> succAc) {
  engine::WebRequest request = engine::WebRequest::Post(LoginUrl, std::move(msg));
  request.SetRequestHeader("Content-Type", "application/json; charset=utf-8");
  request.SetTimeout(LoginTimeoutSeconds);
  co_await request.SendWebRequest();
  switch (request.result()) {
    case engine::WebRequestResult::Success:
      if (succAc) succAc(request.text());
      break;
    case engine::WebRequestResult::ConnectionError:
      engine::Debug::LogError("连接错误: " + request.error());
      break;
    case engine::WebRequestResult::ProtocolError:
      engine::Debug::LogError("HTTP错误(" + std::to_string(request.responseCode()) + "): " + request.error());
      break;
    default:
      engine::Debug::LogError("数据处理错误: " + request.error());
      break;
  }
}
