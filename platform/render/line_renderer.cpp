/*
 * Turns a list of points into one rotated quad per segment, in the camera view's pixels, with
 * width and colour sampled at each segment's middle. Access by index is range-checked: a bad write
 * is logged and dropped, a bad read gives a default vector.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside the " +
                    std::to_string(positionCount()) + " points");
    return;
  }
  positions[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions[size_t(index)];
}

void LineRenderer::Submit(DrawList& list, const CameraView& view) const {
  const size_t count = positions.size();
  if (count < 2) return;
  // A loop adds the segment from the last point back to the first: 4 points give 4 segments
  // instead of 3, and the modulo below wraps the index.
  const size_t segments = loop ? count : count - 1;
  const Transform& t = transform();
  auto toPixel = [&](Vector3 p) { return view.ToPixel(useWorldSpace ? p : t.TransformPoint(p)); };
  DrawQuad quad;
  quad.key = MakeSortKey();
  for (size_t i = 0; i < segments; ++i) {
    Vector2 a = toPixel(positions[i]), b = toPixel(positions[(i + 1) % count]);
    Vector2 along = b - a;
    float length = along.magnitude();
    // Points that coincide in pixels have no direction, and the division below would break on
    // them.
    if (length < 1e-4f) continue;
    // Four segments sample at 0.125, 0.375, 0.625 and 0.875, so each quad has one even width and
    // colour.
    const float at = (float(i) + 0.5f) / float(segments);  // where the segment sits along the line
    const float halfWidth = Mathf::LerpUnclamped(startWidth, endWidth, at) * view.pixelsPerUnit() / 2;
    const Vector2 direction = along / length;
    const Vector2 normal{-direction.y, direction.x};
    // Each segment reaches half a width past its ends, so corners close.
    quad.origin = a - direction * halfWidth - normal * halfWidth;
    quad.axisX = along + direction * (2 * halfWidth);
    quad.axisY = normal * (2 * halfWidth);
    quad.color = Color::Lerp(startColor, endColor, at);
    list.Add(quad);
  }
}

}  // namespace engine
