#pragma once
// Overworld_CardManager: the town's one info card, for a structure, a townsperson, a sellable
// ground tile or a line of text. Every request replaces the card shown; every screen that opens
// in the town removes it. A card made independent stays and is no longer the manager's.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace engine {
class Canvas;
}
class Card;
class Overworld_NPC;
class Overworld_Structure;
class SellingTile;

class Overworld_CardManager : public engine::Cloneable<Overworld_CardManager> {
 public:
  /// The live manager, only in the town.
  static inline Overworld_CardManager* main = nullptr;

  engine::Ref<Card> currentCard;
  /// The card of structures, townspeople and tiles, and the card of a plain line.
  engine::Ref<engine::GameObject> overWorldCardPrefab;
  engine::Ref<engine::GameObject> simpleCardPrefab;
  /// Where cards are made.
  engine::Ref<engine::Canvas> cardCanvas;

  engine::GameObject* DisplayCard(Overworld_Structure& building, engine::GameObject* parent, int delta);
  engine::GameObject* DisplayCard(Overworld_NPC& npc);
  engine::GameObject* DisplayCard(SellingTile& building);
  void DisplayCardSimple(const std::string& x, engine::GameObject* parent, float width);
  /// Destroys the card shown, if any.
  void RemoveCard();
  void RemoveCardIfParent(const engine::GameObject* t);
  /// The card stays on screen, no longer replaced or removed by the manager.
  void MakeIndependent() { currentCard = {}; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// A new card from the template under the card canvas, now the current one.
  Card* NewCard(const engine::GameObject* prefab);
};
