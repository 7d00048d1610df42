// Zodo: the battle's turns: drawing, discarding, banishing and returning carvings, with the
// flights that show each move.
#include <algorithm>

#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "frontend/tutorial_manager.h"
#include "heroes/carving.h"
#include "heroes/ui_carving_spacer.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "presentation/item_animation_proxy.h"
#include "run/game_manager.h"

namespace {

using Length = Item2::Modifier::Length;
using Trigger = Item2::Trigger::ActionTrigger;

// Both StartTurn and DrawNewHand draw up to this many; the natural, weapon and shield cards of the
// first turn count towards it.
constexpr int kHandSize = 5;
constexpr float kSlotWidth = 300;
// DrawCarving puts a freshly drawn carving at this far-off point, so it does not show at its
// former place before its slot and flight are set up.
constexpr engine::Vector3 kParked{-999, -999, 0};

// Entries are compared by the address of the object they hold, so two carvings of the same kind
// stay distinct.
bool Holds(const Zodo::Pile& pile, const engine::GameObject& card) {
  return std::any_of(pile.begin(), pile.end(), [&](const auto& held) { return held.get() == &card; });
}

// Erases each entry that points at the card, and does nothing when the pile does not hold it, so
// callers need not test first.
void Remove(Zodo::Pile& pile, const engine::GameObject& card) {
  std::erase_if(pile, [&](const auto& held) { return held.get() == &card; });
}

// Adding through here keeps a card from being listed twice in the pile, which would double its
// chance in the random draws.
void AddOnce(Zodo::Pile& pile, engine::GameObject& card) {
  if (!Holds(pile, card)) pile.emplace_back(&card);
}

/// One entry chosen uniformly and taken out of the pile; the pile must not be empty.
engine::Ref<engine::GameObject> TakeRandom(Zodo::Pile& pile) {
  // The index runs from 0 to size - 1: a pile of three gives 0, 1 or 2.
  const auto index = std::ptrdiff_t(engine::Random::Range(0, int(pile.size())));
  engine::Ref<engine::GameObject> chosen = pile[size_t(index)];
  pile.erase(pile.begin() + index);
  return chosen;
}

// An exact match only: unlike Item2::ShareItemTypes, it gives ItemType::Any no special meaning.
bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

/// A carving of the type chosen uniformly from the pile (left in it); none when it holds none.
engine::Ref<engine::GameObject> ChooseOfType(Zodo::Pile& pile, Item2::ItemType type) {
  // The loop below dereferences entries without a null test, so the check has to come first.
  Zodo::CheckDeck(pile);
  Zodo::Pile ofType;
  for (const auto& card : pile) {
    const Item2* item = card->GetComponent<Item2>();
    if (item && HasType(*item, type)) ofType.push_back(card);
  }
  // TakeRandom shortens the local list, not the pile. The card leaves the pile later, when
  // DrawCarving removes it.
  return ofType.empty() ? engine::Ref<engine::GameObject>{} : TakeRandom(ofType);
}

/// Frees the carving's cells in the cell index.
void ClearCells(ItemMovement& movement) {
  movement.RemoveGridObjectPositions();
  if (movement.gridObject) movement.gridObject->ClearGridPositions();
}

// Takes away the hand slot that DrawCarving made and stored in myUIlocation. A card without a
// Carving, or without a slot, is passed over.
void RemoveSlot(engine::GameObject& card) {
  Carving* carving = card.GetComponent<Carving>();
  if (carving && carving->myUIlocation) {
    if (auto* spacer = carving->myUIlocation->gameObject().GetComponent<UICarvingSpacer>()) spacer->Remove();
  }
}

void EndViewing(engine::GameObject& card) {
  if (Carving* carving = card.GetComponent<Carving>()) carving->EndMoveToCardViewer();
}

}  // namespace

// ---- battle hooks ----

void Zodo::StartCombat() {
  // The hand goes to the discard pile first, so that the recycling after it also brings those
  // cards back to the draw pile. Carvings in the grid stay drawn.
  DiscardHand(false);
  RecycleCarvings();
  ShowDecks(true);
}

