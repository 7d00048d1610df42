#pragma once
// Options: the options window of the run screen. So far its closing and the pixel-perfect camera
// set-up of the resolution option; the settings it offers come with the front end.
#include "platform/core/component.h"

class Options : public engine::Cloneable<Options> {
 public:
  /// Closes the window once: the options flag clears and the backpack takes input again.
  void EndEvent();
  /// The scene's pixel-perfect camera takes the resolution option: its reference width (at
  /// least 640), the height of a 16:9 screen and a twentieth of the width as pixels per unit.
  static void SetPixelPerfect();
  /// Abandons a story run: the last run is recorded as quit, the slot's run save is deleted and
  /// the town loads.
  static void ReturnToRodaruzInternal();

  static constexpr int kMinimumWidth = 640;

 private:
  bool ended_ = false;
};
