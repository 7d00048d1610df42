#pragma once
// EnemyCatalogue: the authored enemies, one JSON file each under content/enemies/, read into
// object templates named after the file's "name". Each template carries its Enemy, its box
// collider and its status display; enemies are created from them with Instantiate.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemy.h"
#include "platform/json/json.h"

namespace engine {
class GameObject;
}

class EnemyCatalogue {
 public:
  [[nodiscard]] static std::filesystem::path DefinitionsFolder();
  /// Reads every definition of the folder (in file-name order) into templates; a malformed file
  /// is logged and skipped. Names of other enemies (forms, summons) resolve among the folder's.
  static std::vector<engine::GameObject*> LoadAll(const std::filesystem::path& folder);
  /// One attack written as an enemy's intention is (for a pet's treat); templates it names are
  /// the engine's. Throws std::exception on a malformed one.
  [[nodiscard]] static std::shared_ptr<Enemy::PossibleAttack> ReadPossibleAttack(const std::string& owner,
                                                                                 const engine::OrderedJson& json);
};
