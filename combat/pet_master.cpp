/*
 * Runs each pet as three linked parts: an item, an inventory that slides between the view and a
 * parking slot, and a combatant that is put out and recalled in battle. Awake and Start enter a
 * master in the shared petMasters list, which the static look-ups search to get from a grid to a
 * status and back. Update destroys the master once its item is gone, and OnDestroy then takes down
 * the other parts. itemsInside decides both what travels with the inventory and whose effects fire
 * on a summon. Health is stored on the master, so it outlasts the combat pet.
 */
#include "combat/pet_master.h"

#include <algorithm>

#include "backpack/modular_backpack.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "items/record_copy.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/item_animation_proxy.h"
#include "run/game_manager.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;

/// Where a new pet's inventory and item first appear, out of view.
constexpr engine::Vector3 kNewInventoryPosition{4, 9, 0};
constexpr engine::Vector3 kNewItemPosition{0, 10, 0};
/// Inventories grow in over their last units of travel and shrink out over their last ones.
constexpr float kGrowDistance = 8;
constexpr float kShrinkDistance = 4;
/// An inventory standing this high is out of view already.
constexpr float kOutOfViewHeight = 7;
/// The flying sprite's offset from the hero and its flight time.
constexpr engine::Vector3 kProxyOffset{-0.5f, 0.2f, 0};
constexpr float kProxyTime = 0.4f;

engine::Transform* TaggedTransform(const char* tag) {
  engine::GameObject* object = engine::GameObject::FindWithTag(tag);
  return object ? &object->transform() : nullptr;
}

// Only a direct child of the inventory root counts as its grid. Testing both pointers first
// matters: a grid without a parent would otherwise match a master without an inventory, as null
// equals null.
bool InventoryHolds(const PetMaster& master, const engine::Transform* grid) {
  return grid && master.petInventory && grid->parent() == master.petInventory.get();
}

/// A flying copy of the combat pet's sprite.
ItemAnimationProxy* MakeProxy(const engine::GameObject& prefab, engine::Vector3 at, const engine::GameObject& pet) {
  engine::GameObject* copy = engine::Instantiate(prefab, at, 0);
  auto* proxy = copy->GetComponent<ItemAnimationProxy>();
  if (proxy) proxy->CopySprite(pet.GetComponentInChildren<engine::SpriteRenderer>());
  return proxy;
}

}  // namespace

// The pointers are raw, so a master must leave the list in OnDestroy before it dies. Order matters
// too: GetPetMasterFromInventory returns the first match.
std::vector<PetMaster*> PetMaster::petMasters;

// ---- life cycle ----

void PetMaster::Awake() {
  // Joining at once lets items of a pet master made this frame find their owner.
  if (std::ranges::find(petMasters, this) == petMasters.end()) petMasters.push_back(this);
}

void PetMaster::Start() {
  player = Player::main;
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  // The search before adding keeps a master that Awake has already entered from being listed
  // twice.
  if (std::ranges::find(petMasters, this) == petMasters.end()) petMasters.push_back(this);
  // A pet master restored from a save has both already.
  if (!petInventory) CreateInventory();
  if (!petItem && petItemPrefab) {
    petItem = engine::Instantiate(*petItemPrefab, kNewItemPosition, 0)->GetComponent<PetItem>();
  }
  // Set outside the creation branch so that a restored item gets its link back as well.
  if (petItem) petItem->petMaster = this;
}

