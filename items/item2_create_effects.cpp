// Create effects: an item brings new items into the backpack (listed templates, draws by type and
// rarity, curses and blessings, a pick of the player's, or fills for the empty squares of an
// area), then the new items are placed: out of battle they move out where they stand, in battle
// the player places them in a special reorganisation.
//
// The sequences are run by the effect queue, not by the item, and wait many frames: everything
// they keep across a wait is held through handles and looked at again afterwards.
#include <algorithm>
#include <string>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "dungeon/event_button.h"
#include "frontend/player_stat_tracking.h"
#include "heroes/carving.h"
#include "heroes/stackable_item.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/text/text.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

namespace {

using Create = Item2::CreateEffect;
using CreateType = Create::CreateType;
using Kind = Item2::Trigger::ActionTrigger;
using Phase = GameManager::InventoryPhase;
using Objects = std::vector<engine::GameObject*>;
using Handles = std::vector<engine::Ref<engine::GameObject>>;
using engine::Vector2;
using engine::Vector3;

/// How a create sequence ends: at once, or after the closing waits that let the grid settle.
enum class Ending { atOnce, afterClosingWaits };

void CountCreated() {
  if (PlayerStatTracking::main) PlayerStatTracking::main->AddStat("Items created", 1);
}

// Without a GameManager the answer is false, so the loops that wait for a phase to end finish
// instead of waiting forever.
bool InPhase(Phase phase) { return GameManager::main && GameManager::main->inventoryPhase == phase; }

bool InBattle() {
  return GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
}

// Drops handles whose object is gone and keeps the order of the rest. The result holds raw
// pointers, so build it anew after each wait instead of keeping it across one.
Objects Live(const Handles& handles) {
  Objects live;
  for (const auto& handle : handles) {
    if (handle) live.push_back(handle.get());
  }
  return live;
}

/// The listed templates that may spawn now (the run's loot when none may).
Objects ValidTemplates(const Create& create) {
  const Objects listed = Live(create.itemsToCreate);
  return GameManager::main ? GameManager::main->ItemsValidToSpawn(listed, false, false) : listed;
}

/// One of the listed templates drawn at random, or none when the list is empty.
engine::GameObject* DrawListed(const Create& create) {
  if (create.itemsToCreate.empty()) return nullptr;
  // The upper bound is exclusive: three templates give an index from 0 to 2. Unlike
  // ValidTemplates, this does not ask whether the template may spawn now. The handle may be empty,
  // so callers test the result for null.
  return create.itemsToCreate[size_t(engine::Random::Range(0, int(create.itemsToCreate.size())))].get();
}

/// Draws by type and rarity (all rarities when none are listed).
Item2::Items DrawByType(int count, const std::vector<Item2::Rarity>& rarities, const Item2::ItemTypes& types,
                        bool allowRepeats, bool allowNonStandard) {
  return rarities.empty() ? ItemSpawner::GetItems(count, types, allowRepeats, allowNonStandard)
                          : ItemSpawner::GetItems(count, rarities, types, allowRepeats, allowNonStandard);
}

/// Lays created objects out in a diagonal beside the hero.
void LayOut(const Item2& owner, const Objects& objects) {
  for (size_t i = 0; i < objects.size(); ++i) {
    const Vector2 at = owner.GetItemPos(int(objects.size()), int(i));
    objects[i]->transform().SetPosition({at.x, at.y, 0});
  }
}

// A null object, or one without an Item2, counts as not carrying the status.
bool CarriesStatus(const engine::GameObject* object, Item2::ItemStatusEffect::Type type) {
  const Item2* item = object ? object->GetComponent<Item2>() : nullptr;
  return item && item->CheckForStatusEffect(type);
}

void AddToGrid(engine::GameObject& object) {
  if (ItemMovement* movement = object.GetComponent<ItemMovement>()) movement->AddToGrid(false);
}

// Lets new or changed objects pass through the end of a frame and a physics step before they are
// tested or put on the grid. Objects can be destroyed meanwhile, so callers check their handles
// again afterwards.
engine::Coroutine EndOfFrameAndFixedStep() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
}

// Three settling rounds, then a wait for as long as a special reorganisation is open, so the
// sequence does not report itself finished while the player is still placing items.
engine::Coroutine ClosingWaits() {
  for (int i = 0; i < 3; ++i) co_await EndOfFrameAndFixedStep();
  while (InPhase(Phase::specialReorganization)) co_await engine::NextFrame();
}

