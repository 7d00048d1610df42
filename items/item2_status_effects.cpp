// Item status effects: flags and counters carried by items, how effects apply them, and the
// items that carry them.
#include <algorithm>
#include <cmath>

#include "backpack/connection_manager.h"
#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/game_flow_manager.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/effect_particle_system.h"

namespace {

using Type = Item2::ItemStatusEffect::Type;
using Length = Item2::ItemStatusEffect::Length;

// A length other than turns, combats or permanent becomes whileActive, so such a cost change lasts
// as long as its cause is active.
Item2::Modifier::Length ModifierLengthOf(Length length) {
  switch (length) {
    case Length::turns: return Item2::Modifier::Length::forTurn;
    case Length::combats: return Item2::Modifier::Length::forCombat;
    case Length::permanent: return Item2::Modifier::Length::permanent;
    default: return Item2::Modifier::Length::whileActive;
  }
}

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

/// Starts the indirect use of the usable items carrying the status, all of them or the first.
bool UseIndirect(Type type, const engine::Transform* parentGrid, bool onlyFirst) {
  GameFlowManager* flow = GameFlowManager::main;
  bool started = false;
  // The list is built once, before the first use starts, so each item is tested again for being
  // alive when its turn comes. Passing false for allowOutside limits it to items in the grid.
  for (Item2* item : Item2::GetItemsWithStatusEffect(type, parentGrid, false)) {
    if (!item || !item->IsAlive()) continue;
    // The fourth argument admits items with a canBeUsedIndirectly cost, which CanBeUsedActive
    // would otherwise refuse; the first keeps refusals silent, since the player did not choose
    // this use.
    if (!item->CanBeUsedActive(false, item->costs, true, true, nullptr, false, false)) continue;
    if (flow) flow->StartCoroutine(flow->UseItem(item, true, false, Item2::PlayerAnimation::UseDefault, false, false));
    started = true;
    // Items that failed the checks above were skipped, so this stops after the first usable
    // carrier, which need not be the first carrier.
    if (onlyFirst) break;
  }
  return started;
}

}  // namespace

// Applies the front entry of the effect and ignores further ones. Cost types become cost
// modifiers, the two carving types act on the item at once, and the remaining types are stored on
// the item as held statuses.
void Item2::ApplyItemStatusEffect(Item2& item, const Effect& effect, const std::string& name) {
  if (effect.itemStatusEffect.empty() || !effect.itemStatusEffect.front()) return;
  ItemStatusEffect& entry = *effect.itemStatusEffect.front();
  // The name goes into the effect's own entry before the switch, because the matching below
  // compares sources.
  entry.source = name;

  switch (entry.type) {
    case Type::AddToManaCost:
    case Type::AddToEnergyCost:
    case Type::AddToGoldCost: {
      const Cost::Type costType = entry.type == Type::AddToManaCost     ? Cost::Type::mana
                                  : entry.type == Type::AddToEnergyCost ? Cost::Type::energy
                                                                        : Cost::Type::gold;
      // An item with no costs is left without any, because CanBeUsedActive takes a lack of costs
      // to mean the item is not used actively.
      if (!item.costs.empty()) item.AddCost(costType, entry.num, ModifierLengthOf(entry.length), item.costs);
      break;
    }
    case Type::DiscardCarving:
      if (item.itemMovement) item.itemMovement->RemoveFromGrid();
      if (Zodo::main && HasType(item, ItemType::Carving) && Zodo::main->IsDrawn(item.gameObject())) {
        Zodo::main->DiscardCarving(item.gameObject());
      }
      break;
    case Type::BanishCarving:
      if (Zodo::main) Zodo::main->BanishCarving(item.gameObject());
      break;
    default: {
      // An entry is the same effect when type and source agree: one owner may give several kinds.
      // Forging counts as one effect whoever gave it.
      bool matched = false;
      // The walk does not stop at a match: each held entry that counts as the same effect is
      // updated.
      for (const auto& held : item.activeItemStatusEffects) {
        const bool same = held->type == entry.type && (held->source == entry.source || entry.type == Type::canBeForged);
        if (!same) continue;
        matched = true;
        // Permanent statuses and invisbleCharge accumulate, the others are overwritten. With 2
        // held and 3 arriving, a permanent status becomes 5, while one lasting for turns becomes 3
        // and does not pile up when applied again.
        const bool adds = entry.length == Length::permanent || held->type == Type::invisbleCharge;
        held->num = adds ? held->num + entry.num : entry.num;
      }
      if (!matched) {
        // The item holds a clone, so later changes to its counter do not alter the effect's own
        // entry.
        auto copy = entry.Clone();
        copy->showOnCard = true;
        item.AddStatusEffect(std::move(copy));
        // A conductive item joins the mana networks it touches.
        if (entry.type == Type::conductive && ConnectionManager::main) ConnectionManager::main->FindManaNetworks();
      }
      break;
    }
  }

  if (entry.type == Type::cannotBeRotated) {
    // Not the identity: the turn's quaternion leans away from it (|cos(z / 2)| not above 0.999999).
    const float halfTurn = item.transform().rotationZ() * 3.14159265f / 360.0f;
    // At 90 degrees the cosine is about 0.707, so the item is straightened. At 360 it is -1, and
    // the absolute value lets that full turn count as upright. Tilts below roughly 0.16 degrees
    // are left alone.
    if (std::fabs(std::cos(halfTurn)) <= 0.999999f) {
      item.transform().SetRotationZ(0);
      // A straightened item that was in the grid gives up its place there and is moved out from
      // where it stands; one outside the grid only turns.
      if (item.itemMovement && item.itemMovement->inGrid) {
        item.itemMovement->RemoveFromGrid();
        item.itemMovement->MoveOut(item.transform().position());
      }
    }
  }
  // Reached for each type, carving and cost cases included, so the colour follows the new state.
  item.SetColor();
}

