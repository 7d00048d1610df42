// GameManager: the free reorganisation of the backpack in battle, the finish that closes every
// reorganisation and pick, the reorganise item Dadod finds, and the clearing of loose items.
#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_border_background.h"
#include "backpack/item_movement.h"
#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/digital_cursor.h"
#include "dungeon/event_button.h"
#include "dungeon/random_event_master.h"
#include "frontend/tutorial_manager.h"
#include "heroes/carving.h"
#include "heroes/curse.h"
#include "heroes/energy_emitter.h"
#include "heroes/stackable_item.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "platform/util/random.h"
#include "presentation/pulse_image.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"

namespace {

using Phase = GameFlowManager::BattlePhase;

// Without a flow manager there is no battle, so screens without combat take the paths for outside
// battle.
bool InBattle() { return GameFlowManager::main && GameFlowManager::main->battlePhase != Phase::outOfBattle; }

/// One of Zodo's carvings (his deck's cards are kept when loose items are cleared).
bool IsDeckCard(const engine::GameObject& object) {
  if (!Zodo::main) return false;
  const Zodo::Pile cards = Zodo::main->GetAllCards();
  // Compared by identity: another copy of the same carving is not a deck card.
  return std::ranges::any_of(cards, [&](const engine::Ref<engine::GameObject>& card) { return card.get() == &object; });
}

// Accepts null, since the finish calls it whether or not a reorganise item exists.
void EnableBoxColliders(engine::GameObject* object, bool enable) {
  if (!object) return;
  for (engine::BoxCollider2D* box : object->GetComponents<engine::BoxCollider2D>()) box->SetEnabled(enable);
}

}  // namespace

// ---- starting ----

void GameManager::ReorganizeButton() {
  // The paid way in. The tests of phase, target and VE8's turn refuse silently; too little AP is
  // the one refusal the player is told about.
  if (!gameFlowManager || gameFlowManager->battlePhase != Phase::playerTurn) return;
  if (!targetedEnemy || targetedEnemy->dead) return;
  Player* hero = Player::main;
  if (!hero) return;
  if (hero->characterName == Character::CharacterName::VE8 && vE8Manager && (vE8Manager->isRunning || vE8Manager->turnSpent)) return;
  // The effects' change is added to the base cost: an effect of +1 makes it 3 for Zuvizuvu and 4
  // for the others.
  const int cost = (hero->characterName == Character::CharacterName::Zuvizuvu ? 2 : 3) +
                   Item2::GetEffectValues(Item2::Effect::Type::ChangeCostOfReorganize);
  if (hero->AP < cost) {
    CreatePopUp(combat::GetTextByKey("gm15"));
    return;
  }
  // The AP is taken after every refusal has been passed, so a refused press costs nothing.
  hero->ChangeAP(-cost);
  StartReorganization();
}

void GameManager::StartReorganization() {
  // A start still waiting for effects is stopped first, so the opening steps do not run twice.
  if (startReorganizationCoroutine) StopCoroutine(startReorganizationCoroutine);
  startReorganizationCoroutine = StartCoroutine(StartReorganizationCoroutine());
}

engine::Coroutine GameManager::StartReorganizationCoroutine() {
  // The onReorganize effects come first, and the loop below holds the backpack shut until they
  // have been worked through.
  if (GameFlowManager::main) GameFlowManager::main->ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::onReorganize, nullptr, {}, true, false);
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForFixedUpdate{};
  while (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) co_await engine::NextFrame{};
  DeselectItem();
  // This has to happen before the reference is cleared below, as the item can no longer be reached
  // through it afterwards.
  if (reorgnizeItem) {
    EnableBoxColliders(reorgnizeItem.get(), true);
    if (auto* stack = reorgnizeItem->GetComponent<StackableItem>()) stack->StartCoroutine(stack->Fake());
  }
  // The finish, the skip and the warning text all check this flag; without it the skip control
  // does nothing and no warning appears.
  inSpecialReorg = true;
  // The reorganise item is an ordinary loose item from now on.
  reorgnizeItem = nullptr;
  RemoveReorganizeItem();
  inventoryPhase = InventoryPhase::open;
  // Raises the backpack's drawing order while the fade is shown. RestoreInventoryLook puts sprites
  // and texts back to 0 at the finish.
  SetInventorySortingOrder(2);
  MoveInventoryToPlacing(2);
  FadeIn(true);
  ShowPromptTextWithKey(combat::GetTextByKey("gm16"), "gm16");
  ShowBasicButtons(ButtonsToEnable::finishReorganizingButton, combat::GetTextByKey("gm17"), "gm17");
  Item2::SetAllItemColors();
  isReorganizing = true;
}

