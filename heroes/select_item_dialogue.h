#pragma once
// SelectItemDialogue: the item choice dialog, in which the player picks one of a few items shown
// as tiles. The run director opens it to let a cursed hero pick the curse it receives; the pick
// is acted on by the dialog's type, then the window animates out and the dialog goes.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class Animator;
class TextLabel;
}  // namespace engine
class Item2;

class SelectItemDialogue : public engine::Cloneable<SelectItemDialogue> {
 public:
  enum class Type : int { AddItemToCurses = 0 };

  Type type = Type::AddItemToCurses;
  engine::Ref<engine::TextLabel> titleText;
  /// Holds the tiles, one per item offered.
  engine::Ref<engine::Transform> itemParent;
  /// The tile template (an item tile whose press reaches `ChooseItem`).
  engine::Ref<engine::GameObject> itemUIStandIn;
  engine::Ref<engine::GameObject> doneButton;
  engine::Ref<engine::Animator> eventBoxAnimator;
  /// Set once the dialog has ended; it goes when its window has animated out.
  bool finished = false;

  void SetupType(Type dialogueType) { type = dialogueType; }
  void SetupName(const std::string& name);
  /// One tile per item, in order; the done button shows only when the choice may be skipped.
  void SetupItems(const std::vector<Item2*>& items, bool skippable);
  /// The player picked the item on this object (a template: the dialog makes its own copy).
  void ChooseItem(engine::GameObject& item);
  /// Closes the dialog, once.
  void EndEvent();

 protected:
  void Update() override;
};