/// Puts a new copy of the template on the square, one unit towards the viewer.
engine::GameObject* CreateOnSquare(const engine::GameObject& itemTemplate, const GridSquare& square) {
  const Vector3 at = square.transform().position();
  engine::GameObject* made = engine::Instantiate(itemTemplate, {at.x, at.y, at.z - 1}, 0);
  made->transform().SetLocalScale({1, 1, 1});
  return made;
}

/// The squares of the create effect's area.
std::vector<engine::Ref<GridSquare>> AreaSquares(Item2& owner, const Create& create, Item2::AreaDistance distance) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  owner.FindItemsAndGridsinArea(items, squares, create.areasToCreateTheItem, distance, nullptr, nullptr, nullptr, true,
                                false, true);
  // The raw pointers of the search become handles here, because callers wait between one square
  // and the next and a square may be gone by then.
  return {squares.begin(), squares.end()};
}

// ---- the creations by kind; each answers the objects it made ----

Handles CreateListed(const Create& create) {
  Handles made;
  Objects valid = ValidTemplates(create);
  // The number of tries comes from the authored list, the candidates from the valid one, and each
  // pick leaves that list. Three listed templates with two valid ones therefore give at most two
  // items.
  for (size_t k = 0; k < create.itemsToCreate.size() && !valid.empty(); ++k) {
    if (engine::GameObject* item = ItemSpawner::InstantiateItemFree(Item2::ChooseRandomAndRemoveFromList(valid))) {
      made.emplace_back(item);
      CountCreated();
    }
  }
  return made;
}

Handles CreateTrueRandom(const Create& create) {
  // Picks directly from the listed templates that still exist, without the test of what may spawn
  // now. The copy appears at the hero, or near the origin when there is no Player.
  engine::GameObject* chosen = Item2::ChooseRandomFromList(Live(create.itemsToCreate), true);
  if (!chosen) return {};
  const Vector3 hero = Player::main ? Player::main->transform().position() : Vector3{};
  CountCreated();
  return {engine::Instantiate(*chosen, {hero.x, hero.y, hero.z - 1}, 0)};
}

Handles CreateDrawn(const Item2& owner, const Item2::Items& drawn) {
  const Objects made = ItemSpawner::InstantiateItemsFree(drawn, false, {0, 0});
  LayOut(owner, made);
  CountCreated();  // once, however many came
  return {made.begin(), made.end()};
}

// Only the first active item sets the size. If it is gone or has no ItemMovement, the result is
// empty and Place later ends without a reorganisation.
Handles CreateSameSize(const Item2& owner, const std::vector<engine::Ref<Item2>>& activeItems) {
  if (!GameManager::main || activeItems.empty() || !activeItems.front()) return {};
  ItemMovement* movement = activeItems.front()->GetItemMovement();
  if (!movement) return {};
  // Depends on the name of the owner's game object: the text may stand anywhere in it, and
  // renaming the object changes what is passed to SpawnItemOfSize.
  const bool isBox = owner.gameObject().name.find("Lootbox") != std::string::npos;
  engine::GameObject* made = GameManager::main->SpawnItemOfSize(movement->GetSpacesNeeded(), isBox);
  if (!made) return {};
  return {made};
}

// ---- the kinds that place their items themselves ----

engine::Coroutine Replace(engine::Ref<Item2> owner, std::shared_ptr<Create> create, Ending& ending) {
  co_await EndOfFrameAndFixedStep();
  ItemMovement* movement = owner ? owner->GetItemMovement() : nullptr;
  if (!movement) co_return;
  const int cells = movement->GetSpacesNeeded();
  const engine::GameObject* chosen = DrawListed(*create);
  ItemMovement::Objects grids, items;
  const Vector3 at = owner->transform().position();
  movement->TestAtPosition(at, grids, items, 1, false, true, false);
  // Compares the squares under the item with the cells it needs: an item of three cells over only
  // two squares is left as it is, and the sequence ends at once.
  if (int(grids.size()) != cells) co_return;  // not wholly in the grid
  // Set before the next test, so the closing waits also run when an overlapping item or a missing
  // template stops the replacement.
  ending = Ending::afterClosingWaits;
  if (!items.empty() || !chosen) co_return;   // another item overlaps it

  const engine::Ref<engine::GameObject> made(engine::Instantiate(*chosen, at, owner->transform().rotationZ()));
  // A small replacement of a large item takes the large one's first cell.
  if (cells >= 2 && ItemMovement::GetSpacesNeededStatic(*made) == 1 && owner->gridObject &&
      !owner->gridObject->gridPositions.empty()) {
    // An owner of two cells replaced by an item of one cell puts it on the first entry of
    // gridPositions. A replacement of two cells keeps the owner's own position.
    const Vector2 first = GridObject::CellToWorld(owner->gridObject->gridPositions.front());
    made->transform().SetPosition({first.x, first.y, at.z});
  }
  made->transform().SetLocalScale({1, 1, 1});
  co_await EndOfFrameAndFixedStep();
  if (!made) co_return;
  AddToGrid(*made);
  CountCreated();
}