// ---- the finish control ----

bool GameManager::RefuseFinish() {
  // Returns true, with a message and a sound, at the first item that must not stay outside. The
  // first loop looks for a loose item carrying an emitter of type creator.
  for (EnergyEmitter* emitter : engine::FindObjectsOfType<EnergyEmitter>()) {
    const Item2* item = emitter->myItem.get();
    if (emitter->type != EnergyEmitter::Type::creator || !item || !item->itemMovement || item->itemMovement->inGrid) continue;
    CreatePopUp(combat::GetTextByKey("gmVE81"));
    combat::PlaySound("cantMoveHere");
    return true;
  }
  for (const engine::Ref<engine::GameObject>& object : itemsForSpecialReorganization) {
    const Item2* item = object ? object->GetComponent<Item2>() : nullptr;
    // Curses of the special reorganisation must be placed. Those already in the grid or destroyed
    // no longer block, and one that sits under an event window is left to that event.
    if (!item || !item->itemMovement || item->itemMovement->inGrid || item->destroyed) continue;
    if (!Item2::ShareItemTypes(item->itemType, {Item2::ItemType::Curse}) || object->GetComponentInParent<RandomEventMaster>()) continue;
    CreatePopUp(combat::GetTextByKey("gm44") + " " + combat::GetTextByKey(item->displayName));
    combat::PlaySound("cantMoveHere");
    return true;
  }
  return false;
}

