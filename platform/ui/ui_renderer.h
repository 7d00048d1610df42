#pragma once
// Draws the canvases: overlay canvases over the cameras' picture, camera and world canvases among
// their cameras' renderers. Canvases by sorting layer and order, each in hierarchy order: images
// (simple, sliced, horizontally or vertically filled) and labels glyph by glyph with their vertex
// offsets, clipped by RectMask2D.
namespace engine {

class DrawList;
class Graphic;

namespace UiRenderer {
/// Makes sure the running engine draws its canvases (once per engine).
void Install();
}  // namespace UiRenderer

}  // namespace engine
