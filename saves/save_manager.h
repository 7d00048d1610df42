#pragma once
// SaveManager: the run save. So far the flag that tells a save or load is under way, which value
// changers and item input respect; the writing and reading come with the saves.
#include "platform/core/component.h"

class SaveManager : public engine::Cloneable<SaveManager> {
 public:
  static SaveManager* main;

  /// A save or load runs: value changers leave their fields alone meanwhile.
  bool isSavingOrLoading = false;
  /// Copied as each item's cursor preview; none gives a bare sprite.
  engine::Ref<engine::GameObject> mousePreviewToCopy;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
