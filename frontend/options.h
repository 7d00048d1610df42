#pragma once
// Options: the options window of the run screen. So far its closing; the settings it offers come
// with the front end.
#include "platform/core/component.h"

class Options : public engine::Cloneable<Options> {
 public:
  /// Closes the window once: the options flag clears and the backpack takes input again.
  void EndEvent();

 private:
  bool ended_ = false;
};
