/*
 * Keeps the lasting half of a pet on its item and makes or destroys the fighting half on demand.
 * An instance is listed in allPets from Awake to OnDestroy, and most of the static calls walk that
 * list. SummonPet builds a figure, fills its status from the stored health and then fires the
 * summon triggers; RemoveCombatPet undoes this, and a set combatPet is what marks the pet as out.
 * SetupPetEffects rebuilds the item's effects from the defaults and the treats in the pouch, and
 * AddModifier merges like modifiers on the way.
 */
#include "heroes/pet_item2.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_effect.h"
#include "items/record_copy.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/item_animation_proxy.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;

constexpr int kMostAP = 9999;
/// The flying sprite starts beside the hero and flies this long.
constexpr engine::Vector3 kProxyOffset{-0.5f, 0.2f, 0};
constexpr float kProxyTime = 0.4f;

}  // namespace

// ---- life cycle ----

void PetItem2::Awake() {
  // A pet listed twice would be handled twice by the walks over the list.
  if (std::ranges::find(allPets, this) == allPets.end()) allPets.push_back(this);
}

void PetItem2::Start() { FindReferences(); }

void PetItem2::OnDestroy() { std::erase(allPets, this); }

// Fills only the links that are still empty, so it can run again, or ahead of Start when
// SetupPetEffects needs the item early.
void PetItem2::FindReferences() {
  if (!itemMovement) itemMovement = GetComponent<ItemMovement>();
  if (!myItem) myItem = GetComponent<Item2>();
  if (!itemPouch) itemPouch = GetComponent<ItemPouch>();
}

// ---- statuses ----

Status* PetItem2::GetStatus(const engine::GameObject& item) { return GetStatus(item.GetComponent<PetItem2>()); }

// A null pet means an ordinary item and so the hero. The answer can be null in both cases, so
// callers have to check it.
Status* PetItem2::GetStatus(const PetItem2* pet) {
  if (!pet) return Player::main ? Player::main->stats.get() : nullptr;
  return pet->combatPet ? pet->combatPet->stats.get() : nullptr;
}

// ---- summoning and dismissing ----

void PetItem2::SummonPet() {
  // A second summon would overwrite combatPet and leave the first figure on the line with nothing
  // to dismiss it.
  if (combatPet) return;
  Player* hero = Player::main;
  engine::Transform* side = hero ? hero->transform().parent() : nullptr;
  const engine::Vector3 heroAt = hero ? hero->transform().position() : engine::Vector3{};

  // Without an authored figure the pet is a bare combatant on the line.
  engine::GameObject* figure = nullptr;
  if (combatPetPrefab) {
    // The figure stands at the hero's x and z but keeps its authored height: a hero at (3, 1, 0)
    // and a prefab at height 0.5 give (3, 0.5, 0).
    const engine::Vector3 at{heroAt.x, combatPetPrefab->transform().position().y, heroAt.z};
    figure = engine::Instantiate(*combatPetPrefab, at, 0, side);
  } else {
    figure = engine::GameObject::Create("CombatPet", side);
    figure->transform().SetPosition(heroAt);
  }
  CombatPet* pet = figure->GetComponent<CombatPet>();
  if (!pet) pet = figure->AddComponent<CombatPet>();
  // Both links are in place before the status is made and the triggers fire, so whatever those
  // reach can already get from the item to its pet and back.
  pet->petItem2 = this;
  combatPet = pet;

  const engine::GameObject* record = statusPrefab.get();
  // Without an authored status, the object of the first live status serves as the template. With
  // none alive either, no status is made here, which is why later code tests stats before using
  // it.
  if (!record && !Status::allStatuses.empty()) record = &Status::allStatuses.front()->gameObject();
  if (record) {
    if (auto* status = engine::Instantiate(*record, figure->transform().position(), 0)->GetComponent<Status>()) {
      pet->stats = status;
      pet->ShowAP();
      status->parent = figure;
      // The pet enters battle with the health its item kept, not a full bar: stored values of 40
      // and 100 are passed on as they are.
      status->SetMaxHP(maxHealth);
      status->SetHealth(health);
    }
  }

  // The flying sprite copies its look from the figure and flies to it, so the figure has to exist
  // by now.
  if (petProxyPrefab) {
    if (auto* proxy = engine::Instantiate(*petProxyPrefab, heroAt + kProxyOffset, 0)->GetComponent<ItemAnimationProxy>()) {
      proxy->ChangeSettings(engine::Vector3::zero(), engine::Vector3::one(), 180, kProxyTime);
      proxy->CopySprite(figure->GetComponentInChildren<engine::SpriteRenderer>());
      proxy->FlyTo(proxy->transform().position(), &figure->transform(), engine::Vector3::zero());
    }
  }
  // Holds while the pet is out; RemoveCombatPet sets UseItem again.
  if (myItem) myItem->playerAnimation = Item2::PlayerAnimation::Command;

  // The triggers come last, when the pet has its place and status. The general one gets an empty
  // list, the second one the new pet's status, if it has one.
  if (GameFlowManager* flow = GameFlowManager::main) {
    flow->CheckConstants();
    flow->ConsiderAllEffectsPublic(Trigger::onSummonAnyPet, nullptr, {}, true, false);
    std::vector<Status*> summoned;
    if (pet->stats) summoned.push_back(pet->stats.get());
    flow->ConsiderAllEffectsPublic(Trigger::onSummonPet, nullptr, summoned, true, false);
  }
}

