#pragma once
// OptionsSaveManager: the player's options in "knwSettings.sav" (account-independent) and the two
// sound volumes in the stored settings. It loads them into the global state and the sound
// manager when it starts and again on its first frame (so that managers made in between receive
// them), applies the frame rate and the camera, and writes the file when the options or the
// save list close.
//
// The file is built whole in the store's memory and put on disk through the guarded flush, so an
// error keeps the previous file.
#include "platform/core/component.h"
#include "platform/savestore/save_settings.h"

class GameManager;

class OptionsSaveManager : public engine::Cloneable<OptionsSaveManager> {
 public:
  static constexpr const char* kFileName = "knwSettings.sav";
  /// The stored settings that keep the volumes; the file's own volume keys are not read back.
  static constexpr const char* kSfxVolumeSetting = "toqmarSFX1";
  static constexpr const char* kMusicVolumeSetting = "toqmarMusic1";
  /// The language every load sets, whatever the file says.
  static constexpr const char* kLanguage = "Chinese (Simplified)";

  GameManager* gameManager = nullptr;
  bool setup = false;
  /// True once options were loaded, for the rest of the program.
  static inline bool IsLoaded = false;

  void DoLoad();
  void LoadOptions();
  /// The frame rate, then the pixel-perfect camera of the options.
  static void ApplySettings();
  /// Rewrites the file whole; a failure keeps the old file and shows "gm18".
  void SaveOptions();

 protected:
  void Start() override;
  void Update() override;

 private:
  /// The file on disk, or its copy in the store's memory that a save builds.
  [[nodiscard]] static engine::SaveSettings Settings(engine::SaveLocation where);
  static void ApplyVolumes();
};
