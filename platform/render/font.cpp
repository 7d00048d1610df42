/*
 * Renders glyphs with SDL_ttf on first use, packs them into atlas textures and turns UTF-8 text
 * into quads. Each pixel size has its own face, glyph cache and atlas pages, made on demand by
 * AtSize. MeasureWidth and DrawText advance the pen by the same kerning and advances, so measured
 * and drawn widths agree. FontLibrary opens a language's font when first asked and falls back to
 * the default one.
 */
#include "platform/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <utf8proc.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {
namespace {
constexpr int kAtlasSize = 512;
// The empty pixel between neighbours keeps sampling at a glyph's edge from picking up the next
// glyph.
constexpr int kGlyphPadding = 1;

bool EnsureTtf() {
  // The static initialiser runs once, so a failure is logged once and every later load returns
  // null without a retry.
  static bool ready = [] {
    if (TTF_Init() != 0) {
      Debug::LogError(std::string("Font rendering unavailable: ") + TTF_GetError());
      return false;
    }
    return true;
  }();
  return ready;
}
}  // namespace

// One opened face with its cached glyphs. Glyphs point at their page, so pages are held by
// unique_ptr: the textures stay put when the vector grows.
struct Font::Sized {
  TTF_Font* font = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::vector<std::unique_ptr<Texture2D>> pages;
  int penX = kAtlasSize, penY = 0, rowHeight = 0;  // shelf packing in the last page, image rows

  ~Sized() {
    if (font) TTF_CloseFont(font);
  }

