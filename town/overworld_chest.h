#pragma once
// Overworld_Chest: a storage chest of the town. The hero opens it with a short animation and its
// contents show beside the stored items, so that items move between the two; pulled down, it
// gives everything back to storage.
#include <string>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/render/sprite.h"
#include "town_people/overworld_interactive_object.h"

namespace engine {
class SpriteRenderer;
}

class Overworld_Chest : public engine::Cloneable<Overworld_Chest, Overworld_InteractiveObject> {
 public:
  /// The open and close animations take this long.
  static constexpr float kLidTime = 0.25f;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::SpritePtr openSprite, closedSprite;
  /// The chest's contents when it has no item storage (whose saved list it uses otherwise).
  std::vector<std::string> storedItems;

  void Interact() override;
  void EndInteraction() override;
  engine::Coroutine OpenChest();
  engine::Coroutine CloseChest();
  /// Appends the contents, in order, to the stored items and empties the chest.
  void AddAllItemsToInventory();
  [[nodiscard]] bool IsEmpty() { return Contents().empty(); }

 protected:
  void Start() override;

 private:
  /// The list the chest shows: its item storage's, saved with the town, or its own.
  std::vector<std::string>& Contents();
  engine::CoroutineHandle animateChestRoutine;
};