// Closes special reorganisations, picks and limited selections alike. The steps down to
// MarkAllAsOwned run even when the finish is then refused; everything that costs or clears
// something comes after the two returns.
void GameManager::FinishReorganizeButton() {
  if (HideReward && HideReward->activeSelf()) {
    HideReward->SetActive(false);
    isShowOrHide = false;
  }
  if (skipDamageText && skipDamageText->gameObject().activeSelf()) skipDamageText->gameObject().SetActive(false);
  if (eventButton && eventButton->randomEventMaster) {
    viewingEvent = true;
    eventButton->randomEventMaster->gameObject().SetActive(true);
  }
  if (Zodo::main) Zodo::main->MarkAllAsOwned();
  if (RefuseFinish()) return;
  // With no special reorganisation, pick or limited selection under way there is nothing to close,
  // so a stray press stops here.
  if (!inSpecialReorg && inventoryPhase != InventoryPhase::choose && !limitedItemReorganize) return;

  EnableBoxColliders(reorgnizeItem.get(), true);
  // Must run before the lists are cleared below, because it looks through the special items for
  // what their curses pushed out.
  PayForItemsLeftOutside();
  for (Curse* curse : engine::FindObjectsOfType<Curse>()) curse->Play();
  if (tutorialManager && tutorialManager->tutorialSequence == TutorialManager::TutorialSequence::organizeChest) {
    tutorialManager->tutorialSequence = TutorialManager::TutorialSequence::openMap;
  }
  if (anchorItemsAfterSpecialReorganization) {
    for (const engine::Ref<engine::GameObject>& object : itemsForSpecialReorganization) {
      Item2* item = object ? object->GetComponent<Item2>() : nullptr;
      if (!item) continue;
      // Every item gets its own effect object. The list holds shared pointers, so a single object
      // would tie the items to one common turn count.
      auto anchor = std::make_shared<Item2::ItemStatusEffect>();
      anchor->type = Item2::ItemStatusEffect::Type::locked;
      anchor->length = Item2::ItemStatusEffect::Length::turns;
      anchor->num = 3;
      anchor->source = "TwitchOrigin";
      item->activeItemStatusEffects.push_back(std::move(anchor));
    }
  }
  // The special state is reset once the steps above have used it, so the next reorganisation
  // starts without old items or a leftover anchor.
  itemsForSpecialReorganization.clear();
  itemsReplacedBySpecialReorgItem.clear();
  anchorItemsAfterSpecialReorganization = false;
  inSpecialReorg = false;
  skippableReorganization = true;
  combat::PlaySound("menuBlip");
  // The card overlay's pick is the choice of its event dialog: confirming it ends that dialog.
  if (engine::GameObject* overlay = engine::GameObject::FindWithTag("VuziCardOverlay")) {
    if (auto* dialog = overlay->GetComponentInChildren<RandomEventMaster>()) dialog->EndEvent();
  }
  if (standardSpawnAfter) {
    // Zuvizuvu's pet level-up offers the standard items after its own pick.
    standardSpawnAfter = false;
    // The leftovers of the first pick go before the standard items arrive. The return skips the
    // closing steps below, so the backpack stays as it is until the next finish.
    RemoveItemsFromLimitedItemGetPeriod();
    StartLimitedItemGetPeriod();
    return;
  }
  ClearAreasForSpecialReorganization();
  FinishLimitedItemSelection();
  ShowInventory();
  DeselectItem();
  // The map pulses as the next step, outside battle and with the battle buttons hidden. The last
  // test keeps repeated finishes from stacking a second PulseImage.
  if (!InBattle() && !(battleActionButtons && battleActionButtons->activeSelf()) && mapButton &&
      !mapButton->GetComponent<PulseImage>()) {
    mapButton->AddComponent<PulseImage>();
  }
  // In battle the loose items are cleared and the backpack is locked again. Outside battle this
  // clearing is skipped and the backpack remains open.
  if (InBattle()) {
    ClearLooseItemsAfterBattleReorganization();
    inventoryPhase = InventoryPhase::locked;
  } else {
    inventoryPhase = InventoryPhase::open;
  }
  RestoreInventoryLook();
  for (engine::GameObject* control : {finishReorganizingButton.get(), HideReward.get(), skipReorganizingButton.get()}) {
    if (control) control->SetActive(false);
  }
  // The end-turn control comes back with its pad binding.
  if (gameFlowManager && gameFlowManager->battlePhase == Phase::playerTurn) ShowBasicButtons(ButtonsToEnable::endTurnButton);
  FadeIn(false);
  if (vE8Manager && vE8Manager->skippedTurnToReorg) {
    // Cleared before EndTurn, so the skipped turn is ended once and a later finish does not end
    // another.
    vE8Manager->skippedTurnToReorg = false;
    if (gameFlowManager) gameFlowManager->EndTurn();
  }
  isReorganizing = false;
  TryStartCurrentDungeonEvent();
}

// Carries out what UpdateFinishButton warns of: both take their numbers from GetDamageForHazards,
// so the damage announced is the damage dealt.
void GameManager::PayForItemsLeftOutside() {
  int outside = 0;
  int hazards = 0;
  int damage = 0;
  GetDamageForHazards(outside, hazards, damage);
  // The hazards are added after the damage has been worked out, so they raise the price of a later
  // skip and not this payment.
  cursesSkipped += hazards;
  if (damage > 0 && Player::main && Player::main->stats) Player::main->stats->ChangeHealth(-damage, nullptr, false);
  // Items a placed curse pushed out of the backpack and that were not put back are lost.
  for (const engine::Ref<engine::GameObject>& object : itemsForSpecialReorganization) {
    const ItemMovement* placed = object ? object->GetComponent<ItemMovement>() : nullptr;
    if (!placed) continue;
    for (const engine::Ref<ItemMovement>& pushed : placed->itemsReplacedByThisCurse) {
      // A pushed item that is back in the grid is kept, and one that no longer exists is passed
      // over.
      if (pushed && !pushed->inGrid) pushed->DelayDestroy();
    }
  }
}

