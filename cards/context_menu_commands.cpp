// ContextMenuManager: what the item menu's commands do to the selected item, and the two timed
// sequences they start (the repeated use and the settling of a duplicated potion).
#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "cards/context_menu.h"
#include "cards/context_menu_manager.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "core/digital_cursor.h"
#include "core/pop_up_manager.h"
#include "dungeon/chest.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "heroes/pet_item.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/item_switcher.h"

using Type = ContextMenuButton::Type;

namespace {

bool IsPotion(const Item2* item) {
  return item && std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Potion) != item->itemType.end();
}

std::vector<Item2*> ItemsIn(Item2& item, Item2::Area area, Item2::AreaDistance distance) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  item.FindItemsAndGridsinArea(items, squares, {area}, distance);
  return items;
}

/// The refusal of an item that may not be taken now.
void RefuseTaking() {
  if (PopUpManager::main) PopUpManager::main->CreatePopUp(combat::GetTextByKey("gm9"));
}

/// Every potion on the left pours its effects into the first potion on the right.
void CombinePotions(Item2& item, const engine::SpritePtr& mixedPotionSprite) {
  const std::vector<Item2*> left = ItemsIn(item, Item2::Area::left, Item2::AreaDistance::all);
  if (left.empty()) return;
  const std::vector<Item2*> right = ItemsIn(item, Item2::Area::right, Item2::AreaDistance::all);
  const auto receiver = std::find_if(right.begin(), right.end(), IsPotion);
  if (receiver == right.end()) return;
  Item2& mixed = **receiver;
  for (Item2* potion : left) {
    if (!IsPotion(potion) || potion == &mixed) continue;
    mixed.combatEffects.insert(mixed.combatEffects.end(), potion->combatEffects.begin(), potion->combatEffects.end());
    if (potion->itemMovement) potion->itemMovement->DelayDestroy();
  }
  if (auto* picture = mixed.GetComponentInChildren<engine::SpriteRenderer>(); picture && mixedPotionSprite) {
    picture->sprite = mixedPotionSprite;
  }
  mixed.displayName = "Mixed Potion";
  mixed.gameObject().name = "Mixed Potion";
}

/// The carving merchant takes a carving out of the deck; each one but a curse raises its prices.
void SellCarving(Item2& carving) {
  const bool curse = std::find(carving.itemType.begin(), carving.itemType.end(), Item2::ItemType::Curse) != carving.itemType.end();
  if (curse && !carving.CheckForStatusEffect(Item2::ItemStatusEffect::Type::Cleansed)) {
    if (GameManager::main) GameManager::main->CreatePopUp(combat::GetTextByKey("gm58"));
    return;
  }
  if (carving.itemMovement) carving.itemMovement->DelayDestroy();
  const Store* store = engine::FindObjectOfType<Store>();
  if (store && !curse && store->dungeonEvent) {
    store->dungeonEvent->AddEventProperty(DungeonEvent::EventProperty::Type::increaseCost, 5);
  }
}

}  // namespace

void ContextMenuManager::Command(Type type, Item2::CostList& costs, Item2::PlayerAnimation playerAnimation) {
  if (DigitalCursor::main) DigitalCursor::main->ClearUIElement();
  GameManager* run = GameManager::main;
  if (run) run->ClearEvent();
  CloseToNoMenu();
  // The use commands keep the window, so the item can be used again from it.
  if (type != Type::useItem && type != Type::useItemMax) DestroyMenuWindow();
  Item2* item = selectedItem.get();
  if (!item) return;
  ItemMovement* movement = item->itemMovement.get();
  GameFlowManager* flow = GameFlowManager::main;

  switch (type) {
    case Type::useItem:
      if (movement) movement->ClickItem(false, true, false);
      break;
    case Type::viewCard:
      OpenCard(item, true);
      break;
    case Type::useItemMax:
      if (exit) {
        StartCoroutine(UseItemAsMuchAsPossible(item));
      } else if (run) {
        run->StopRepeatActionButton();
      }
      break;
    case Type::duplicatePotion:
      for (Item2* potion : ItemsIn(*item, Item2::Area::top, Item2::AreaDistance::adjacent)) {
        if (!IsPotion(potion)) continue;
        const engine::Transform& at = potion->transform();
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
      if (!flow || !flow->IsComplete()) break;
      if (flow->selectedItem.get() == item) {
        if (run) run->EndChooseItem();
      } else if (movement && movement->CanBeTakenFromLimitedItemGet()) {
        flow->SelectItem(item, costs);
      } else {
        RefuseTaking();
      }
      break;
    case Type::alternateUse:
      if (movement && movement->CanBeTakenFromLimitedItemGet()) {
        if (flow) flow->StartCoroutine(flow->UseItem(item, true, true, playerAnimation, false, false));
      } else {
        RefuseTaking();
      }
      break;
    // Closing the menu and paying the option's costs is all these do.
    case Type::rerollItems:
    case Type::addCombatReward:
    case Type::transform:
      if (auto* switcher = item->GetComponent<ItemSwitcher>()) {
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
      SellCarving(*item);
      break;
    // The map's room creation, the dungeon's encounters, the circuit's mirroring, the carving
    // deck's return and the town's research are not in the game yet: their commands do nothing
    // so far.
    case Type::createRoom:
    case Type::startBattle:
    case Type::flipX:
    case Type::returnCarving:
    case Type::viewResearch:
      break;
  }
}

engine::Coroutine ContextMenuManager::UseItemAsMuchAsPossible(engine::Ref<Item2> item) {
  if (GameManager::main) GameManager::main->ShowStopButton();
  exit = false;
  const engine::Ref<GameFlowManager> flow(GameFlowManager::main);
  bool firstClick = true;
  while (item && item->itemMovement) {
    // Refusals show once, on the first click.
    item->itemMovement->ClickItem(!firstClick, true, false);
    firstClick = false;
    co_await engine::WaitForEndOfFrame();
    bool startedSomething = false;
    while (flow && (flow->battlePhase == GameFlowManager::BattlePhase::playerAction || !flow->IsComplete())) {
      startedSomething = true;
      co_await engine::NextFrame();
    }
    if (!startedSomething || exit) break;
  }
  if (GameManager::main) {
    GameManager::main->StopRepeatActionButton();
  } else {
    exit = true;
  }
}

engine::Coroutine ContextMenuManager::SpawnInSeconds(engine::Ref<engine::GameObject> copy) {
  co_await engine::WaitForSeconds(0.1f);
  if (!copy) co_return;
  if (auto* movement = copy->GetComponent<ItemMovement>()) movement->RemoveFromGrid();
  if (GameManager::main) GameManager::main->MoveAllItems();
}
