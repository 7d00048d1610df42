#pragma once
// ItemAtlas: the encyclopedia window of the run screen. So far its closing; its pages come with
// the front end.
#include "platform/core/component.h"

class ItemAtlas : public engine::Cloneable<ItemAtlas> {
 public:
  /// Closes the window once.
  void EndEvent();

 private:
  bool ended_ = false;
};