// Without an inventory prefab the pet simply has no inventory, and the other methods test
// petInventory for that. The decal shows the sprite of the item prefab, not of the item instance,
// which Start creates only after this call.
void PetMaster::CreateInventory() {
  if (!petInventoryPrefab) return;
  engine::Transform* parent = gameManager ? gameManager->inventoryTransform.get() : nullptr;
  engine::GameObject* inventory = engine::Instantiate(*petInventoryPrefab, kNewInventoryPosition, 0, parent);
  inventory->transform().SetAsFirstSibling();
  petInventory = &inventory->transform();
  auto* backpack = inventory->GetComponentInChildren<ModularBackpack>(true);
  if (!backpack) return;
  const auto* petPicture = petItemPrefab ? petItemPrefab->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  if (backpack->bottomDecalRenderer && petPicture) {
    backpack->bottomDecalRenderer->sprite = petPicture->sprite;
    backpack->bottomDecalRenderer->SetSharedMaterial(wigglyMaterial);
  }
  backpack->SetBackpackSprites();
}

// The item decides how long the pet lasts. A master that has no item after Start, for want of a
// prefab, is destroyed here too.
void PetMaster::Update() {
  const Item2* item = petItem ? petItem->GetComponent<Item2>() : nullptr;
  if (!petItem || (item && item->destroyed)) engine::Destroy(&gameObject());
}

// The items need their own loop because an open inventory does not parent them: ShowInventory
// hands them to "ItemParent" when it finishes, so destroying the inventory alone would leave them
// behind.
void PetMaster::OnDestroy() {
  std::erase(petMasters, this);
  if (combatPet) engine::Destroy(combatPet.get());
  if (petInventory) engine::Destroy(&petInventory->gameObject());
  if (petItem) engine::Destroy(petItem.get());
  for (const engine::Ref<engine::GameObject>& item : itemsInside) {
    if (item) engine::Destroy(item.get());
  }
}

// ---- the inventory ----

void PetMaster::OpenInventory() {
  // The others start to hide first, with this master excluded so that its own inventory is not
  // sent away.
  CloseAllPetInventories(this);
  // Showing and hiding both write the position and scale of the same transform, so the movement in
  // progress has to stop before another starts.
  StopCoroutine(movingInventory);
  movingInventory = StartCoroutine(ShowInventory());
}

void PetMaster::CloseInventory() {
  StopCoroutine(movingInventory);
  // Cleared here and not in the coroutine, so the flag also drops when HideInventory leaves early.
  showingInventory = false;
  movingInventory = StartCoroutine(HideInventory());
}

void PetMaster::MoveItemsInsideUnder(engine::Transform* parent) {
  for (const engine::Ref<engine::GameObject>& item : itemsInside) {
    if (item) item->transform().SetParent(parent, true);
  }
}

// Slides the inventory down to local height 0, keeping its x and z, and gives the items back to
// the common parent on arrival. The Ref is tested again after each frame's wait because the
// inventory may be destroyed while the coroutine is suspended.
engine::Coroutine PetMaster::ShowInventory() {
  engine::Ref<engine::Transform> inventory = petInventory;
  if (!inventory) co_return;
  // The items ride along while the inventory moves.
  MoveItemsInsideUnder(inventory.get());
  engine::Vector3 at = inventory->localPosition();
  // A parked inventory can stand far higher than the start of the slide, for example at 24 for
  // slot 1. Starting from 8 makes each slide last about 8 / 25 = 0.32 seconds, whatever the slot.
  if (at.y > kParkHeight) inventory->SetLocalPosition({at.x, kParkHeight, at.z});
  const engine::Vector3 target{at.x, 0, at.z};
  while (inventory && engine::Vector3::Distance(inventory->localPosition(), target) > 0.01f) {
    inventory->SetLocalPosition(
        engine::Vector3::MoveTowards(inventory->localPosition(), target, kInventorySpeed * engine::Time::deltaTime()));
    // The value is the share of the last 8 units still to go, so the scale is 0 at distance 8,
    // 0.75 at distance 2 and 1 on arrival.
    const float grown = std::min(engine::Vector3::Distance(inventory->localPosition(), target) / kGrowDistance, 1.0f);
    inventory->SetLocalScale(engine::Vector3::one() * (1 - grown));
    co_await engine::NextFrame();
  }
  if (!inventory) co_return;
  // The loop ends within 0.01 of the target, so position and scale are set exactly here.
  inventory->SetLocalPosition(target);
  inventory->SetLocalScale(engine::Vector3::one());
  MoveItemsInsideUnder(TaggedTransform("ItemParent"));
  showingInventory = true;
}

