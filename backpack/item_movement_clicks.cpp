// ItemMovement: what a press, a click or a short press on an item does. A press picks the item
// up, buys or summons a carving, or refuses; a click uses the item or offers it to the event
// asking for one; a short press opens the item's card with the item menu. Also the card objects.
#include <algorithm>
#include <cmath>

#include "backpack/item_movement.h"
#include "backpack/item_movement_manager.h"
#include "backpack/level_up_manager.h"
#include "cards/card.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "cards/context_menu_manager.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/item_toggler_for_controller.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "dungeon/event_button.h"
#include "dungeon/random_event_master.h"
#include "dungeon/save_an_item_on_loss.h"
#include "dungeon/simple_click_item.h"
#include "dungeon/store.h"
#include "heroes/carving.h"
#include "heroes/combat_pet.h"
#include "heroes/energy_emitter.h"
#include "combat/pet_master.h"
#include "heroes/pet_item.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item_zuvizuvu.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/input/input_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "run/game_manager.h"
#include "run/item_pouch_master.h"
#include "run/run_type_manager.h"
#include "saves/save_manager.h"

using ItemStatus = Item2::ItemStatusEffect::Type;
using Phase = GameManager::InventoryPhase;
using Requirement = EventButton::Requirements;

namespace {

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

// With no save manager this reports busy, so hovers, presses and clicks stay ignored until one
// exists.
bool SavingOrLoading() { return !SaveManager::main || SaveManager::main->isSavingOrLoading; }

bool MenuLetsActOutside() { return !ContextMenuManager::main || ContextMenuManager::main->CanInteractOutsideMenu(); }

bool MenuClosed() {
  return !ContextMenuManager::main || ContextMenuManager::main->currentState == ContextMenuManager::State::noMenu;
}

// OnPressStart and OnPressEnd both drop "confirm" while a bumper is held, so the pair stays
// consistent: a chord neither picks an item up nor puts it down.
bool BumperHeld() {
  return DigitalCursor::main && (DigitalCursor::main->GetInputHold("leftBumper") || DigitalCursor::main->GetInputHold("rightBumper"));
}

bool PointerOverInterface() {
  const engine::EventSystem* events = engine::EventSystem::current();
  return events && events->IsPointerOverGameObject();
}

// Without a flow manager the answer is outOfBattle, so a pressed carving outside the grid is then
// treated as an offer and not as a summoning.
GameFlowManager::BattlePhase BattlePhase() {
  return GameFlowManager::main ? GameFlowManager::main->battlePhase : GameFlowManager::BattlePhase::outOfBattle;
}

}  // namespace

// ---- pointer callbacks ----

void ItemMovement::OnColliderPressed() {
  // Update counts this up while isTouchDown is set, and the end of StopDrag compares it with 0.3 s
  // to recognise a short press. It has to restart before ClickOrPress, which may begin the drag.
  touchDownTime = 0;
  isTouchDown = true;
  ContextMenuManager* menu = ContextMenuManager::main;
  if (menu && menu->selectedItemMovement && menu->selectedItemMovement->previewCard) menu->selectedItemMovement->RemoveCard();
  ClickOrPress();
  // Pressing the item the menu has selected uses it at once.
  if (menu && menu->selectedItem && menu->selectedItem.get() == myItem.get() && inGrid && !lockUse) {
    // isButton is true here, which passes the guard in ClickItem that stops plain clicks outside
    // events and the choose phase. lockUse blocks this path while StopDragInCombat has the item
    // placed provisionally.
    ClickItem(false, true, false);
  }
}

void ItemMovement::OnColliderClicked() {
  isTouchDown = false;
  // A controller user never gets a click from a collider release; with no cursor object at all the
  // release still counts.
  if (!DigitalCursor::main || DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) ConsiderClick();
}

// ---- cursor dispatch ----