// Appends without looking for an equal entry; ApplyItemStatusEffect and ChangeStatusEffectValue do
// that search before calling. Adding and removing both reconsider the ghost routine, whereas
// changing a held number in place does not.
void Item2::AddStatusEffect(std::shared_ptr<ItemStatusEffect> itemStatusEffect) {
  activeItemStatusEffects.push_back(std::move(itemStatusEffect));
  ReconsiderForGhostRoutine();
}

void Item2::RemoveStatusEffect(size_t i) {
  // An index past the end is ignored.
  if (i >= activeItemStatusEffects.size()) return;
  activeItemStatusEffects.erase(activeItemStatusEffects.begin() + std::ptrdiff_t(i));
  ReconsiderForGhostRoutine();
}

void Item2::RemoveStatusEffect(ItemStatusEffect::Type type, ItemStatusEffect::Length length) {
  // Walking from the back keeps the remaining indices valid, since an erase shifts only the
  // entries after it.
  for (size_t i = activeItemStatusEffects.size(); i-- > 0;) {
    if (activeItemStatusEffects[i]->type == type && activeItemStatusEffects[i]->length == length) RemoveStatusEffect(i);
  }
}

// Removes entries of the type whatever their length, unlike the overload that also compares
// lengths.
void Item2::ClearItemStatusEffect(Item2& item, ItemStatusEffect::Type type) {
  for (size_t i = item.activeItemStatusEffects.size(); i-- > 0;) {
    if (item.activeItemStatusEffects[i]->type == type) item.RemoveStatusEffect(i);
  }
}

void Item2::ChangeStatusEffectValue(ItemStatusEffect::Type type, ItemStatusEffect::Length length, int value) {
  bool existed = false;
  for (size_t i = 0; i < activeItemStatusEffects.size(); ++i) {
    ItemStatusEffect& entry = *activeItemStatusEffects[i];
    if (entry.type != type || entry.length != length) continue;
    existed = true;
    entry.num += value;
    // Zero is still a held status; only a negative count removes it. From 2, a change of -2 leaves
    // an entry at 0, while -3 gives -1 and removes it. The walk ends there because the erase has
    // shifted the list.
    if (entry.num < 0) {
      RemoveStatusEffect(i);
      return;
    }
  }
  // Raising an existing count adds no second entry.
  if (value < 0 || existed) return;
  // Reached only when no entry matched and the value is not negative, so a value of 0 creates an
  // entry holding 0.
  auto entry = std::make_shared<ItemStatusEffect>();
  entry->type = type;
  entry->length = length;
  entry->num = value;
  AddStatusEffect(std::move(entry));
}

