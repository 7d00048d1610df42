/*
 * Loads JSON files and passes each parsed document to a callback, turning failures into one log
 * line per file. The folder reader runs the single-file reader on each match and ignores its
 * result, so one bad file does not stop the rest.
 */
#include "platform/json/json_folder.h"

#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace engine {

bool ReadJsonFile(const std::filesystem::path& file, std::string_view kind,
                  const std::function<void(const OrderedJson& document)>& read) {
  std::string parseError;
  const auto text = File::ReadAllText(file);
  const auto json = text ? JsonText::Parse(*text, &parseError) : std::nullopt;
  try {
    // Thrown inside the try so that an unreadable file, malformed text and a refusal by read all
    // reach the same log line. Exceptions not derived from std::exception pass on to the caller.
    if (!json) throw std::invalid_argument(text ? parseError : "unreadable");
    read(*json);
    return true;
  } catch (const std::exception& e) {
    Debug::LogError(std::string(kind) + " " + file.filename().string() + " skipped: " + e.what());
    return false;
  }
}

void ReadJsonFolder(const std::filesystem::path& folder, std::string_view kind,
                    const std::function<void(const OrderedJson& document)>& read) {
  if (!Directory::Exists(folder)) Debug::LogError(std::string(kind) + "s: cannot list " + folder.string());
  for (const auto& file : Directory::GetFiles(folder, "*.json")) (void)ReadJsonFile(file, kind, read);
}

}  // namespace engine