void ItemMovement::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (!MenuLetsActOutside()) return;
  // overrideKeyName lets a caller press with whatever key name it has, and it skips the bumper
  // test as well.
  if (overrideKeyName || (keyName == "confirm" && !BumperHeld())) ClickOrPress();
}

void ItemMovement::OnPressEnd(const std::string& keyName) {
  if (!MenuLetsActOutside() || !Singleton::Instance || !Singleton::Instance->clickOnceToPickupAndAgainToDrop) return;
  if (keyName != "confirm" || BumperHeld()) return;
  if (GameManager::main) GameManager::main->isShowCardButton = false;
  // EndDragByInput may ask for the same drop in this frame. StopDrag returns at once when
  // isStoppingDrag is already set, so the second request does nothing.
  StartCoroutine(StopDrag());
}

void ItemMovement::OnCursorStart() {
  if (SavingOrLoading() || PointerOverInterface() || isTransiting) return;
  if (animator) animator->SetEnabled(false);
  if (const auto* pet = GetComponent<PetItem>(); pet && pet->petMaster) pet->petMaster->ShowOutline();
  if (ItemTogglerForController::main) ItemTogglerForController::main->SetItem(myItem.get());
}

void ItemMovement::OnCursorHold() {
  GameManager* run = GameManager::main;
  if (!run || SavingOrLoading() || !myItem || myItem->destroyed || isTransiting || isStoppingDrag) return;
  // An open pouch's window in front of the item takes the cursor.
  float windowZ = 0;
  // A smaller z is nearer to the viewer: a window at z -2 blocks an item at z 0, but not an item
  // at z -3.
  if (ItemPouchMaster::IsBlocked(ItemPouchMaster::PointerPosition(), windowZ) && windowZ < transform().position().z) {
    return;
  }
  const int order = spriteRenderer ? spriteRenderer->sortingOrder : 0;
  // Items with a sorting order of 2 or more stay reachable under the interface, and so do carvings
  // of any order. A missing renderer counts as order 0 and is therefore covered.
  if (PointerOverInterface() && order <= 1 && !HasType(*myItem, Item2::ItemType::Carving)) return;
  if (isMovingItem) return;
  if (run->viewingEvent && moveToItemTransform && order <= 1 && !run->inSpecialReorg && run->inventoryPhase != Phase::choose) return;
  if (run->inventoryPhase == Phase::notInteractable) return;
  if (SingleUI::IsViewingPopUp()) {
    const engine::Transform* window = SingleUI::GetPopUp();
    // While a pop-up is open, an item reacts only if it sits inside that pop-up's own hierarchy. A
    // pop-up without a transform blocks them all.
    if (!window || !transform().IsChildOf(*window)) return;
  }
  const bool pressing = engine::Input::GetMouseButton(0) || (DigitalCursor::main && DigitalCursor::main->GetInputDown("confirm"));
  if (pressing) {
    if (!isDragging) RemoveCard();
  } else if (inGrid && !isDragging && !run->draggingItem && !isMovingItem && !isShowingHighlights) {
    // This runs on every frame of a hover, so isShowingHighlights in the condition keeps the
    // highlight search from being repeated while the highlights are up.
    AddHighlights();
    if (ItemTogglerForController::main) ItemTogglerForController::main->SetItemIfUnset(myItem.get());
  }
}

void ItemMovement::OnCursorEnd() {
  // The toggler and the pet outline are released before the early return below. Otherwise a cursor
  // leaving during a save, a move or a drag would leave both set.
  if (ItemTogglerForController::main) ItemTogglerForController::main->ResetItem();
  if (const auto* pet = GetComponent<PetItem>(); pet && pet->petMaster) pet->petMaster->HideOutline();
  if (SavingOrLoading() || isMovingItem || isTransiting || isAnimating || isDragging) return;
  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
}

// ---- presses and clicks ----

