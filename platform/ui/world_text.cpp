/*
 * Draws a label in the world: the object's transform and the camera view give a frame in pixels,
 * and the label's quads are laid out in it under this renderer's sort key.
 */
#include "platform/ui/world_text.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/label_quads.h"
#include "platform/ui/text_label.h"

namespace engine {

TextLabel* WorldText::label() const { return GetComponent<TextLabel>(); }

void WorldText::Submit(DrawList& list, const CameraView& view) const {
  TextLabel* text = label();
  if (!text || !text->enabled()) return;
  const Transform& t = transform();
  QuadFrame frame;
  frame.origin = view.ToPixel(t.position());
  if (upright) {
    const Vector3 scale = t.lossyScale();
    frame.unitX = {scale.x * view.pixelsPerUnit(), 0};
    frame.unitY = {0, scale.y * view.pixelsPerUnit()};
  } else {
    // Projecting a point one local unit away and subtracting the origin keeps rotation as well as
    // scale, which the upright branch leaves out.
    frame.unitX = view.ToPixel(t.TransformPoint({1, 0, 0})) - frame.origin;
    frame.unitY = view.ToPixel(t.TransformPoint({0, 1, 0})) - frame.origin;
  }
  DrawQuad style;
  style.key = MakeSortKey();
  AddLabelQuads(list, *text, frame, style);
}

}  // namespace engine
