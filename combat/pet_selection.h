#pragma once
// PetManager: the level-up pet reward, which offers up to three pets the hero does not have yet,
// and the pad button that steps through the pets' inventories.
#include <vector>

#include "platform/core/component.h"

class PetMaster;

class PetManager : public engine::Cloneable<PetManager> {
 public:
  static inline PetManager* main = nullptr;

  /// Every pet master that can be offered (templates carrying a PetMaster).
  std::vector<engine::Ref<PetMaster>> petMasters;

  /// The pet reward of a level-up: creates the offered pet masters and lays their items out
  /// below the backpack. The level-up waits for it.
  engine::Coroutine StartSelection();
  /// Shows the inventory of the pet after the one showing, wrapping to the first.
  static void TogglePet();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