// The owner is used only before the first wait, right after the caller checked it. Like
// CreateListed, it draws without repeats, with the length of the authored list as the upper limit.
engine::Coroutine CreateCurses(engine::Ref<Item2> owner, std::shared_ptr<Create> create) {
  Handles made;
  Objects valid = ValidTemplates(*create);
  const int count = int(create->itemsToCreate.size());
  engine::Transform* parent = GameManager::main ? GameManager::main->itemsParent.get() : nullptr;
  for (int k = 0; k < count && !valid.empty(); ++k) {
    engine::GameObject* chosen = Item2::ChooseRandomAndRemoveFromList(valid);
    // A failed pick leaves its place in the layout empty, since positions are computed from k and
    // the full count.
    if (!chosen) continue;
    const Vector2 at = owner->GetItemPos(count, k);
    made.emplace_back(engine::Instantiate(*chosen, {at.x, at.y, 0}, 0, parent));
    CountCreated();
  }
  co_await EndOfFrameAndFixedStep();
  // The handles are filtered after the wait, so curses destroyed meanwhile are not passed on.
  if (GameManager::main) co_await GameManager::main->CreateCurseReorg(Live(made), false);
}

engine::Coroutine CreateInOpenSpace(engine::Ref<Item2> owner, std::shared_ptr<Create> create) {
  co_await EndOfFrameAndFixedStep();
  if (!owner) co_return;
  const Create& effect = *create;
  // A lone template that may lie over other items goes onto occupied squares too, though never
  // over another such item.
  const bool canGoOverSomething =
      effect.itemsToCreate.size() == 1 &&
      CarriesStatus(effect.itemsToCreate.front().get(), Item2::ItemStatusEffect::Type::canBePlayedOverOtherItems);
  std::vector<engine::Ref<GridSquare>> squares = AreaSquares(*owner, effect, effect.areaDistance);
  // Shuffles in place: each position swaps with itself or a later one. With four squares, the
  // first round picks from 0 to 3 and the last can only pick 3. This makes a kind that stops early
  // land on random squares.
  for (size_t i = 0; i < squares.size(); ++i) {
    std::swap(squares[i], squares[size_t(engine::Random::Range(int(i), int(squares.size())))]);
  }

  // Only inOpenSpaceRandom obeys the count. With numberToCreate at 2 and five open squares it
  // tries two of them, while inOpenSpace goes on through all five.
  const bool stopAtCount = effect.createType == CreateType::inOpenSpaceRandom;
  int remaining = effect.numberToCreate;
  for (const engine::Ref<GridSquare>& square : squares) {
    // Occupancy is read when the square's turn comes, not when the list was built, because each
    // creation waits and an item placed in an earlier round may have changed it.
    if (!square || (square->containsItem && !canGoOverSomething)) continue;
    if (canGoOverSomething) {
      std::vector<Item2*> here;
      std::vector<GridSquare*> grids;
      Item2::TestAtVector(here, grids, square->transform().position());
      const auto overLayer = [](const Item2* item) {
        return item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::canBePlayedOverOtherItems);
      };
      if (std::any_of(here.begin(), here.end(), overLayer)) continue;
    }
    const engine::GameObject* chosen = DrawListed(effect);
    // No template could be drawn, so the remaining squares are given up as well.
    if (!chosen) break;
    const engine::Ref<engine::GameObject> made(CreateOnSquare(*chosen, *square));
    co_await EndOfFrameAndFixedStep();
    if (made) {
      AddToGrid(*made);
      // Done after the item is added to the grid, and only when a Zodo exists to take the carving.
      if (Carving* carving = made->GetComponent<Carving>(); carving && Zodo::main) Zodo::main->AddCarving(*made);
      CountCreated();
    }
    if (--remaining == 0 && stopAtCount) break;
  }
}

