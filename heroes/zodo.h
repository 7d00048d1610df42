#pragma once
// Zodo: the carving deck of the carving-deck hero: a draw pile, the hand, a discard pile and a
// banished pile, five drawn each turn. One deck stands in every run's scene; only this hero's
// battles call it. Its on-screen parts (the extra backpack interface with the pile counters, the
// pile views and the hand strip) are in zodo_interface.cpp.
#include <string>
#include <vector>

#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class ScrollRect;
class TextLabel;
}  // namespace engine
class EventButton;
class GameFlowManager;
class GameManager;
class Item2;
class ItemAnimationProxy;
class TutorialManager;

class Zodo : public engine::Cloneable<Zodo> {
 public:
  using Pile = std::vector<engine::Ref<engine::GameObject>>;

  static Zodo* main;

  /// Authored; not used.
  engine::Vector2 startPos;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<TutorialManager> tutorialManager;
  /// The tile of the pile views (it carries a UICarvingIndicator).
  engine::Ref<engine::GameObject> spacerPrefabUIRedo;
  /// An authored placeholder, destroyed at start.
  engine::Ref<engine::GameObject> savingCarving;
  /// The hand strip's slot (it carries a UICarvingSpacer).
  engine::Ref<engine::GameObject> spacerPrefab;
  /// The extra backpack interface: the wheel, the removal zone and the pile counters.
  engine::Ref<engine::GameObject> vuziAdditionalUIPrefab;
  /// The flying sprite copy that shows a carving moving between piles.
  engine::Ref<engine::GameObject> itemAnimationProxyPrefab;
  engine::Ref<engine::Transform> undrawnCarvingsIcon;
  engine::Ref<engine::TextLabel> undrawnCarvingsText;
  engine::Ref<engine::TextLabel> discardedCarvingsText;
  engine::Ref<engine::TextLabel> banishedCarvingsText;
  /// Authored; not used by the deck.
  float speed = 0;
  /// The removal zone of the extra interface (the item menu asks whether it is active).
  engine::Ref<engine::GameObject> removeHere;
  /// The extra interface's first child; while it exists, so does the interface.
  engine::Ref<engine::Transform> wheel;
  /// The discard and banished counters, shown only in battle.
  engine::Ref<engine::GameObject> decks;
  /// The pile view window.
  engine::Ref<engine::GameObject> cardOverlayPrefab;
  /// The hand strip's scroll area.
  engine::Ref<engine::ScrollRect> scrollRect;
  /// The carvings a new run starts with.
  std::vector<engine::Ref<engine::GameObject>> starterCarvings;
  Pile undrawnCarvings;
  /// Drawn this turn, and played and still on the board.
  Pile drawnCarvings;
  Pile discardedCarvings;
  Pile banishedCarvings;
  /// The carvings present when a new run started.
  Pile startingItems;
  engine::Ref<engine::GameObject> carvingSpacerCanvas;
  /// The clear-damage label.
  engine::Ref<engine::GameObject> damagePrefab;
  /// The pile shown in the open pile view: which of the piles, not a copy.
  const Pile* showingList = nullptr;
  /// The grid of tiles of the open pile view.
  engine::Ref<engine::Transform> currentListParent;

  // ---- battle hooks ----
  /// The hand and the discard pile go back into the draw pile; the counters show.
  void StartCombat();
  /// A hand of five; on the battle's first turn natural carvings first, then a weapon and a shield.
  void StartTurn();
  /// The unplayed carvings are discarded.
  void EndTurn();
  /// Every carving returns to the draw pile and battle-long modifiers end.
  void EndCombat();

  // ---- drawing ----
  void DrawCarving(engine::GameObject& drawnCarving);
  /// Draws `num` at random, shuffling the discard pile in when the draw pile runs out.
  void DrawCarvingsFromUndrawn(int num);
  /// Discards the hand and draws five.
  void DrawNewHand();
  /// Draws every natural carving of the draw pile in random order, lowering `num` per carving.
  void DrawNaturalCarvings(int& num);
  /// Draws one carving of the type from the draw pile, chosen at random; none when it holds none.
  engine::GameObject* DrawCarvingOfType(Item2Records::ItemType type);
  void DrawAllCarvings();

  // ---- discarding, banishing, returning ----
  /// Discards the hand's carvings not on the board (or all, with `discardInGrid`), each getting
  /// its `whenNotPlayed`.
  void DiscardHand(bool discardInGrid);
  void DiscardCarving(engine::GameObject& card);
  /// Out for the rest of the battle.
  void BanishCarving(engine::GameObject& card);
  void RemoveAllPlayedCarvings();
  /// Shuffles the discard pile into the draw pile.
  void RecycleCarvings();
  void ReturnBanishedToDeck();
  void RemoveAllDrawnCarvingsToHand();
  void MoveAllToUndrawn();
  /// The draw pile's carvings lose their modifiers of this battle.
  void RemoveAllModifiers();

