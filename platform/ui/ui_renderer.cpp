// Turning canvases into draw quads.
#include "platform/ui/ui_renderer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_quads.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label_quads.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"

namespace engine {
namespace {

// Narrows the corners lo..hi to the largest box of the given width-to-height proportion, placed
// in them by the pivot (0.5, 0.5: centred).
void KeepAspect(float aspect, Vector2 pivot, Vector2& lo, Vector2& hi) {
  const Vector2 size = hi - lo;
  if (aspect <= 0 || size.x <= 0 || size.y <= 0) return;
  if (size.x / size.y > aspect) {
    const float width = size.y * aspect;
    lo.x += (size.x - width) * pivot.x;
    hi.x = lo.x + width;
  } else {
    const float height = size.x / aspect;
    lo.y += (size.y - height) * pivot.y;
    hi.y = lo.y + height;
  }
}

struct Painter {
  DrawList& list;
  SortKey key;
  const Canvas& canvas;
  const CameraView* view;  // null for an overlay canvas, whose world units are screen pixels

  Vector2 ToPixel(Vector3 world) const { return view ? view->ToPixel(world) : Vector2{world.x, world.y}; }

  /// The affine map from the transform's local units to target pixels.
  QuadFrame FrameOf(const Transform& transform) const {
    QuadFrame frame;
    frame.origin = ToPixel(transform.TransformPoint({0, 0, 0}));
    frame.unitX = ToPixel(transform.TransformPoint({1, 0, 0})) - frame.origin;
    frame.unitY = ToPixel(transform.TransformPoint({0, 1, 0})) - frame.origin;
    return frame;
  }

  /// The target rectangle RectMask2Ds above the object leave visible, if any.
  std::optional<Rect> ClipOf(const GameObject& object) const {
    std::optional<Rect> clip;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
      auto* mask = t->gameObject().GetComponent<RectMask2D>();
      auto* rect = t->gameObject().GetComponent<RectTransform>();
      if (!mask || !mask->enabled() || !rect) continue;
      auto c = rect->GetWorldCorners();
      Vector2 lo = ToPixel(c[0]), hi = ToPixel(c[2]);
      clip = ClipWithin(Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, clip);
    }
    return clip;
  }

  /// A quad over the local rectangle [lo, hi] of the frame, showing `uv` of the texture.
  void Quad(const QuadFrame& frame, Vector2 lo, Vector2 hi, const Texture2D* texture, Rect uv, Color color,
            const std::optional<Rect>& clip) {
    DrawQuad q;
    q.texture = texture;
    q.uv = uv;
    q.color = color;
    q.clip = clip;
    q.key = key;
    frame.Place(q, lo, hi);
    list.Add(q);
  }

  void DrawImage(Image& image) {
    Rect r = image.rectTransform().rect();
    Color color = image.drawColor();
    if (color.a <= 0) return;
    const auto clip = ClipOf(image.gameObject());
    const Sprite* sprite = image.sprite.get();
    const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    Rect uv{0, 0, 1, 1};
    if (sprite && texture) uv = sprite->uvRect();
    const QuadFrame frame = FrameOf(image.transform());
    Vector2 lo{r.xMin(), r.yMin()}, hi{r.xMax(), r.yMax()};
    if (image.preserveAspect && sprite && image.type != Image::Type::Sliced)
      KeepAspect(sprite->rect().width / sprite->rect().height, image.rectTransform().pivot(), lo, hi);
    if (image.type == Image::Type::Filled && image.fillAmount() < 1) {
      float f = image.fillAmount();
      if (f <= 0) return;
      // Radial fills are drawn as the matching straight fill (a quad cannot show a wedge).
      bool vertical = image.fillMethod != Image::FillMethod::Horizontal;
      bool fromEnd = image.fillOrigin == 1;  // from the right, or from the top
      if (!vertical) {
        float cut = r.width * f;
        if (fromEnd) { lo.x = hi.x - cut; uv.x += uv.width * (1 - f); } else hi.x = lo.x + cut;
        uv.width *= f;
      } else {
        float cut = r.height * f;
        if (fromEnd) { lo.y = hi.y - cut; uv.y += uv.height * (1 - f); } else hi.y = lo.y + cut;
        uv.height *= f;
      }
    }
    if (image.type == Image::Type::Sliced && sprite && texture && !sprite->border().empty()) {
      const SpriteBorder& b = sprite->border();
      const Rect& s = sprite->rect();
      const float scale = image.borderScale;
      float xs[4] = {lo.x, lo.x + b.left * scale, hi.x - b.right * scale, hi.x};
      float ys[4] = {lo.y, lo.y + b.bottom * scale, hi.y - b.top * scale, hi.y};
      float us[4] = {s.x, s.x + b.left, s.xMax() - b.right, s.xMax()};
      float vs[4] = {s.y, s.y + b.bottom, s.yMax() - b.top, s.yMax()};
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
          Rect part{us[i] / texture->width(), vs[j] / texture->height(), (us[i + 1] - us[i]) / texture->width(),
                    (vs[j + 1] - vs[j]) / texture->height()};
          Quad(frame, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, texture, part, color, clip);
        }
      }
      return;
    }
    Quad(frame, lo, hi, texture, uv, color, clip);
  }

  void DrawLabel(TextLabel& label) {
    DrawQuad style;
    style.key = key;
    style.clip = ClipOf(label.gameObject());
    AddLabelQuads(list, label, FrameOf(label.transform()), style);
  }

  void DrawTree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* nested = object.GetComponent<Canvas>(); nested && nested != &canvas && nested->isActiveAndEnabled()) return;
    for (const auto& c : object.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* image = dynamic_cast<Image*>(c.get())) {
        DrawImage(*image);
      } else if (auto* label = dynamic_cast<TextLabel*>(c.get()); label && !object.GetComponent<WorldText>()) {
        DrawLabel(*label);  // a world text draws its own label among the sprites
      }
    }
    for (Transform* child : object.transform().children()) DrawTree(child->gameObject());
  }
};