void PetItem2::RemoveCombatPet() {
  if (!combatPet) return;
  Player* hero = Player::main;
  // The sprite flies to the hero's first child, so a hero without children gets no flight.
  if (petProxyPrefab && hero && hero->transform().childCount() > 0) {
    // Position and sprite are read from the figure, so this has to come before the figure is
    // destroyed.
    const engine::Vector3 at = combatPet->transform().position();
    if (auto* proxy = engine::Instantiate(*petProxyPrefab, at, 0)->GetComponent<ItemAnimationProxy>()) {
      proxy->CopySprite(combatPet->GetComponentInChildren<engine::SpriteRenderer>());
      proxy->ChangeSettings(engine::Vector3::one(), engine::Vector3::zero(), 0, kProxyTime);
      proxy->FlyTo(at, hero->transform().GetChild(0), kProxyOffset);
    }
  }
  if (combatPet->stats && myItem) myItem->RemoveModifiers({Item2::Modifier::Length::untilUnzombied}, -1);
  engine::Destroy(&combatPet->gameObject());
  // With the link cleared, SummonPet works again and GetStatus answers null for this pet.
  combatPet = nullptr;
  if (myItem) myItem->playerAnimation = Item2::PlayerAnimation::UseItem;
}

void PetItem2::RemoveAllPets() {
  for (PetItem2* pet : engine::FindObjectsOfType<PetItem2>()) pet->RemoveCombatPet();
}

// ---- action points ----

void PetItem2::SetAP(int amount) {
  // Stored as given, without the clamp that ChangeAP applies.
  currentAP = amount;
  if (combatPet) combatPet->ShowAP();
}

void PetItem2::SetAllPetAP() {
  // Walks a copy of the list, so a pet joining or leaving allPets during the calls cannot
  // invalidate the loop.
  for (PetItem2* pet : std::vector<PetItem2*>(allPets)) pet->SetAP(pet->APperTurn);
}

void PetItem2::ChangeAP(int amount) {
  const int before = currentAP;
  // From 2 points a change of -5 ends at 0. A further -1 leaves 0 as it is, and the combat pet is
  // not called.
  currentAP = std::clamp(currentAP + amount, 0, kMostAP);
  if (combatPet && currentAP != before) combatPet->ChangeAP(amount);
}

// ---- effects from the treats ----

void PetItem2::SetupAllPetEffects() {
  for (PetItem2* pet : std::vector<PetItem2*>(allPets)) pet->SetupPetEffects();
}

