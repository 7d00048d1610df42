#pragma once
// One key of a save file, read with its default: a file or key that is missing gives the
// default, and so does a value that does not read, with an engine error naming it; nothing else
// of the file is lost for it.
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/savestore/save_store.h"

template <class T>
[[nodiscard]] T LoadOrDefault(std::string_view key, T defaultValue, const engine::SaveSettings& file,
                              std::string_view reader) {
  try {
    return engine::SaveStore::Load(key, defaultValue, file);
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string(reader) + ": " + error.what() + "; the default is used");
    return defaultValue;
  }
}
