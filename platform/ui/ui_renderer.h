#pragma once
// Draws the overlay and camera canvases over the cameras' picture: canvases by sorting order, each
// in hierarchy order, images (simple, sliced, horizontally or vertically filled) and labels
// glyph by glyph with their vertex offsets, clipped by RectMask2D.
namespace engine {

class DrawList;
class Graphic;

namespace UiRenderer {
/// Makes sure the running engine draws its canvases (once per engine).
void Install();
}  // namespace UiRenderer

}  // namespace engine
