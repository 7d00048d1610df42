// ContextMenuManager: what the item menu's commands do to the selected item, and the two timed
// sequences they start (the repeated use and the settling of a duplicated potion).
#include <algorithm>
#include <optional>
#include <string>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "cards/context_menu.h"
#include "cards/context_menu_manager.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/pop_up_manager.h"
#include "dungeon/chest.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/store.h"
#include "heroes/carving.h"
#include "heroes/energy_emitter.h"
#include "heroes/pet_item.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/map_manager.h"
#include "run/game_manager.h"
#include "run/item_switcher.h"

using Type = ContextMenuButton::Type;

namespace {

// Accepts null, and takes a pointer so that it can also serve as the predicate when CombinePotions
// searches a list.
bool IsPotion(const Item2* item) {
  return item && std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Potion) != item->itemType.end();
}

// The search fills a list of squares as well, which is dropped here because the commands only need
// the items.
std::vector<Item2*> ItemsIn(Item2& item, Item2::Area area, Item2::AreaDistance distance) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  item.FindItemsAndGridsinArea(items, squares, {area}, distance);
  return items;
}

/// Every potion on the left pours its effects into the first potion on the right.
void CombinePotions(Item2& item, const engine::SpritePtr& mixedPotionSprite) {
  const std::vector<Item2*> left = ItemsIn(item, Item2::Area::left, Item2::AreaDistance::all);
  if (left.empty()) return;
  const std::vector<Item2*> right = ItemsIn(item, Item2::Area::right, Item2::AreaDistance::all);
  const auto receiver = std::find_if(right.begin(), right.end(), IsPotion);
  // Both early returns come before any change, so no potion is used up when there is none on the
  // right to receive it.
  if (receiver == right.end()) return;
  Item2& mixed = **receiver;
  for (Item2* potion : left) {
    // The receiver is skipped in case it also turns up on the left: it would otherwise insert its
    // own list into itself and then be destroyed.
    if (!IsPotion(potion) || potion == &mixed) continue;
    // Effects add up without merging: two left potions with one effect each and a receiver with
    // one leave the receiver with three.
    mixed.combatEffects.insert(mixed.combatEffects.end(), potion->combatEffects.begin(), potion->combatEffects.end());
    if (potion->itemMovement) potion->itemMovement->DelayDestroy();
  }
  // The picture is optional; without a renderer or a mixed sprite the receiver keeps its look and
  // still gets the effects and the name.
  if (auto* picture = mixed.GetComponentInChildren<engine::SpriteRenderer>(); picture && mixedPotionSprite) {
    picture->sprite = mixedPotionSprite;
  }
  mixed.displayName = "Mixed Potion";
  mixed.gameObject().name = "Mixed Potion";
}

bool IsCurse(const Item2& item) {
  return std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::Curse) != item.itemType.end();
}

/// The carving merchant takes a carving out of the deck; each one but a curse raises its prices.
void SellCarving(Item2& carving) {
  if (carving.itemMovement) carving.itemMovement->DelayDestroy();
  const Store* store = engine::FindObjectOfType<Store>();
  // A cleansed curse can be sold as well, but it adds nothing to the event's increaseCost
  // property, while another carving adds 5.
  if (store && !IsCurse(carving) && store->dungeonEvent) {
    store->dungeonEvent->AddEventProperty(DungeonEvent::EventProperty::Type::increaseCost, 5);
  }
}

/// A carving shown in the merchant's deck view goes back on sale, and its price back to the purse.
void ReturnCarving(Item2& item) {
  if (Zodo::main) Zodo::main->RemoveCarvingFromLists(item.gameObject());
  if (auto* picture = item.GetComponent<engine::SpriteRenderer>()) picture->maskInteraction = engine::SpriteMaskInteraction::None;
  if (auto* carving = item.GetComponent<Carving>()) {
    // Offers tests this flag, so clearing it takes the return command off the carving's menu.
    carving->moveToCardViewer = false;
    carving->RemoveUI();
  }
  if (item.itemMovement) item.itemMovement->returnsToOutOfInventoryPosition = true;
  GameManager* run = GameManager::main;
  if (run) run->SetItemsAllowToTake();
  // The sale flag and the refund depend on a store in the scene; without one the carving only
  // leaves the lists and the viewer.
  if (engine::FindObjectOfType<Store>()) {
    item.isForSale = true;
    // kUnset marks a missing price, and paying it out would change the purse by a meaningless
    // number.
    if (run && item.cost != Item2::kUnset) run->ChangeGold(item.cost);
  }
}

