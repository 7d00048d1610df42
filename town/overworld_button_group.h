#pragma once
// Overworld_ButtonGroup: one row of the build bar. It sorts its buttons by name and, for the
// pad, tracks whether the row is open (a closed row shows no hover cards).
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace engine {
class HorizontalLayoutGroup;
class Transform;
}  // namespace engine
class DigitalCursorInterface;
class Overworld_Button;

class Overworld_ButtonGroup : public engine::Cloneable<Overworld_ButtonGroup, CustomInputHandler> {
 public:
  enum class Position : int { open, closed };

  Overworld_ButtonGroup() = default;
  Overworld_ButtonGroup(const Overworld_ButtonGroup& other) = default;
  ~Overworld_ButtonGroup() override;

  static std::vector<Overworld_ButtonGroup*> allButtonGroups;
  engine::Ref<engine::GameObject> currentSelection;
  Position position = Position::closed;
  engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
  std::vector<engine::Ref<Overworld_Button>> overworldButtons;
  engine::Ref<DigitalCursorInterface> digitalCursorInterface;
  engine::Ref<engine::GameObject> openListButton;

  /// Sorts the row: each button, in ascending name order, becomes its parent's first child, so
  /// the row reads in descending name order ahead of its other children.
  void Setup();
  void Select(engine::Transform* selected);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
