#pragma once
// Plain sprites made in code for the scene's own furniture (backpack cells, panels, buttons) and
// for figures and items whose authored picture is missing, so a missing picture never leaves a
// hole in the battle.
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace app {

/// A filled rectangle of `width` by `height` texels with a one-texel edge, `pixelsPerUnit`
/// texels to a world unit.
engine::SpritePtr FramedSprite(int width, int height, engine::Color32 fill, engine::Color32 edge,
                               float pixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit);

}  // namespace app