void GameManager::ClearLooseItemsAfterBattleReorganization() {
  // Counted by the pool itself: a cleansed curse is destroyed rather than put back.
  const int storedBefore = CurseManager::Instance ? CurseManager::Instance->CursesStored() : 0;
  // Walks a copy, because removing items may change allItems during the loop.
  for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
    // Placed items, a reorganise item still waiting to be used and Zodo's cards survive. Once the
    // reorganisation has started, reorgnizeItem is null, so the used item is treated like any
    // other loose one.
    if (item->inGrid || &item->gameObject() == reorgnizeItem.get() || IsDeckCard(item->gameObject())) continue;
    if (item->myItem && Item2::ShareItemTypes(item->myItem->itemType, {Item2::ItemType::Curse})) {
      item->PretendDestroyCurse();
    } else {
      item->DelayDestroy();
    }
  }
  // Reports the difference: with 2 curses stored before and 4 after, the change is 2.
  ChangeCurse((CurseManager::Instance ? CurseManager::Instance->CursesStored() : 0) - storedBefore);
  RemoveItemsOutsideGrid();
}

// Works in two passes over one list, so the items are recoloured after all the squares have their
// colours back. Inactive objects are included.
void GameManager::RestoreInventoryLook() {
  if (!inventoryTransform) return;
  const auto renderers = inventoryTransform->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
  for (engine::SpriteRenderer* renderer : renderers) {
    if (renderer->gameObject().CompareTag("GridSquare")) {
      renderer->color = engine::Color::white();
      if (auto* square = renderer->GetComponent<GridSquare>()) square->SetColor();
    }
    // Applies to every sprite under the backpack, not just squares and items.
    renderer->sortingOrder = 0;
  }
  for (engine::SpriteRenderer* renderer : renderers) {
    if (!renderer->gameObject().CompareTag("Item")) continue;
    renderer->color = engine::Color::white();
    if (auto* item = renderer->GetComponent<Item2>()) item->SetColor();
  }
  ItemBorderBackground::SetAllColors();
  for (engine::WorldText* text : inventoryTransform->gameObject().GetComponentsInChildren<engine::WorldText>(true)) text->sortingOrder = 0;
}

// Gives up the items to be placed in exchange for health, then leaves through the normal finish so
// that the closing steps are shared.
void GameManager::SkipReorganizeButton() {
  if (!inSpecialReorg) return;
  for (const engine::Ref<engine::GameObject>& object : itemsForSpecialReorganization) {
    if (auto* item = object ? object->GetComponent<ItemMovement>() : nullptr) item->DelayDestroy();
  }
  // On floor 4 with 2 curses skipped this costs 4 + 2 + 1 = 7 health. The count rises afterwards,
  // so the same skip would next cost 8.
  if (Player::main && Player::main->stats) Player::main->stats->ChangeHealth(-(floor + cursesSkipped + 1), nullptr, false);
  skippableReorganization = true;
  cursesSkipped += 1;
  FinishReorganizeButton();
  // The finish can return before it reaches its own clearing of the areas, so it is repeated here.
  ClearAreasForSpecialReorganization();
}

void GameManager::UpdateFinishButton() {
  if (!skipDamageText) return;
  // Hidden first and shown again at the very end, so each early return leaves no outdated warning
  // on screen.
  skipDamageText->gameObject().SetActive(false);
  if (!inSpecialReorg || !finishReorganizingButton || !finishReorganizingButton->activeInHierarchy()) return;
  int outside = 0;
  int hazards = 0;
  int damage = 0;
  GetDamageForHazards(outside, hazards, damage);
  if (endReorganizeText) endReorganizeText->SetText(combat::GetTextByKey("gm17"));
  if (outside == 0) return;
  // The /x in the text takes the number. With 2 items outside and 5 damage, gm20 is shown with 2,
  // followed by gm20b with 5; without damage the second part is left out.
  std::string warning = engine::Text::ReplaceAll(combat::GetTextByKey("gm20"), "/x", std::to_string(outside));
  if (damage > 0) warning += " " + engine::Text::ReplaceAll(combat::GetTextByKey("gm20b"), "/x", std::to_string(damage));
  skipDamageText->SetText(warning);
  skipDamageText->gameObject().SetActive(true);
}

// ---- the reorganise item ----

void GameManager::ConsiderReorganizeItem() {
  // For Dadod, while battleSpawnItems is at most 2: counts of 0, 1 and 2 let another item through
  // and 3 stops it.
  if (!Player::main || Player::main->characterName != Character::CharacterName::Dadod || battleSpawnItems > 2) return;
  const bool tutorialAsks = tutorialManager && tutorialManager->playType == TutorialManager::PlayType::testing &&
                            tutorialManager->alwaysGenerateReorganizeItem;
  // An item comes on a draw of 4, or whatever the draw when a tutorial under test asks for it.
  if (engine::Random::Range(0, 5) != 4 && !tutorialAsks) return;
  CreateReorganizeItem();
  ++battleSpawnItems;
}