void ItemMovement::ClickOrPress() {
  if (!myItem) myItem = GetComponent<Item2>();
  if (DigitalCursor::main) DigitalCursor::main->UpdateToMousePosition();
  if (SavingOrLoading() || (ItemMovementManager::main && ItemMovementManager::main->isRunning)) return;
  GameManager* run = GameManager::main;
  if (!run || !myItem) return;
  // Once the run is lost a press can only offer the item to the keeper, if there is one; nothing
  // can be dragged or bought any more.
  if (run->dead) {
    // A lost story run offers one item to keep.
    if (auto* keeper = engine::FindObjectOfType<SaveAnItemOnLoss>()) keeper->GetItem(*myItem);
    return;
  }
  if (SingleUI::IsViewingPopUp()) {
    const engine::Transform* window = SingleUI::GetPopUp();
    if (!window || !transform().IsChildOf(*window)) return;
  }
  if (!moveToItemTransform) return;

  Carving* carving = GetComponent<Carving>();
  const bool isCarving = HasType(*myItem, Item2::ItemType::Carving);
  if (isCarving && !inGrid && BattlePhase() == GameFlowManager::BattlePhase::outOfBattle) {
    // A carving offered to the deck hero: bought, then added to the deck from the item menu.
    if (!carving || carving->myUIlocation) return;
    // The limit applies to items that would still return to their offered place. A carving already
    // taken has that flag cleared further down and is not refused again.
    if (run->limitedItemReorganize && run->numOfItemsAllowedToTake <= 0 && returnsToOutOfInventoryPosition) {
      Refuse("gm9", true);
      return;
    }
    const bool shop = engine::FindObjectOfType<Store>() != nullptr;
    // Having exactly the price is enough: 20 gold buys a carving that costs 20, while one that
    // costs 21 is refused.
    if (shop && run->goldAmount < myItem->cost) {
      Refuse("gm35a", false);
      return;
    }
    ContextMenuManager* menu = ContextMenuManager::main;
    // Selected means that the item menu is up and shows this very item. A press on an offered
    // carving that is not selected neither charges gold nor adds it to the deck.
    const bool selected = menu && menu->currentState != ContextMenuManager::State::noMenu && menu->selectedItem.get() == myItem.get();
    if (shop && myItem->isForSale) {
      if (!selected) return;
      run->ChangeGold(-myItem->cost);
    }
    if (Zodo::main && !run->IsConsideringCurseReplacement() && selected) {
      menu->ClearState();
      returnsToOutOfInventoryPosition = false;
      StopAllMovements();
      TakeOffTheAltar();
      Zodo::main->AddNewCarvingToUndrawn(gameObject());
    }
    return;
  }
  if (isCarving && !inGrid) {
    // Summoned by dragging it onto the backpack.
    if (!carving) return;
    // Energy is tested before gold, so a hero short of both is told about energy. With no player
    // the energy counts as 0 and only a carving that costs none can pass.
    const int ap = Player::main ? Player::main->AP : 0;
    if (ap < Item2::GetCurrentCost(Item2::Cost::Type::energy, carving->summoningCosts)) {
      Refuse("gm15", false);
    } else if (run->goldAmount < Item2::GetCurrentCost(Item2::Cost::Type::gold, carving->summoningCosts)) {
      Refuse("gm27", false);
    } else {
      // Nothing is paid yet. The drag only starts here, StopDragInCombat tests the costs again at
      // the drop, and PlayCarving takes them.
      StartDrag();
    }
    return;
  }
  const bool listed = std::any_of(run->itemsForSpecialReorganization.begin(), run->itemsForSpecialReorganization.end(),
                                  [&](const auto& o) { return o.get() == &gameObject(); });
  if (run->inventoryPhase == Phase::open ||
      (run->inventoryPhase == Phase::specialReorganization && (listed || !inGrid))) {
    TakeOffTheAltar();
    StartDrag();
    return;
  }
  // Otherwise only a move in combat is possible.
  const bool movable = myItem->CheckForStatusEffect(ItemStatus::canBeMovedInCombat) ||
                       myItem->CheckForStatusEffect(ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition);
  // The phase may still be locked at this point; StartDragWithoutChecks turns it into inCombatMove
  // during the player's turn. The costs are tested now so that an item the hero cannot use is not
  // lifted at all.
  if (inGrid && movable && BattlePhase() == GameFlowManager::BattlePhase::playerTurn &&
      run->reorgnizeItem.get() != &gameObject() && myItem->CanBeUsedActive(true, myItem->costs, true, false, nullptr, false, false)) {
    StartDrag();
  }
}

