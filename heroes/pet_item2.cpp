#include "heroes/pet_item2.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/combat_pet.h"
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
  if (std::ranges::find(allPets, this) == allPets.end()) allPets.push_back(this);
}

void PetItem2::Start() { FindReferences(); }

void PetItem2::OnDestroy() { std::erase(allPets, this); }

void PetItem2::FindReferences() {
  if (!itemMovement) itemMovement = GetComponent<ItemMovement>();
  if (!myItem) myItem = GetComponent<Item2>();
  if (!itemPouch) itemPouch = GetComponent<ItemPouch>();
}

// ---- statuses ----

Status* PetItem2::GetStatus(const engine::GameObject& item) { return GetStatus(item.GetComponent<PetItem2>()); }

Status* PetItem2::GetStatus(const PetItem2* pet) {
  if (!pet) return Player::main ? Player::main->stats.get() : nullptr;
  return pet->combatPet ? pet->combatPet->stats.get() : nullptr;
}

// ---- summoning and dismissing ----

void PetItem2::SummonPet() {
  if (combatPet) return;
  Player* hero = Player::main;
  engine::Transform* side = hero ? hero->transform().parent() : nullptr;
  const engine::Vector3 heroAt = hero ? hero->transform().position() : engine::Vector3{};

  // Without an authored figure the pet is a bare combatant on the line.
  engine::GameObject* figure = nullptr;
  if (combatPetPrefab) {
    const engine::Vector3 at{heroAt.x, combatPetPrefab->transform().position().y, heroAt.z};
    figure = engine::Instantiate(*combatPetPrefab, at, 0, side);
  } else {
    figure = engine::GameObject::Create("CombatPet", side);
    figure->transform().SetPosition(heroAt);
  }
  CombatPet* pet = figure->GetComponent<CombatPet>();
  if (!pet) pet = figure->AddComponent<CombatPet>();
  pet->petItem2 = this;
  combatPet = pet;

  const engine::GameObject* record = statusPrefab.get();
  if (!record && !Status::allStatuses.empty()) record = &Status::allStatuses.front()->gameObject();
  if (record) {
    if (auto* status = engine::Instantiate(*record, figure->transform().position(), 0)->GetComponent<Status>()) {
      pet->stats = status;
      pet->ShowAP();
      status->parent = figure;
      status->SetMaxHP(maxHealth);
      status->SetHealth(health);
    }
  }

  if (petProxyPrefab) {
    if (auto* proxy = engine::Instantiate(*petProxyPrefab, heroAt + kProxyOffset, 0)->GetComponent<ItemAnimationProxy>()) {
      proxy->ChangeSettings(0, 1, 180, kProxyTime);
      proxy->CopySprite(figure->GetComponentInChildren<engine::SpriteRenderer>());
      proxy->FlyTo(proxy->transform().position(), &figure->transform(), engine::Vector3::zero());
    }
  }
  if (myItem) myItem->playerAnimation = Item2::PlayerAnimation::Command;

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
  if (petProxyPrefab && hero && hero->transform().childCount() > 0) {
    const engine::Vector3 at = combatPet->transform().position();
    if (auto* proxy = engine::Instantiate(*petProxyPrefab, at, 0)->GetComponent<ItemAnimationProxy>()) {
      proxy->CopySprite(combatPet->GetComponentInChildren<engine::SpriteRenderer>());
      proxy->ChangeSettings(1, 0, 0, kProxyTime);
      proxy->FlyTo(at, hero->transform().GetChild(0), kProxyOffset);
    }
  }
  if (combatPet->stats && myItem) myItem->RemoveModifiers({Item2::Modifier::Length::untilUnzombied}, -1);
  engine::Destroy(&combatPet->gameObject());
  combatPet = nullptr;
  if (myItem) myItem->playerAnimation = Item2::PlayerAnimation::UseItem;
}

void PetItem2::RemoveAllPets() {
  for (PetItem2* pet : engine::FindObjectsOfType<PetItem2>()) pet->RemoveCombatPet();
}

// ---- action points ----

void PetItem2::SetAP(int amount) {
  currentAP = amount;
  if (combatPet) combatPet->ShowAP();
}

void PetItem2::SetAllPetAP() {
  for (PetItem2* pet : std::vector<PetItem2*>(allPets)) pet->SetAP(pet->APperTurn);
}

void PetItem2::ChangeAP(int amount) {
  const int before = currentAP;
  currentAP = std::clamp(currentAP + amount, 0, kMostAP);
  if (combatPet && currentAP != before) combatPet->ChangeAP(amount);
}

// ---- health ----

void PetItem2::HealAllPets() {
  for (PetItem2* pet : allPets) pet->health = pet->maxHealth;
}

void PetItem2::ReviveAllDefeatedPets() {
  for (PetItem2* pet : allPets) pet->ReviveDefeatedPet();
}

void PetItem2::ReviveDefeatedPet() {
  if (health < 1) health = 1;
}

std::unique_ptr<engine::Component> PetItem2::Clone() const {
  auto copy = Cloneable::Clone();
  auto& pet = static_cast<PetItem2&>(*copy);
  pet.summoningCosts = RecordCopy::CopyAll(pet.summoningCosts);
  pet.summoningEffects = RecordCopy::CopyAll(pet.summoningEffects);
  pet.defaultCombatEffects = RecordCopy::CopyAll(pet.defaultCombatEffects);
  return copy;
}
