/*
 * Turns a sorted draw list into batched OpenGL draw calls. Draw walks the quads in list order,
 * adds four vertices for each one it keeps and opens a new batch when the state changes, then
 * uploads the vertices together and draws the batches. If a quad interacts with masks, DrawMasks
 * first cuts the list's masks into the stencil buffer, using the same vertex and batch vectors.
 * BeginFrame sets up the viewport, blending, vertex array and program that Draw relies on, so it
 * has to come first in a frame.
 */
#include "platform/backend/sdl/gl_render_device.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The cross product is the quad's signed area, so quads flattened to a line or a point are
// skipped. Mirrored quads have a negative area and pass thanks to fabs.
bool Degenerate(Vector2 axisX, Vector2 axisY) { return std::fabs(axisX.x * axisY.y - axisX.y * axisY.x) < 1e-9f; }

}  // namespace

GlRenderDevice::GlRenderDevice() {
  glGenVertexArrays(1, &vertexArray_);
  // The vertex array records the attribute layout and the index buffer binding, so it is bound
  // before either is set. DescribeVertices also captures the buffer bound to GL_ARRAY_BUFFER at
  // that moment.
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  GlSpriteProgram::DescribeVertices();
  EnsureIndices(1024);
}

GlRenderDevice::~GlRenderDevice() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// Indices depend only on a quad's place in the buffer, so they are rebuilt only when a list
// outgrows them. Growth at least doubles: needing 1100 quads after 1024 builds 2048. The fill
// starts again from quad 0 because glBufferData replaces the whole store.
void GlRenderDevice::EnsureIndices(size_t quads) {
  if (quads <= indexedQuads_) return;
  quads = std::max(quads, indexedQuads_ * 2);
  indices_.resize(quads * 6);
  for (size_t q = 0; q < quads; ++q) {
    // Corners: 0 origin, 1 along x, 2 along y, 3 opposite.
    const uint32_t base = uint32_t(q * 4);
    uint32_t* out = &indices_[q * 6];
    // Quad 2 has base 8 and becomes the triangles 8, 9, 10 and 10, 9, 11, which share the diagonal
    // between corners 1 and 2.
    out[0] = base, out[1] = base + 1, out[2] = base + 2, out[3] = base + 2, out[4] = base + 1, out[5] = base + 3;
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(), GL_STATIC_DRAW);
  indexedQuads_ = quads;
}

void GlRenderDevice::BeginFrame() {
  glViewport(0, 0, size_.x, size_.y);
  // glClear obeys the scissor box and the colour mask, so a box left by the last frame's final
  // batch would otherwise limit the clear.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  // Mirrored quads wind the other way round and would vanish with culling on.
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_BLEND);
  // "Over", with the picture's alpha kept as the software rasteriser keeps it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  program_.Use(size_.x, size_.y);
}

// The corner order must match the one EnsureIndices builds its triangles from. A region with y
// 0.25 and height 0.5 gets t0 = 0.75 and t1 = 0.25.
void GlRenderDevice::AddQuad(Vector2 origin, Vector2 axisX, Vector2 axisY, const Rect& uv, Color32 tint) {
  // Texture rows were uploaded top first, so t = 1 - v.
  const float s0 = uv.x, s1 = uv.x + uv.width, t0 = 1 - uv.y, t1 = 1 - (uv.y + uv.height);
  const Vector2 far = origin + axisX + axisY;
  vertices_.push_back({origin.x, origin.y, s0, t0, tint.r, tint.g, tint.b, tint.a});
  vertices_.push_back({origin.x + axisX.x, origin.y + axisX.y, s1, t0, tint.r, tint.g, tint.b, tint.a});
  vertices_.push_back({origin.x + axisY.x, origin.y + axisY.y, s0, t1, tint.r, tint.g, tint.b, tint.a});
  vertices_.push_back({far.x, far.y, s1, t1, tint.r, tint.g, tint.b, tint.a});
}