void ItemMovement::TakeOffTheAltar() {
  // Taking the free item off a click item's altar is that click item's click: it covers the
  // altar, and the room holds the hero until its click item has been clicked.
  if (parentAltar) {
    if (auto* altar = parentAltar->GetComponent<SimpleClickItem>()) altar->Click();
  }
  // Clearing the reference makes later calls do nothing, so picking the same item up again does
  // not click the altar a second time.
  parentAltar = {};
}

void ItemMovement::ConsiderClick() {
  if (SavingOrLoading()) return;
  const bool pad = DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller;
  // With a pointer, interface in front of the item swallows the click unless the item is drawn at
  // order 2 or higher. The pad skips this test.
  if (!pad && PointerOverInterface() && spriteRenderer && spriteRenderer->sortingOrder < 2) return;
  if (!MenuClosed()) return;
  // A pet whose inventory is closed opens it on a click; the item itself is considered for use
  // only once the inventory is showing.
  if (const auto* pet = GetComponent<PetItem>(); pet && pet->petMaster && !pet->petMaster->showingInventory) {
    pet->petMaster->OpenInventory();
    return;
  }
  // With isButton false, ClickItem goes on only during an event or in the choose phase. Ordinary
  // use comes from OnColliderPressed, on the item the menu has selected.
  ClickItem(false, false, false);
}

void ItemMovement::ClickItem(bool dontShowNegative, bool isButton, bool isSureForge) {
  GameManager* run = GameManager::main;
  if (!myItem || !run || run->inSpecialReorg || run->dead || !moveToItemTransform) return;
  if (!run->viewingEvent && !isButton && run->inventoryPhase != Phase::choose) return;
  const ContextMenuManager* menu = ContextMenuManager::main;
  // A plain click must agree with the menu about which item is selected. Button presses and sure
  // forges name their item themselves and skip this.
  if (menu && menu->selectedItem.get() != ContextMenuManager::GetItem() && !isButton && !isSureForge) return;
  if (!SingleUI::FreeToInteractWith(transform())) return;
  if (run->inventoryPhase == Phase::choose) {
    // This stands before the inGrid test, so items lying outside the backpack can be offered to an
    // event too.
    ChooseItemForEvent();
    return;
  }
  if (!inGrid) return;
  if (GetComponent<specialItemZuvizuvu>() && CombatPet::GetLivePets().empty()) {
    Refuse("gm52a", false);
    return;
  }
  PetItem2* pet = GetComponent<PetItem2>();
  if (pet && !pet->combatPet) {
    // A pet item with no pet in the fight yet is a summoning, so it never reaches ConsiderUse
    // below.
    if (GameFlowManager::main) GameFlowManager::main->ConsiderSummon(pet);
    return;
  }
  // Items that move in combat are used by dragging them.
  if (myItem->CheckForStatusEffect(ItemStatus::canBeMovedInCombat) ||
      myItem->CheckForStatusEffect(ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition)) {
    return;
  }
  GameFlowManager* flow = GameFlowManager::main;
  VE8Manager* circuit = VE8Manager::instance;
  const bool circuitRuns = circuit && circuit->isRunning;
  // A circuit item the hero may start by hand fires the circuit from itself.
  const bool startsCircuit = myItem->CheckForStatusEffect(ItemStatus::runsAutomaticallyOnCoreUse) ||
                             myItem->CheckForStatusEffect(ItemStatus::canBeUsedByVE8Directly);
  if (flow && circuit && !circuitRuns && startsCircuit && GetComponent<EnergyEmitter>() &&
      flow->battlePhase == GameFlowManager::BattlePhase::playerTurn &&
      myItem->CanBeUsedActive(false, myItem->costs, true, false, nullptr, false, false)) {
    // The exit flag is cleared before the turn starts, so one left over from an earlier run cannot
    // be taken for this one. The flow manager hosts the coroutine, not the item.
    circuit->exit = false;
    flow->StartCoroutine(circuit->StartTurn(false, &gameObject()));
    return;
  }
  const bool energyHero = Player::main && Player::main->characterName == Character::CharacterName::VE8;
  // Example: for VE8, an item with canBeUsedByVE8Directly is used while the circuit is idle, and
  // other items are not. For other heroes any item outside a pouch may be used, and the direct
  // effect also lifts the pouch limit.
  const bool direct = myItem->CheckForStatusEffect(ItemStatus::canBeUsedByVE8Directly) && !circuitRuns;
  if (flow && ((!energyHero && !inPouch) || direct)) flow->ConsiderUse(myItem.get(), dontShowNegative);
}

