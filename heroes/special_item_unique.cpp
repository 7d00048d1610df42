/*
 * Performs the single action that `type` selects, with `value` as its amount, chance or range.
 * Short actions are done in the switch, longer ones in a private method. Items are handed to their
 * movement component for delayed removal and not deleted on the spot, so they can still be read
 * later in the same call. Loops over the shared lists of items and enemies walk a copy, because a
 * call inside the loop may change the list itself.
 */
#include "heroes/special_item_unique.h"

#include <algorithm>
#include <optional>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "dungeon/chest.h"
#include "heroes/combat_pet.h"
#include "heroes/energy_ball.h"
#include "heroes/mana_stone.h"
#include "heroes/zodo.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

namespace {

using ItemType = Item2::ItemType;

/// Makes the enemy's slot the first or last of the line and targets it.
void MoveEnemy(Enemy* enemy, bool toFirst) {
  if (!enemy) return;
  if (enemy->mySpacerLocation) {
    if (toFirst) enemy->mySpacerLocation->SetAsFirstSibling();
    else enemy->mySpacerLocation->SetAsLastSibling();
  }
  // The enemy is selected even when it has no slot to move.
  if (GameManager::main) GameManager::main->SelectEnemy(enemy);
}

// An item without a movement component stays where it is.
void Destroy(Item2& item) {
  if (item.itemMovement) item.itemMovement->DelayDestroy();
}

/// The uses left under the item's first limit when it counts total uses; none otherwise.
std::optional<float> TotalUsesLeft(const Item2& item) {
  // An empty result means "not limited by total uses" and differs from 0, which means the uses
  // have run out.
  if (item.usesLimits.empty() || item.usesLimits.front()->type != Item2::LimitedUses::Type::total) return std::nullopt;
  return item.usesLimits.front()->currentValue;
}

}  // namespace

void SpecialItemUnique::UseSpecialEffect(Status&) {
  GameManager* run = GameManager::main;
  const int amount = engine::Numbers::RoundToInt(value);
  switch (type) {
    case Type::reOrganize:
      if (run) run->StartReorganization();
      break;
    case Type::createVE8charge:
      CreateCharge();
      break;
    case Type::createVE8TutorialItems:
      break;
    case Type::eatBreadBowl:
      EatBreadBowl();
      break;
    case Type::MoveToFront:
      // The front of the hero's side is the last sibling, while the front of the enemies' line is
      // the first.
      if (engine::Transform* slot = OwnerSlot()) slot->SetAsLastSibling();
      break;
    case Type::ChangeValueOfEffect:
      SetModifierValues([this] { return value; });
      break;
    case Type::ChangeValueOfEffectRandom:
      // Each effect gets a roll of its own. With a value of 3, a roll of 1.7 is stored as 2 and
      // one of -2.8 as -3.
      SetModifierValues([this] { return engine::Numbers::RoundHalfEven(engine::Random::Range(-value, value)); });
      break;
    case Type::moveBackOneSpot:
      // Index 0 is the back of the side, with no spot behind it; from index 2 the slot goes to 1.
      if (engine::Transform* slot = OwnerSlot(); slot && slot->GetSiblingIndex() > 0) {
        slot->SetSiblingIndex(slot->GetSiblingIndex() - 1);
      }
      break;
    case Type::moveEnemyToFront:
      MoveEnemy(Enemy::GetBackmostEnemy(), true);
      break;
    case Type::moveEnemyToBack:
      MoveEnemy(Enemy::GetFrontMostEnemy(), false);
      break;
    case Type::ChangeValueOfThisManaStone:
      if (ManaStone* stone = GetComponent<ManaStone>()) stone->ChangeMana(amount);
      break;
    case Type::DeleteAllManaStonesMaybe:
      DeleteManaStones();
      break;
    case Type::AddToCombatRewards:
      if (run) run->ChangeItemsAllowedToTakePerm(amount);
      break;
    case Type::RerollCombatRewards:
      RerollCombatRewards();
      break;
    case Type::RemovePlayerAP:
      if (Player::main) Player::main->SetAP(0);
      break;
    case Type::FeedbackMicrophone:
      for (Enemy* enemy : std::vector<Enemy*>(Enemy::allEnemies)) enemy->ConsiderIntentSwapFeedbackMicrophone();
      break;
  }
}

void SpecialItemUnique::CreateCharge() {
  if (prefabs.empty() || !prefabs.front()) return;
  engine::Vector3 at = transform().position();
  at.z -= 0.01f;  // in front of the item
  // The charge becomes a sibling of the item and not its child, so removing the item does not take
  // the charge along.
  engine::GameObject* charge = engine::Instantiate(*prefabs.front(), at, transform().rotationZ(), transform().parent());
  if (EnergyBall* ball = charge->GetComponent<EnergyBall>()) ball->energyValue = engine::Numbers::RoundToInt(value);
}

