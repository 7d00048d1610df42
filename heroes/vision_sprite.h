#pragma once
// VisionSprite: a picture that foretells the boss chosen for the current dungeon level. At start
// it takes the look (sprite and flip) of that boss among the level's enemy groups; without a
// match it keeps its authored picture.
#include "platform/core/component.h"

class VisionSprite : public engine::Cloneable<VisionSprite> {
 protected:
  void Start() override;
};
