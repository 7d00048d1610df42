#pragma once
// A line through a list of points (the map's path preview, the aiming line): width and colour
// run from the start values to the end values along the line.
#include <vector>

#include "platform/render/renderer.h"

namespace engine {

class LineRenderer : public Cloneable<LineRenderer, Renderer> {
 public:
  /// In world space, or in the object's local space when useWorldSpace is off.
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return int(positions.size()); }
  void SetPositionCount(int count) { positions.resize(size_t(std::max(0, count))); }
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  void Submit(DrawList& list, const CameraView& view) const override;
};

}  // namespace engine