void GameManager::CreateReorganizeItem() {
  if (!reorganizePrompt) return;
  const engine::Vector3 at = reorganizePrompt->transform().position();
  // The tutorial's item also has to be set; otherwise a normal random item is spawned, with its
  // own roll and use of luck.
  const bool tutorialAsks = tutorialManager && tutorialManager->playType == TutorialManager::PlayType::testing &&
                            tutorialManager->alwaysGenerateReorganizeItem && tutorialManager->reorganizeItem;
  engine::GameObject* item = tutorialAsks ? engine::Instantiate(*tutorialManager->reorganizeItem, at, 0)
                                          : SpawnItem(engine::Vector2{at.x, at.y}, 0, 0, false, {});
  if (!item) return;
  // From here until the reorganisation starts, the clearing and moving of loose items pass this
  // one over.
  reorgnizeItem = item;
  reorganizePrompt->SetActive(true);
  const auto* box = item->GetComponent<engine::BoxCollider2D>();
  const float halfHeight = box ? box->size().y / 2 : 0;
  // Half the item's height and a gap of 0.5 go below the prompt: with the prompt at y = 3 and a
  // box 2 high, the item is at 3 - 1 - 0.5 = 1.5. Without a box the height counts as 0.
  reorgGlobal = {-999, at.y - halfHeight - 0.5f, item->transform().position().z};
  item->transform().SetPosition(reorgGlobal);
}

void GameManager::RemoveReorganizeItem() {
  // A prompt that is not showing is left alone, so the way out is not played for nothing.
  if (!reorganizePrompt || !reorganizePrompt->activeInHierarchy()) return;
  if (auto* animator = reorganizePrompt->GetComponent<engine::Animator>()) animator->Play("ReorganizeOut");
}

// ---- loose items ----

void GameManager::RemoveItemsOutsideGrid() {
  // A copy again, since the effects and removals set off by LeaveItemBehind may change the list.
  for (ItemMovement* movement : std::vector(ItemMovement::allItems)) {
    // Put-away items are inactive: a merchant's parked stock, gifts kept by an event, the curse pool.
    if (!movement->gameObject().activeInHierarchy()) continue;
    Item2* item = movement->myItem ? movement->myItem.get() : movement->GetComponent<Item2>();
    if (movement->inGrid || &movement->gameObject() == reorgnizeItem.get() || IsDeckCard(movement->gameObject())) {
      if (item) {
        // What the player keeps stops being merchandise: the sale mark goes and the price returns
        // to its original value.
        item->isForSale = false;
        item->cost = item->originalCost;
      }
      continue;
    }
    LeaveItemBehind(item, movement);
  }
}

// The effects, then the particles, then the removal: the first two still need the item, its
// position and its sprite. An item already destroyed is passed over, so it does not trigger
// whenLeftBehind again.
void GameManager::LeaveItemBehind(Item2* item, ItemMovement* im) {
  if (!item || !im || item->destroyed) return;
  if (GameFlowManager::main) {
    GameFlowManager::main->ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::whenLeftBehind, item, {}, true, false);
  }
  AddParticles(item->transform().position() + engine::Vector3{0, 0, -1}, item->GetComponent<engine::SpriteRenderer>());
  im->DelayDestroy();
}

void GameManager::MoveAllItems() {
  engine::Debug::Log("allmove");
  // A new pass replaces the running one, so two passes do not move the same items.
  if (moveAllItemsCoroutine) StopCoroutine(moveAllItemsCoroutine);
  moveAllItemsCoroutine = StartCoroutine(MoveItems());
}

