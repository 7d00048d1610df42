// An item's life: joining the list of live items, completing its records at start, the
// run-wide damage bonus, and the item-wide operations other subsystems call at fixed moments.
#include <algorithm>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "heroes/debug_item_manager.h"
#include "heroes/pet_item2.h"
#include "heroes/zodo.h"
#include "items/scripted_trigger.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {
// Start searches the applied modifiers for this name to see whether the bonus is already there, so
// the search and the new modifier must use the same text.
constexpr const char* kRunModifierName = "Run modifier";
constexpr int kFirstColliderChild = 3;  // the first three children are the item's own parts

// Both OnEnable and Start call this, in whichever state the list is, so the search keeps an item
// from being listed twice.
void Join(Item2* item) {
  if (std::find(Item2::allItems.begin(), Item2::allItems.end(), item) == Item2::allItems.end()) {
    Item2::allItems.push_back(item);
  }
}
}  // namespace

void Item2::OnEnable() {
  Join(this);
  const engine::Transform& self = transform();
  // An item with three children or fewer has nothing to switch on, and the loop does not run.
  for (int i = kFirstColliderChild; i < self.childCount(); ++i) {
    engine::GameObject& child = self.GetChild(i)->gameObject();
    // The name is lowered first, so "BoxCollider" and "collider 2" both match.
    if (engine::Text::ToLower(child.name).find("collider") != std::string::npos) child.SetActive(true);
  }
}

// A disabled item is no longer reached by the operations that go through allItems, such as
// MarkAllAsOwned or RemoveAllModifiers, until OnEnable lists it again.
void Item2::OnDisable() { std::erase(allItems, this); }

// The cached links come first because later steps read them: StartProperties needs petItem for the
// default combat effects and gameManager for the templates in ReplaceSelfWithPrefab.
void Item2::Start() {
  Join(this);
  canBeComboed = true;
  player = Player::main;
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  petItem = GetComponent<PetItem2>();
  itemMovement = GetComponent<ItemMovement>();
  gridObject = GetComponent<GridObject>();
  scriptedTriggers.clear();
  for (ScriptedTrigger* scripted : gameObject().GetComponentsInChildren<ScriptedTrigger>()) scriptedTriggers.emplace_back(scripted);
  (void)DisplayName();
  StartProperties();
  GetEffectTotals();
  // Only the unset mark becomes 0; charges given before the start are kept.
  if (currentCharges == kUnset) currentCharges = 0;

  // A run-wide damage bonus reaches every item; only items with damage effects feel it.
  const RunType::RunProperty* bonus = RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::bonusDamage);
  const bool hasRunModifier = std::any_of(appliedModifiers.begin(), appliedModifiers.end(),
                                          [](const auto& m) { return m->name == kRunModifierName; });
  // The types compared with Weapon are those of the bonus, not of this item, so the item's own
  // type plays no part here. The name check keeps a second Start from adding the bonus again.
  if (bonus && ShareItemTypes(bonus->itemTypes, {ItemType::Weapon}) && !hasRunModifier) {
    auto modifier = std::make_shared<Modifier>();
    // Turn and combat ends leave a permanent modifier in place; RemoveModifiers drops it only when
    // permanent is among the lengths it is given.
    modifier->length = Modifier::Length::permanent;
    modifier->name = kRunModifierName;
    auto damage = std::make_shared<Effect>();
    damage->type = Effect::Type::Damage;
    damage->mathematicalType = Effect::MathematicalType::multiplicative;
    // The run property holds a percentage: 25 becomes 0.25.
    damage->value = static_cast<float>(bonus->value) / 100.0f;
    modifier->effects.push_back(std::move(damage));
    appliedModifiers.push_back(std::move(modifier));
  }
  ConsiderReplacingSprite();
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->FindNewItem(gameObject(), false);
}

