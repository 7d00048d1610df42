#pragma once
// PetMasterCatalogue: the pets a hero can take on, one JSON file each under content/pets/, keyed
// by PetMaster's fields (with "name", the template's name, and "inventory", the columns and rows
// of the pet's own backpack), read into pet-master templates; and the scene's PetManager, which
// offers them when a level-up rewards the hero with pets.
#include <filesystem>
#include <vector>

namespace engine {
class GameObject;
}
class PetManager;

namespace PetMasterCatalogue {

[[nodiscard]] std::filesystem::path DefinitionsFolder();
/// Reads every file of the folder (in file-name order) into templates; a malformed file is logged
/// with the field at fault and skipped. The pets' items are item templates read before.
std::vector<engine::GameObject*> LoadAll(const std::filesystem::path& folder);
/// Adds the scene's PetManager offering every pet of content/pets/.
PetManager& InstallPetManager();

}  // namespace PetMasterCatalogue
