#pragma once
// EnemyCatalogue: the authored enemies, one JSON file each under content/enemies/, read into
// object templates named after the file's "name". Each template carries its Enemy, its box
// collider and its status display; enemies are created from them with Instantiate.
#include <filesystem>
#include <vector>

namespace engine {
class GameObject;
}

class EnemyCatalogue {
 public:
  [[nodiscard]] static std::filesystem::path DefinitionsFolder();
  /// Reads every definition of the folder (in file-name order) into templates; a malformed file
  /// is logged and skipped. Names of other enemies (forms, summons) resolve among the folder's.
  static std::vector<engine::GameObject*> LoadAll(const std::filesystem::path& folder);
};
