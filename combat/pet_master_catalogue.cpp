/*
 * Turns JSON pet definitions into PetMaster templates and hands them to a new PetManager.
 * InstallPetManager calls LoadAll, which runs ReadTemplate on each definition; that in turn builds
 * the matching inventory template. Item templates must be loaded beforehand, because a pet refers
 * to its item by name.
 */
#include "combat/pet_master_catalogue.h"

#include <stdexcept>
#include <string>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/modular_backpack.h"
#include "combat/pet_master.h"
#include "combat/pet_selection.h"
#include "heroes/authored_fields.h"
#include "heroes/item_template_reader.h"
#include "heroes/pet_item.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/templates.h"
#include "platform/json/json_folder.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

using authored::Fields;

/// The pet's own small backpack: its grid is the first child, one square per cell.
engine::GameObject* InventoryTemplate(const std::string& owner, engine::Vector2 size) {
  engine::GameObject* root = engine::Templates::Create(owner + " Inventory");
  auto* backpack = root->AddComponent<ModularBackpack>();
  // The grid has to be the first and direct child of the root: PetMaster finds it as child 0 and
  // recognises it by its parent.
  engine::GameObject* grid = engine::GameObject::Create("Grid", &root->transform());
  grid->tag = "PetGridParent";
  backpack->gridParent = &grid->transform();
  // Fractions are cut off, so a size of 2.9 gives 2 cells.
  const int columns = static_cast<int>(size.x), rows = static_cast<int>(size.y);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      engine::GameObject* square = engine::GameObject::Create("GridSquare", &grid->transform());
      square->tag = "GridSquare";
      // Centres the cells on the grid with row 0 at the top. For 3 columns and 2 rows, x runs -1,
      // 0, 1 and y is 0.5, then -0.5.
      square->transform().SetLocalPosition({column - (columns - 1) / 2.0f, (rows - 1) / 2.0f - row, 0});
      square->AddComponent<engine::BoxCollider2D>();
      square->AddComponent<GridObject>()->type = GridObject::Type::grid;
      square->AddComponent<engine::SpriteRenderer>()->sortingOrder = -1;
      square->AddComponent<GridSquare>();
    }
  }
  return root;
}

engine::GameObject* ReadTemplate(const engine::OrderedJson& json) {
  Fields fields(json);
  std::string name;
  fields.Read("name", name);
  if (name.empty()) throw std::invalid_argument("a pet needs a \"name\"");
  std::string itemName;
  fields.Read("petItemPrefab", itemName);
  engine::GameObject* item = itemName.empty() ? nullptr : engine::Engine::current().templates().Find(itemName);
  if (!item) throw std::invalid_argument("petItemPrefab: no item \"" + itemName + "\"");
  engine::Vector2 inventory{2, 2};
  fields.ReadVector("inventory", inventory);
  // Anything below 1 would be cut to 0 in InventoryTemplate and leave a grid without squares.
  if (inventory.x < 1 || inventory.y < 1) throw std::invalid_argument("inventory: at least one cell");
  // A plain holder for the values read. It becomes the template's component by copy once reading
  // has succeeded.
  PetMaster read;
  fields.Read("health", read.health);
  fields.Read("maxHealth", read.maxHealth);
  fields.Read("currentAP", read.currentAP);
  fields.Read("APperTurn", read.APperTurn);
  fields.Read("APonSummon", read.APonSummon);
  fields.ReadRecords("petEffects", read.petEffects, ItemTemplateReader::ReadCombattEffect);
  // Reading and checking end here. Nothing has been created or changed so far, so a definition
  // rejected above leaves no partial template behind.
  fields.Done();

  // The pet's item links back to its master through its PetItem.
  if (!item->GetComponent<PetItem>()) item->AddComponent<PetItem>();
  engine::GameObject* root = engine::Templates::Create(name);
  auto* master = root->AddComponent<PetMaster>(read);
  master->petItemPrefab = item;
  master->petInventoryPrefab = InventoryTemplate(name, inventory);
  return root;
}

}  // namespace

std::filesystem::path PetMasterCatalogue::DefinitionsFolder() { return engine::Application::contentPath() / "pets"; }

std::vector<engine::GameObject*> PetMasterCatalogue::LoadAll(const std::filesystem::path& folder) {
  std::vector<engine::GameObject*> pets;
  engine::ReadJsonFolder(folder, "Pet definition", [&](const engine::OrderedJson& json) {
    // When ReadTemplate throws, nothing is added, so the list holds finished templates only.
    pets.push_back(ReadTemplate(json));
  });
  return pets;
}

PetManager& PetMasterCatalogue::InstallPetManager() {
  auto* manager = engine::GameObject::Create("PetManager")->AddComponent<PetManager>();
  // ReadTemplate puts a PetMaster on every root it returns, so the look-up here finds one for each
  // pet.
  for (engine::GameObject* pet : LoadAll(DefinitionsFolder())) manager->petMasters.emplace_back(pet->GetComponent<PetMaster>());
  return *manager;
}
