#pragma once
// Overworld_CardManager: the town's info card. So far only the card being shown and its removal.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

class Overworld_CardManager : public engine::Cloneable<Overworld_CardManager> {
 public:
  /// The live manager, only in the town.
  static inline Overworld_CardManager* main = nullptr;

  engine::Ref<engine::GameObject> shownCard;

  /// Destroys the info card being shown, if any.
  void RemoveCard();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