/// Where a canvas is drawn: over every camera (an overlay, or a camera canvas without a
/// camera), or among a camera's renderers.
bool DrawnAsOverlay(Canvas& canvas) {
  Canvas& root = *canvas.rootCanvas();
  return root.renderMode == RenderMode::ScreenSpaceOverlay || (root.renderMode == RenderMode::ScreenSpaceCamera && !root.camera());
}

bool DrawnBy(Canvas& canvas, const Camera& camera) {
  Canvas& root = *canvas.rootCanvas();
  return root.renderMode == RenderMode::WorldSpace || (root.renderMode == RenderMode::ScreenSpaceCamera && root.camera() == &camera);
}

SortKey KeyOf(Canvas& canvas, bool amongRenderers) {
  // Among renderers a canvas stands at its plane's depth, as a sprite stands at its z.
  return {SortingLayers::current().ValueOf(canvas.sortingLayer()), canvas.sortingOrder(),
          amongRenderers ? canvas.rootCanvas()->transform().position().z : 0};
}

struct Installed {
  int overlay = 0;
  int cameraPass = 0;
  std::vector<Canvas*> drawOrder;  // kept between frames, so a steady frame allocates nothing

  /// The enabled canvases drawn this way, by sorting order (equal orders in order of enabling).
  template <class Drawn>
  const std::vector<Canvas*>& Ordered(Drawn drawn) {
    drawOrder.clear();
    for (Canvas* canvas : UiSystem::current().canvases()) {
      if (!canvas->isActiveAndEnabled() || !drawn(*canvas)) continue;
      auto at = std::upper_bound(drawOrder.begin(), drawOrder.end(), canvas->sortingOrder(),
                                 [](int order, const Canvas* other) { return order < other->sortingOrder(); });
      drawOrder.insert(at, canvas);
    }
    return drawOrder;
  }

  Installed() {
    RenderSystem& render = RenderSystem::current();
    overlay = render.AddOverlay([this](DrawList& list, Vector2Int) {
      for (Canvas* canvas : Ordered(DrawnAsOverlay)) {
        Painter{list, KeyOf(*canvas, false), *canvas, nullptr}.DrawTree(canvas->gameObject());
      }
    });
    cameraPass = render.AddCameraPass([this](DrawList& list, const Camera& camera, const CameraView& view) {
      for (Canvas* canvas : Ordered([&](Canvas& c) { return DrawnBy(c, camera); })) {
        if (!view.Shows(canvas->rootCanvas()->transform().position().z)) continue;
        Painter{list, KeyOf(*canvas, true), *canvas, &view}.DrawTree(canvas->gameObject());
      }
    });
  }
};

}  // namespace

void UiRenderer::Install() { Engine::current().Service<Installed>(); }

}  // namespace engine