void GlRenderDevice::UploadVertices() {
  // Grows the indices first, so that every quad uploaded here has its six before a batch draws it.
  EnsureIndices(vertices_.size() / 4);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A new store each time lets the driver keep drawing from the last one meanwhile.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(GlVertex)), vertices_.data(), GL_STREAM_DRAW);
}

void GlRenderDevice::DrawBatch(const Batch& batch) const {
  // The box's far edges are exclusive: x0 = 10 and x1 = 30 give a width of 20.
  glScissor(batch.scissor.x0, batch.scissor.y0, batch.scissor.x1 - batch.scissor.x0, batch.scissor.y1 - batch.scissor.y0);
  glBindTexture(GL_TEXTURE_2D, batch.texture);
  // The last argument is a byte offset into the bound index buffer: firstQuad 3 starts at 3 * 6 *
  // 4 = 72.
  glDrawElements(GL_TRIANGLES, GLsizei(batch.quadCount * 6), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(size_t(batch.firstQuad) * 6 * sizeof(uint32_t)));
}

// Leaves 1 in the stencil where a mask covers a pixel and 0 elsewhere, without touching colour. It
// overwrites vertices_ and batches_, so Draw calls it before filling them for its own quads.
void GlRenderDevice::DrawMasks(const DrawList& list) {
  // Every mask of the list is cut before any of its quads draws, as the software path builds
  // its stencil once per list.
  vertices_.clear();
  batches_.clear();
  const PixelBox whole{0, 0, size_.x, size_.y};
  for (const MaskShape& mask : list.masks()) {
    if (Degenerate(mask.axisX, mask.axisY)) continue;
    // The cut-off travels in the vertex alpha, so masks with different cut-offs can share a batch.
    // It is truncated to a byte: 0.5 becomes 127, and the shader keeps alphas from 128 up.
    const uint8_t cutoff = uint8_t(std::clamp(mask.alphaCutoff, 0.0f, 1.0f) * 255.0f);
    // A mask without a texture covers its whole quad: the white pixel passes any cut-off below 1.
    const GLuint texture = textures_.Get(mask.texture);
    if (batches_.empty() || batches_.back().texture != texture) {
      batches_.push_back({texture, whole, SpriteMaskInteraction::None, false, nullptr, uint32_t(vertices_.size() / 4), 0});
    }
    // Without a texture the cut-off is sent as 0, so the white pixel passes even when alphaCutoff
    // is 1.
    AddQuad(mask.origin, mask.axisX, mask.axisY, mask.uv, {0, 0, 0, mask.texture ? cutoff : uint8_t(0)});
    ++batches_.back().quadCount;
  }
  // The clear comes before the early return: with no mask to cut, quads visible inside a mask must
  // find 0 everywhere, not the shapes of an earlier list. The scissor is off so that the whole
  // buffer is cleared.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  if (batches_.empty()) return;
  UploadVertices();
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  // A fragment the shader keeps writes the reference value 1, and a discarded one leaves the
  // stencil alone, so overlapping masks add up to their union.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  program_.SetMaskPass(true);
  for (const Batch& batch : batches_) DrawBatch(batch);
  program_.SetMaskPass(false);
  // From here masked quads test the stencil without changing it for the quads after them.
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderDevice::Draw(const DrawList& list, std::optional<Rect> viewport) {
  const bool masked = std::any_of(list.quads().begin(), list.quads().end(),
                                  [](const DrawQuad& q) { return q.mask != SpriteMaskInteraction::None; });
  // Without masked quads the old stencil contents do not matter, as the stencil test stays off.
  if (masked) DrawMasks(list);

  vertices_.clear();
  batches_.clear();
  const PixelBox whole{0, 0, size_.x, size_.y};
  const Texture2D* lastTexture = nullptr;
  GLuint texture = 0;
  for (const DrawQuad& quad : list.quads()) {
    if (quad.color.a <= 0 || Degenerate(quad.axisX, quad.axisY)) continue;
    const std::optional<Rect> clip = ClipWithin(quad.clip, viewport);
    PixelBox scissor = whole;
    if (clip) {
      const PixelBox inside = PixelCentresInside(*clip);
      // Clamped to the frame. A box left empty must not reach glScissor, which rejects negative
      // sizes.
      scissor = {std::max(0, inside.x0), std::max(0, inside.y0), std::min(size_.x, inside.x1), std::min(size_.y, inside.y1)};
      if (scissor.empty()) continue;
    }
    // The test for 0 makes the first quad look its texture up even when that is null and so equals
    // lastTexture.
    if (texture == 0 || quad.texture != lastTexture) {  // runs of one texture look it up once
      texture = textures_.Get(quad.texture);
      lastTexture = quad.texture;
    }
    const bool lit = quad.lit && list.lighting().on;
    // The growth below divides by the texture and region sizes, so a quad with a zero among them
    // is drawn plain.
    const bool outlined = quad.outline.thickness > 0 && quad.texture && quad.texture->width() > 0 &&
                          quad.texture->height() > 0 && quad.uv.width > 0 && quad.uv.height > 0;
    const Batch& last = batches_.empty() ? Batch{} : batches_.back();
    // Checking last.outlined as well keeps a plain quad from joining the batch of the outlined
    // quad before it.
    if (batches_.empty() || outlined || last.outlined || last.texture != texture || !(last.scissor == scissor) ||
        last.mask != quad.mask || last.lit != lit) {
      batches_.push_back({texture, scissor, quad.mask, lit, outlined ? &quad : nullptr, uint32_t(vertices_.size() / 4), 0});
    }
    if (outlined) {
      // The quad grows by the outline's thickness on every side, its region with it.
      const float w = float(quad.texture->width()), h = float(quad.texture->height());
      const float thick = quad.outline.thickness;
      // Growth is a fraction of the quad's axes, so texels keep their size on screen. With
      // thickness 2 and a region of half a 64-texel width, growX is 2 / 32 = 0.0625, the axis
      // grows 1.125 times and the region goes from 32 to 36 texels.
      const float growX = thick / (quad.uv.width * w), growY = thick / (quad.uv.height * h);
      const Rect uv{quad.uv.x - thick / w, quad.uv.y - thick / h, quad.uv.width + 2 * thick / w, quad.uv.height + 2 * thick / h};
      AddQuad(quad.origin - quad.axisX * growX - quad.axisY * growY, quad.axisX * (1 + 2 * growX),
              quad.axisY * (1 + 2 * growY), uv, Color32::From(quad.color));
    } else {
      AddQuad(quad.origin, quad.axisX, quad.axisY, quad.uv, Color32::From(quad.color));
    }
    ++batches_.back().quadCount;
  }
  if (batches_.empty()) return;
  UploadVertices();
  if (list.lighting().on) program_.SetLighting(list.lighting());
  // These three mirror the state left by Use or by the previous Draw, so only changes are sent.
  SpriteMaskInteraction stencil = SpriteMaskInteraction::None;
  bool lit = false, outlined = false;
  for (const Batch& batch : batches_) {
    if (batch.lit != lit) program_.SetLit(lit = batch.lit);
    // Runs for each outlined batch, since neighbours may have different outlines, and once more to
    // switch the outline off.
    if (batch.outlined || outlined) {
      program_.SetOutline(batch.outlined);
      outlined = batch.outlined != nullptr;
    }
    if (batch.mask != stencil) {
      stencil = batch.mask;
      if (stencil == SpriteMaskInteraction::None) {
        glDisable(GL_STENCIL_TEST);
      } else {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, stencil == SpriteMaskInteraction::VisibleInsideMask ? 1 : 0, 0xFF);
      }
    }
    DrawBatch(batch);
  }
  // Puts back the state that the next Draw assumes at its start.
  if (lit) program_.SetLit(false);
  if (outlined) program_.SetOutline(nullptr);
  glDisable(GL_STENCIL_TEST);
}

void GlRenderDevice::EndFrame() {
  textures_.EndFrame();
  glFlush();
}

}  // namespace engine
