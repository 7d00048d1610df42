#pragma once
// The heroes' own mechanics in the auto-player's battle turn, played by scripted input as a
// player plays them before using the bag's items from their menus: VE8 fires the core's circuit
// with its battle button, Zodo drags the carvings of his hand onto the bag and clears the board
// with its button, Zuvizuvu summons his pets from their menus and lets each act with its own
// action points. Out of battle it takes what the hero's mechanic offers below the bag, and keeps
// what the mechanic needs when an event asks for an item. Vaduzur's cram items are used from
// their menus like any item; his cram button only charges its price and is left alone. Dadod
// has nothing of his own.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle_scene.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/pet_item2.h"
#include "heroes/combat_pet.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"

namespace scenario {

class QuickRunHeroPlay : public BattleScene {
 protected:
  /// The hero's turn goes on: enemies stand and he has not fallen (a press then could land on
  /// the death screen's buttons).
  [[nodiscard]] bool InTheFight() const {
    return Enemy::EnemiesAlive() && flow->battlePhase == Phase::playerTurn && !(GameManager::main && GameManager::main->dead);
  }

  /// The hero's own mechanic, played while enemies stand.
  void PlayTheHerosMechanic() {
    switch (Player::main->characterName) {
      case Character::CharacterName::VE8: FireTheCircuit(); break;
      case Character::CharacterName::Zodo: PlayTheHand(); break;
      case Character::CharacterName::Zuvizuvu: SendOutThePets(); break;
      default: break;
    }
  }

  // What the hero's play needs of the auto-player.
  virtual void UseFromItsMenu(ItemMovement& item) = 0;
  [[nodiscard]] virtual engine::GameObject* BattleButtonOrNone(const std::string& key) const = 0;

  /// Presses the battle button while it takes action points, up to `presses` times.
  int PressWhileItPays(const char* key, int presses, const std::function<void()>& settle) {
    int paid = 0;
    for (int press = 0; press < presses && Enemy::EnemiesAlive() && hero->AP > 0 && flow->battlePhase == Phase::playerTurn; ++press) {
      engine::GameObject* button = BattleButtonOrNone(key);
      if (!button || !button->activeInHierarchy()) break;
      const int ap = hero->AP;
      ClickButton(*button);
      settle();
      if (hero->AP == ap) break;
      ++paid;
    }
    return paid;
  }

  /// Takes one of the offers the hero's own mechanic lays out below the bag, apart from the
  /// reward list: a starting pet, a level-up's components. It goes to the first free place in
  /// reading order, which for VE8 lies on the core's row, in the charge's way. False when none
  /// is laid out or none fits.
  bool TakeTheHerosOwnOffer() {
    PutBackWhatTheHeroCannotSpare();
    for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
      if (!item->returnsToOutOfInventoryPosition || item->inGrid || !item->gameObject().activeInHierarchy()) continue;
      if (!item->myItem || item->myItem->isForSale || Offered(*item)) continue;
      const std::optional<Vector2> place = FirstFreePlace(*item);
      if (!place) continue;
      DragAndDrop(At(*item), *place);
      if (item->inGrid) return true;
    }
    return false;
  }

  /// What the mechanic needs and an event set out of the bag goes back in: VE8's finish refuses
  /// a bag without its core.
  void PutBackWhatTheHeroCannotSpare() {
    for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
      if (item->inGrid || !item->gameObject().activeInHierarchy() || !TheHeroCannotSpare(*item)) continue;
      if (!item->myItem || !item->myItem->isOwned || Offered(*item)) continue;
      if (const std::optional<Vector2> place = FirstFreePlace(*item)) DragAndDrop(At(*item), *place);
    }
  }

  /// An item the hero's mechanic stops without, which an event asking for an item does not get:
  /// a core that starts VE8's charges, one of Zuvizuvu's pets.
  [[nodiscard]] static bool TheHeroCannotSpare(const ItemMovement& item) {
    const auto* emitter = item.GetComponent<EnergyEmitter>();
    return (emitter && emitter->type == EnergyEmitter::Type::creator) || item.GetComponent<PetItem2>();
  }

  /// How often the hero's own mechanic was played: circuit firings, carvings
  /// played, pets summoned and their own actions.
  int mechanicPlays = 0;

 private:
  // ---- VE8 ----
  /// The core's button sends the charge through the circuit; each firing runs until its balls
  /// are spent.
  void FireTheCircuit() {
    mechanicPlays += PressWhileItPays("b11", 3, [&] {
      engine.RunFrames(3);
      engine.RunUntil([&] {
        return !InTheFight() || (!VE8Manager::instance->isRunning && flow->IsComplete() && EnergyBall::energyBalls.empty());
      }, 60);
    });
  }

  // ---- Zodo ----
  /// The hand's carvings dragged one by one onto free places of the bag while points are left
  /// for the clear button, which then strikes with the board's carvings and discards them.
  void PlayTheHand() {
    Zodo& deck = *Zodo::main;
    for (int plays = 0; plays < 8 && InTheFight() && hero->AP > 1; ++plays) {
      if (!PlayACarving(deck)) break;
      ++mechanicPlays;
    }
    if (deck.ThereIsAPlayedCarving()) PressWhileItPays("b16", 1, [&] { engine.RunSeconds(1.5f); });
  }

  /// Drags the first carving of the hand that fits the bag onto it; false when none does.
  bool PlayACarving(const Zodo& deck) {
    for (engine::GameObject* card : deck.GetCarvingsInHandNotPlayed()) {
      auto* carving = card->GetComponent<ItemMovement>();
      if (!carving) continue;
      const std::optional<Vector2> place = FirstFreePlace(*carving);
      if (!place) continue;
      const int ap = hero->AP;
      DragAndDrop(At(*carving), *place);
      if (carving->inGrid || hero->AP != ap) return true;
    }
    return false;
  }

  // ---- Zuvizuvu ----
  /// Each pet of the bag is summoned (one of the hero's points) and acts with its own points.
  void SendOutThePets() {
    for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
      if (!InTheFight()) return;
      auto* pet = item->GetComponent<PetItem2>();
      if (!pet || !item->inGrid || !item->gameObject().activeInHierarchy()) continue;
      if (!pet->combatPet && hero->AP > 0) {
        UseFromItsMenu(*item);
        if (pet->combatPet) ++mechanicPlays;
      }
      for (int bites = 0; bites < 4 && InTheFight() && pet->combatPet && pet->currentAP > 0; ++bites) {
        const int points = pet->currentAP;
        UseFromItsMenu(*item);
        if (pet->currentAP == points) break;
        ++mechanicPlays;
      }
    }
  }

  [[nodiscard]] bool Offered(const ItemMovement& item) const {
    return std::ranges::any_of(run->rewardHideList, [&](const engine::Ref<engine::GameObject>& offer) { return offer.get() == &item.gameObject(); });
  }
};

}  // namespace scenario
