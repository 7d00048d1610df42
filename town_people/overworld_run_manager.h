#pragma once
// Overworld_RunManager: the town's way out to a run. Its run button, and the avatar reaching the
// map's exit, open the run menu from which the hero sets out.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class Overworld_RunManager : public engine::Cloneable<Overworld_RunManager> {
 public:
  static inline Overworld_RunManager* instance = nullptr;

  engine::Ref<engine::GameObject> runButton;
  /// The run menu, which carries the run-type choice.
  engine::Ref<engine::GameObject> runMenuPrefab;
  engine::Ref<engine::Transform> UICanvas;

  /// Opens the run menu while the town is free to move and the avatar is not held.
  void RunButton();

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