// Completes the item's records so that later code can rely on filled areas, types and lengths.
// Lists that already hold something are left as they are.
void Item2::StartProperties() {
  // The status is checked first so that an item already marked unique does not get a second, equal
  // entry.
  if (oneOfAKindType == OneOfAKindType::OnePerRun && !CheckForStatusEffect(ItemStatusEffect::Type::unique)) {
    Effect unique;
    unique.type = Effect::Type::ItemStatusEffect;
    auto status = std::make_shared<ItemStatusEffect>();
    status->type = ItemStatusEffect::Type::unique;
    status->length = ItemStatusEffect::Length::permanent;
    unique.itemStatusEffect.push_back(std::move(status));
    ApplyItemStatusEffect(*this, unique, "");
  }
  for (const auto& limit : usesLimits) {
    // A limit already in use keeps its count: with value 3 and currentValue 1 it stays at 1, and
    // only an unset one starts full at 3.
    if (limit->currentValue == kUnset) limit->currentValue = limit->value;
  }
  for (const auto& movement : movementEffects) SetTriggerToSelf(movement->trigger);
  for (const auto& combat : combatEffects) SetTriggerToSelf(combat->trigger);
  // A pet item's effects are rebuilt from its defaults, which need the same defaults.
  if (petItem) {
    for (const auto& combat : petItem->defaultCombatEffects) SetTriggerToSelf(combat->trigger);
  }
  for (const auto& create : createEffects) {
    ReplaceSelfWithPrefab(*create);
    SetTriggerToSelf(create->trigger);
  }
  // Empty lists are read as this item alone and items of any type.
  auto defaultTargets = [](Modifier& modifier) {
    if (modifier.areasToModify.empty()) modifier.areasToModify = {Area::self};
    if (modifier.typesToModify.empty()) modifier.typesToModify = {ItemType::Any};
  };
  for (const auto& modifier : modifiers) {
    SetTriggerToSelf(modifier->trigger);
    defaultTargets(*modifier);
    modifier->name = DisplayName();
    // An empty origin marks a modifier as the item's own, and it becomes permanent so that turn
    // and combat ends do not strip it. One received from another item arrives with its origin
    // filled in and keeps the length it was given.
    if (modifier->origin.empty()) {
      modifier->origin = "self";
      modifier->lengthForThisModifier = Modifier::Length::permanent;
    }
  }
  for (const auto& add : addModifiers) {
    SetTriggerToSelf(add->trigger);
    // An entry without a modifier still gets its trigger completed above; there is nothing more to
    // fill in.
    if (!add->modifier) continue;
    Modifier& given = *add->modifier;
    SetTriggerToSelf(given.trigger);
    defaultTargets(given);
    if (given.name.empty()) given.name = DisplayName();
    // ApplyAddModifier clones this record for the receiving items, so the length and origin must
    // be set here, before the first copy is made.
    given.lengthForThisModifier = add->lengthForThisModifier;
    given.origin = GetDisplayName(gameObject().name);
  }
  for (const auto& energy : energyEffects) SetTriggerToSelf(energy->trigger);
}

void Item2::SetTriggerToSelf(const std::shared_ptr<Trigger>& trigger) {
  if (!trigger) return;
  // New lists: an empty list may be shared with another record.
  if (trigger->areas.empty()) trigger->areas = std::vector<Area>{Area::self};
  if (trigger->types.empty()) trigger->types = ItemTypes{ItemType::Any};
}

// An entry that points to this very object is replaced by the first template in itemsToSpawn with
// the same display name. If none matches, or there is no game manager, the entry stays as it is.
void Item2::ReplaceSelfWithPrefab(CreateEffect& createEffect) {
  for (auto& created : createEffect.itemsToCreate) {
    if (created.get() != &gameObject() || !gameManager) continue;
    // Copies of this item are made from the clean template, not from this live, changed one.
    for (const auto& loot : gameManager->itemsToSpawn) {
      if (loot && loot->DisplayName() == DisplayName()) {
        created = &loot->gameObject();
        break;
      }
    }
  }
  // No listed rarity means all four are allowed.
  if (createEffect.raritiesToCreate.empty()) {
    createEffect.raritiesToCreate = {Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Legendary};
  }
}

// Only fills a missing sprite; one that is already set is not replaced, and without a catalogue
// entry that has a sprite nothing changes.
void Item2::ConsiderReplacingSprite() {
  if (!spriteRenderer || spriteRenderer->sprite || !DebugItemManager::main) return;
  const Item2* catalogued = DebugItemManager::main->GetItem2ByName(gameObject().name);
  const auto* catalogueRenderer = catalogued ? catalogued->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (catalogueRenderer && catalogueRenderer->sprite) spriteRenderer->sprite = catalogueRenderer->sprite;
}