void SpecialItemUnique::EatBreadBowl() {
  ItemPouch* pouch = GetComponentInParent<ItemPouch>();
  if (!pouch) return;
  pouch->OpenPouch();
  // Every pass erases the front entry, even an empty one or one that cannot be used, so the loop
  // ends.
  while (!pouch->itemsInside.empty()) {
    // This must be a copy: a reference into the vector would change its value while std::erase
    // shifts the elements.
    const engine::Ref<engine::GameObject> first = pouch->itemsInside.front();
    Item2* eaten = first ? first->GetComponent<Item2>() : nullptr;
    if (eaten && eaten->itemMovement && GameFlowManager::main) {
      // The first use is unconditional, so an item without a total limit is used exactly once.
      // With 3 total uses and one spent each time, this call leaves 2 and the loop below spends
      // them.
      GameFlowManager::main->ConsiderItemUseIndirect(eaten);
      // An item that cannot be used lowers no count: it is used no further.
      for (std::optional<float> left = TotalUsesLeft(*eaten); left && *left > 0;) {
        GameFlowManager::main->ConsiderItemUseIndirect(eaten);
        const std::optional<float> after = TotalUsesLeft(*eaten);
        if (after == left) break;
        left = after;
      }
      Destroy(*eaten);
    }
    std::erase(pouch->itemsInside, first);
  }
  if (item) Destroy(*item);
}

engine::Transform* SpecialItemUnique::OwnerSlot() const {
  // A pet that is not in battle yields no slot at all. Falling through to the hero here would let
  // an item in that pet's inventory move the hero.
  if (const PetMaster* master = PetMaster::GetPetMasterFromInventory(item ? item->parentInventoryGrid.get() : nullptr)) {
    return master->combatPetCom ? master->combatPetCom->mySpacerLocation.get() : nullptr;
  }
  return Player::main ? Player::main->mySpacerLocation.get() : nullptr;
}

// `pick` is called anew for each effect, and its result replaces the old value instead of adding
// to it.
template <class Pick>
void SpecialItemUnique::SetModifierValues(Pick pick) {
  if (!item) return;
  for (const auto& modifier : item->modifiers) {
    for (const auto& effect : modifier->effects) effect->value = pick();
  }
}

void SpecialItemUnique::DeleteManaStones() const {
  for (Item2* stone : std::vector<Item2*>(Item2::allItems)) {
    if (std::ranges::find(stone->itemType, ItemType::ManaStone) == stone->itemType.end()) continue;
    // Each stone rolls a whole number from 0 to 99 of its own. A value of 30 destroys it on 0 to
    // 29, a value of 100 on every roll, and 0 on none.
    if (value > float(engine::Random::Range(0, 100))) Destroy(*stone);
  }
}

// The picks must be counted while the old rewards are still there. With 1 pick left, 2 rewards in
// the grid and 1 in a pouch, the new offer allows 4.
void SpecialItemUnique::RerollCombatRewards() const {
  GameManager* run = GameManager::main;
  if (!run) return;
  int picks = run->numOfItemsAllowedToTake;
  for (Item2* offered : std::vector<Item2*>(Item2::allItems)) {
    // Only items that would return to a place outside the bag count as rewards; the rest of the
    // bag is untouched.
    if (!offered->itemMovement || !offered->itemMovement->returnsToOutOfInventoryPosition) continue;
    // A reward already placed in the grid was a pick spent; it is given back.
    if (offered->itemMovement->inGrid && offered != item.get()) ++picks;
    Destroy(*offered);
  }
  int inPouches = 0;
  ItemPouch::DeleteAllitemsRoll(inPouches);
  picks += inPouches;

  const Chest* chest = engine::FindObjectOfType<Chest>();
  // Without a chest in the scene the reroll is treated as a standard one.
  switch (chest ? chest->type : Chest::Type::standard) {
    case Chest::Type::carving:
      if (Zodo::main) Zodo::main->SpawnCarvings();
      break;
    case Chest::Type::components:
      run->SpawnItemsOfType(ItemType::Component, 5);
      break;
    case Chest::Type::pets:
      ItemSpawner::InstantiateItems(ItemSpawner::GetItems(3, {ItemType::Pet}, false, false));
      break;
    default:
      run->StartLimitedItemGetPeriod();
      break;
  }
  // Every kind of offer ends here, so the picks counted above apply whatever the chest held.
  run->StartSimpleLimitedItemGetPeriod(picks);
}