/// Enemies of an encounter the dungeon offers stand in a row from the spawn point, and the
/// battle starts as if the hero had walked into them.
void StartBattle() {
  GameManager* run = GameManager::main;
  DungeonSpawner* spawner = DungeonSpawner::main;
  const DungeonSpawner::EnemyEncounter encounter = spawner ? spawner->GetEnemyEncounter(false) : nullptr;
  // Checked before anything is spawned, so without an encounter no battle begins.
  if (!run || !encounter) return;
  engine::Transform* parent = Player::main ? Player::main->transform().parent() : nullptr;
  // With no spawn position set, the row is measured from the origin.
  const engine::Vector3 spawn = run->spawnPosition ? run->spawnPosition->position() : engine::Vector3{};
  float i = 0;
  for (const engine::Ref<engine::GameObject>& member : encounter->enemiesInGroup) {
    // An empty slot is passed over without raising i, so it leaves no gap in the row.
    if (!member) continue;
    engine::GameObject* enemy = engine::Instantiate(*member, engine::Vector3{}, 0, parent);
    const auto* box = enemy->GetComponentInChildren<engine::BoxCollider2D>();
    const engine::Vector2 size = box ? box->size() : engine::Vector2{};
    // Each enemy stands 2 units left of the one before, shifted by half its width. With spawn.x 10
    // and boxes 2 wide and 3 high, the first is at x 10, the second at x 8, both at y -3.3. Adding
    // half the height to -4.8 gives centred boxes of different heights a common floor. An enemy
    // without a box counts as size zero.
    enemy->transform().SetPosition({spawn.x - 2 * i + 1 - size.x / 2, size.y / 2 - 4.8f, 1});
    ++i;
  }
  // Combat starts only after the loop, when the enemies already exist.
  if (GameFlowManager::main) GameFlowManager::main->StartCombat();
  if (run->dungeonPlayer) run->dungeonPlayer->StartCoroutine(run->dungeonPlayer->WalkIntoEvent());
}

/// The item may be taken now; the check says "gm9" itself when it may not.
bool CanBeTaken(ItemMovement* movement) {
  if (movement && movement->CanBeTakenFromLimitedItemGet()) return true;
  // Speaks only for an item without movement, where the check could not run; otherwise the message
  // would appear twice.
  if (!movement && PopUpManager::main) PopUpManager::main->CreatePopUp(combat::GetTextByKey("gm9"));
  return false;
}

}  // namespace

// Three answers are possible: no value lets the command go on, a key names the message to show,
// and an empty string refuses without a further message. Press asks this before paying, and some
// commands ask again. It changes neither the selection nor the costs, but CanBeTaken may show a
// pop-up along the way.
std::optional<std::string> ContextMenuManager::CommandRefusal(Type type, Item2& item) {
  const GameFlowManager* flow = GameFlowManager::main;
  ItemMovement* movement = item.itemMovement.get();
  switch (type) {
    case Type::sellCarving:
      if (IsCurse(item) && !item.CheckForStatusEffect(Item2::ItemStatusEffect::Type::Cleansed)) return "gm58";
      break;
    case Type::selectForComboUse:
      // A busy battle flow takes no selection; the press does nothing rather than charge.
      if (!flow || !flow->IsComplete()) return "";
      // Pressing the item that is already selected means deselecting it, so whether it may be
      // taken does not matter.
      if (flow->selectedItem.get() == &item) break;
      // The empty key avoids a second pop-up, since CanBeTaken has already dealt with the message.
      if (!CanBeTaken(movement)) return "";
      break;
    case Type::alternateUse:
      if (!CanBeTaken(movement)) return "";
      break;
    default:
      break;
  }
  return std::nullopt;
}

