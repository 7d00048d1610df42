#pragma once
// NewUnlockManager: the windows that announce what a won mission unlocked (a town structure,
// items, a mission). So far the victory chest's calls; the windows come with the front end's
// unlock screens, and until then nothing is shown.
#include <memory>
#include <vector>

#include "platform/core/component.h"

class Item2;
class Missions;
class Overworld_Structure;

class NewUnlockManager : public engine::Cloneable<NewUnlockManager> {
 public:
  static inline NewUnlockManager* main = nullptr;

  void OpenNewConstructionWindow(const Overworld_Structure& structure) { (void)structure; }
  void OpenNewItemsWindow(const std::vector<Item2*>& items) { (void)items; }
  void OpenNewMissionWindow(const Missions& mission) { (void)mission; }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