void Item2::Cleanse() {
  if (!HasType(*this, ItemType::Curse)) return;
  // Cleansing again raises the same permanent entry: the first call stores 1, the second makes it
  // 2. Items that are not curses never get here.
  ChangeStatusEffectValue(ItemStatusEffect::Type::Cleansed, ItemStatusEffect::Length::permanent, 1);
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer && EffectParticleSystem::Instance) {
    EffectParticleSystem::Instance->CopySprite(renderer, EffectParticleSystem::ParticleType::cleanse);
  }
}

void Item2::AddCharge(int amount) {
  currentCharges += amount;
  if (currentCharges >= charges) {
    // With 3 charges needed and 2 held, adding 2 gives 4, leaves 1 and fires onFullCharge once.
    // The subtraction comes first, so effects started by the trigger see the reduced count.
    currentCharges -= charges;  // once, however far above
    GameFlowManager* flow = gameFlowManager ? gameFlowManager.get() : GameFlowManager::main;
    if (flow) flow->ConsiderAllEffectsPublic(Trigger::ActionTrigger::onFullCharge, nullptr, {}, true, false);
  }
  // Comes last so that the movement component receives the count after the triggers have run.
  if (ItemMovement* movement = GetItemMovement()) movement->SetCharges(currentCharges);
}

// Answers the number of the first entry of this type, without summing several, and -1 when there
// is none.
int Item2::GetStatusEffectValue(ItemStatusEffect::Type type) const {
  auto it = std::find_if(activeItemStatusEffects.begin(), activeItemStatusEffects.end(),
                         [type](const auto& status) { return status->type == type; });
  return it == activeItemStatusEffects.end() ? -1 : (*it)->num;
}

std::vector<engine::Ref<engine::GameObject>> Item2::GetStatusEffectPrefabs(ItemStatusEffect::Type type) const {
  for (const auto& status : activeItemStatusEffects) {
    if (status->type == type) return status->prefabs;
  }
  return {};
}

// Sums the status over all items in the grid: entries of 2 and 3 give 5. The found flag tells a
// sum of 0 from no carrier at all, which answers kUnset.
int Item2::GetItemStatusEffectValue(ItemStatusEffect::Type type) {
  int sum = 0;
  bool found = false;
  for (Item2* item : GetAllItemsInGrid()) {
    for (const auto& status : item->activeItemStatusEffects) {
      if (status->type != type) continue;
      sum += status->num;
      found = true;
    }
  }
  return found ? sum : kUnset;
}

// A carrier whose count is 0 still makes this true, since only kUnset means absent.
bool Item2::GetItemStatusEffectBool(ItemStatusEffect::Type type) { return GetItemStatusEffectValue(type) != kUnset; }

Item2::Items Item2::GetItemsWithStatusEffect(ItemStatusEffect::Type itemStatusEffect, const engine::Transform* parentGrid,
                                             bool allowOutside) {
  Items items = GetItemsWithStatusEffectInThisList(allowOutside ? GetAllItems() : GetAllItemsInGrid(), itemStatusEffect);
  items = FilterItemsByInventory(items, parentGrid);
  // Disabled items, items without a placement component and items inside a pouch do not count as
  // carriers, even if they hold the status.
  std::erase_if(items, [](Item2* item) {
    return item->CheckForStatusEffect(ItemStatusEffect::Type::disabled) || !item->itemMovement ||
           ItemPouch::FindPouchForItem(&item->gameObject());
  });
  return items;
}

// True when at least one carrier passed the usability checks; carriers that fail do not stop the
// others.
bool Item2::UseAllItemsIndirectWithStatusEffect(ItemStatusEffect::Type type, const engine::Transform* parentGrid) {
  return UseIndirect(type, parentGrid, false);
}

bool Item2::UseItemIndirectWithStatusEffect(ItemStatusEffect::Type type, const engine::Transform* parentGrid) {
  return UseIndirect(type, parentGrid, true);
}