void ItemMovement::ChooseItemForEvent() {
  GameManager* run = GameManager::main;
  if (!run || !myItem) return;
  const bool combines = GameFlowManager::main && GameFlowManager::main->selectedItem && myItem->canBeComboed;
  // A combo pick in battle has no event behind it: the click is the combo's use.
  if (!run->eventButton) {
    // ConsiderUse is reached only when a first item is already selected and this one can be
    // combined. Any other click without an event is ignored.
    if (combines) GameFlowManager::main->ConsiderUse(myItem.get(), false);
    return;
  }
  EventButton& button = *run->eventButton;
  // The common end of an accepted offer: the item and the accepted flag are stored on the button
  // before FinishReorganizeButton runs, and the event window that asked is shown again last.
  // Callers must have finished their tests and payments first.
  auto accept = [&](bool closeEventWindows) {
    if (closeEventWindows) {
      for (RandomEventMaster* window : engine::FindObjectsOfType<RandomEventMaster>()) engine::Destroy(&window->gameObject());
    }
    button.sacrificedItem = myItem;
    button.sacrificeAccepted = true;
    run->FinishReorganizeButton();
    if (button.randomEventMaster) button.randomEventMaster->gameObject().SetActive(true);
  };

  // A request for one specific item is settled before combos, so an item selected for a combo
  // cannot divert it.
  if (button.requirement == Requirement::specificItemSacrifice) {
    // Variants of one item are accepted alike.
    if (button.requiredItem && Item2::GetDisplayName(gameObject().name) == Item2::GetDisplayName(button.requiredItem->name)) {
      if (run->destroySelectedItem) DelayDestroy();
      accept(false);
    } else {
      // A request that names no required item ends here for whatever is offered.
      StartCoroutine(Shake());
    }
    return;
  }
  if (combines) {
    GameFlowManager::main->ConsiderUse(myItem.get(), false);
    return;
  }
  // An empty rarity list accepts every rarity.
  const bool rarityFits = button.requiredRarities.empty() ||
                          std::find(button.requiredRarities.begin(), button.requiredRarities.end(), myItem->rarity) !=
                              button.requiredRarities.end();
  // Pets are refused even when their types match the request, because an item can carry several
  // types at once.
  if (!Item2::ShareItemTypes(myItem->itemType, button.requiredItemType) || HasType(*myItem, Item2::ItemType::Pet) ||
      !rarityFits) {
    if (button.requiredRarities.size() == 1 && button.requiredRarities.front() == Item2::Rarity::Common) {
      Refuse("ce42a", false);
    }
    StartCoroutine(Shake());
    return;
  }

  // Every test runs before the item pays anything: a refused item keeps its forge and is not
  // consumed.
  const bool forging = (button.requirement == Requirement::itemSelectNonForged ||
                        button.requirement == Requirement::carvingSelectNonForged) &&
                       !RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::unlimitedForges);
  // One forge is the price. An item with 1 left passes, pays it below and is left with 0, so the
  // next request refuses it.
  if (forging && myItem->GetStatusEffectValue(ItemStatus::canBeForged) < 1) {
    Refuse("gm48", true);
    return;
  }
  // This is a separate test because the unlimitedForges property switches the forge test off, and
  // a carving is still required then.
  if (button.requirement == Requirement::carvingSelectNonForged && !HasType(*myItem, Item2::ItemType::Carving)) {
    StartCoroutine(Shake());
    return;
  }
  if (forging) myItem->ChangeStatusEffectValue(ItemStatus::canBeForged, Item2::ItemStatusEffect::Length::permanent, -1);
  if (run->destroySelectedItem) DelayDestroy();
  accept(true);
}

