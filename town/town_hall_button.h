#pragma once
// TownHallButton: one kind of research building in the town hall's window. Pressed, it finds a
// building of its kind joined to the town hall by path and shows that building's researches,
// at that building's efficiency, inside the town hall's window; otherwise a warning.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
}
class Overworld_BuildingInterface;
class Overworld_BuildingInterfaceLauncher;
class Overworld_Structure;

class TownHallButton : public engine::Cloneable<TownHallButton> {
 public:
  engine::Ref<Overworld_BuildingInterface> parentBuildingInterface;
  engine::Ref<Overworld_Structure> townHallStructure;
  engine::Ref<engine::GameObject> selector;
  /// The window template of the kind of building this button stands for.
  engine::Ref<engine::GameObject> myBuildingInterface;
  engine::Ref<Overworld_Structure> myStructure;

  [[nodiscard]] bool IsVisible(const std::vector<Overworld_BuildingInterfaceLauncher*>& allLaunchers) const;
  void SetSelector(bool visible);
  void TownHallButtonPressed();
  void SetupResearches();

 protected:
  void Awake() override;
  void Start() override;
};
