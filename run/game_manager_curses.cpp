// GameManager: the curse pool's counter, the replacement of offered items by pooled curses, the
// choose-a-curse dialog and the curses an enemy throws into the bag.
#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "dungeon/store.h"
#include "frontend/tutorial_manager.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "heroes/curse.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "presentation/effect_particle_system.h"
#include "presentation/sound_manager.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"

namespace {
/// The wait before the first replacement, and between two.
constexpr float kReplacementDelay = 0.5f;
constexpr float kReplacementStep = 0.45f;
/// A pool replaces at most this many offers at a time.
constexpr int kMaxReplacements = 4;

// Draws on the object's own sprite renderer, so an object without one, or a scene without the
// particle system, simply gets no effect.
void CurseParticles(engine::GameObject& like) {
  auto* renderer = like.GetComponent<engine::SpriteRenderer>();
  if (renderer && EffectParticleSystem::Instance) {
    EffectParticleSystem::Instance->CopySprite(renderer, EffectParticleSystem::ParticleType::curse);
  }
}

/// Lays the curse where the offer stood, selling and returning as it did; the offer leaves.
void ReplaceOffer(ItemMovement& offer, engine::GameObject& curse) {
  curse.transform().SetPosition(offer.transform().position());
  auto* curseItem = curse.GetComponent<Item2>();
  // The sale and ownership flags move to the curse, so one that lands on a store's offer is still
  // marked for sale when CurseRoutine has the store set its prices at the end.
  if (offer.myItem && curseItem) {
    curseItem->isForSale = offer.myItem->isForSale;
    curseItem->isOwned = offer.myItem->isOwned;
  }
  // An offer that does not return leaves the curse's own movement fields as they were. For one
  // that does, position and bounce timing are copied together, while the rotation is reset to its
  // default.
  if (auto* curseMovement = curse.GetComponent<ItemMovement>(); curseMovement && offer.returnsToOutOfInventoryPosition) {
    ItemMovement::CopyBounceTime(offer, *curseMovement);
    curseMovement->returnsToOutOfInventoryPosition = true;
    curseMovement->outOfInventoryPosition = offer.outOfInventoryPosition;
    curseMovement->outOfInventoryRotation = {};
  }
  offer.DelayDestroy();
}
}  // namespace

// The amount only feeds the floating indicator; the number shown is read afresh from CurseManager,
// so the pool must be changed before this call. With three curses stored, ChangeCurse(1) floats a
// 1 and writes 3. An amount of 0 refreshes the counter without an indicator.
void GameManager::ChangeCurse(int amount) {
  if (amount != 0) FloatIndicator(curseIndicatorPrefab, curseText.get(), amount);
  if (!curseText) return;
  const int stored = CurseManager::Instance ? CurseManager::Instance->CursesStored() : 0;
  engine::Transform* counter = curseText->transform().parent();
  engine::GameObject& shown = counter ? counter->gameObject() : curseText->gameObject();
  shown.SetActive(stored >= 1);
  if (stored >= 1) curseText->SetText(std::to_string(stored));
}

// Takes the list by value and moves it into the coroutine, which outlives the caller's own list.
// The handle is kept for EndCurseReplacement.
void GameManager::ConsiderCurseReplacement(std::vector<engine::Ref<engine::GameObject>> itemsToReplace) {
  spawnCurses = StartCoroutine(CurseRoutine(std::move(itemsToReplace)));
}

void GameManager::ConsiderCurseReplacement(const std::vector<Item2*>& itemsToReplace) {
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (Item2* item : itemsToReplace) {
    if (item) objects.emplace_back(&item->gameObject());
  }
  ConsiderCurseReplacement(std::move(objects));
}

