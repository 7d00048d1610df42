/*
 * Offers a random choice of pets the hero lacks and switches between the inventories of the pets
 * in play. StartSelection filters the templates by display name, creates pet masters from them,
 * waits for their items and lays those out in a row. TogglePet works on PetMaster::petMasters, the
 * live masters, not on this manager's own list of templates.
 */
#include "combat/pet_selection.h"

#include <algorithm>
#include <string>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/pet_master.h"
#include "core/digital_cursor.h"
#include "heroes/pet_item.h"
#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"

namespace {

constexpr int kPetsOffered = 3;
constexpr float kOfferY = -2.6f;
constexpr float kOfferSpacing = 2;

/// The display names of the pets the hero holds, in the backpack or in a pouch.
std::vector<std::string> OwnedPetNames() {
  std::vector<std::string> names;
  auto collect = [&names](const Item2* item) {
    // An item may have several types, so Pet anywhere in the list counts. Items marked as
    // destroyed no longer block an offer of the same pet.
    if (item && !item->destroyed && std::ranges::find(item->itemType, Item2::ItemType::Pet) != item->itemType.end()) {
      names.push_back(Item2::GetDisplayName(item->gameObject().name));
    }
  };
  for (const Item2* item : Item2::allItems) collect(item);
  for (const Item2* item : ItemPouch::GetAllItem2sFromPouches()) collect(item);
  return names;
}

bool Owned(const std::vector<std::string>& owned, const PetMaster& candidate) {
  // A candidate without an item has no name to compare and counts as not owned.
  if (!candidate.petItemPrefab) return false;
  return std::ranges::find(owned, Item2::GetDisplayName(candidate.petItemPrefab->name)) != owned.end();
}

/// The offered item rests where it was laid out, like any item offered outside the backpack.
void LayOut(PetItem& item, engine::Vector3 position) {
  // The position is set first because the resting place below is read back from the transform in
  // local coordinates.
  item.transform().SetPosition(position);
  auto* movement = item.GetComponent<ItemMovement>();
  if (!movement) return;
  movement->outOfInventoryPosition = item.transform().localPosition();
  movement->outOfInventoryRotation = item.transform().localEulerAngles();
  movement->returnsToOutOfInventoryPosition = true;
}

}  // namespace

void PetManager::Awake() { main = this; }

void PetManager::OnDestroy() {
  // The test keeps a manager that goes late from clearing the pointer of one that has since taken
  // its place.
  if (main == this) main = nullptr;
}

void PetManager::Update() {
  if (DigitalCursor::main && DigitalCursor::main->GetInputDown("CharacterAction")) TogglePet();
}

engine::Coroutine PetManager::StartSelection() {
  const std::vector<std::string> owned = OwnedPetNames();
  std::vector<PetMaster*> candidates;
  for (const engine::Ref<PetMaster>& candidate : petMasters) {
    if (candidate && !Owned(owned, *candidate)) candidates.push_back(candidate.get());
  }

  engine::GameObject* parentObject = engine::GameObject::FindWithTag("PetMasters");
  engine::Transform* parent = parentObject ? &parentObject->transform() : nullptr;
  std::vector<engine::Ref<PetMaster>> created;
  for (int i = 0; i < kPetsOffered && !candidates.empty(); ++i) {
    // The upper bound must be exclusive, since the result is used directly as an index.
    const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
    created.emplace_back(engine::Instantiate(*candidates[static_cast<size_t>(index)], engine::Vector3{}, 0, parent));
    // Taking the drawn pet out keeps it from being offered twice. With two candidates the loop
    // ends after two offers.
    candidates.erase(candidates.begin() + index);
  }

  // The new pet masters start and create their items within these frames.
  co_await engine::WaitForEndOfFrame();
  // PetMaster::Start creates petItem, so laying out any earlier would find no items to place.
  co_await engine::WaitForEndOfFrame();

  float x = -kOfferSpacing;
  for (const engine::Ref<PetMaster>& master : created) {
    if (master && master->petItem) LayOut(*master->petItem, {x, kOfferY, 0});
    // The places are x = -2, 0 and 2. The step is taken even when a master has no item, so the
    // others keep their places.
    x += kOfferSpacing;
  }
}

void PetManager::TogglePet() {
  const std::vector<PetMaster*>& masters = PetMaster::petMasters;
  if (masters.empty()) return;
  const auto showing = std::ranges::find_if(masters, [](const PetMaster* master) { return master->showingInventory; });
  // With no inventory showing, the first pet in the list opens.
  if (showing == masters.end()) {
    masters.front()->OpenInventory();
    return;
  }
  // With three pets and the last one showing, next is the end of the list and the first opens.
  // OpenInventory closes the one that was showing.
  const auto next = std::next(showing);
  (next == masters.end() ? masters.front() : *next)->OpenInventory();
}
