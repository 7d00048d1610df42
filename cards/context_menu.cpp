/*
 * Builds the item menu for the selected item and keeps its window and the rotate buttons in step
 * with it. Start takes the item from ContextMenuManager, OptionsFor collects candidate commands,
 * Offers drops those the situation rules out, and CreateButtons hands each survivor to a new
 * button. The window starts transparent, and the Reveal coroutine makes it visible later. Offers
 * only decides what is listed; prices and most timing rules are checked by the button when it is
 * pressed. The rotate buttons belong to GameManager, so the window has to hide them again when it
 * is disabled.
 */
#include "cards/context_menu.h"

#include <algorithm>
#include <initializer_list>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "cards/context_menu_manager.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/chest.h"
#include "dungeon/store.h"
#include "heroes/carving.h"
#include "heroes/debug_item_manager.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

using Type = ContextMenuButton::Type;
using ItemStatus = Item2::ItemStatusEffect::Type;
using BattlePhase = GameFlowManager::BattlePhase;

namespace {

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

// Without a game flow the phase reads as outOfBattle, so scenes that have no battle follow the
// peaceful rules.
BattlePhase Phase() { return GameFlowManager::main ? GameFlowManager::main->battlePhase : BattlePhase::outOfBattle; }

bool HeroIs(Character::CharacterName name) { return Player::main && Player::main->characterName == name; }

/// The first item the area search finds next to `item` in that direction is a potion.
bool PotionFirstIn(Item2& item, Item2::Area area) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> squares;
  item.FindItemsAndGridsinArea(items, squares, {area}, Item2::AreaDistance::adjacent);
  // Only the front of the list counts: a potion found behind some other adjacent item does not
  // qualify.
  return !items.empty() && HasType(*items.front(), Item2::ItemType::Potion);
}

// Null for an item that is no pouch, so callers test the result before reading its state.
ItemPouch* PouchOf(Item2& item) { return item.GetComponent<ItemPouch>(); }

}  // namespace

ContextMenu::Options ContextMenu::OptionsFor(Item2& item) {
  Options options;
  // Options made here keep the defaults, an empty cost list and inOrOutOfBattle, so the button's
  // price and time checks have nothing to refuse for them.
  auto add = [&](Type type) {
    options.push_back(std::make_shared<Option>());
    options.back()->type = type;
  };
  for (Type type : {Type::viewCard, Type::useItem, Type::useItemMax, Type::sellItem}) add(type);
  if (Singleton::Instance && Singleton::Instance->storyMode && DebugItemManager::main) {
    ItemAtlas::Researches specific;
    ItemAtlas::Researches general;
    DebugItemManager::main->FindResearch(item, specific, general);
    // Research is listed if either kind was found; an item with neither gets no such entry.
    if (!specific.empty() || !general.empty()) add(Type::viewResearch);
  }
  if (HasType(item, Item2::ItemType::Key)) add(Type::unlock);
  // The item's entries join unfiltered, so a type that is already in the list would appear twice.
  options.insert(options.end(), item.contextMenuOptions.begin(), item.contextMenuOptions.end());
  return options;
}