  /// Room for a w x h bitmap: returns the page and the top-left corner in image rows.
  Texture2D& Place(int w, int h, int& x, int& row) {
    // The row wraps before the page is checked, because wrapping moves penY down and may push the
    // bitmap off the page. After a row 20 high at penY 0, the next starts at 21. Earlier pages are
    // never filled further.
    if (penX + w + kGlyphPadding > kAtlasSize) {
      penX = 0;
      penY += rowHeight + kGlyphPadding;
      rowHeight = 0;
    }
    if (pages.empty() || penY + h > kAtlasSize) {
      pages.push_back(std::make_unique<Texture2D>(kAtlasSize, kAtlasSize));
      pages.back()->name = "glyph atlas";
      penX = 0;
      penY = 0;
      rowHeight = 0;
    }
    x = penX;
    row = penY;
    penX += w + kGlyphPadding;
    rowHeight = std::max(rowHeight, h);
    return *pages.back();
  }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, int faceIndex) {
  if (!EnsureTtf()) return nullptr;
  // Opening once checks the file; each size opens its own face later.
  TTF_Font* probe = TTF_OpenFontIndex(file.string().c_str(), 16, faceIndex);
  if (!probe) {
    Debug::LogError("Font not loaded: " + file.string() + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  auto font = std::shared_ptr<Font>(new Font());
  font->file_ = file;
  font->faceIndex_ = faceIndex;
  const char* family = TTF_FontFaceFamilyName(probe);
  font->name_ = family ? family : file.stem().string();
  // The probe face is kept as size 16 and closed by Sized, so it must not be closed here.
  auto sized = std::make_unique<Sized>();
  sized->font = probe;
  font->sizes_.emplace(16, std::move(sized));
  return font;
}

// Defined here because destroying the sizes needs the complete Sized type.
Font::~Font() = default;

// Sizes outside 1 to 512 share the nearest limit's entry. A face that fails to open is stored with
// a null font, so it is logged once and the metrics then return 0.
Font::Sized& Font::AtSize(int size) {
  size = std::clamp(size, 1, 512);
  auto it = sizes_.find(size);
  if (it != sizes_.end()) return *it->second;
  auto sized = std::make_unique<Sized>();
  sized->font = TTF_OpenFontIndex(file_.string().c_str(), size, faceIndex_);
  if (!sized->font) Debug::LogError("Font " + name_ + " failed at size " + std::to_string(size));
  return *sizes_.emplace(size, std::move(sized)).first->second;
}

float Font::ascent(int size) {
  Sized& s = AtSize(size);
  return s.font ? float(TTF_FontAscent(s.font)) : 0.0f;
}

float Font::descent(int size) {
  Sized& s = AtSize(size);
  return s.font ? float(TTF_FontDescent(s.font)) : 0.0f;
}

float Font::lineHeight(int size) {
  Sized& s = AtSize(size);
  return s.font ? float(TTF_FontLineSkip(s.font)) : 0.0f;
}

// Size 16 is already open since Load, and which glyphs a face provides doesn't depend on size.
bool Font::HasGlyph(char32_t codepoint) {
  Sized& s = AtSize(16);
  return s.font && TTF_GlyphIsProvided32(s.font, Uint32(codepoint)) != 0;
}

float Font::Kerning(char32_t previous, char32_t next, int size) {
  Sized& s = AtSize(size);
  return s.font ? float(TTF_GetFontKerningSizeGlyphs32(s.font, Uint32(previous), Uint32(next))) : 0.0f;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int size) {
  Sized& s = AtSize(size);
  auto it = s.glyphs.find(codepoint);
  if (it != s.glyphs.end()) return it->second;
  // The entry is stored before rendering, so a glyph that fails is remembered as blank and not
  // tried again. Later insertions don't invalidate the returned reference, since unordered_map
  // keeps its elements in place.
  Glyph& glyph = s.glyphs[codepoint];
  if (!s.font) return glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(s.font, Uint32(codepoint), &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
  // Set before the ink check so that a space still moves the pen.
  glyph.advance = float(advance);
  if (maxX <= minX || maxY <= minY) return glyph;  // no ink: a space
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(s.font, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
  if (!rendered) return glyph;
  // RGBA32 fixes the byte order on every platform, so byte 3 of a pixel is its alpha.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return glyph;
  const int w = rgba->w, h = rgba->h;
  // A glyph larger than a page keeps its advance but gets no atlas, so it takes up space without
  // being drawn.
  if (w > 0 && h > 0 && w <= kAtlasSize && h <= kAtlasSize) {
    int x = 0, row = 0;
    Texture2D& page = s.Place(w, h, x, row);
    SDL_LockSurface(rgba);
    for (int py = 0; py < h; ++py) {
      // Rows are stepped by pitch, which can exceed four bytes times the width. Only coverage is
      // kept, as alpha over white, so the quad's colour tints the text.
      const auto* src = static_cast<const uint8_t*>(rgba->pixels) + size_t(py) * size_t(rgba->pitch);
      for (int px = 0; px < w; ++px) page.AtRow(x + px, row + py) = {255, 255, 255, src[px * 4 + 3]};
    }
    SDL_UnlockSurface(rgba);
    page.Apply();
    glyph.atlas = &page;
    const float atlas = float(kAtlasSize);
    // Image rows run down while v runs up, hence the flip: a glyph 32 high at row 0 starts at v
    // 480/512 = 0.9375.
    glyph.uv = {float(x) / atlas, float(kAtlasSize - row - h) / atlas, float(w) / atlas, float(h) / atlas};
    // The rendered surface spans the font's full height from its top line; its left edge sits
    // at the pen unless the glyph reaches left of it.
    const float top = float(TTF_FontAscent(s.font));
    // The box is relative to the pen on the baseline: ascent 15 and height 19 put its bottom at
    // -4, and a minX of -2 moves it 2 pixels left.
    glyph.box = {float(std::min(0, minX)), top - float(h), float(w), float(h)};
  }
  SDL_FreeSurface(rgba);
  return glyph;
}

std::vector<char32_t> Font::Codepoints(std::string_view utf8) {
  std::vector<char32_t> out;
  // The byte count is an upper bound on the number of code points.
  out.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  utf8proc_ssize_t left = utf8proc_ssize_t(utf8.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &cp);
    if (used <= 0) {
      // An invalid sequence yields U+FFFD and skips a single byte, so decoding picks up again and
      // the loop always ends.
      cp = 0xFFFD;
      used = 1;
    }
    out.push_back(char32_t(cp));
    bytes += used;
    left -= used;
  }
  return out;
}

float Font::MeasureWidth(std::string_view utf8, int size) {
  float width = 0;
  char32_t previous = 0;
  for (char32_t cp : Codepoints(utf8)) {
    // Zero means there is no previous character, so the first one gets no kerning.
    if (previous) width += Kerning(previous, cp, size);
    width += GetGlyph(cp, size).advance;
    previous = cp;
  }
  return width;
}

// The quad only points at the atlas page, so the font must outlive the drawing of the list.
void Font::AddGlyphQuad(DrawList& list, const Glyph& glyph, Vector2 pen, Color color, SortKey key,
                        std::optional<Rect> clip) {
  if (!glyph.atlas) return;
  list.AddRect({pen.x + glyph.box.x, pen.y + glyph.box.y, glyph.box.width, glyph.box.height}, glyph.atlas, glyph.uv,
               color, key, clip);
}

// Lays out a single line without treating line breaks specially, and returns the pen's x after the
// last advance, where further text can continue.
float Font::DrawText(DrawList& list, std::string_view utf8, int size, Vector2 baseline, Color color, SortKey key,
                     std::optional<Rect> clip) {
  Vector2 pen = baseline;
  char32_t previous = 0;
  for (char32_t cp : Codepoints(utf8)) {
    if (previous) pen.x += Kerning(previous, cp, size);
    const Glyph& glyph = GetGlyph(cp, size);
    AddGlyphQuad(list, glyph, pen, color, key, clip);
    pen.x += glyph.advance;
    previous = cp;
  }
  return pen.x;
}

// ---- FontLibrary ----

FontLibrary& FontLibrary::current() { return Engine::current().Service<FontLibrary>(); }

void FontLibrary::SetFont(const std::string& language, const std::filesystem::path& file, int faceIndex) {
  // Replacing the entry clears `tried`, so the new file is opened on the next request.
  byLanguage_[language] = Entry{file, faceIndex, nullptr, false};
}

// One attempt per entry: a file that fails to load stays null and isn't read again.
FontPtr FontLibrary::Open(Entry& entry) {
  if (!entry.tried) {
    entry.tried = true;
    entry.font = Font::Load(entry.file, entry.faceIndex);
  }
  return entry.font;
}

// An unknown language and a font that won't open both fall back to the default, which can itself
// be null.
FontPtr FontLibrary::For(const std::string& language) {
  auto it = byLanguage_.find(language);
  if (it != byLanguage_.end()) {
    if (FontPtr font = Open(it->second)) return font;
  }
  return Default();
}

FontPtr FontLibrary::Default() { return Open(default_); }

}  // namespace engine