void ContextMenuManager::ShowCommandRefusal(const std::string& key) {
  if (!key.empty() && GameManager::main) GameManager::main->CreatePopUp(combat::GetTextByKey(key));
}

// The menu state is reset before the item is looked at, so a command whose item has vanished still
// closes the menu. Costs marked onClick have been paid by Press at this point; the list is passed
// on for the combo selection.
void ContextMenuManager::Command(Type type, Item2::CostList& costs, Item2::PlayerAnimation playerAnimation) {
  if (DigitalCursor::main) DigitalCursor::main->ClearUIElement();
  GameManager* run = GameManager::main;
  if (run) run->ClearEvent();
  currentState = State::noMenu;
  // The use commands keep the window, so the item can be used again from it.
  if (type != Type::useItem && type != Type::useItemMax) DestroyMenuWindow();
  // Commands may destroy the item, but each case works on this one pointer and leaves the switch
  // afterwards.
  Item2* item = selectedItem.get();
  if (!item) return;
  ItemMovement* movement = item->itemMovement.get();
  GameFlowManager* flow = GameFlowManager::main;

  switch (type) {
    case Type::useItem:
      // The leading false lets refusals show, just as on the first click of the repeated use.
      if (movement) movement->ClickItem(false, true, false);
      break;
    case Type::viewCard:
      OpenCard(item, true);
      break;
    case Type::useItemMax:
      // A true exit means no repetition is running, so the press starts one; during a repetition
      // the same command stops it.
      if (exit) {
        StartCoroutine(UseItemAsMuchAsPossible(item));
      } else if (run) {
        run->StopRepeatActionButton();
      }
      break;
    case Type::duplicatePotion:
      // The list is complete before the first copy is made, so copies are not duplicated in turn.
      // Every adjacent potion above is copied, not just the first one that Offers looked at.
      for (Item2* potion : ItemsIn(*item, Item2::Area::top, Item2::AreaDistance::adjacent)) {
        if (!IsPotion(potion)) continue;
        const engine::Transform& at = potion->transform();
        // The copy appears exactly on its original and stays there until SpawnInSeconds takes it
        // off the grid.
        StartCoroutine(SpawnInSeconds(engine::Instantiate(potion->gameObject(), at.position(), at.rotationZ())));
      }
      break;
    case Type::combineConsumables:
      CombinePotions(*item, mixedPotionSprite);
      break;
    case Type::test:
      if (VE8Manager::instance) VE8Manager::instance->Test(&item->gameObject());
      break;
    case Type::openPouch:
    case Type::closePouch:
      if (auto* pouch = item->GetComponent<ItemPouch>()) {
        pouch->Toggle(false);
        pouch->OpenedViaClick();
      }
      break;
    case Type::viewInventory:
      if (const auto* pet = item->GetComponent<PetItem>(); pet && pet->petMaster) pet->petMaster->OpenInventory();
      break;
    case Type::recallPet:
      if (auto* pet = item->GetComponent<PetItem2>()) pet->RemoveCombatPet();
      break;
    case Type::selectForComboUse:
    case Type::alternateUse:
      // Asked again although Press has asked already, so the rule also holds for a call that does
      // not come from a button.
      if (const auto refusal = CommandRefusal(type, *item)) {
        ShowCommandRefusal(*refusal);
        break;
      }
      if (type == Type::alternateUse) {
        // The coroutine runs on the battle flow rather than on this manager, and without a flow
        // nothing is used.
        if (flow) flow->StartCoroutine(flow->UseItem(item, true, true, playerAnimation, false, false));
      } else if (flow->selectedItem.get() == item) {
        // Here flow cannot be null, because CommandRefusal turns selectForComboUse away without
        // one. Choosing the selected item a second time ends the selection.
        if (run) run->EndChooseItem();
      } else {
        // The costs go along with the selection, which is how an onCombine price that Press left
        // unpaid reaches the battle flow.
        flow->SelectItem(item, costs);
      }
      break;
    // Closing the menu and paying the option's costs is all these do.
    case Type::rerollItems:
    case Type::addCombatReward:
      break;
    case Type::transform:
      if (auto* switcher = item->GetComponent<ItemSwitcher>()) {
        // Follows the same exit flag as the repeated use: choose when nothing is repeating,
        // otherwise stop the repetition.
        if (exit) {
          switcher->ForceChoose();
        } else if (run) {
          run->StopRepeatActionButton();
        }
      }
      break;
    case Type::sellItem:
      if (Store* store = engine::FindObjectOfType<Store>()) (void)store->BuyPlayerItem(*item);
      break;
    case Type::unlock:
      if (Chest* chest = engine::FindObjectOfType<Chest>()) chest->UnlockAndOpen(*item);
      break;
    case Type::sellCarving:
      // Tested before SellCarving, which destroys the item without checking for an uncleansed
      // curse itself.
      if (const auto refusal = CommandRefusal(type, *item)) {
        ShowCommandRefusal(*refusal);
      } else {
        SellCarving(*item);
      }
      break;
    case Type::returnCarving:
      ReturnCarving(*item);
      break;
    case Type::createRoom:
      if (movement) movement->DelayDestroy();
      // The mode is set before ShowMap, so the map is already in room creation when it opens.
      if (auto* map = engine::FindObjectOfType<MapManager>()) map->mapMode = MapManager::MapMode::createRoom;
      if (run) run->ShowMap(false);
      break;
    case Type::startBattle:
      // The item is spent by starting the battle, just as createRoom spends its own.
      if (movement) movement->DelayDestroy();
      StartBattle();
      break;
    case Type::flipX:
      if (auto* emitter = item->GetComponent<EnergyEmitter>()) emitter->FlipToggle();
      break;
    case Type::viewResearch:
      OpenResearch(item);
      break;
  }
}