engine::Coroutine GameManager::MoveItems() {
  co_await engine::WaitForEndOfFrame{};
  // Held as Refs because the loop pauses between items: one destroyed during a pause tests as
  // empty and is skipped.
  std::vector<engine::Ref<ItemMovement>> items(ItemMovement::allItems.begin(), ItemMovement::allItems.end());
  for (const engine::Ref<ItemMovement>& item : items) {
    // Only items in play: one parked inactive (a curse not yet handed out) stays where it is.
    if (!item || !item->gameObject().activeInHierarchy() || item->inGrid || &item->gameObject() == reorgnizeItem.get() ||
        item->isDragging || item->returnsToOutOfInventoryPosition || (InBattle() && item->GetComponent<Carving>())) {
      // Also left out are items being dragged, items with a place of their own to return to, and
      // carvings in battle.
      continue;
    }
    // The move shows the item again where it lands.
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
    // Move is given the item's present position. The waits below start the items one by one, with
    // a physics step between them.
    item->StartCoroutine(item->Move(item->transform().position(), 0));
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForFixedUpdate{};
  }
}

// Opens a reorganisation in which the given items have to be placed. The list is taken by value
// because the coroutine runs on after the call has returned.
engine::Coroutine GameManager::StartOverwriteOnlyReorg(std::vector<engine::GameObject*> itemsThatMustBePlaced, bool anchorItem) {
  co_await engine::WaitForEndOfFrame{};
  // Remembered until the finish, which then locks the placed items for 3 turns.
  anchorItemsAfterSpecialReorganization = anchorItem;
  const bool pointer = DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor;
  for (engine::GameObject* object : itemsThatMustBePlaced) {
    auto* item = object ? object->GetComponent<ItemMovement>() : nullptr;
    if (!item) continue;
    // With the cursor style the items are first brought to one spot in view; with other controls
    // they stay where they are.
    if (pointer) item->StartCoroutine(item->Move({0, 2.4f, 0}, 0));
    if (item->mousePreview) {
      item->mousePreview->gameObject().SetActive(true);
      // The same order as the raised backpack, so the previews are not drawn beneath it.
      if (item->mousePreviewRenderer) item->mousePreviewRenderer->sortingOrder = 2;
    }
  }
  // Cleared once before the loop, since EnterSpecialOrganization runs for every grid found, the
  // backpack's as well as the pets'.
  areasForSpecialReorganizations.clear();
  for (const char* tag : {"GridParent", "PetGridParent"}) {
    for (engine::GameObject* grid : engine::GameObject::FindGameObjectsWithTag(tag)) {
      std::vector<engine::Vector2> squares;
      for (const GridSquare* square : grid->GetComponentsInChildren<GridSquare>()) {
        const engine::Vector3 local = square->transform().localPosition();
        // The squares are given in local coordinates, which is why the grid's transform goes along
        // with them below.
        squares.push_back({local.x, local.y});
      }
      EnterSpecialOrganization(itemsThatMustBePlaced, squares, false, &grid->transform());
    }
  }
  co_await engine::WaitForEndOfFrame{};
  Item2::SetAllItemColors();
  MoveAllItems();
}

// ---- the look of the backpack half ----

void GameManager::SetInventorySortingOrder(int order) {
  if (!inventoryTransform) return;
  engine::GameObject& inventory = inventoryTransform->gameObject();
  for (auto* renderer : inventory.GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->sortingOrder = order;
  for (auto* particles : inventory.GetComponentsInChildren<engine::ParticleSystem>(true)) particles->sortingOrder = order;
  for (auto* text : inventory.GetComponentsInChildren<engine::WorldText>(true)) text->sortingOrder = order;
}

void GameManager::MoveInventoryToPlacing(float height) {
  if (!inventoryTransform) return;
  constexpr float kBagHome = 2;
  // A height of 2 is the resting place: it gives the start y itself, while 5 puts the backpack 3
  // above it.
  const engine::Vector3 dest{0, inventoryStartPosition.y + height - kBagHome, inventoryTransform->position().z};
  StartCoroutine(MoveOverTime(inventoryTransform, dest, 0.3f));
}

void GameManager::FadeIn(bool in) {
  if (!fadeOut) return;
  // The object has to be active before its animation can play. On the way out it is not switched
  // off here, which would cut the fade short.
  if (in) fadeOut->SetActive(true);
  if (auto* animator = fadeOut->GetComponent<engine::Animator>()) animator->Play(in ? "fadeInPartial" : "fadeOutPartial");
}
