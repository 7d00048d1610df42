#pragma once
// Small helpers of the publisher shell.
namespace engine {
class Transform;
}

class GFExtension {
 public:
  /// Destroys every child of the transform at once, from the last to the first.
  static void ClearChildren(engine::Transform& transform);
};