// ---- the card ----

engine::Coroutine ItemMovement::CroOpenCard() {
  while (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) co_await engine::NextFrame();
  if (ContextMenuManager* menu = ContextMenuManager::main) {
    // OpenCard shows a card only if the menu's selected item and selected movement belong
    // together, so both are set before the call.
    menu->selectedItem = myItem;
    menu->selectedItemMovement = this;
  }
  OpenCard(true);
}

void ItemMovement::OpenCard(bool isforce) {
  HoveringAnimation();
  GameManager* run = GameManager::main;
  ContextMenuManager* menu = ContextMenuManager::main;
  const bool levelUpIdle = LevelUpManager::main && !LevelUpManager::main->levelingUp;
  // An unforced opening needs no card yet, no level-up, a closed menu, no drag and no running
  // effects, though a special reorganisation ignores the effects.
  const bool mayOpen = !previewCard && levelUpIdle && MenuClosed() && !isDragging &&
                       (!GameFlowManager::main || !GameFlowManager::main->isCheckingEffects ||
                        (run && run->inSpecialReorg));
  if (isforce || mayOpen) {
    // No card in a battle outside a reorganisation.
    if (run && run->isInBattle && !run->isReorganizing) return;
    if (menu && menu->selectedItem && menu->selectedItemMovement.get() == menu->selectedItem->GetComponent<ItemMovement>()) {
      ShowCard(nullptr, 0, 0);
      menu->debug();
    }
    return;
  }
  // Reached when an unforced opening is not allowed, for instance because a card is already up.
  // The pad's context button then replaces the card with a fresh one.
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller &&
      DigitalCursor::main->GetInputDown("contextMenu")) {
    RemoveCard();
    ShowCard(nullptr, 0, 0);
  }
}

engine::GameObject* ItemMovement::ShowCard(engine::GameObject* pretendParent, float deltaX, float deltaY) {
  // Cards of all items close first, so no earlier hover card stays beside the new one.
  RemoveAllCards();
  if (!myItem || myItem->destroyed) return nullptr;
  if (!cardPrefab && Singleton::Instance) cardPrefab = Singleton::Instance->cardPrefabstandby;
  if (!cardPrefab) return nullptr;
  engine::GameObject* secondary = engine::GameObject::FindWithTag("SecondaryCanvas");
  engine::Canvas* canvas = secondary ? secondary->GetComponentInChildren<engine::Canvas>() : nullptr;
  engine::GameObject* card = engine::Instantiate(*cardPrefab, {0, 0, 0}, 0, canvas ? &canvas->transform() : nullptr);
  previewCard = card;
  if (Card* window = card->GetComponentInChildren<Card>()) {
    // The shifts are cut to whole numbers toward zero: 12.7 becomes 12 and -12.7 becomes -12.
    window->deltaX = int(deltaX);
    window->deltaY = int(deltaY);
  }
  ApplyCardToItem(*card, nullptr, nullptr, false);
  if (pretendParent) {
    if (Card* own = card->GetComponent<Card>()) own->parent = pretendParent;
  }
  return card;
}