// Makes one separate draw for each free square, repeats allowed, so numberToCreate plays no part.
// The squares come as handles and the loop keeps the list alive across its waits.
engine::Coroutine CreateInOpenSpaceByType(engine::Ref<Item2> owner, std::shared_ptr<Create> create) {
  co_await EndOfFrameAndFixedStep();
  if (!owner) co_return;
  const Create& effect = *create;
  for (const engine::Ref<GridSquare>& square : AreaSquares(*owner, effect, effect.areaDistance)) {
    if (!square || square->containsItem) continue;
    const Objects drawn = ItemSpawner::InstantiateItemsFree(
        DrawByType(1, effect.raritiesToCreate, effect.typesToCreate, true, false), false, {0, 0});
    // An empty draw skips only this square; the next one draws again.
    if (drawn.empty()) continue;
    const engine::Ref<engine::GameObject> made(drawn.front());
    const Vector3 at = square->transform().position();
    made->transform().SetPosition({at.x, at.y, at.z - 1});
    made->transform().SetLocalScale({1, 1, 1});
    co_await EndOfFrameAndFixedStep();
    if (!made) continue;
    AddToGrid(*made);
    CountCreated();
  }
}

/// The prompt's key: the descriptor without its "hidden" marks, or the owner's name.
std::string PromptKey(const Create& create, Item2& owner) {
  std::string key = create.descriptor;
  // Each round removes the six letters of one mark and searches again from the start until none is
  // left. "hidden pickOne" becomes "pickOne" after trimming, while a descriptor of just "hidden"
  // becomes empty and falls back to the owner's name.
  for (size_t at; (at = key.find("hidden")) != std::string::npos;) key.erase(at, 6);
  key = std::string(engine::Text::Trim(key));
  return key.empty() ? owner.DisplayName() : key;
}

engine::Coroutine ChooseItem(engine::Ref<Item2> owner, std::shared_ptr<Create> create) {
  co_await EndOfFrameAndFixedStep();
  if (!owner) co_return;
  // Clears the earlier pick first, so that skipping the choice does not leave an old target in
  // place.
  owner->comboTarget = {};
  // A temporary component on the owner that carries the filters into the choice and the picked
  // item back out. Its fields must be filled before ChooseMatchingItem receives it.
  const engine::Ref<EventButton> button(owner->gameObject().AddComponent<EventButton>());
  button->requiredItemType = create->typesToCreate;
  button->requiredRarities = create->raritiesToCreate;
  button->skippable = create->skippable;
  if (GameManager::main) {
    GameManager::main->ChooseMatchingItem(button.get(), false);
    const std::string key = PromptKey(*create, *owner);
    GameManager::main->ShowPromptTextWithKey(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key, key);
  }
  while (InPhase(Phase::choose)) co_await engine::NextFrame();
  if (!owner) co_return;
  // The pick is copied to comboTarget before the onCombo pass, so effects answering that trigger
  // can find it, and before the button that holds it is destroyed. The pass runs even if nothing
  // was picked.
  if (button && button->sacrificedItem) owner->comboTarget = button->sacrificedItem;
  if (GameFlowManager::main) GameFlowManager::main->ConsiderAllEffectsPublic(Kind::onCombo, owner.get(), {}, true, true);
  if (button) engine::DestroyImmediate(button.get());
}

/// Where the new items may go (the area's squares, then the owner's own cells), a short
/// settling, then their placement unless every one merged into a stack.
engine::Coroutine Place(engine::Ref<Item2> owner, std::shared_ptr<Create> create, Handles newItems, Ending& ending) {
  // The places are collected before the first wait, while the owner is known to exist, and stored
  // as plain values, so squares that disappear later do no harm.
  std::vector<Vector2> vecs;
  for (const engine::Ref<GridSquare>& square : AreaSquares(*owner, *create, Item2::AreaDistance::all)) {
    vecs.emplace_back(square->transform().localPosition());
  }
  if (owner->gridObject) {
    for (engine::Vector2Int cell : owner->gridObject->gridPositions) vecs.emplace_back(float(cell.x), float(cell.y));
  }

  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForEndOfFrame();  // the end of the next frame
  co_await engine::WaitForFixedUpdate();
  co_await EndOfFrameAndFixedStep();
  co_await engine::WaitForSeconds(0.1f);

  if (newItems.empty()) co_return;
  // Must come before the test below, which dereferences each handle. If all the items are gone,
  // that test finds none in need of a place and the sequence ends.
  std::erase_if(newItems, [](const engine::Ref<engine::GameObject>& item) { return !item; });
  // One item that is not merging into a stack is enough: with two new items of which one is
  // combining, both still go to the reorganisation.
  const bool needsAPlace = std::any_of(newItems.begin(), newItems.end(), [](const engine::Ref<engine::GameObject>& item) {
    const StackableItem* stack = item->GetComponent<StackableItem>();
    return !stack || !stack->combining;
  });
  if (!needsAPlace || !owner) co_return;
  co_await owner->ConsiderReorganizeEventAfterSpawn(std::move(newItems), std::move(vecs));
  // Reached only after a placement; the earlier returns leave the ending at atOnce because there
  // is nothing to settle.
  ending = Ending::afterClosingWaits;
}

}  // namespace