// The first turn fills the hand in order: natural carvings, one weapon, one shield, then random
// cards. With two naturals and both types found, the count goes 5, 3, 2, 1, so one random card
// follows. Six naturals leave -1: no weapon or shield is forced and the final draw loop does not
// run.
void Zodo::StartTurn() {
  int count = kHandSize;
  if (gameFlowManager && gameFlowManager->turnNumber == 1) {
    DrawNaturalCarvings(count);
    for (Item2::ItemType type : {Item2::ItemType::Weapon, Item2::ItemType::Shield}) {
      // Natural carvings have left the draw pile by now, so a weapon drawn as a natural does not
      // stand in for this one; a second weapon is still looked for.
      const engine::Ref<engine::GameObject> chosen = ChooseOfType(undrawnCarvings, type);
      if (chosen && count > 0) {
        DrawCarving(*chosen);
        --count;
      }
    }
  }
  DrawCarvingsFromUndrawn(count);
}

// Passing false spares the carvings in the grid, so what was played outlasts the turn.
void Zodo::EndTurn() { DiscardHand(false); }

void Zodo::EndCombat() {
  // The move must come before RemoveAllModifiers, which walks the draw pile alone; carvings still
  // in another pile would keep their modifiers.
  MoveAllToUndrawn();
  RemoveAllModifiers();
  ShowDecks(false);
}

// ---- drawing ----

void Zodo::DrawCarvingsFromUndrawn(int num) {
  engine::Debug::Log("抽卡" + std::to_string(num));
  for (int i = 0; i < num; ++i) {
    // The draw pile is looked at again for each card, so the discard pile comes back in the middle
    // of a draw. With two cards to draw, four discarded and five wanted, two are drawn, the four
    // are recycled and three of them follow, leaving one.
    CheckDeck(undrawnCarvings);
    if (undrawnCarvings.empty()) {
      RecycleCarvings();
      CheckDeck(undrawnCarvings);
    }
    // Nothing was left to recycle either, so the hand stays smaller than asked for.
    if (undrawnCarvings.empty()) return;
    // The entry is copied out of the pile because DrawCarving erases it there.
    const engine::Ref<engine::GameObject> chosen = undrawnCarvings[size_t(engine::Random::Range(0, int(undrawnCarvings.size())))];
    DrawCarving(*chosen);
  }
}

void Zodo::DrawNewHand() {
  // Discarding first makes the old hand part of the discard pile, so its cards can come straight
  // back if the draw pile runs out.
  DiscardHand(false);
  DrawCarvingsFromUndrawn(kHandSize);
}

// Draws every natural carving in random order and lowers the caller's count by one for each. The
// hand size does not limit it, so num may end below zero.
void Zodo::DrawNaturalCarvings(int& num) {
  CheckDeck(undrawnCarvings);
  // Gathered in a list of their own, since DrawCarving takes cards out of undrawnCarvings while
  // this method is still working.
  Pile natural;
  for (const auto& card : undrawnCarvings) {
    const Item2* item = card->GetComponent<Item2>();
    if (item && item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::Natural)) natural.push_back(card);
  }
  while (!natural.empty()) {
    const engine::Ref<engine::GameObject> chosen = TakeRandom(natural);
    if (!chosen) continue;
    DrawCarving(*chosen);
    --num;
  }
}

// Looks only in the draw pile and does not recycle the discard pile; null means that no carving of
// the type was there.
engine::GameObject* Zodo::DrawCarvingOfType(Item2::ItemType type) {
  const engine::Ref<engine::GameObject> chosen = ChooseOfType(undrawnCarvings, type);
  if (chosen) DrawCarving(*chosen);
  return chosen.get();
}

void Zodo::DrawAllCarvings() {
  CheckDeck(undrawnCarvings);
  // Walks a copy: DrawCarving erases from undrawnCarvings, which would invalidate the loop's
  // iterators.
  for (const auto& card : Pile(undrawnCarvings)) {
    if (card) DrawCarving(*card);
  }
}

