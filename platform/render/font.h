#pragma once
// Text drawing for the UI: a TrueType font rendered glyph by glyph (SDL2_ttf, no window
// needed) into atlas textures, measured and drawn as quads, so rich-text layout can place,
// colour and animate every character itself.
//
// Sizes are in pixels (the line's em height); positions are target pixels, y up, with the pen
// on the baseline.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct Glyph {
  const Texture2D* atlas = nullptr;  // null for a glyph with nothing to draw (a space)
  Rect uv;                           // normalised region of the atlas
  Rect box;                          // the bitmap relative to the pen on the baseline, pixels
  float advance = 0;                 // how far the pen moves
};

class Font {
 public:
  /// Opens a font file (a face of a collection by index). Null, with a log line, on failure.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  /// Above the baseline, below it (negative), and from one baseline to the next.
  float ascent(int size);
  float descent(int size);
  float lineHeight(int size);
  [[nodiscard]] bool HasGlyph(char32_t codepoint);
  /// The glyph at this size, rendered on first use. A missing character gives the font's
  /// replacement box.
  const Glyph& GetGlyph(char32_t codepoint, int size);
  float Kerning(char32_t previous, char32_t next, int size);

  /// Width of one line of UTF-8 text.
  float MeasureWidth(std::string_view utf8, int size);
  /// Draws one line of UTF-8 text with the pen starting at `baseline`; returns the pen's end x.
  float DrawText(DrawList& list, std::string_view utf8, int size, Vector2 baseline, Color color, SortKey key,
                 std::optional<Rect> clip = std::nullopt);
  /// Appends the quad of one glyph with its pen at `pen`.
  static void AddGlyphQuad(DrawList& list, const Glyph& glyph, Vector2 pen, Color color, SortKey key,
                           std::optional<Rect> clip = std::nullopt);

  /// Decodes UTF-8 (invalid bytes become U+FFFD).
  static std::vector<char32_t> Codepoints(std::string_view utf8);

 private:
  Font() = default;
  struct Sized;
  Sized& AtSize(int size);

  std::filesystem::path file_;
  int faceIndex_ = 0;
  std::string name_;
  std::map<int, std::unique_ptr<Sized>> sizes_;
};

using FontPtr = std::shared_ptr<Font>;

/// One font per language; languages without their own use the default, which covers
/// Simplified Chinese as well as Latin text.
class FontLibrary {
 public:
  static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static FontLibrary& current();

  void SetFont(const std::string& language, const std::filesystem::path& file, int faceIndex = 0);
  /// The language's font (loaded on first use), else the default; null only when no font opens.
  FontPtr For(const std::string& language);
  FontPtr Default();

 private:
  struct Entry {
    std::filesystem::path file;
    int faceIndex = 0;
    FontPtr font;
    bool tried = false;
  };
  FontPtr Open(Entry& entry);
  std::unordered_map<std::string, Entry> byLanguage_;
  Entry default_{kDefaultFontFile, 0, nullptr, false};
};

}  // namespace engine