// Holds the item by Ref instead of a plain pointer, because a use may destroy it while the
// coroutine is suspended; the loop condition tests it again before each click.
engine::Coroutine ContextMenuManager::UseItemAsMuchAsPossible(engine::Ref<Item2> item) {
  if (GameManager::main) GameManager::main->ShowStopButton();
  // While this is false the button shows its stop text, and another press asks for a stop instead
  // of starting a second loop.
  exit = false;
  const engine::Ref<GameFlowManager> flow(GameFlowManager::main);
  bool firstClick = true;
  while (item && item->itemMovement) {
    // Refusals show once, on the first click.
    item->itemMovement->ClickItem(!firstClick, true, false);
    firstClick = false;
    // Gives the click until the end of the frame to set the battle flow going before the result is
    // judged.
    co_await engine::WaitForEndOfFrame();
    bool startedSomething = false;
    // Waits until the action is over and the flow is complete, so uses do not overlap. Entering
    // this loop even once is the proof that the click had an effect.
    while (flow && (flow->battlePhase == GameFlowManager::BattlePhase::playerAction || !flow->IsComplete())) {
      startedSomething = true;
      co_await engine::NextFrame();
    }
    // A click that starts nothing ends the repetition. With energy for three uses, three rounds
    // start an action, the fourth starts none and the loop stops. Without a battle flow it ends
    // after one click.
    if (!startedSomething || exit) break;
  }
  // Reached when the item is gone, a click had no effect or a stop was asked for; the stop button
  // shown at the start is dealt with here.
  if (GameManager::main) {
    GameManager::main->StopRepeatActionButton();
  } else {
    exit = true;
  }
}

engine::Coroutine ContextMenuManager::SpawnInSeconds(engine::Ref<engine::GameObject> copy) {
  co_await engine::WaitForSeconds(0.1f);
  // The copy can be destroyed during the wait, and the Ref then tests false.
  if (!copy) co_return;
  // The copy still shares its original's place, so it is lifted off the grid before the items are
  // moved to settle.
  if (auto* movement = copy->GetComponent<ItemMovement>()) movement->RemoveFromGrid();
  if (GameManager::main) GameManager::main->MoveAllItems();
}