// Uses up one of the allowed takes, and only for an unowned item that lies outside the grid and
// would return to its place there. Once the item is owned or in the grid, a call costs nothing.
void Item2::ConsiderTakingAsLimitedItemGet() {
  const ItemMovement* movement = GetItemMovement();
  if (movement && movement->returnsToOutOfInventoryPosition && !movement->inGrid && !isOwned && GameManager::main) {
    GameManager::main->ChangeItemsAllowedToTake(-1);
  }
}

void Item2::MarkAllAsOwned() {
  for (Item2* item : allItems) {
    // This reads the link cached by Start, so an item without a movement component, or one not
    // started yet, keeps its cost and ownership.
    if (!item->itemMovement) continue;
    item->cost = kUnset;
    item->isOwned = true;
    item->itemMovement->returnsToOutOfInventoryPosition = false;
  }
  if (Zodo::main) Zodo::main->MarkAllAsOwned();
}

void Item2::ReconsiderAllForGhostRoutine() {
  // Goes through a copy, so an item that joins or leaves allItems during the calls cannot upset
  // the loop.
  for (Item2* item : Items(allItems)) item->ReconsiderForGhostRoutine();
}

void Item2::ReconsiderForGhostRoutine() {
  if (!itemMovement || !itemMovement->inGrid) return;
  Items items;
  std::vector<GridSquare*> grids;
  FindItemsAndGridsinArea(items, grids, {Area::myPlaySpace}, AreaDistance::all);
  const bool ghostly = CheckForStatusEffect(ItemStatusEffect::Type::ghostly);
  // The flag is written both ways: the same call that frees the squares under a ghostly item takes
  // them back once the status is gone. An item outside the grid returned earlier and changes no
  // square.
  for (GridSquare* square : grids) square->itemCountsAsEmpty = ghostly;
}

namespace {
/// The items of `activeItems` destroyed earlier in the running effect sequence.
Item2::Items DestroyedInThisSequence(const GameFlowManager* flow, const Item2::Items& activeItems) {
  Item2::Items found;
  if (!flow) return found;
  const auto& destroyed = flow->itemsDestroyedInThisEffectSequence;
  for (Item2* item : activeItems) {
    // Both signs are needed: the item's own destroyed flag and its place in the flow's list. An
    // item destroyed in an earlier sequence is therefore left out once that list no longer holds
    // it.
    if (item->destroyed && std::find(destroyed.begin(), destroyed.end(), item) != destroyed.end()) found.push_back(item);
  }
  return found;
}

// The colliders and the inGrid flag change together, so the item is not left half present after
// either of the two callers below.
void SetFoundInGrid(Item2& item, bool found) {
  for (engine::BoxCollider2D* collider : item.gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) {
    collider->SetEnabled(found);
  }
  if (item.itemMovement) item.itemMovement->inGrid = found;
}
}  // namespace

// Must be paired with EndTemporaryRenable, with the same active items and before the flow's list
// of destroyed items changes. Both calls work out their items anew from that list, so an item
// dropped from it in between would stay enabled.
void Item2::TemporaryRenableAfterDestroy(const ActionTriggers& /*triggers*/, const Items& activeItems) {
  for (Item2* item : DestroyedInThisSequence(gameFlowManager, activeItems)) SetFoundInGrid(*item, true);
}

void Item2::EndTemporaryRenable(const ActionTriggers& /*triggers*/, const Items& activeItems) {
  for (Item2* item : DestroyedInThisSequence(gameFlowManager, activeItems)) SetFoundInGrid(*item, false);
}

engine::GameObject* Item2::ShowCard(const engine::SpritePtr& spriteOverride) {
  ItemMovement* movement = GetItemMovement();
  // A part of an item may have no movement of its own, so the parents are searched next. With none
  // there either, no card is shown and the result is null.
  if (!movement) movement = GetComponentInParent<ItemMovement>();
  return movement ? movement->ShowCardDirect(*this, spriteOverride, 0) : nullptr;
}
