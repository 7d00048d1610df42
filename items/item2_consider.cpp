// Trigger consideration passes: which of an item's behaviours answer the triggers fired now and
// the items that set them off. The passes queue records and apply nothing.
//
// The queue asks every item of the bag at every consideration, so the cheap tests (activation,
// trigger kind, entry side) come before the area search, and the search fills scratch lists that
// keep their capacity from call to call.
#include <algorithm>
#include <cmath>

#include "backpack/grid_square.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/special_item.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "items/scripted_trigger.h"

namespace {

using Kind = Item2::Trigger::ActionTrigger;
using ItemType = Item2::ItemType;
using Area = Item2::Area;

template <class T>
bool Has(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// What one area search found; reused by every search of the passes (they never nest).
struct Found {
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
};
// Clears and returns the one static Found, so results of an earlier search are gone as soon as the
// next search begins. clear() keeps the vectors' capacity, which is what makes repeated searches
// cheap.
Found& Scratch() {
  static Found found;
  found.items.clear();
  found.squares.clear();
  return found;
}

bool IsConstantKind(Kind kind) {
  return kind == Kind::constant || kind == Kind::constantEarly || kind == Kind::constantExtraEarly;
}

}  // namespace

// Adds the test-mode filter to the overload below: while VE8Manager reports a running test, a
// trigger answers only if it is marked canBeUsedDuringTest. Callers that pass a bare kind do not
// go through this filter.
bool Item2::ContainsTrigger(const ActionTriggers& triggers, const Trigger& trigger, const Items& activeItems) {
  if (VE8Manager::instance && VE8Manager::instance->isTesting && !trigger.canBeUsedDuringTest) return false;
  return ContainsTrigger(triggers, trigger.trigger, activeItems);
}

// A whenScripted trigger answers as soon as one entry of scriptedTriggers accepts the fired kinds.
// If none does, it falls through to the plain membership test like the other kinds.
bool Item2::ContainsTrigger(const ActionTriggers& triggers, Trigger::ActionTrigger actionTrigger, const Items&) {
  if (actionTrigger == Kind::whenScripted) {
    for (const auto& scripted : scriptedTriggers) {
      if (scripted && scripted->CheckTrigger2(triggers)) return true;
    }
  }
  return Has(triggers, actionTrigger);
}

// Scans the children for ScriptedTrigger components on the first call and keeps the result. The
// flag is separate from the list, so an item with no such component, whose list stays empty, is
// not scanned again on the next call.
void Item2::CheckForScriptedTriggerRecursion(const ActionTriggers& triggers) {
  if (!checkedForScriptedTriggers) {
    scriptedTriggers.clear();
    for (ScriptedTrigger* scripted : gameObject().GetComponentsInChildren<ScriptedTrigger>()) scriptedTriggers.emplace_back(scripted);
    checkedForScriptedTriggers = true;
  }
  // Looping by index and reading size() each round keeps the loop valid even if ConsiderRecursion
  // leads to entries being added to the list.
  for (size_t i = 0; i < scriptedTriggers.size(); ++i) {
    if (scriptedTriggers[i]) scriptedTriggers[i]->ConsiderRecursion(triggers);
  }
}

// Shared matcher of the passes below. It calls onMatch for the matching active items in list order
// until onMatch returns false. A null result means a gate refused the trigger; otherwise the
// result is the squares found, possibly none. The pointer leads into the scratch lists, so use it
// before the next search, and do not start a search from onMatch.
template <class OnMatch>
const std::vector<GridSquare*>* Item2::MatchActiveItems(const ActionTriggers& triggers, const Trigger& trigger,
                                                        const Items& activeItems, OnMatch onMatch,
                                                        AreaDistance areaDistance, const ItemTypes* validTypes) {
  if (trigger.requiresActivation && !CheckForStatusEffect(ItemStatusEffect::Type::isActivated)) return nullptr;
  if (!ContainsTrigger(triggers, trigger, activeItems)) return nullptr;
  if (!VE8Manager::ValidEntrance(*this, trigger)) return nullptr;

  Found& found = Scratch();
  // Active items destroyed earlier in this sequence must still be found where they lay.
  TemporaryRenableAfterDestroy(triggers, activeItems);
  FindItemsAndGridsinArea(found.items, found.squares, trigger.areas, areaDistance, nullptr, validTypes, nullptr, true,
                          false, true);
  // Closes what TemporaryRenableAfterDestroy opened just for the search. A return added between
  // the two calls would leave the destroyed items re-enabled.
  EndTemporaryRenable(triggers, activeItems);

  // Energy on the move is tested against the squares, but only while walking the active items.
  const bool energyMove = trigger.trigger == Kind::onEnergyMove;
  // For energy on the move the test does not look at the active item at all, so either each active
  // item matches or none does. With an empty activeItems nothing matches, even when the ball is on
  // one of the found squares.
  for (Item2* active : activeItems) {
    const bool matches =
        energyMove ? EnergyBall::currentGrid && Has(found.squares, EnergyBall::currentGrid.get())
                   : Has(found.items, active) && (ShareItemTypes(active->itemType, trigger.types, trigger.excludedTypes) ||
                                                  Has(trigger.types, ItemType::Any));
    if (matches && !onMatch(*active)) break;
  }
  // The squares go back even when no active item matched, because ConsiderModifiers counts them
  // separately.
  return &found.squares;
}

// Queues at most one record per effect total: the callback returns false, so with three matching
// active items only the first one counts. The recursion check then runs on that active item, not
// on the owner of the effect.
void Item2::ConsiderEffects(const ActionTriggers& triggers, const Items& activeItems, std::vector<ActiveEffect>& activeEffects) {
  for (size_t i = 0; i < effectTotals.size(); ++i) {
    const auto total = effectTotals[i];
    MatchActiveItems(triggers, *total->trigger, activeItems, [&](Item2& active) {
      activeEffects.push_back({this, total});
      active.CheckForScriptedTriggerRecursion(triggers);
      return false;
    });
  }
}

// Queues one record at most per create effect, like ConsiderEffects, but the active item gets no
// scripted trigger check here.
void Item2::ConsiderCreateEffects(const ActionTriggers& triggers, const Items& activeItems,
                                  std::vector<ActiveCreateEffect>& activeCreateEffects) {
  for (size_t i = 0; i < createEffects.size(); ++i) {
    const auto createEffect = createEffects[i];
    MatchActiveItems(triggers, *createEffect->trigger, activeItems, [&](Item2&) {
      activeCreateEffects.push_back({this, createEffect});
      return false;
    });
  }
}

void Item2::ConsiderMovementEffects(const ActionTriggers& triggers, const Items& activeItems,
                                    std::vector<ActiveMovementEffect>& activeMovementEffects) {
  for (size_t i = 0; i < movementEffects.size(); ++i) {
    const auto movementEffect = movementEffects[i];
    MatchActiveItems(triggers, *movementEffect->trigger, activeItems, [&](Item2&) {
      activeMovementEffects.push_back({this, movementEffect});
      return false;
    });
  }
}

void Item2::ConsiderSpecialEffects(const ActionTriggers& triggers, const Items& activeItems,
                                   std::vector<ActiveSpecialEffects>& activeEffects) {
  // The scripts are looked up among the children at every pass rather than cached, so a script
  // added or removed between passes is picked up. One without a trigger is skipped.
  for (SpecialItem* script : gameObject().GetComponentsInChildren<SpecialItem>()) {
    if (!script->trigger) continue;
    MatchActiveItems(triggers, *script->trigger, activeItems, [&](Item2& active) {
      activeEffects.push_back({this, script});
      active.CheckForScriptedTriggerRecursion(triggers);
      return false;
    });
  }
}

void Item2::ConsiderEnergyEffects(const ActionTriggers& triggers, const Items& activeItems,
                                  std::vector<ActiveEnergyEmitterEffects>& activeEnergyEmitterEffects) {
  // Only the absence of an emitter is remembered. An item that has one looks it up again on each
  // pass, while an item without one leaves here from the second pass on, and an emitter added
  // later goes unnoticed as long as the flag is set.
  if (checkedForEnergyEmitterAndItDoesntExist) return;
  if (!GetComponent<EnergyEmitter>()) {
    checkedForEnergyEmitterAndItDoesntExist = true;
    return;
  }
  for (size_t i = 0; i < energyEffects.size(); ++i) {
    const auto energyEffect = energyEffects[i];
    MatchActiveItems(triggers, *energyEffect->trigger, activeItems, [&](Item2& active) {
      activeEnergyEmitterEffects.push_back({this, energyEffect});
      active.CheckForScriptedTriggerRecursion(triggers);
      return false;
    });
  }
}

void Item2::ConsiderAddModifiers(const ActionTriggers& triggers, const Items& activeItems,
                                 std::vector<ActiveAddModifiers>& activeEffects) {
  for (size_t i = 0; i < addModifiers.size(); ++i) {
    const auto addModifier = addModifiers[i];
    // Once for every active item that sets it off.
    MatchActiveItems(triggers, *addModifier->trigger, activeItems, [&](Item2& active) {
      activeEffects.push_back({this, addModifier});
      active.CheckForScriptedTriggerRecursion(triggers);
      // Returning true keeps the walk going, so three matching active items queue three records of
      // the same modifier.
      return true;
    });
  }
}

// Works in two steps for each modifier: the active items that match, then the squares of the area.
// Unlike the other passes it hands the trigger's own distance and types to the area search.
void Item2::ConsiderModifiers(const ActionTriggers& triggers, const Items& activeItems, std::vector<ActiveModifiers>& activeEffects) {
  for (size_t i = 0; i < modifiers.size(); ++i) {
    const auto modifier = modifiers[i];
    const Trigger& trigger = *modifier->trigger;
    // A modifier that already has a record in activeEffects is skipped, so a second pass over the
    // same list does not double it. The test is made before this call adds records, so a stackable
    // modifier can still queue several within one call.
    const bool queued = std::any_of(activeEffects.begin(), activeEffects.end(),
                                    [&](const ActiveModifiers& record) { return record.effect == modifier; });
    if (queued) continue;
    const std::vector<GridSquare*>* squares = MatchActiveItems(
        triggers, trigger, activeItems,
        [&](Item2& active) {
          activeEffects.push_back({this, modifier});
          active.CheckForScriptedTriggerRecursion(triggers);
          // A stackable modifier goes on to the next active item and gets a record for each match;
          // any other stops at its first.
          return modifier->stackable;
        },
        trigger.areaDistance, &trigger.types);
    // Null means the trigger was refused by activation, kind or entry side, and then its squares
    // must not count either.
    if (!squares) continue;

    // Squares count on their own, whatever the active items did.
    auto queueForSquare = [&] {
      // A modifier that is not stackable can therefore end up with two records from one call, one
      // from an active item and one from a square. No active item stands behind a square, so the
      // recursion check runs on this item.
      activeEffects.push_back({this, modifier});
      CheckForScriptedTriggerRecursion(triggers);
      return modifier->stackable;
    };
    // When a trigger lists both Grid and GridEmpty, Grid wins and the occupied squares count too.
    if (Has(trigger.types, ItemType::Grid)) {
      // A line counts each height (or column) once, even under an item two squares wide.
      const bool byHeight = Has(trigger.areas, Area::top) || Has(trigger.areas, Area::bottom) || Has(trigger.areas, Area::column);
      const bool byColumn = Has(trigger.areas, Area::left) || Has(trigger.areas, Area::right) || Has(trigger.areas, Area::row);
      static std::vector<float> seen;
      seen.clear();
      auto firstTime = [](float coordinate) {
        if (Has(seen, coordinate)) return false;
        seen.push_back(coordinate);
        return true;
      };
      for (GridSquare* square : *squares) {
        const engine::Vector3 at = square->transform().position();
        // For a column area two squares wide and three high, six squares are found but only three
        // heights are new, so a stackable modifier gets three records. Coordinates are compared
        // exactly. With none of the line areas listed, each square counts.
        if (byHeight && !firstTime(at.y)) continue;
        if (byColumn && !firstTime(at.x)) continue;
        if (!queueForSquare()) break;
      }
    } else if (Has(trigger.types, ItemType::GridEmpty)) {
      for (GridSquare* square : *squares) {
        // An occupied square is passed over without ending the loop; only a modifier that is not
        // stackable ends it, after its first empty square.
        if (square->CountAsEmpty() && !queueForSquare()) break;
      }
    }
  }
}

// Handles modifiers whose trigger and target are the item itself. No area search is needed for
// them, only that the item is among the active ones and that one of the constant kinds was fired.
void Item2::ConsiderConstantSelfModifiers(const ActionTriggers& triggers, const Items& activeItems,
                                          std::vector<ActiveModifiers>& activeEffects) {
  if (!Has(activeItems, this)) return;
  if (!ContainsTrigger(triggers, Kind::constant, activeItems) && !ContainsTrigger(triggers, Kind::constantEarly, activeItems) &&
      !ContainsTrigger(triggers, Kind::constantExtraEarly, activeItems)) {
    return;
  }
  for (size_t i = 0; i < modifiers.size(); ++i) {
    const auto modifier = modifiers[i];
    const Trigger& trigger = *modifier->trigger;
    // Sunshine the item receives queues its sunshine modifiers once per started unit.
    if (Has(trigger.types, ItemType::Sunshine)) {
      for (const auto& applied : appliedModifiers) {
        for (const auto& effect : applied->effects) {
          if (effect->type != Effect::Type::ProvideSunshine || effect->value <= 0) continue;
          // Rounds up, so a value of 1.2 queues two records and 2.0 also queues two. Zero and
          // negative values were skipped above.
          for (int n = int(std::ceil(effect->value)); n > 0; --n) activeEffects.push_back({this, modifier});
        }
      }
    }
    if (trigger.requiresActivation && !CheckForStatusEffect(ItemStatusEffect::Type::isActivated)) continue;
    // The trigger's own kind must be among those fired: a constantEarly modifier is not queued by
    // a pass that fired only constant.
    if (!IsConstantKind(trigger.trigger) || !Has(triggers, trigger.trigger)) continue;
    if (!Has(trigger.types, ItemType::Any) || !Has(trigger.areas, Area::self) || !Has(modifier->areasToModify, Area::self)) continue;
    activeEffects.push_back({this, modifier});
    CheckForScriptedTriggerRecursion(triggers);
  }
}