// Clears first and adds afterwards, so that repeated rebuilds do not pile up the effects of the
// same treats.
void PetItem2::SetupPetEffects() {
  if (!myItem) FindReferences();
  if (!myItem) return;
  Item2& item = *myItem;
  item.RemoveModifiers({Item2::Modifier::Length::whileItemIsInInventory}, -1);
  // The treats' merged modifiers of the last rebuild are "self" too, so they go as well.
  std::erase_if(item.modifiers, [](const auto& modifier) { return modifier->origin == "self"; });
  // Both lists are replaced rather than extended, so a treat taken out of the pouch loses its
  // effects at the next rebuild. An item without a pouch ends up with the defaults alone.
  item.createEffects = {};
  item.combatEffects = defaultCombatEffects;
  if (!itemPouch) return;

  for (const engine::Ref<engine::GameObject>& inside : itemPouch->itemsInside) {
    const Item2* treat = inside ? inside->GetComponent<Item2>() : nullptr;
    if (!treat || std::ranges::find(treat->itemType, Item2::ItemType::Treat) == treat->itemType.end()) continue;
    const std::string name = Item2::GetDisplayName(treat->gameObject().name);
    // The pet item acts with the treat's own records, named after the treat on its card.
    for (const auto& combat : treat->combatEffects) {
      if (combat->effect) combat->effect->originName = name;
    }
    // Only pointers are appended, so a change to one of these records shows on the treat and on
    // the pet item alike. Modifiers are handled differently: AddModifier clones them.
    item.combatEffects.insert(item.combatEffects.end(), treat->combatEffects.begin(), treat->combatEffects.end());
    AddAllModifiers(*treat);
    for (const auto& status : treat->activeItemStatusEffects) {
      // A status the pet item already holds from an earlier rebuild is not taken twice.
      if (status->length == Item2::ItemStatusEffect::Length::whileCoveredByHazards ||
          std::ranges::find(item.activeItemStatusEffects, status) != item.activeItemStatusEffects.end()) {
        continue;
      }
      item.activeItemStatusEffects.push_back(status);
    }
    item.createEffects.insert(item.createEffects.end(), treat->createEffects.begin(), treat->createEffects.end());
  }
}

void PetItem2::AddAllModifiers(const Item2& item) {
  for (const auto& modifier : item.modifiers) AddModifier(*modifier);
}

void PetItem2::AddModifier(const Item2::Modifier& modifier) {
  if (!myItem) return;
  for (const auto& own : myItem->modifiers) {
    // A modifier without a trigger never matches, so it is appended as an entry of its own.
    if (!own->trigger || !modifier.trigger || !Item2::CheckIfSameTrigger(*own->trigger, *modifier.trigger)) continue;
    if (own->name != modifier.name || own->effects.empty() || modifier.effects.empty()) continue;
    Item2::Effect& mine = *own->effects.front();
    const Item2::Effect& theirs = *modifier.effects.front();
    if (mine.type != theirs.type || mine.target != theirs.target || mine.mathematicalType != theirs.mathematicalType) continue;
    // Two treats with a like modifier worth 2 leave one entry worth 4: the first is appended as a
    // clone, the second is added to it.
    mine.value += theirs.value;
    if (!mine.itemStatusEffect.empty() && !theirs.itemStatusEffect.empty()) {
      mine.itemStatusEffect.front()->num += theirs.itemStatusEffect.front()->num;
    }
    return;
  }
  // It has to be a clone, because later merges add to its value in place and would otherwise
  // change the treat itself.
  myItem->modifiers.push_back(modifier.Clone());
}

// The pointers are the pouch items' own attacks, not copies, and an entry is null where a
// PetEffect has no attack set.
std::vector<std::shared_ptr<Enemy::PossibleAttack>> PetItem2::GetPetAttacks() const {
  std::vector<std::shared_ptr<Enemy::PossibleAttack>> attacks;
  if (!itemPouch) return attacks;
  for (const engine::Ref<engine::GameObject>& inside : itemPouch->itemsInside) {
    if (const PetEffect* petEffect = inside ? inside->GetComponent<PetEffect>() : nullptr) {
      attacks.push_back(petEffect->possibleAttack);
    }
  }
  return attacks;
}

// ---- health ----

void PetItem2::HealAllPets() {
  // Changes only the health stored on the items; the status of a pet that is out is not touched
  // here.
  for (PetItem2* pet : allPets) pet->health = pet->maxHealth;
}

void PetItem2::ReviveAllDefeatedPets() {
  for (PetItem2* pet : allPets) pet->ReviveDefeatedPet();
}

void PetItem2::ReviveDefeatedPet() {
  // Health of 0 or below becomes 1, while 35 stays 35.
  if (health < 1) health = 1;
}

std::unique_ptr<engine::Component> PetItem2::Clone() const {
  auto copy = Cloneable::Clone();
  auto& pet = static_cast<PetItem2&>(*copy);
  // The base copy duplicates only the pointers in these lists. Without fresh records, a change to
  // one item's costs or effects would reach the other.
  pet.summoningCosts = RecordCopy::CopyAll(pet.summoningCosts);
  pet.summoningEffects = RecordCopy::CopyAll(pet.summoningEffects);
  pet.defaultCombatEffects = RecordCopy::CopyAll(pet.defaultCombatEffects);
  return copy;
}