// Slides the inventory up to the park height, then jumps to the slot of this master. The items
// become its children first and stay so while it is parked.
engine::Coroutine PetMaster::HideInventory() {
  engine::Ref<engine::Transform> inventory = petInventory;
  if (!inventory || !inventory->gameObject().activeInHierarchy()) co_return;
  MoveItemsInsideUnder(inventory.get());
  const engine::Vector3 at = inventory->localPosition();
  const engine::Vector3 target{at.x, kParkHeight, at.z};
  // An inventory already out of view skips the slide and goes straight to its slot.
  // CloseAllPetInventories relies on this, since it also closes inventories that were not open.
  if (inventory->position().y < kOutOfViewHeight) {
    while (inventory && engine::Vector3::Distance(inventory->localPosition(), target) > 0.1f) {
      inventory->SetLocalPosition(
          engine::Vector3::MoveTowards(inventory->localPosition(), target, kInventorySpeed * engine::Time::deltaTime()));
      const float remaining = engine::Vector3::Distance(inventory->localPosition(), target);
      // Shrinking happens while 8 to 4 units remain: at 8 the factor is 1 and the scale 1, at 6
      // they are 0.5 and 0.75, and from 4 on the scale stays at 0.5.
      const float shrink = std::clamp((remaining - kShrinkDistance) / kShrinkDistance, 0.0f, 1.0f);
      inventory->SetLocalScale(engine::Vector3::one() * (0.5f + 0.5f * shrink));
      co_await engine::NextFrame();
    }
  }
  if (!inventory) co_return;
  // Each pet's inventory waits in its own slot, so that none shows through another.
  const int slot = transform().GetSiblingIndex();
  // The target height is already 8, so slot 0 parks at 16, slot 1 at 24 and slot 2 at 32.
  inventory->SetLocalPosition({target.x, target.y + kParkHeight * static_cast<float>(slot + 1), target.z});
  inventory->SetLocalScale(engine::Vector3::one());
}

// ---- the combat pet ----

void PetMaster::SetHp(int num) {
  // With a maximum of 12, a call with 15 stores 12 and one with -3 stores 0. maxHealth must not be
  // negative, as std::clamp needs ordered bounds. The value is stored even when no combat pet is
  // out, and CreateCombatPet passes it to the next status.
  health = std::clamp(num, 0, maxHealth);
  if (combatPetCom && combatPetCom->stats) {
    combatPetCom->stats->SetMaxHP(maxHealth);
    combatPetCom->stats->SetHealth(health);
  }
}