void Zodo::DrawCarving(engine::GameObject& drawnCarving) {
  drawnCarving.SetActive(true);
  Item2* item = drawnCarving.GetComponent<Item2>();
  auto* movement = drawnCarving.GetComponent<ItemMovement>();
  // Decided before any pile is touched: a card that cannot be drawn is switched off again and
  // stays in the pile it was in.
  if (!item || item->destroyed || !movement) {
    drawnCarving.SetActive(false);
    return;
  }
  ClearCells(*movement);
  // The card changes pile in the same call, so a caller looping over the draw pile sees it shrink.
  Remove(undrawnCarvings, drawnCarving);
  CheckDeck(drawnCarvings);
  AddOnce(drawnCarvings, drawnCarving);
  drawnCarving.transform().SetPosition(kParked);
  item->RemoveModifiers({Length::whileActive, Length::forTurn}, -999);

  movement->inGrid = false;
  movement->StopAllCoroutines();
  movement->RemoveFromGrid();
  movement->returnsToOutOfInventoryPosition = false;
  if (auto* renderer = drawnCarving.GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(true);
  item->SetColor();

  Carving* carving = drawnCarving.GetComponent<Carving>();
  engine::Ref<engine::Transform> slot;
  // A card without a Carving gets no slot. The slot reference then stays empty and
  // DrawCarvingOverTime skips the flight.
  if (carving) {
    carving->ResetFirstFrames();
    engine::GameObject* content = engine::GameObject::FindWithTag("CarvingSpacerSliderContent");
    if (spacerPrefab && content) {
      engine::GameObject* spacer = engine::Instantiate(*spacerPrefab, &content->transform());
      slot = &spacer->transform();
      // Kept on the carving so that RemoveSlot can find the slot again on discard, banish or
      // return.
      carving->myUIlocation = slot;
      if (auto* width = spacer->GetComponent<UICarvingSpacer>()) width->SetWidth(kSlotWidth);
    }
  }
  if (gameFlowManager) gameFlowManager->CheckConstants();
  if (carving) carving->EndMoveToCardViewer();
  StartCoroutine(DrawCarvingOverTime(&drawnCarving, slot));
  UpdateShowingList();
}

// The references are taken by value because the coroutine outlives the call that starts it. The
// card or its slot may be gone after a wait, so each is tested again before use.
engine::Coroutine Zodo::DrawCarvingOverTime(engine::Ref<engine::GameObject> drawnCarving, engine::Ref<engine::Transform> tt) {
  if (!drawnCarving) co_return;
  // At zero scale the card itself does not show while its proxy is about to fly from the draw pile
  // icon to the slot.
  drawnCarving->transform().SetLocalScale({0, 0, 0});
  co_await engine::WaitForEndOfFrame();
  if (drawnCarving && tt && undrawnCarvingsIcon) {
    if (ItemAnimationProxy* proxy = CreateProxy(*drawnCarving, undrawnCarvingsIcon->position(), tt.get())) {
      // The proxy grows from half to full size on its way.
      proxy->ChangeSettings(engine::Vector3::one() * 0.5f, engine::Vector3::one(), 180, 0.4f);
    }
  }
  // This wait runs even when no proxy was made, so the particles come after the same delay with or
  // without a flight.
  co_await engine::WaitForSeconds(0.38f);
  if (!drawnCarving) co_return;
  if (gameManager) {
    gameManager->AddParticles(drawnCarving->transform().position(), drawnCarving->GetComponent<engine::SpriteRenderer>(),
                              gameManager->carvingSummonParticles.get());
  }
  if (Carving* carving = drawnCarving->GetComponent<Carving>()) carving->ResetFirstFrames();
}

// ---- discarding and banishing ----

void Zodo::DiscardHand(bool discardInGrid) {
  // Walks a copy because DiscardCarving erases from drawnCarvings.
  for (const auto& card : Pile(drawnCarvings)) {
    if (!card) continue;
    Item2* item = card->GetComponent<Item2>();
    auto* movement = card->GetComponent<ItemMovement>();
    if (!item || !movement || (!discardInGrid && movement->inGrid)) continue;
    ClearCells(*movement);
    // The trigger fires before DiscardCarving, while the card is still listed as drawn and keeps
    // its modifiers.
    if (gameFlowManager) gameFlowManager->ConsiderAllEffectsPublic(Trigger::whenNotPlayed, item, {}, true, false);
    DiscardCarving(*card);
  }
}

void Zodo::DiscardCarving(engine::GameObject& card) {
  Item2* item = card.GetComponent<Item2>();
  auto* movement = card.GetComponent<ItemMovement>();
  if (!item || !movement) return;
  ClearCells(*movement);
  // Only a carving that was in the grid fires onDiscard; one dropped from the hand does not. The
  // flag is read before RemoveFromGrid is called.
  if (movement->inGrid) {
    movement->RemoveFromGrid();
    if (gameFlowManager) gameFlowManager->ConsiderAllEffectsPublic(Trigger::onDiscard, item, {}, true, false);
  }
  RemoveSlot(card);
  item->RemoveModifiers({Length::whileActive, Length::untilDiscard}, -1);
  // A banished carving still loses its slot and modifiers above, but must not enter the discard
  // pile, from where RecycleCarvings would bring it back during the battle.
  if (Holds(banishedCarvings, card)) return;
  CheckDeck(drawnCarvings);
  CheckDeck(discardedCarvings);
  Remove(drawnCarvings, card);
  AddOnce(discardedCarvings, card);
  // The flight is only for show: with the label hidden, the piles have changed all the same.
  if (discardedCarvingsText && discardedCarvingsText->gameObject().activeInHierarchy()) {
    CreateProxy(card, card.transform().position(), &discardedCarvingsText->transform());
  }
  UpdateShowingList();
}

// Takes a carving out of the hand, the grid or the discard pile. Unlike DiscardCarving it fires no
// onDiscard effects.
void Zodo::BanishCarving(engine::GameObject& card) {
  if (auto* movement = card.GetComponent<ItemMovement>()) {
    if (movement->inGrid) movement->RemoveFromGrid();
    ClearCells(*movement);
  }
  RemoveSlot(card);
  CheckDeck(drawnCarvings);
  CheckDeck(discardedCarvings);
  CheckDeck(banishedCarvings);
  // The draw pile keeps it: banishing only takes it out of play for the battle.
  Remove(drawnCarvings, card);
  Remove(discardedCarvings, card);
  AddOnce(banishedCarvings, card);
  if (Item2* item = card.GetComponent<Item2>()) {
    item->StopAllCoroutines();
    item->RemoveModifiers({Length::whileActive}, -1);
  }
  if (banishedCarvingsText) CreateProxy(card, card.transform().position(), &banishedCarvingsText->transform());
  if (tutorialManager) tutorialManager->ConsiderTutorial("vuziBanish");
  UpdateShowingList();
}

void Zodo::RemoveAllPlayedCarvings() {
  // Going through DiscardCarving gives each of them the onDiscard effects and cleanup of a single
  // discard.
  for (engine::GameObject* played : GetActiveCarvings()) DiscardCarving(*played);
}

// ---- returning ----

void Zodo::RecycleCarvings() {
  CheckDeck(discardedCarvings);
  while (!discardedCarvings.empty()) {
    const engine::Ref<engine::GameObject> card = TakeRandom(discardedCarvings);
    const Item2* item = card ? card->GetComponent<Item2>() : nullptr;
    // The card has already been taken out of the discard pile, so a missing or destroyed one is
    // dropped here for good, and the loop still ends.
    if (!item || item->destroyed) continue;
    EndViewing(*card);
    AddOnce(undrawnCarvings, *card);
    if (undrawnCarvingsText && undrawnCarvingsText->gameObject().activeInHierarchy() && discardedCarvingsText) {
      CreateProxy(*card, discardedCarvingsText->transform().position(), &undrawnCarvingsText->transform());
    }
  }
}

void Zodo::ReturnBanishedToDeck() {
  CheckDeck(banishedCarvings);
  // TakeRandom shortens the pile on each pass, which is what ends the loop.
  while (!banishedCarvings.empty()) {
    const engine::Ref<engine::GameObject> card = TakeRandom(banishedCarvings);
    undrawnCarvings.push_back(card);
    EndViewing(*card);
    if (banishedCarvingsText && undrawnCarvingsIcon) {
      CreateProxy(*card, banishedCarvingsText->transform().position(), undrawnCarvingsIcon.get());
    }
  }
}

// Sends each drawn carving to the draw pile, whether it lay in the hand or the grid. It leaves the
// grid directly, not through DiscardCarving, so no onDiscard effects fire.
void Zodo::RemoveAllDrawnCarvingsToHand() {
  while (!drawnCarvings.empty()) {
    const engine::Ref<engine::GameObject> card = drawnCarvings.front();
    // Taken out before the null test, so that an empty entry cannot keep the loop going.
    drawnCarvings.erase(drawnCarvings.begin());
    if (!card) continue;
    RemoveSlot(*card);
    if (auto* movement = card->GetComponent<ItemMovement>(); movement && movement->inGrid) movement->RemoveFromGrid();
    undrawnCarvings.push_back(card);
    if (undrawnCarvingsIcon) CreateProxy(*card, card->transform().position(), undrawnCarvingsIcon.get());
  }
}

// Empties the discarded, banished and drawn piles into the draw pile, so that one walk over it
// reaches the whole deck.
void Zodo::MoveAllToUndrawn() {
  RecycleCarvings();
  ReturnBanishedToDeck();
  RemoveAllDrawnCarvingsToHand();
}

// Covers the draw pile only, so call it after MoveAllToUndrawn, as EndCombat does.
void Zodo::RemoveAllModifiers() {
  CheckDeck(undrawnCarvings);
  for (const auto& card : undrawnCarvings) {
    if (Item2* item = card->GetComponent<Item2>()) item->RemoveModifiers({Length::whileActive, Length::forTurn, Length::forCombat}, -999);
  }
}