  // ---- building the deck ----
  void NewVuziRun();
  /// A new carving from the template, into the draw pile.
  void AddCarvingToDeck(const engine::GameObject& newCarving);
  /// A carving gained: it flies to the draw pile and joins it; nothing during a curse replacement.
  void AddNewCarvingToUndrawn(engine::GameObject& carving);
  /// Adds a carving to the hand.
  void AddCarving(engine::GameObject& carving);
  /// Five random carvings laid in a row below the backpack, as a chest's offer.
  std::vector<engine::GameObject*> SpawnCarvings();
  engine::GameObject* SpawnRandomCarving();
  void AlignCarving(engine::GameObject& carving, int i);
  engine::GameObject* CreateInWorldCarving(const engine::GameObject& carving);
  /// Marks every carving of the draw pile as owned.
  void MarkAllAsOwned();

  // ---- removing ----
  /// Takes a carving out of the hand, the draw pile and the banished pile.
  void RemoveCarvingFromLists(const engine::GameObject& card);
  void DeleteCarving(engine::GameObject& card);
  void RemoveAllCarvings();
  void DestroyAllCarvings();
  /// In each pile the first entry of `oldObj` becomes `newObj`.
  void ReplaceInLists(const engine::GameObject& oldObj, engine::GameObject& newObj);
  static void ReplaceInList(const engine::GameObject& oldObj, engine::GameObject& newObj, Pile& objs);

  // ---- queries ----
  /// In none of the draw, discard and banished piles.
  [[nodiscard]] bool IsDrawn(const engine::GameObject& x) const;
  /// In any of the four piles.
  [[nodiscard]] bool CardIsOwned(const engine::GameObject& card) const;
  /// The items of the draw pile, the hand and the discard pile, in that order.
  [[nodiscard]] std::vector<Item2*> GetAllCarvings() const;
  /// The objects of the draw pile, the hand, the discard pile and the banished pile.
  [[nodiscard]] Pile GetAllCards() const;
  /// The hand's carvings played into the grid.
  [[nodiscard]] std::vector<engine::GameObject*> GetActiveCarvings() const;
  [[nodiscard]] int GetCarvingsUndrawn() const { return int(undrawnCarvings.size()); }
  [[nodiscard]] int GetCarvingsInHand() const { return int(drawnCarvings.size()); }
  [[nodiscard]] int GetCarvingsInDiscard() const { return int(discardedCarvings.size()); }
  [[nodiscard]] std::vector<engine::GameObject*> GetCarvingsInHandNotPlayed() const;
  [[nodiscard]] bool ThereIsAPlayedCarving() const { return !GetActiveCarvings().empty(); }
  /// Clearing deals 2 per played carving (a triangular count with a cracked bottle), doubled
  /// again for a full backpack with a full-inventory item.
  [[nodiscard]] int CalculateClearTotalDamage() const;
  /// Drops destroyed entries, then later duplicates.
  static void CheckDeck(Pile& list);

  // ---- set-up, save and load ----
  /// The deck's set-up for a run of this hero: a new run's starter deck, the hand strip, the
  /// extra interface, every carving in the draw pile.
  void SpawnVuzi();
  /// After a load: every carving under the items' parent joins the draw pile.
  void AssignAllCardsAfterLoad();

  // ---- display (zodo_interface.cpp) ----
  /// The clear-damage label.
  void ShowDamageValue();
  /// A sprite copy flying from `start` to `destination`; none without the carving's sprite.
  ItemAnimationProxy* CreateProxy(const engine::GameObject& card, engine::Vector3 start, engine::Transform* destination);
  void SetupVuziUI();
  void RemoveVuziUI();
  /// The pile buttons: 0 to 2 open a pile view, 3 shows or hides the unplayed hand.
  void ButtonForShowItems(int num);
  void ShowAllFromList(const Pile& objs, const std::string& text);
  void UpdateList(const Pile& objs);
  /// Rebuilds the open pile view after a move.
  void UpdateShowingList();
  /// An event asks for a carving: the draw pile is shown and a tile press chooses.
  void SelectCarvingForFromEvent(EventButton& eventButton, bool willDestroy);
  void CreateSpacer(float height);
  void ResetScrollRect();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Coroutine DrawCarvingOverTime(engine::Ref<engine::GameObject> drawnCarving, engine::Ref<engine::Transform> tt);
  /// Hides the prompt and finishes the deck tutorial's chest step.
  void ConsiderChestTutorial();
  /// The run has a battle under way (the discard and banished counters show).
  void ShowDecks(bool shown);
  void UpdateCounters();
};
