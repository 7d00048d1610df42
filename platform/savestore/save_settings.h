#pragma once
// Where and how one call of the save store reads or writes a file.
#include <filesystem>

namespace engine {

enum class SaveLocation {
  File,   // every save reaches the file on disk at once
  Cache,  // the file lives in the store's memory until it is flushed (SaveStore::StoreCachedFile)
};

enum class SaveEncryption {
  None,     // plain UTF-8 JSON text
  Default,  // authenticated encryption with the store's default key
};

struct SaveSettings {
  SaveSettings() = default;
  explicit SaveSettings(std::filesystem::path filePath, SaveLocation where = SaveLocation::File,
                        SaveEncryption how = SaveEncryption::Default)
      : path(std::move(filePath)), location(where), encryption(how) {}

  /// A relative path lies in the persistent data folder.
  std::filesystem::path path = "SaveFile.sav";
  SaveLocation location = SaveLocation::File;
  SaveEncryption encryption = SaveEncryption::Default;
};

}  // namespace engine