void PetMaster::CreateCombatPet(int) {
  // A second call while the pet is out does nothing, so one master never has two combat pets.
  if (combatPet || !combatPetPrefab) return;
  Player* hero = player ? player.get() : Player::main;
  const engine::Vector3 heroAt = hero ? hero->transform().position() : engine::Vector3{};
  // The pet appears at the hero's x and z but at the height of its own prefab.
  const engine::Vector3 at{heroAt.x, combatPetPrefab->transform().position().y, heroAt.z};
  engine::GameObject* pet = engine::Instantiate(*combatPetPrefab, at, 0, hero ? hero->transform().parent() : nullptr);
  combatPet = pet;
  combatPetCom = pet->GetComponent<CombatPet>();

  if (statusPrefab) {
    auto* status = engine::Instantiate(*statusPrefab, at, 0)->GetComponent<Status>();
    if (status) {
      status->parent = pet;
      status->SetMaxHP(maxHealth);
      status->SetHealth(health);
      // GetStatusFromInventory reaches the status through this link, so it has to exist before the
      // item effects below are considered.
      if (combatPetCom) combatPetCom->stats = status;
    }
  }
  if (energyPrefab) {
    engine::GameObject* energy = engine::Instantiate(*energyPrefab, at, 0, TaggedTransform("PrimaryCanvas"));
    // The pet takes the display with it when it goes.
    if (combatPetCom && !combatPetCom->APAnimator) combatPetCom->APAnimator = energy->GetComponent<engine::Animator>();
  }

  Item2::Items items;
  for (const engine::Ref<engine::GameObject>& object : itemsInside) {
    if (Item2* item = object ? object->GetComponent<Item2>() : nullptr) items.push_back(item);
  }
  if (gameFlowManager) {
    gameFlowManager->CheckConstants();
    // The pet's items react to the battle start once per battle, to the turn start each time.
    if (!hasBeenSummoned) {
      gameFlowManager->ConsiderAllEffectsPublicList(Trigger::onCombatStart, items, {}, {this}, false, true);
      // StartCombat clears this flag. A pet recalled and summoned again in one battle therefore
      // gets only the turn-start trigger the second time.
      hasBeenSummoned = true;
    }
    gameFlowManager->ConsiderAllEffectsPublicList(Trigger::onTurnStart, items, {}, {this}, false, true);
  }

  if (petProxyPrefab) {
    if (ItemAnimationProxy* proxy = MakeProxy(*petProxyPrefab, heroAt + kProxyOffset, *pet)) {
      proxy->ChangeSettings(engine::Vector3::zero(), engine::Vector3::one(), 180, kProxyTime);
      proxy->FlyTo(proxy->transform().position(), &pet->transform(), engine::Vector3::zero());
    }
  }
  combatPetVisible = true;
}

void PetMaster::RemoveCombatPet() {
  if (!combatPetVisible || !combatPet) return;
  // From here on SetHp changes only the stored health, which the next summon starts from.
  combatPetCom = nullptr;
  Player* hero = player ? player.get() : Player::main;
  // The flight ends at the hero's first child, so without one the pet goes without a flying
  // sprite.
  if (petProxyPrefab && hero && hero->transform().childCount() > 0) {
    // The sprite is copied from the combat pet, so this must come before the pet is destroyed
    // below.
    if (ItemAnimationProxy* proxy = MakeProxy(*petProxyPrefab, combatPet->transform().position(), *combatPet)) {
      proxy->ChangeSettings(engine::Vector3::one(), engine::Vector3::zero(), 0, kProxyTime);
      proxy->FlyTo(proxy->transform().position(), hero->transform().GetChild(0), kProxyOffset);
    }
  }
  engine::Destroy(combatPet.get());
  combatPet = nullptr;
  combatPetVisible = false;
}

// ---- look-ups ----

PetMaster* PetMaster::GetPetMasterFromInventory(const engine::Transform* grid) {
  const auto found = std::ranges::find_if(petMasters, [grid](const PetMaster* master) { return InventoryHolds(*master, grid); });
  return found == petMasters.end() ? nullptr : *found;
}

Status* PetMaster::GetStatusFromInventory(const engine::Transform* grid, const Player* player) {
  if (const PetMaster* master = GetPetMasterFromInventory(grid)) {
    // Returning from inside this branch keeps items of a recalled pet from acting for the hero.
    // Callers get null instead.
    return master->combatPet && master->combatPetCom ? master->combatPetCom->stats.get() : nullptr;
  }
  return player ? player->stats.get() : nullptr;
}

