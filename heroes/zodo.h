#pragma once
// Zodo: the carving deck of the Zodo hero; absent in other heroes' runs.
#include <vector>

#include "platform/core/component.h"

class Zodo : public engine::Cloneable<Zodo> {
 public:
  static Zodo* main;

  /// The carvings not yet drawn.
  std::vector<engine::Ref<engine::GameObject>> undrawn;
  /// The carvings played and set aside.
  std::vector<engine::Ref<engine::GameObject>> discard;

  /// Marks every undrawn carving's item as owned.
  void MarkAllAsOwned();
  [[nodiscard]] int GetCarvingsInDiscard() const { return int(discard.size()); }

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