// Each replaced offer uses up the front curse of a local copy of the pool. With six valid offers
// and five curses, the last four offers are replaced, about 0.5, 0.95, 1.4 and 1.85 seconds in,
// and the fifth curse goes to the loop for the remainder.
engine::Coroutine GameManager::CurseRoutine(std::vector<engine::Ref<engine::GameObject>> itemsToReplace) {
  co_await engine::WaitForSeconds(kReplacementDelay);
  std::vector<engine::Ref<engine::GameObject>> curses;
  if (CurseManager::Instance) {
    for (engine::GameObject* curse : CurseManager::Instance->GetAllCurses()) curses.emplace_back(curse);
  }
  // The offers are visited from the last laid out to the first.
  std::reverse(itemsToReplace.begin(), itemsToReplace.end());
  int replaced = 0;
  for (const engine::Ref<engine::GameObject>& offered : itemsToReplace) {
    if (replaced >= kMaxReplacements) break;
    const Item2* item = offered ? offered->GetComponent<Item2>() : nullptr;
    auto* movement = offered ? offered->GetComponent<ItemMovement>() : nullptr;
    // Unfit offers are skipped before a curse is taken, so they cost neither a curse nor one of
    // the four replacements.
    if (!item || item->destroyed || !movement) continue;
    if (curses.empty()) break;
    const engine::Ref<engine::GameObject> curse = curses.front();
    curses.erase(curses.begin());
    // A curse can be destroyed during a wait; meeting one ends the replacing, and those behind it
    // are still laid out below.
    if (!curse) break;
    ReplaceOffer(*movement, *curse);
    ++replaced;
    if (offered) CurseParticles(*offered);
    if (SoundManager::main) SoundManager::main->PlaySFX("cantMoveHere");
    co_await engine::WaitForSeconds(kReplacementStep);
  }
  // What the offers could not take is laid out beside the backpack.
  engine::GameObject* lastLeft = nullptr;
  for (const engine::Ref<engine::GameObject>& curse : curses) {
    if (!curse) continue;
    if (auto* movement = curse->GetComponent<ItemMovement>()) {
      movement->returnsToOutOfInventoryPosition = false;
      movement->outOfInventoryPosition = {};
      movement->outOfInventoryRotation = {};
    }
    curse->transform().SetPosition({0, 0, 0});
    lastLeft = curse.get();
  }
  // Particles and the move run once for the whole group, after every leftover has been put at the
  // origin.
  if (lastLeft) {
    CurseParticles(*lastLeft);
    MoveAllItems();
  }
  if (Store* store = engine::FindObjectOfType<Store>()) store->SetPrices();
  spawnCurses = {};
}

void GameManager::EndCurseReplacement() {
  if (spawnCurses) StopCoroutine(spawnCurses);
}

engine::GameObject* GameManager::CreateCursePublic(const std::vector<engine::Ref<engine::GameObject>>& curses) {
  engine::GameObject* curse = nullptr;
  if (!curses.empty()) {
    // The index relies on Range leaving out its upper bound: three curses must give 0, 1 or 2.
    const auto& chosen = curses[engine::Random::Range(0, static_cast<int>(curses.size()))];
    if (chosen) curse = engine::Instantiate(*chosen, engine::Vector3{}, 0);
  } else {
    // Only an empty list reaches this; a dead handle chosen above yields null instead, so callers
    // must test the result.
    curse = SpawnCurseOrBlessing(0, Curse::Type::Curse);
  }
  if (curse) curse->transform().SetPosition(transform().position());
  return curse;
}

engine::Coroutine GameManager::CreateCurseReorg(std::vector<engine::GameObject*> curses, bool skippable) {
  // Held by handle: a curse may be destroyed while the sequence waits.
  std::vector<engine::Ref<engine::GameObject>> thrown(curses.begin(), curses.end());
  if (tutorialManager) tutorialManager->ConsiderTutorial("hazards");
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  // A fallen hero places nothing: the backpack stays closed on the death screen.
  if (dead) co_return;
  if (!itemsParent) {
    if (engine::GameObject* parent = engine::GameObject::Find("ItemParent")) itemsParent = &parent->transform();
  }
  std::vector<engine::GameObject*> live;
  for (const engine::Ref<engine::GameObject>& curse : thrown) {
    if (!curse) continue;
    if (auto* movement = curse->GetComponent<ItemMovement>(); movement && movement->mousePreview) {
      movement->mousePreview->gameObject().SetActive(true);
      if (auto* preview = movement->mousePreview->gameObject().GetComponent<engine::SpriteRenderer>()) preview->sortingOrder = 2;
    }
    curse->transform().SetParent(itemsParent.get(), true);
    // Raw pointers are enough here, since no wait comes between this loop and the calls that
    // receive them.
    live.push_back(curse.get());
  }
  areasForSpecialReorganizations.clear();
  for (const char* tag : {"GridParent", "PetGridParent"}) {
    for (engine::GameObject* grid : engine::GameObject::FindGameObjectsWithTag(tag)) {
      std::vector<engine::Vector2> squares;
      for (const GridSquare* square : grid->GetComponentsInChildren<GridSquare>()) {
        const engine::Vector3 local = square->transform().localPosition();
        squares.push_back({local.x, local.y});
      }
      // Every tagged grid is entered with the same curses but its own squares, given in the local
      // coordinates of each square.
      EnterSpecialOrganization(live, squares, skippable, &grid->transform());
    }
  }
  co_await engine::WaitForEndOfFrame();
  Item2::SetAllItemColors();
}