engine::Transform* PetMaster::GetInventoryFromStats(const Status* stats) {
  if (!stats) return nullptr;
  // Either sign is enough: the status names a player script, or it is the main player's own.
  const bool hero = stats->playerScript || (Player::main && Player::main->stats.get() == stats);
  if (hero) {
    GameManager* run = GameManager::main;
    if (run && run->mainGridParent) return run->mainGridParent.get();
    return TaggedTransform("GridParent");  // a scene whose director names no grid
  }
  for (const PetMaster* master : petMasters) {
    if (!master->combatPetCom || master->combatPetCom->stats.get() != stats) continue;
    // The first child is the grid, as the inventory template builds it. InventoryHolds accepts
    // that same child, so the two look-ups agree.
    return master->petInventory && master->petInventory->childCount() > 0 ? master->petInventory->GetChild(0) : nullptr;
  }
  return nullptr;
}

Status* PetMaster::GetRightMostCombatPetStats() {
  Status* hero = Player::main ? Player::main->stats.get() : nullptr;
  std::vector<Status*> candidates;
  for (const CombatPet* pet : engine::FindObjectsOfType<CombatPet>()) {
    if (pet->stats) candidates.push_back(pet->stats.get());
  }
  if (hero) candidates.push_back(hero);
  // Starting from the hero means a fallen hero is still returned when no pet lives. The result is
  // null only without a hero status and without a living pet.
  Status* result = hero;
  float bestX = -999;
  for (Status* candidate : candidates) {
    const float x = candidate->transform().position().x;
    // With the hero at -4, a living pet at -3 and a fallen one at -2, the pet at -3 is chosen. On
    // equal x the earlier candidate stays, so a pet wins over the hero, who is added last.
    if (x > bestX && candidate->health > 0) {
      result = candidate;
      bestX = x;
    }
  }
  return result;
}

// ---- every pet master ----

void PetMaster::StartCombat() {
  for (PetMaster* master : petMasters) master->hasBeenSummoned = false;
}

void PetMaster::AddToPetInventory(const Item2& item) {
  for (PetMaster* master : petMasters) {
    if (!InventoryHolds(*master, item.parentInventoryGrid.get())) continue;
    // AddAllToPetInventorys may meet items that are already listed. A double entry would put the
    // item twice into the list of effects on a summon.
    const bool known = std::ranges::any_of(master->itemsInside, [&item](const engine::Ref<engine::GameObject>& inside) {
      return inside.get() == &item.gameObject();
    });
    if (!known) master->itemsInside.emplace_back(&item.gameObject());
  }
}

void PetMaster::RemoveFromPetInventory(const Item2& item) {
  for (PetMaster* master : petMasters) {
    // The search goes by the list and not by the item's grid, so it also finds an item whose grid
    // has already changed.
    const auto found = std::ranges::find_if(master->itemsInside, [&item](const engine::Ref<engine::GameObject>& inside) {
      return inside.get() == &item.gameObject();
    });
    if (found == master->itemsInside.end()) continue;
    master->itemsInside.erase(found);
    return;
  }
}

void PetMaster::AddAllToPetInventorys() {
  for (const Item2* item : engine::FindObjectsOfType<Item2>()) AddToPetInventory(*item);
}

void PetMaster::CloseAllPetInventories(const PetMaster* exclude) {
  // Looping over a copy keeps the iteration valid should the list change during a close. A null
  // exclude closes every inventory.
  for (PetMaster* master : std::vector<PetMaster*>(petMasters)) {
    if (master != exclude) master->CloseInventory();
  }
}

void PetMaster::HealAllPets() {
  // Writes the stored health only; CreateCombatPet hands it to the status it makes.
  for (PetMaster* master : petMasters) master->health = master->maxHealth;
}

void PetMaster::RemoveAllCombatPets() {
  for (PetMaster* master : engine::FindObjectsOfType<PetMaster>()) master->RemoveCombatPet();
}

std::unique_ptr<engine::Component> PetMaster::Clone() const {
  auto copy = Cloneable::Clone();
  auto& master = static_cast<PetMaster&>(*copy);
  // petEffects holds shared pointers, so a plain member copy would leave the copy and its source
  // changing the same records.
  master.petEffects = RecordCopy::CopyAll(master.petEffects);
  return copy;
}
