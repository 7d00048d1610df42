#pragma once
// The window's GPU path: draws the render system's sorted draw lists through OpenGL 3.3 core.
// Quads become indexed triangles in one vertex buffer per list, drawn in list order and
// batched while texture, clip, mask interaction and lighting stay the same; clips are scissor boxes,
// sprite masks are cut into the stencil buffer, and textures are the cache's GPU copies.
// Vectors keep their capacity, so a steady frame allocates nothing.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/backend/sdl/gl_sprite_program.h"
#include "platform/backend/sdl/gl_texture_cache.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"

namespace engine {

class GlRenderDevice final : public RenderDevice {
 public:
  /// Needs the window's OpenGL context to be current; `ok()` tells whether it is usable.
  GlRenderDevice();
  ~GlRenderDevice() override;
  GlRenderDevice(const GlRenderDevice&) = delete;
  GlRenderDevice& operator=(const GlRenderDevice&) = delete;

  [[nodiscard]] bool ok() const noexcept { return program_.ok(); }
  void SetFrameSize(Vector2Int size) noexcept { size_ = size; }
  [[nodiscard]] Vector2Int frameSize() const override { return size_; }
  void BeginFrame() override;
  void Draw(const DrawList& list, std::optional<Rect> viewport) override;
  void EndFrame() override;

  [[nodiscard]] const GlTextureCache& textures() const noexcept { return textures_; }

 private:
  /// A run of quads drawn with one state.
  struct Batch {
    GLuint texture = 0;
    PixelBox scissor;
    SpriteMaskInteraction mask = SpriteMaskInteraction::None;
    bool lit = false;
    const DrawQuad* outlined = nullptr;  // an outlined quad is a batch of its own
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
  };
  void AddQuad(Vector2 origin, Vector2 axisX, Vector2 axisY, const Rect& uv, Color32 tint);
  void DrawMasks(const DrawList& list);
  void UploadVertices();
  void EnsureIndices(size_t quads);
  void DrawBatch(const Batch& batch) const;

  GlSpriteProgram program_;
  GlTextureCache textures_;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  size_t indexedQuads_ = 0;
  Vector2Int size_;
  std::vector<GlVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
