#include "platform/web/web_answerers.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device_web_answers.h"

namespace engine {

WebAnswerers::WebAnswerers() { Device::RegisterWebAnswers(*this); }

bool WebAnswerers::Register(std::string prefix, Answerer answerer) {
  constexpr std::string_view kScheme = "https://";
  if (!prefix.starts_with(kScheme) || prefix.size() <= kScheme.size() + 1 || !prefix.ends_with('/') ||
      prefix[kScheme.size()] == '/') {
    Debug::LogError("An in-process answerer needs an https address ending in \"/\", not \"" + prefix + "\"");
    return false;
  }
  answerers_.insert_or_assign(std::move(prefix), std::move(answerer));
  return true;
}

void WebAnswerers::Unregister(std::string_view prefix) {
  if (auto it = answerers_.find(prefix); it != answerers_.end()) answerers_.erase(it);
}

const WebAnswerers::Answerer* WebAnswerers::Find(std::string_view url) const {
  const Answerer* found = nullptr;
  std::size_t longest = 0;
  for (const auto& [prefix, answerer] : answerers_) {
    if (prefix.size() > longest && url.starts_with(prefix)) {
      found = &answerer;
      longest = prefix.size();
    }
  }
  return found;
}

WebAnswerers& WebRequests::Answerers() { return Engine::current().Service<WebAnswerers>(); }

}  // namespace engine