// The gates run from broad to narrow and the first that applies decides. The switch on the type is
// reached only by an option that passed them, so its cases need not repeat those conditions.
bool ContextMenu::Offers(const Option& option, Item2& item) {
  const Type type = option.type;
  auto oneOf = [type](std::initializer_list<Type> types) { return std::find(types.begin(), types.end(), type) != types.end(); };
  const bool viewing = oneOf({Type::viewCard, Type::viewResearch});

  const GameManager* run = GameManager::main;
  if (!run) return viewing;
  // The item being reorganized allows only its card; even research, which counts as viewing
  // elsewhere, is left out.
  if (run->reorgnizeItem && run->reorgnizeItem.get() == &item.gameObject()) return type == Type::viewCard;
  const BattlePhase phase = Phase();
  const bool arranging = run->inventoryPhase == GameManager::InventoryPhase::open;
  // During a battle an open backpack blocks commands on the player's own turn as well. For
  // example, playerTurn with the inventory open returns viewing, while outOfBattle with it open
  // goes on to the later rules.
  if (phase == BattlePhase::enemyTurn || phase == BattlePhase::petTurn ||
      ((phase == BattlePhase::playerTurn || phase == BattlePhase::playerAction) && arranging)) {
    return viewing;
  }
  const ItemMovement* movement = item.itemMovement.get();
  // An item outside the grid, or one without movement, is limited to this list. A key lying beside
  // the backpack therefore does not offer unlock, because that type is missing here.
  if ((!movement || !movement->inGrid) &&
      !oneOf({Type::viewCard, Type::returnCarving, Type::sellCarving, Type::openPouch, Type::closePouch,
              Type::viewInventory, Type::sellItem, Type::transform, Type::selectForComboUse, Type::alternateUse,
              Type::viewResearch})) {
    return false;
  }
  const VE8Manager* circuit = VE8Manager::instance;
  // A running circuit leaves only the two viewing commands, whatever the phase.
  if (circuit && circuit->isRunning) return viewing;

  const bool inBattle = GameFlowManager::main && phase != BattlePhase::outOfBattle;
  switch (type) {
    case Type::useItem:
    case Type::useItemMax: {
      if (type == Type::useItemMax && HeroIs(Character::CharacterName::VE8)) return false;
      // Using needs at least one cost and a battle. Items that may be moved in combat are not used
      // through the menu.
      if (Item2::GetCosts(item.costs).empty() || !inBattle || item.CheckForStatusEffect(ItemStatus::canBeMovedInCombat)) {
        return false;
      }
      const bool energyHero = Singleton::Instance && Singleton::Instance->character == Character::CharacterName::VE8;
      // Three further vetoes: the status that returns a moved item to its place, a VE8 run with an
      // item not marked for direct use, and a carving that has no parent grid.
      return !item.CheckForStatusEffect(ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition) &&
             !(energyHero && !item.CheckForStatusEffect(ItemStatus::canBeUsedByVE8Directly)) &&
             !(!item.parentInventoryGrid && item.GetComponent<Carving>());
    }
    case Type::unlock: {
      const Chest* chest = engine::FindObjectOfType<Chest>();
      return chest && chest->padlock;
    }
    case Type::sellItem: {
      const Store* store = engine::FindObjectOfType<Store>();
      return store && store->CorrectStoreType(item) && item.isOwned;
    }
    case Type::sellCarving: {
      const Store* store = engine::FindObjectOfType<Store>();
      // A cleansed curse passes, since this flag is then false and the store conditions decide.
      // CommandRefusal repeats the curse test when the button is pressed.
      const bool uncleansedCurse = HasType(item, Item2::ItemType::Curse) && !item.CheckForStatusEffect(ItemStatus::Cleansed);
      return !uncleansedCurse && store && item.isOwned && store->carvingStore;
    }
    case Type::returnCarving: {
      const Carving* carving = item.GetComponent<Carving>();
      // Applies to a carving shown in the viewer and not yet owned; ReturnCarving clears
      // moveToCardViewer, which withdraws the offer again.
      return carving && carving->moveToCardViewer && !item.isOwned;
    }
    case Type::recallPet: {
      const PetItem2* pet = item.GetComponent<PetItem2>();
      return pet && pet->combatPet;
    }
    case Type::test:
      return !inBattle;
    case Type::createRoom:
    case Type::startBattle:
      return !inBattle;
    case Type::duplicatePotion:
      return !inBattle && PotionFirstIn(item, Item2::Area::top);
    case Type::combineConsumables:
      // Both neighbours must be potions for the offer, although CombinePotions later searches the
      // full distance on each side.
      return !inBattle && PotionFirstIn(item, Item2::Area::left) && PotionFirstIn(item, Item2::Area::right);
    case Type::flipX:
      // Allowed on playerTurn but not during playerAction. A running circuit was already turned
      // away above, so isTesting is what this test adds.
      return (phase == BattlePhase::outOfBattle || phase == BattlePhase::playerTurn) &&
             (!circuit || (!circuit->isRunning && !circuit->isTesting));
    case Type::openPouch:
      // Opening and closing exclude each other, so a pouch has one of the two on offer at a time.
      return PouchOf(item) && !PouchOf(item)->open;
    case Type::closePouch:
      return PouchOf(item) && PouchOf(item)->open;
    // Types without a case, such as rerollItems or transform, are listed here, and their useTime
    // is checked at the press.
    default:
      return true;
  }
}

