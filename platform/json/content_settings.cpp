/*
 * Reads a JSON settings file by offering each of its keys to the caller's matching entry, whose
 * callback stores the value or refuses it. Nothing is written for keys the file leaves out, so
 * callers set their defaults beforehand. A bad key or value is logged and the remaining keys are
 * still read.
 */
#include "platform/json/content_settings.h"

#include <algorithm>
#include <string>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace engine {

void ReadContentSettings(const std::filesystem::path& relativePath, std::initializer_list<ContentSetting> settings) {
  const std::filesystem::path file = Application::contentPath() / relativePath;
  const std::optional<std::string> text = File::ReadAllText(file);
  if (!text) return;
  std::string error;
  const std::optional<OrderedJson> document = JsonText::Parse(*text, &error);
  // Valid JSON of another kind, such as a list, also ends here; error is then empty and the
  // message leaves out the parser's reason.
  if (!document || !document->is_object()) {
    Debug::LogError(file.string() + " is not a JSON object" + (error.empty() ? "" : ": " + error) + "; the defaults stand");
    return;
  }
  for (const auto& [key, value] : document->items()) {
    const auto setting = std::ranges::find(settings, key, &ContentSetting::key);
    if (setting == settings.end())
      Debug::LogError(file.string() + ": \"" + key + "\" is not a known setting");
    else if (!setting->read(value))
      Debug::LogError(file.string() + ": \"" + key + "\" must be " + std::string(setting->expected));
  }
}

}  // namespace engine