// Unlike ShowCard, this neither closes other cards nor stores the new one in previewCard.
// RemoveCard will not find it, so the caller has to keep the returned object and close it.
engine::GameObject* ItemMovement::ShowCardDirect(Item2& itemOverride, const engine::SpritePtr& spriteOverride, float deltaX) {
  if (!cardPrefab && Singleton::Instance) cardPrefab = Singleton::Instance->cardPrefabstandby;
  if (!cardPrefab) return nullptr;
  engine::GameObject* secondary = engine::GameObject::FindWithTag("SecondaryCanvas");
  engine::Canvas* canvas = secondary ? secondary->GetComponentInChildren<engine::Canvas>() : nullptr;
  engine::GameObject* card = engine::Instantiate(*cardPrefab, {0, 0, 0}, 0, canvas ? &canvas->transform() : nullptr);
  if (Card* window = card->GetComponentInChildren<Card>()) window->deltaX = int(deltaX);
  ApplyCardToItem(*card, &itemOverride, spriteOverride, false);
  return card;
}

void ItemMovement::ApplyCardToItem(engine::GameObject& card, Item2* itemOverride, const engine::SpritePtr& spriteOverride,
                                   bool headless) {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!myItem) myItem = GetComponent<Item2>();
  card.transform().SetAsFirstSibling();
  Card* window = card.GetComponentInChildren<Card>();
  if (!window) return;
  if (engine::Image* icon = window->iconSprite.get()) {
    // A curse symbol wins over both the override and the item's own picture, and is tinted dark
    // red.
    if (curseSymbol && curseSymbol->sprite) {
      icon->sprite = curseSymbol->sprite;
      icon->color = {0.6f, 0, 0, 1};
    } else {
      icon->sprite = spriteOverride ? spriteOverride : (spriteRenderer ? spriteRenderer->sprite : nullptr);
    }
    // Scaled to 170 along its diagonal, keeping its proportions; a tall item lies on its side.
    icon->SetNativeSize();
    engine::RectTransform& rect = icon->rectTransform();
    const engine::Vector2 native = rect.sizeDelta();
    const float diagonal = native.magnitude();
    // Example: a 300 by 400 picture has a diagonal of 500, so it is scaled by 0.34 to 102 by 136.
    // An empty picture gets a zero size, which avoids a division by zero.
    engine::Vector2 fitted = diagonal > 0 ? native * (170 / diagonal) : engine::Vector2{};
    // The item's own size decides this, not the picture's. A 1 by 2 item is turned by -90 degrees
    // and enlarged by 1.2, so its diagonal becomes 204.
    if (size.x < size.y) {
      icon->transform().SetLocalEulerAngles({0, 0, -90});
      fitted *= 1.2f;
    }
    rect.SetSizeDelta(fitted);
  }
  Item2* described = itemOverride ? itemOverride : myItem.get();
  if (!described) return;
  // The totals are worked out before the card reads its descriptions from the same item.
  described->GetEffectTotals();
  window->GetDescriptions(*described, &gameObject(), headless);
}

void ItemMovement::RemoveCard() {
  if (!previewCard) return;
  if (Card* window = previewCard->GetComponentInChildren<Card>()) {
    // A card with a Card component closes through its own EndHover; only an object without one is
    // destroyed directly.
    window->EndHover();
  } else {
    engine::Destroy(previewCard.get());
  }
  // Dropped at once, so a repeated call returns early and OpenCard may show a new card even if the
  // old one is still closing.
  previewCard = {};
  if (DigitalCursor::main) DigitalCursor::main->UpdateContextControls();
  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
}

void ItemMovement::RemoveAllCards() {
  // Items join allItems in OnEnable and leave it in OnDestroy, so a disabled item's card is closed
  // too. RemoveCard must not add or remove items while this loop runs.
  for (ItemMovement* item : allItems) item->RemoveCard();
}
