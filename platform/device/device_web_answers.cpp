#include "platform/device/device_web_answers.h"

#include <charconv>
#include <string>

#include "platform/core/engine.h"
#include "platform/device/device_settings.h"
#include "platform/device/game_server_device.h"
#include "platform/device/publisher_sdk_device.h"

namespace engine {
namespace {

/// A kept cloud file, "<save id>.json" under the cloud's address.
InProcessAnswer CloudFile(const InProcessRequest& request, std::string_view path) {
  if (request.method != WebRequestMethod::Get) return {405, "Method Not Allowed"};
  long long saveId = 0;
  constexpr std::string_view kSuffix = ".json";
  const std::string_view id = path.ends_with(kSuffix) ? path.substr(0, path.size() - kSuffix.size()) : "";
  const auto [end, failure] = std::from_chars(id.data(), id.data() + id.size(), saveId);
  const auto* sdk = Engine::current().FindService<PublisherSdkDevice>();
  if (id.empty() || failure != std::errc() || end != id.data() + id.size() || !sdk) return {404, "Not Found"};
  for (const SdkCloudSave& save : sdk->cloudSaves()) {
    if (save.saveId == saveId) return {200, save.document};
  }
  return {404, "Not Found"};
}

/// Registers `answer` for the address, handing it what follows the address.
template <class Answer>
void Stand(WebAnswerers& answerers, const std::string& address, Answer answer) {
  answerers.Register(address, [address, answer](const InProcessRequest& request) {
    return answer(request, std::string_view(request.url).substr(address.size()));
  });
}

}  // namespace

void Device::RegisterWebAnswers(WebAnswerers& answerers) {
  const DeviceSettings built;  // the build's addresses, not a test's changes to the engine's copy
  Stand(answerers, built.gameServerUrl,
        [](const InProcessRequest& request, std::string_view path) { return GameServer().Answer(request, path); });
  Stand(answerers, built.cloudFileUrl, CloudFile);
}

}  // namespace engine