// Runs one queued create effect from start to end. Kinds that only make objects go through the
// first switch and then Place; the others go through the second and place their items themselves.
// The helpers' early returns end only the helper, so control still comes back here for the closing
// steps.
engine::Coroutine Item2::ApplyCreateEffect(std::shared_ptr<CreateEffect> createEffect, Items activeItems) {
  // The item and the active items can be destroyed during a wait, so they are turned into handles
  // before the first one. After that, use owner rather than this.
  const engine::Ref<Item2> owner(this);
  const std::vector<engine::Ref<Item2>> active(activeItems.begin(), activeItems.end());
  // Handed by reference to Replace and Place. That is sound because this coroutine awaits them, so
  // the variable outlives both.
  Ending ending = Ending::atOnce;
  if (createEffect) {
    ReplaceSelfWithPrefab(*createEffect);
    co_await engine::WaitForFixedUpdate();
  }
  if (createEffect && owner) {
    const CreateEffect& create = *createEffect;
    Handles created;
    bool place = true;
    switch (create.createType) {
      case CreateType::set: created = CreateListed(create); break;
      case CreateType::trueRandom: created = CreateTrueRandom(create); break;
      case CreateType::byType:
        // At least one item is drawn, even when numberToCreate is 0.
        created = CreateDrawn(*owner, DrawByType(std::max(create.numberToCreate, 1), create.raritiesToCreate,
                                                 create.typesToCreate, false, create.allowNonStandard));
        break;
      case CreateType::createBlessing:
        created = CreateDrawn(*owner, ItemSpawner::GetItems(1, {ItemType::Blessing}, false, true));
        break;
      case CreateType::sameSizeItem: created = CreateSameSize(*owner, active); break;
      default: place = false; break;
    }
    if (place) {
      co_await Place(owner, createEffect, std::move(created), ending);
    } else {
      // The default for kinds that place their own items, including those that turn out to create
      // nothing. Replace starts from atOnce instead and raises it once the owner is found to lie
      // wholly in the grid.
      ending = Ending::afterClosingWaits;
      switch (create.createType) {
        case CreateType::replace:
          ending = Ending::atOnce;
          co_await Replace(owner, createEffect, ending);
          break;
        case CreateType::inOpenSpace:
        case CreateType::inOpenSpaceRandom: co_await CreateInOpenSpace(owner, createEffect); break;
        case CreateType::inOpenSpaceByType: co_await CreateInOpenSpaceByType(owner, createEffect); break;
        case CreateType::createCurse: co_await CreateCurses(owner, createEffect); break;
        case CreateType::chooseItem: co_await ChooseItem(owner, createEffect); break;
        default: break;  // inOrder creates nothing
      }
    }
  }
  if (ending == Ending::afterClosingWaits) co_await ClosingWaits();
  // Cleared whichever kind ran, and also when there was no effect or the owner is gone. A return
  // added above this line would leave the flag set.
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
}

// Variant for a single item: wraps it in a list and offers the vectors of the whole grid as
// places.
engine::Coroutine Item2::ConsiderReorganizeEventAfterSpawn(engine::Ref<engine::GameObject> newItem) {
  Handles newItems;
  newItems.push_back(std::move(newItem));
  co_await ConsiderReorganizeEventAfterSpawn(std::move(newItems), GridSquare::GetAllGridVectors());
}

// Outside battle each item moves out from where it stands, without waiting, and vecs is not used.
// In battle it waits until the player has left the special reorganisation, then pauses briefly
// before the caller goes on.
engine::Coroutine Item2::ConsiderReorganizeEventAfterSpawn(std::vector<engine::Ref<engine::GameObject>> newItems,
                                                           std::vector<engine::Vector2> vecs) {
  if (!InBattle()) {
    for (engine::GameObject* item : Live(newItems)) {
      if (ItemMovement* movement = item->GetComponent<ItemMovement>()) movement->MoveOut(item->transform().position());
    }
    co_return;
  }
  // The item itself may vanish during the wait, so its last parent grid is read through this
  // handle and replaced by null if it is gone.
  const engine::Ref<Item2> owner(this);
  co_await EndOfFrameAndFixedStep();
  if (GameManager::main) {
    GameManager::main->EnterSpecialOrganization(Live(newItems), vecs, true,
                                                owner ? owner->lastParentInventoryGrid.get() : nullptr);
  }
  while (InPhase(Phase::specialReorganization)) co_await engine::NextFrame();
  co_await engine::WaitForSeconds(0.3f);
  co_await engine::WaitForFixedUpdate();
}
