#pragma once
// Turns a laid-out label into glyph quads for any placement: canvases place labels by their
// rectangles, world texts by their object's transform among the sprites. Glyphs are rendered at
// the size they show on the target, so text stays sharp however its canvas or object is scaled.
#include "platform/render/draw_list.h"
#include "platform/render/sprite_quads.h"

namespace engine {

class TextLabel;

/// Adds the label's visible characters (glyphs, inline sprites, underlines and strike-throughs),
/// its local units mapped by `frame`; `style` gives the sort key and clip.
void AddLabelQuads(DrawList& list, TextLabel& label, const QuadFrame& frame, const DrawQuad& style);

}  // namespace engine
