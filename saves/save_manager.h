#pragma once
// SaveManager: the run save. So far the flag that tells a save or load is under way, which value
// changers and item input respect; the writing and reading come with the saves.
#include "platform/animation/animator.h"
#include "platform/core/component.h"

class SaveManager : public engine::Cloneable<SaveManager> {
 public:
  static SaveManager* main;

  /// A save or load runs: value changers leave their fields alone meanwhile.
  bool isSavingOrLoading = false;
  /// Copied as each item's cursor preview; none gives a bare sprite.
  engine::Ref<engine::GameObject> mousePreviewToCopy;
  /// The animator controller every item plays its shake and modified animations with.
  engine::AnimatorControllerPtr itemController;
  /// The particles that mark curses, blessings and relics (and fragments) in the backpack.
  engine::Ref<engine::GameObject> curseParticles;
  engine::Ref<engine::GameObject> blessingParticles;
  engine::Ref<engine::GameObject> relicParticles;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
