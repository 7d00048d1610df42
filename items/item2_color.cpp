// The tint of an item's sprite, which tells the player whether the item can be used now.
#include "backpack/item_border_background.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "dungeon/event_button.h"
#include "frontend/tutorial_manager.h"
#include "heroes/carving.h"
#include "heroes/pet_item2.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kHalfGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kCarvingGrey{0.4f, 0.4f, 0.4f, 1};
constexpr engine::Color kDarkGrey{0.2f, 0.2f, 0.2f, 1};

using Requirements = EventButton::Requirements;
}  // namespace

// Goes through Items(allItems) and recomputes each tint from the current state.
void Item2::SetAllItemColors() {
  for (Item2* item : Items(allItems)) item->SetColor();
}

// The tests run from the most specific situation to the general one, and in each chain the first
// match decides, so their order is part of the rule. Managers and components still missing are
// looked up here first; those that stay null are tolerated by the checks below.
void Item2::SetColor() {
  if (!gameManager) gameManager = GameManager::main;
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;
  if (!player) player = Player::main;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!itemMovement) itemMovement = GetComponent<ItemMovement>();
  if (!vE8Manager) vE8Manager = VE8Manager::instance;
  if (!tutorialManager) tutorialManager = TutorialManager::main;
  auto tint = [this](engine::Color color) {
    if (spriteRenderer) spriteRenderer->color = color;
  };

  if (vE8Manager && vE8Manager->isTesting) tint(kWhite);
  // While the hero is dead, an item is being reorganised or the chest tutorial runs, every
  // item shows plainly and its border keeps its colour.
  if ((gameManager && (gameManager->dead || gameManager->reorgnizeItem.get() == &gameObject())) ||
      (tutorialManager && tutorialManager->tutorialSequence == TutorialManager::TutorialSequence::organizeChest)) {
    tint(kWhite);
    // This exit also clears setMyColor, as the normal end does, but returns before the borders are
    // refreshed.
    setMyColor = {};
    return;
  }

  const bool inGrid = itemMovement && itemMovement->inGrid;
  Carving* carving = GetComponent<Carving>();
  // While an item is selected, costs do not matter: only the selected item and those it can be
  // comboed with stay white.
  if (gameFlowManager && gameFlowManager->selectedItem) {
    tint(gameFlowManager->selectedItem.get() == this || canBeComboed ? kWhite : kHalfGrey);
  } else if (carving && !inGrid) {
    // A carving in the hand shows whether its summoning can be paid.
    CostList& summoning = carving->summoningCosts;
    const bool inBattle = gameFlowManager && gameFlowManager->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
    const int gold = GetCurrentCost(Cost::Type::gold, summoning);
    const int energy = GetCurrentCost(Cost::Type::energy, summoning);
    if (!inBattle) {
      // Outside battle a carving in the hand is never greyed for its cost.
      tint(kWhite);
    } else if (gold != kUnset && gameManager && gold > gameManager->goldAmount) {
      // Gold is tested before energy: a price of 10 with 8 gold greys the carving however much
      // energy is left. kUnset means there is no such cost.
      tint(kHalfGrey);
    } else if (energy == kUnset) {
      tint(kWhite);
    } else {
      // An exact match is enough: energy 3 with 3 AP stays white, with 2 AP it turns grey.
      tint(player && energy > player->AP ? kHalfGrey : kWhite);
    }
  } else {
    const int mana = GetCurrentCost(Cost::Type::mana, costs);
    const EventButton* button = gameManager ? gameManager->eventButton.get() : nullptr;
    // Includes the test for a button, so the branches guarded by choosing can dereference it.
    const bool choosing = gameManager && gameManager->inventoryPhase == GameManager::InventoryPhase::choose && button;
    using Phase = GameManager::InventoryPhase;
    // Comes before the event tests, so an item in the grid that lacks its mana is dark even when
    // an event asks for it.
    if (mana >= 1 && inGrid && !(gameFlowManager && gameFlowManager->TestForMana(*this, mana, false))) {
      tint(kDarkGrey);
    } else if (choosing && button->requirement == Requirements::specificItemSacrifice && button->requiredItem &&
               GetDisplayName(button->requiredItem->name) == DisplayName()) {
      tint(kWhite);
    } else if (choosing && (button->requirement == Requirements::specificItemSacrifice ||
                            (!ShareItemTypes(button->requiredItemType, itemType) &&
                             std::find(button->requiredItemType.begin(), button->requiredItemType.end(),
                                       ItemType::Any) == button->requiredItemType.end()))) {
      // Reached when a specific item is wanted and this is not it, or when the item shares no
      // required type and Any is not listed. An item of a fitting type goes on to the tests below.
      tint(kDarkGrey);
    } else if (gameManager && gameManager->inSpecialReorg && !gameManager->itemsForSpecialReorganization.empty() &&
               std::find(gameManager->itemsForSpecialReorganization.begin(),
                         gameManager->itemsForSpecialReorganization.end(),
                         &gameObject()) == gameManager->itemsForSpecialReorganization.end()) {
      // An empty list restricts nothing, hence the check before the search.
      tint(kDarkGrey);
    } else if (gameManager && gameManager->inventoryPhase != Phase::locked && gameManager->inventoryPhase != Phase::inCombatMove) {
      // In these phases the item is white without asking whether it could be used.
      tint(kWhite);
    } else {
      // A pet that is not out is used by summoning it.
      CostList& useCosts = petItem && !petItem->combatPet ? petItem->summoningCosts : costs;
      if (CanBeUsedActive(false, useCosts, true, true, nullptr, false, false)) {
        tint(kWhite);
      } else {
        // An unusable carving gets a lighter grey than other items.
        tint(std::find(itemType.begin(), itemType.end(), ItemType::Carving) != itemType.end() ? kCarvingGrey : kDarkGrey);
      }
    }
    // Stands outside the chain so that it can override a white chosen above: an item that cannot
    // be forged is dark.
    if (choosing && button->requirement == Requirements::itemSelectNonForged &&
        GetStatusEffectValue(ItemStatusEffect::Type::canBeForged) < 1) {
      tint(kDarkGrey);
    }
  }

  // Borders are refreshed after the item's own tint is settled.
  if (itemMovement && itemMovement->itemBackgroundBordersParent) {
    for (engine::Transform* child : itemMovement->itemBackgroundBordersParent->children()) {
      if (auto* border = child->gameObject().GetComponent<ItemBorderBackground>()) border->SetColor();
    }
  }
  setMyColor = {};
}
