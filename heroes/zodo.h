#pragma once
// Zodo: the carving deck of the Zodo hero; absent in other heroes' runs.
#include <vector>

#include "platform/core/component.h"

class Item2;

class Zodo : public engine::Cloneable<Zodo> {
 public:
  static Zodo* main;

  /// The carvings not yet drawn, in the hand, and discarded.
  std::vector<engine::Ref<engine::GameObject>> undrawn;
  std::vector<engine::Ref<engine::GameObject>> hand;
  /// The carvings played and set aside.
  std::vector<engine::Ref<engine::GameObject>> discard;

  /// The carving items of the draw pile, the hand and the discard pile, in that order.
  [[nodiscard]] std::vector<Item2*> GetAllCarvings() const;
  /// The hand's carvings played into the grid.
  [[nodiscard]] std::vector<engine::GameObject*> GetActiveCarvings() const;
  [[nodiscard]] bool ThereIsAPlayedCarving() const { return !GetActiveCarvings().empty(); }
  /// Clearing deals 2 per played carving (a triangular count with a cracked bottle), doubled
  /// again for a full backpack with a full-inventory item.
  [[nodiscard]] int CalculateClearTotalDamage() const;

  /// Marks every undrawn carving's item as owned.
  void MarkAllAsOwned();
  [[nodiscard]] int GetCarvingsInDiscard() const { return int(discard.size()); }
  // The deck's moves come with the hero; until then they change nothing.
  void DrawCarvingsFromUndrawn(int num) { (void)num; }
  void DiscardCarving(engine::GameObject& card) { (void)card; }
  void BanishCarving(engine::GameObject& card) { (void)card; }
  /// Discards the hand and draws five.
  void DrawNewHand() {}
  /// Five random carvings laid out as the chest's offer.
  std::vector<engine::GameObject*> SpawnCarvings() { return {}; }
  /// Takes a carving out of every pile.
  void RemoveCarvingFromLists(const engine::GameObject& card);
  /// Adds a carving to the undrawn pile, once, and hides it.
  void AddNewCarvingToUndrawn(engine::GameObject& carving);
  /// Adds a carving to the drawn pile (the hand), once.
  void AddCarving(engine::GameObject& carving);
  /// The carving is in none of the discard and undrawn piles (banishing comes with the deck).
  [[nodiscard]] bool IsDrawn(const engine::GameObject& card) const;

  // ---- the battle's calls; the deck's rules come with the hero ----
  void StartCombat() {}
  /// Draws the hand.
  void StartTurn() {}
  void EndTurn() {}
  void EndCombat() {}
  /// The card objects of the undrawn, drawn and discarded piles.
  [[nodiscard]] std::vector<engine::Ref<engine::GameObject>> GetAllCards() const { return undrawn; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};
