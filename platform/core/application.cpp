#include "platform/core/application.h"

#include <optional>

#include "platform/core/engine.h"
#include "platform/json/content_settings.h"

namespace engine::Application {
namespace {
struct ApplicationSettings {
  std::optional<std::string> identifier;
};
}  // namespace

const std::filesystem::path& persistentDataPath() { return Engine::current().options().persistentDataPath; }
const std::filesystem::path& contentPath() { return Engine::current().options().contentPath; }
const std::vector<std::string>& commandLineArgs() { return Engine::current().options().commandLineArgs; }
bool isHeadless() { return Engine::current().backend().headless(); }
void Quit() { Engine::current().RequestQuit(); }

const std::string& identifier() {
  std::optional<std::string>& identifier = Engine::current().Service<ApplicationSettings>().identifier;
  if (!identifier) {
    identifier.emplace();
    ReadContentSettings("config/application.json", {{"identifier", "a text", [&](const OrderedJson& value) {
                                                       if (value.is_string()) *identifier = value.get<std::string>();
                                                       return value.is_string();
                                                     }}});
  }
  return *identifier;
}
}  // namespace engine::Application
