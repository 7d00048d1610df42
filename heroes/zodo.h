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
  // The deck's moves come with the hero; until then they change nothing.
  void DrawCarvingsFromUndrawn(int num) { (void)num; }
  void DiscardCarving(engine::GameObject& card) { (void)card; }
  void BanishCarving(engine::GameObject& card) { (void)card; }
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
