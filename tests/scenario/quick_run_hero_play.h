#pragma once
// The heroes' own mechanics in the auto-player's battle turn, played by scripted input as a
// player plays them before using the bag's items from their menus: VE8 fires the core's circuit
// with its battle button, Zodo drags the carvings of his hand onto the bag and clears the board
// with its button, Zuvizuvu summons his pets from their menus and lets each act with its own
// action points. Out of battle it takes what the hero's mechanic offers below the bag, and keeps
// what the mechanic needs when an event asks for an item. Vaduzur's cram items are used from
// their menus like any item, worth what the items they shove do when moved; a cram that would
// shove one of his items off the bag waits, before a battle it is moved where it shoves none
// off, and what was shoved off goes back in after the battle. His cram button only charges its
// price and is left alone. Dadod has nothing of his own.
#include <algorithm>
#include <functional>
#include <optional>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle_scene.h"
#include "backpack/grid_extension.h"
#include "quick_run_hero_sense.h"
#include "quick_run_sense.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/pet_item2.h"
#include "heroes/carving.h"
#include "heroes/combat_pet.h"
#include "heroes/special_item_cram.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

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
  /// Shows the bag in place of the map.
  virtual void ShowTheBag() = 0;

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

  /// What one more use of the item is worth to the hero when his mechanic changes what the card
  /// alone tells (`worth`, per energy): a cram of Vaduzur's is worth what the items it shoves do
  /// when moved, and nothing while it would shove one of his items off the bag.
  [[nodiscard]] static float WorthToTheHero(const ItemMovement& item, float worth) {
    auto* cram = item.gameObject().GetComponentInChildren<SpecialItemCram>();
    if (!cram || !item.myItem) return worth;
    if (ShovesAnItemOffTheBag(item)) return 0;
    float moved = 0;
    for (const Vaduzur::Chain& chain : cram->Chains()) {
      for (const ItemMovement* shoved : chain.items) {
        if (!shoved->myItem) continue;
        const sense::Use use = sense::OnUse(*shoved->myItem, Item2::Trigger::ActionTrigger::onMoveFinish);
        moved += use.damage + use.block * 0.8f + use.heal;
      }
    }
    const sense::Use own = sense::OnUse(*item.myItem);
    return (own.DoesAnything() ? worth : 0) + moved / float(std::max(1, own.energy));
  }

  /// A use that would cost Vaduzur one of his items for the rest of the battle: a cram whose
  /// preview outlines an item (not a curse or hazard) that it would shove off the bag.
  [[nodiscard]] static bool ShovesAnItemOffTheBag(const ItemMovement& item) {
    auto* cram = item.gameObject().GetComponentInChildren<SpecialItemCram>();
    if (!cram) return false;
    for (const Vaduzur::Chain& chain : cram->Chains()) {
      for (const ItemMovement* shoved : chain.items) {
        if (Unwanted(*shoved)) continue;
        for (const Vector2 cell : shoved->FindAllColliders()) {
          if (!OnTheBag(cell + chain.direction)) return true;
        }
      }
    }
    return false;
  }

  /// Takes one of the offers the hero's own mechanic lays out below the bag, apart from the
  /// reward list: a starting pet, a level-up's components, the one of most worth to him first.
  /// It goes to the first free place in reading order. False when none is laid out or none
  /// fits.
  bool TakeTheHerosOwnOffer() {
    PutBackWhatTheHeroCannotSpare();
    GatherWhatWasShovedOff();
    std::vector<ItemMovement*> offers;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (!item->returnsToOutOfInventoryPosition || item->inGrid || !item->gameObject().activeInHierarchy()) continue;
      if (item->myItem && !item->myItem->isForSale && !Offered(*item)) offers.push_back(item);
    }
    std::ranges::stable_sort(offers, std::greater{}, [](ItemMovement* item) { return HerosOwnWorth(*item, 0); });
    for (ItemMovement* item : offers) {
      const std::optional<Vector2> place = FirstFreePlace(*item);
      if (!place) continue;
      DropInTheBag(*item, *place);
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
      if (const std::optional<Vector2> place = FirstFreePlace(*item)) DropInTheBag(*item, *place);
    }
  }

  /// Vaduzur's crams, with the bag shown, are set where their previews shove none of his items
  /// off the bag: each is tried on the free places in turn, and stays where it was when none
  /// serves. True when one was tried elsewhere.
  bool SetTheCrams() {
    bool tried = false;
    for (ItemMovement* cram : std::vector(ItemMovement::allItems)) {
      if (!cram->inGrid || !cram->gameObject().activeInHierarchy() || !ShovesAnItemOffTheBag(*cram)) continue;
      if (!std::exchange(tried, true)) ShowTheBag();
      const Vector2 from = At(*cram);
      bool served = false;
      for (const Vector2 place : FreePlaces(*cram)) {
        if (place == from) continue;
        DragAndDrop(At(*cram), place);
        if ((served = cram->inGrid && !ShovesAnItemOffTheBag(*cram))) break;
      }
      if (!served && At(*cram) != from) DragAndDrop(At(*cram), from);
    }
    return tried;
  }

  /// What a cram shoved off Vaduzur's bag lies beside it again once the battle is over, and goes
  /// back in while there is room.
  void GatherWhatWasShovedOff() {
    if (Player::main->characterName != Character::CharacterName::Vaduzur) return;
    for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
      if (item->inGrid || !item->gameObject().activeInHierarchy() || Unwanted(*item)) continue;
      if (!item->myItem || !item->myItem->isOwned || item->myItem->isForSale || Offered(*item)) continue;
      if (const std::optional<Vector2> place = FirstFreePlace(*item)) DragAndDrop(At(*item), *place);
    }
  }

  /// A curse or hazard: what the hero is glad to see leave the bag.
  [[nodiscard]] static bool Unwanted(const ItemMovement& item) {
    return item.myItem && Item2::ShareItemTypes(item.myItem->itemType, {Item2::ItemType::Curse, Item2::ItemType::Hazard});
  }

  [[nodiscard]] static bool OnTheBag(Vector2 point) {
    return std::ranges::any_of(engine::Physics2D::OverlapPointAll(point),
                               [](const engine::Collider2D* hit) { return hit->gameObject().GetComponent<GridSquare>() != nullptr; });
  }

  /// An item the hero's mechanic stops without, which an event asking for an item does not get:
  /// a core that starts VE8's charges, one of Zuvizuvu's pets.
  [[nodiscard]] static bool TheHeroCannotSpare(const ItemMovement& item) {
    const auto* emitter = item.GetComponent<EnergyEmitter>();
    return (emitter && emitter->type == EnergyEmitter::Type::creator) || item.GetComponent<PetItem2>();
  }

  /// Out of battle, what the hero's mechanic asks of the bag's layout: VE8's charge uses only
  /// the items in its way, so the ones of most worth go there, the best first; Vaduzur's crams
  /// go where they shove none of his items off the bag. Laid out once
  /// for each new `bagState` (a count of what may have changed the bag or the hero's health);
  /// true when something was moved.
  bool TendTheBag(int bagState) {
    if (std::exchange(tendedState, bagState) == bagState) return false;
    if (Player::main->characterName == Character::CharacterName::Vaduzur) return SetTheCrams();
    if (Player::main->characterName != Character::CharacterName::VE8) return false;
    std::vector<ItemMovement*> packed;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid) packed.push_back(item);
    }
    const bool moved = LayTheCircuit();
    // Whatever a change of places pushed out of the bag goes back in.
    for (ItemMovement* item : packed) {
      if (item->inGrid) continue;
      if (const std::optional<Vector2> place = FirstFreePlace(*item)) DropInTheBag(*item, *place);
    }
    return moved;
  }

  /// An offered item's worth to the hero beyond what its card's use does: VE8 uses only what
  /// fits the charge's way, one square of it for each item; Zodo's carvings do theirs when
  /// played.
  [[nodiscard]] static float HerosOwnWorth(ItemMovement& item, float worth) {
    if (Player::main && Player::main->characterName == Character::CharacterName::VE8 && item.myItem) {
      return item.GetSpacesNeeded() == 1 ? hero_sense::CircuitWorth(*item.myItem) : worth * 0.1f;
    }
    // A carving joins Zodo's deck and takes room on the board only while it is played.
    if (Player::main && Player::main->characterName == Character::CharacterName::Zodo && item.GetComponent<Carving>()) {
      return hero_sense::CarvingWorth(item, 5, 5, 1);
    }
    return worth;
  }

  /// The level-up's candidate squares in the order the hero's mechanic wants them: VE8's
  /// first those that lengthen the core's way, nearest first.
  static void OrderTheNewSpaces(std::vector<engine::Ref<GridExtension>>& candidates) {
    if (Player::main->characterName != Character::CharacterName::VE8) return;
    const GridSquare* home = hero_sense::TheCoresHome();
    if (!home) return;
    const Vector2 start = home->transform().position();
    std::ranges::stable_sort(candidates, {}, [&](const engine::Ref<GridExtension>& candidate) {
      if (!candidate) return 1e9f;
      const Vector2 at = candidate->transform().position();
      return std::abs(at.y - start.y) < 0.3f && at.x > start.x ? at.x - start.x : 1e6f;
    });
  }

  /// Drags the item into the bag with its centre at `centre`, held by its top left cell as a
  /// player holds an item by one of its cells: held at its middle, an item two cells long is
  /// held on the line between them and lands a cell off.
  void DropInTheBag(ItemMovement& item, Vector2 centre) {
    const Vector2 fromTheCorner{(item.size.x - 1) / 2, -(item.size.y - 1) / 2};
    DragAndDrop(At(item) - fromTheCorner, centre - fromTheCorner);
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

  /// The bag's items of one square that a pass uses, the most worth first, dragged one by one
  /// into the charge's way in that order.
  bool LayTheCircuit() {
    ShowTheBag();
    ItemMovement* core = hero_sense::TheCore();
    if (!core) return false;
    bool moved = false;
    // The core goes first to where the longest way starts.
    if (const GridSquare* home = hero_sense::TheCoresHome();
        home && (At(*core) - Vector2(home->transform().position())).magnitude() > 0.3f) {
      MoveInto(*core, *home, 0);
      moved = true;
    }
    std::vector<ItemMovement*> ranked;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item == core || !item->inGrid || item->GetSpacesNeeded() != 1 || !item->myItem || item->myItem->destroyed) continue;
      if (hero_sense::CircuitWorth(*item->myItem) > 0) ranked.push_back(item);
    }
    // The components that send out new charges go first, turned along the way: their charges
    // then pass every item after them again.
    std::ranges::stable_sort(ranked, std::greater{}, [](ItemMovement* item) {
      return std::pair(hero_sense::NewCharge(*item->myItem), hero_sense::CircuitWorth(*item->myItem));
    });
    const std::vector<GridSquare*> way = hero_sense::TheChargesWay(*core);
    for (size_t i = 0; i < way.size() && i < ranked.size(); ++i) {
      ItemMovement* there = hero_sense::OneSquareItemOn(*way[i]);
      const int turns = hero_sense::NewCharge(*ranked[i]->myItem) ? hero_sense::TurnsToFaceTheWay(*ranked[i]) : 0;
      if (there == ranked[i] && turns == 0) continue;
      if (!there && way[i]->containsItem) return moved;  // a larger item lies across the way
      MoveInto(*ranked[i], *way[i], turns);
      moved = true;
      if (hero_sense::OneSquareItemOn(*way[i]) != ranked[i]) return moved;
    }
    return moved;
  }

  /// Carries the item onto the square, turned a quarter to the right `turns` times on the way;
  /// the item of one square lying there changes places with it, and goes back into the bag
  /// should it find no place.
  void MoveInto(ItemMovement& item, const GridSquare& square, int turns) {
    ItemMovement* there = hero_sense::OneSquareItemOn(square);
    const Vector2 to = square.transform().position();
    Press(At(item));
    Carry(to);
    for (int turn = 0; turn < turns; ++turn) {
      TapKey(engine::KeyCode::E);
      engine.RunSeconds(0.3f);  // the turn plays out before the next
    }
    Carry(to);
    Release();
    SettleAction();
    engine.RunSeconds(0.3f);
    if (there && !there->inGrid) {
      if (const std::optional<Vector2> place = FirstFreePlace(*there)) DropInTheBag(*there, *place);
    }
  }

  /// The state of the bag it was last tended in.
  int tendedState = -1;

  // ---- Zodo ----
  /// The hand played carving by carving, the one of most worth now first, while points and
  /// room on the board last. Played carvings stay on the board, so when the next carving finds
  /// no room the board is cleared first (its blow grows with each carving on it); a board of
  /// three or more, or one whose blow fells the target, is cleared with the points left.
  void PlayTheHand() {
    Zodo& deck = *Zodo::main;
    engine.RunSeconds(0.5f);  // the hand flies in
    for (int plays = 0; plays < 10 && InTheFight(); ++plays) {
      ItemMovement* best = nullptr;
      float bestWorth = 0;
      bool blocked = false;
      for (engine::GameObject* card : deck.GetCarvingsInHandNotPlayed()) {
        auto* carving = card->GetComponent<ItemMovement>();
        if (!carving || !carving->myItem || hero_sense::SummoningCost(*carving) > hero->AP) continue;
        const float worth = CarvingWorthNow(*carving);
        if (worth <= bestWorth) continue;
        if (!FirstFreePlace(*carving)) {
          blocked = true;
          continue;
        }
        best = carving, bestWorth = worth;
      }
      if (!best && blocked && ClearTheBoard(deck)) continue;
      if (!best || !PlayACarving(*best)) break;
      ++mechanicPlays;
    }
    const Enemy* target = run->targetedEnemy.get();
    const int blow = deck.CalculateClearTotalDamage();
    if (deck.GetActiveCarvings().size() >= 3 || (target && !target->dead && target->stats->health <= blow)) ClearTheBoard(deck);
  }

  /// Presses the clear button while carvings lie on the board; true when it paid.
  bool ClearTheBoard(const Zodo& deck) {
    if (!deck.ThereIsAPlayedCarving()) return false;
    return PressWhileItPays("b16", 1, [&] { engine.RunSeconds(1.5f); }) > 0;
  }

  /// Drags the carving onto the first free place of the board; false when it stayed in the hand.
  bool PlayACarving(ItemMovement& carving) {
    const std::optional<Vector2> place = FirstFreePlace(carving);
    if (!place) return false;
    const int ap = hero->AP;
    DragAndDrop(At(carving), *place);
    return carving.inGrid || hero->AP != ap;
  }

  /// What playing the carving does now, against the blows coming and the health lost.
  [[nodiscard]] float CarvingWorthNow(ItemMovement& carving) const {
    const Status& self = *hero->stats;
    return hero_sense::CarvingWorth(carving, std::max(0, sense::IncomingDamage() - self.armor),
                                    self.maxHealth - self.health, int(Enemy::GetEnemiesAlive().size()));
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
