#pragma once
// SaveManager: the run save. So far the flags that tell a save or load is under way, which value
// changers, item input and the run director respect, the items' shared animation and particles,
// and the deletion of a quick run's files; the writing and reading come with the saves.
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class SaveManager : public engine::Cloneable<SaveManager> {
 public:
  static SaveManager* main;

  /// A save or load runs: value changers leave their fields alone meanwhile.
  bool isSavingOrLoading = false;
  /// A load is restoring objects that are not whole yet: the backpack view stays put meanwhile.
  bool isUnstableState = false;
  /// Copied as each item's cursor preview; none gives a bare sprite.
  engine::Ref<engine::GameObject> mousePreviewToCopy;
  /// The animator controller every item plays its shake and modified animations with.
  engine::AnimatorControllerPtr itemController;
  /// The particles that mark curses, blessings and relics (and fragments) in the backpack.
  engine::Ref<engine::GameObject> curseParticles;
  engine::Ref<engine::GameObject> blessingParticles;
  engine::Ref<engine::GameObject> relicParticles;

  /// Restores the run saved under that number; the reading comes with the run save.
  engine::Coroutine Load(int) { co_return; }
  /// The quick run's save file of that number and its screenshot, when they exist.
  static void DeleteSave(int num);
  [[nodiscard]] static std::string ScreenshotFileName(int num);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
