// Turning canvases into draw quads.
#include "platform/ui/ui_renderer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

/// The screen rectangle RectMask2Ds above the object leave visible, if any.
std::optional<Rect> ClipOf(const GameObject& object, const Canvas& canvas) {
  std::optional<Rect> clip;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    auto* mask = t->gameObject().GetComponent<RectMask2D>();
    auto* rect = t->gameObject().GetComponent<RectTransform>();
    if (!mask || !mask->enabled() || !rect) continue;
    auto c = rect->GetWorldCorners();
    Vector2 lo = canvas.WorldToScreen(c[0]), hi = canvas.WorldToScreen(c[2]);
    Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    if (clip) {
      float x0 = std::max(clip->xMin(), r.xMin()), y0 = std::max(clip->yMin(), r.yMin());
      float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
      r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clip = r;
  }
  return clip;
}

struct Painter {
  DrawList& list;
  SortKey key;
  const Canvas& canvas;

  Vector2 Screen(const Transform& transform, Vector2 local) const {
    return canvas.WorldToScreen(transform.TransformPoint({local.x, local.y, 0}));
  }

  /// A quad over the local rectangle [lo, hi] of `transform`, showing `uv` of the texture.
  void Quad(const Transform& transform, Vector2 lo, Vector2 hi, const Texture2D* texture, Rect uv, Color color,
            const std::optional<Rect>& clip) {
    Vector2 o = Screen(transform, lo);
    Vector2 x = Screen(transform, {hi.x, lo.y}) - o;
    Vector2 y = Screen(transform, {lo.x, hi.y}) - o;
    DrawQuad q;
    q.texture = texture;
    q.uv = uv;
    q.origin = o;
    q.axisX = x;
    q.axisY = y;
    q.color = color;
    q.clip = clip;
    q.key = key;
    list.Add(q);
  }

  void DrawImage(Image& image) {
    Rect r = image.rectTransform().rect();
    Color color = image.drawColor();
    if (color.a <= 0) return;
    auto clip = ClipOf(image.gameObject(), canvas);
    const Sprite* sprite = image.sprite.get();
    const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    Rect uv{0, 0, 1, 1};
    if (sprite && texture) {
      const Rect& s = sprite->rect();
      uv = {s.x / texture->width(), s.y / texture->height(), s.width / texture->width(), s.height / texture->height()};
    }
    const Transform& t = image.transform();
    Vector2 lo{r.xMin(), r.yMin()}, hi{r.xMax(), r.yMax()};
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
      float xs[4] = {lo.x, lo.x + b.left, hi.x - b.right, hi.x};
      float ys[4] = {lo.y, lo.y + b.bottom, hi.y - b.top, hi.y};
      float us[4] = {s.x, s.x + b.left, s.xMax() - b.right, s.xMax()};
      float vs[4] = {s.y, s.y + b.bottom, s.yMax() - b.top, s.yMax()};
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
          Rect part{us[i] / texture->width(), vs[j] / texture->height(), (us[i + 1] - us[i]) / texture->width(),
                    (vs[j + 1] - vs[j]) / texture->height()};
          Quad(t, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, texture, part, color, clip);
        }
      }
      return;
    }
    Quad(t, lo, hi, texture, uv, color, clip);
  }

  void DrawLabel(TextLabel& label) {
    const TextInfo& info = label.textInfo();
    auto clip = ClipOf(label.gameObject(), canvas);
    Color tint = label.drawColor();
    tint.r = tint.g = tint.b = 1;  // the characters carry their own colours
    Color multiply = label.tint;
    auto* metrics = dynamic_cast<const FontGlyphMetrics*>(label.font.get());
    FontPtr font = metrics ? metrics->font() : FontLibrary::current().Default();
    const Transform& t = label.transform();
    for (int i = 0; i < info.characterCount && i < label.maxVisibleCharacters; ++i) {
      const TextCharacterInfo& c = info.characterInfo[size_t(i)];
      if (!c.isVisible) continue;
      const TextMeshInfo& mesh = info.meshInfo[size_t(c.materialReferenceIndex)];
      Vector2 shift = Vector2(mesh.vertices[size_t(c.vertexIndex)]) - c.bottomLeft;  // effects move whole letters
      Color color = c.color * multiply;
      color.a *= tint.a;
      if (!c.spriteName.empty()) {
        const Sprite* sprite = label.spriteAsset ? label.spriteAsset->Find(c.spriteName) : nullptr;
        const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
        if (!texture) continue;
        const Rect& s = sprite->rect();
        Quad(t, c.bottomLeft + shift, c.topRight + shift, texture,
             {s.x / texture->width(), s.y / texture->height(), s.width / texture->width(), s.height / texture->height()},
             Color{1, 1, 1, color.a}, clip);
        continue;
      }
      if (!font) continue;
      const Glyph& g = font->GetGlyph(c.character, FontGlyphMetrics::Pixels(c.pointSize));
      if (!g.atlas) continue;
      Vector2 pen = c.origin + shift;
      Vector2 lo{pen.x + g.box.x, pen.y + g.box.y};
      Vector2 hi{lo.x + g.box.width, lo.y + g.box.height};
      int passes = HasStyle(c.style, FontStyles::Bold) ? 2 : 1;
      for (int p = 0; p < passes; ++p) {
        Vector2 nudge{p * std::max(1.0f, c.pointSize / 24.0f), 0};
        Quad(t, lo + nudge, hi + nudge, g.atlas, g.uv, color, clip);
      }
      if (HasStyle(c.style, FontStyles::Underline) || HasStyle(c.style, FontStyles::Strikethrough)) {
        float thickness = std::max(1.0f, c.pointSize / 16.0f);
        float y = HasStyle(c.style, FontStyles::Underline) ? pen.y - thickness * 2 : pen.y + c.pointSize * 0.3f;
        Quad(t, {pen.x, y}, {pen.x + c.xAdvance, y + thickness}, nullptr, {0, 0, 1, 1}, color, clip);
      }
    }
  }

  void DrawTree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* nested = object.GetComponent<Canvas>(); nested && nested != &canvas && nested->isActiveAndEnabled()) return;
    for (const auto& c : object.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* image = dynamic_cast<Image*>(c.get())) DrawImage(*image);
      else if (auto* label = dynamic_cast<TextLabel*>(c.get())) DrawLabel(*label);
    }
    for (Transform* child : object.transform().children()) DrawTree(child->gameObject());
  }
};

void DrawCanvases(DrawList& list, std::vector<Canvas*>& canvases) {
  // By sorting order, equal orders in order of enabling; the list keeps its capacity, so a
  // steady frame allocates nothing.
  canvases.clear();
  for (Canvas* canvas : UiSystem::current().canvases()) {
    auto at = std::upper_bound(canvases.begin(), canvases.end(), canvas->sortingOrder(),
                               [](int order, const Canvas* other) { return order < other->sortingOrder(); });
    canvases.insert(at, canvas);
  }
  for (Canvas* canvas : canvases) {
    if (canvas->rootCanvas()->renderMode == RenderMode::WorldSpace || !canvas->isActiveAndEnabled()) continue;
    Painter painter{list, {0, canvas->sortingOrder(), 0}, *canvas};
    painter.DrawTree(canvas->gameObject());
  }
}

struct Installed {
  int overlay = 0;
  std::vector<Canvas*> drawOrder;
  Installed() {
    overlay = RenderSystem::current().AddOverlay([this](DrawList& list, Vector2Int) { DrawCanvases(list, drawOrder); });
  }
};

}  // namespace

void UiRenderer::Install() { Engine::current().Service<Installed>(); }

}  // namespace engine
