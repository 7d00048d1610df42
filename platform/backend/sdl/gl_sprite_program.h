#pragma once
// The one shader program the GPU path draws with: textured, tinted quads in target pixels, lit
// by the list's 2D lights or outlined when asked, and, in the mask pass, sprite-mask shapes cut
// at their alpha into the stencil buffer.
#include <epoxy/gl.h>

#include <cstdint>

#include "platform/render/draw_list.h"

namespace engine {

/// One corner of a quad as the program reads it.
struct GlVertex {
  float x, y;    // target pixels from the bottom-left
  float s, t;    // texture coordinates, t down the picture
  uint8_t r, g, b, a;  // tint; in the mask pass, a is the alpha cut-off
};

class GlSpriteProgram {
 public:
  /// Compiles and links; `ok()` tells whether that worked (failures are logged).
  GlSpriteProgram();
  ~GlSpriteProgram();
  GlSpriteProgram(const GlSpriteProgram&) = delete;
  GlSpriteProgram& operator=(const GlSpriteProgram&) = delete;

  [[nodiscard]] bool ok() const noexcept { return program_ != 0; }
  /// Binds the program for a target of this size.
  void Use(int frameWidth, int frameHeight) const;
  void SetMaskPass(bool maskPass) const;
  /// The lights of the list about to draw.
  void SetLighting(const Lighting& lighting) const;
  void SetLit(bool lit) const;
  /// The outline of the one quad about to draw, or none.
  void SetOutline(const DrawQuad* quad) const;
  /// Describes GlVertex to the bound vertex array and buffer.
  static void DescribeVertices();

 private:
  GLuint program_ = 0;
  GLint frameSize_ = -1, maskPass_ = -1;
  GLint lit_ = -1, ambient_ = -1, pointCount_ = -1, pointShapes_ = -1, pointColours_ = -1;
  GLint outlined_ = -1, region_ = -1, thickness_ = -1, outlineColour_ = -1;
};

}  // namespace engine