void ContextMenu::CreateButtons(const Options& contextMenuButtons) {
  if (!contextMenuButtonPrefab) return;
  ContextMenuManager* manager = ContextMenuManager::main;
  Item2* item = manager ? manager->selectedItem.get() : nullptr;
  if (!item) return;
  // Without a dedicated parent the buttons go directly under the window.
  engine::Transform* parent = buttonTransform ? buttonTransform.get() : &transform();
  for (const auto& option : contextMenuButtons) {
    if (!option || !Offers(*option, *item)) continue;
    engine::GameObject* go = engine::Instantiate(*contextMenuButtonPrefab, parent);
    // ContextMenuButton::Start reads its costs and label from this option, and without one it does
    // nothing.
    if (auto* button = go->GetComponent<ContextMenuButton>()) button->chosenContextMenuButton = option;
    if (option->type == Type::useItem) engine::Debug::Log("useItem");
  }
}

void ContextMenu::ShowRotateButtons(const ItemMovement& movement) {
  GameManager* run = GameManager::main;
  if (!run) return;
  const bool loose = !movement.inGrid;
  const bool atlasClosed = !run->isItemAtlasOpen;
  const int rotateInt = Singleton::Instance ? Singleton::Instance->rotateInt : 0;
  auto show = [](const engine::Ref<engine::GameObject>& button) {
    if (button && !button->activeSelf()) button->SetActive(true);
  };
  const BattlePhase phase = Phase();
  const bool arranging = run->inventoryPhase == GameManager::InventoryPhase::open;
  // This rule covers a loose item outside battle, or on the player's turn with the backpack open,
  // as long as the item atlas is closed.
  if (GameFlowManager::main && (phase == BattlePhase::outOfBattle || (phase == BattlePhase::playerTurn && arranging)) &&
      atlasClosed && loose) {
    // rotateInt picks the buttons: 0 shows only rotateButton, 1 only rightRotateButton, and 2
    // shows both.
    if (rotateInt != 1) show(run->rotateButton);
    if (rotateInt >= 1) show(run->rightRotateButton);
  }
  // This second rule ignores rotateInt, the phase and the atlas, so with rotateInt 1 a loose item
  // in battle can have both buttons.
  if ((HeroIs(Character::CharacterName::Zodo) || run->isInBattle) && loose) show(run->rotateButton);
}

void ContextMenu::HideRotateButtons() {
  GameManager* run = GameManager::main;
  if (!run) return;
  if (run->rotateButton) run->rotateButton->SetActive(false);
  if (run->rightRotateButton) run->rightRotateButton->SetActive(false);
}

void ContextMenu::Start() {
  if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (canvasGroup) canvasGroup->alpha = 0;
  if (GameManager::main) GameManager::main->viewingEvent = true;

  ContextMenuManager* manager = ContextMenuManager::main;
  ItemMovement* movement = manager ? manager->selectedItemMovement.get() : nullptr;
  // A menu without a selected item has nothing to list, so the window removes itself before any
  // button is made.
  if (!movement) {
    engine::Destroy(&gameObject());
    return;
  }
  Item2* item = movement->myItem ? movement->myItem.get() : movement->GetComponent<Item2>();
  if (!item) {
    engine::Destroy(&gameObject());
    return;
  }
  ShowRotateButtons(*movement);
  // CreateButtons reads selectedItem from the manager again, so selectedItem and
  // selectedItemMovement must refer to the same item.
  CreateButtons(OptionsFor(*item));
  StartCoroutine(Reveal());
}

engine::Coroutine ContextMenu::Reveal() {
  // The font goes in before the waiting, because it can change text sizes and with them the
  // layout.
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
  // The layout settles over a few frames; the window shows once it stands still.
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  // Together with the waits above this makes four ends of frame and one fixed update before the
  // window appears.
  for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
  if (canvasGroup) canvasGroup->alpha = 1;
}

void ContextMenu::Update() {
  if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
  if (boxCollider2D && rectTransform) {
    const engine::Rect rect = rectTransform->rect();
    // The height triggers the update and the width goes along with it, so frames with an unchanged
    // height leave the collider alone.
    if (boxCollider2D->size().y != rect.height) {
      boxCollider2D->SetSize({rect.width, rect.height});
      // The rectangle hangs from its pivot; the hit area covers it where it is drawn.
      boxCollider2D->SetOffset(rect.center());
    }
  }
  const ContextMenuManager* manager = ContextMenuManager::main;
  // Rotating is meant for loose items, so the buttons go as soon as the item sits in the grid,
  // even while the menu stays open.
  if (manager && manager->selectedItemMovement && manager->selectedItemMovement->inGrid) HideRotateButtons();
}

// Closing the window disables it too, so the shared rotate buttons do not stay behind.
void ContextMenu::OnDisable() { HideRotateButtons(); }
