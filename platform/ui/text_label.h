#pragma once
// A rich-text label on a canvas: font, size, style, alignment and line spacing; the markup of
// rich_text.h; word wrapping inside its rectangle; a visible-character count for letter by
// letter reveals. Layout gives one record per character (its place, line, colour and the four
// vertices it draws with), words and lines, so effects can move single letters and the game
// can ask which character or word lies under a point.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/glyph_metrics.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rich_text.h"

namespace engine {

enum class FontStyles { Normal = 0, Bold = 1, Italic = 2, Underline = 4, Strikethrough = 8 };
inline FontStyles operator|(FontStyles a, FontStyles b) { return FontStyles(int(a) | int(b)); }
inline bool HasStyle(FontStyles set, FontStyles s) { return (int(set) & int(s)) != 0; }

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextCharacterInfo {
  char32_t character = 0;     // 0 for an inline sprite
  int index = 0;              // byte offset in the source text
  int lineNumber = 0;
  bool isVisible = false;     // draws something (not a space or a line break)
  int materialReferenceIndex = 0;  // 0 the font's mesh, 1 inline sprites
  int vertexIndex = 0;        // first of its four vertices in that mesh
  Vector2 origin;             // pen position on the baseline, in the rectangle's local space
  float xAdvance = 0;
  Vector2 bottomLeft, topRight;  // the character's box
  float pointSize = 0;
  Color color = Color::white();
  FontStyles style = FontStyles::Normal;
  std::string spriteName;
};

struct TextWordInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = 0;
  int characterCount = 0;
};

struct TextLineInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = 0;
  float ascender = 0, baseline = 0, descender = 0;
  float width = 0;
};

struct TextMeshInfo {
  std::vector<Vector3> vertices;  // four a visible character: bottom-left, top-left, top-right, bottom-right
  std::vector<Color> colors;
};

struct TextInfo {
  int characterCount = 0;
  int lineCount = 0;
  int wordCount = 0;
  float contentWidth = 0;   // the widest line
  float contentHeight = 0;  // top of the first line to the bottom of the last
  std::vector<TextCharacterInfo> characterInfo;
  std::vector<TextWordInfo> wordInfo;
  std::vector<TextLineInfo> lineInfo;
  std::vector<TextMeshInfo> meshInfo;  // [0] font glyphs, [1] inline sprites
};

class Sprite;

/// The pictures inline sprite tags name.
class TextSpriteAsset {
 public:
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
  const Sprite* Find(const std::string& name) const;
};

class TextLabel : public Cloneable<TextLabel, Graphic>, public ILayoutSource {
 public:
  /// Null: the default font (FixedGlyphMetrics when no font opens).
  std::shared_ptr<const GlyphMetrics> font;
  std::shared_ptr<TextSpriteAsset> spriteAsset;
  float fontSize = 36;
  FontStyles fontStyle = FontStyles::Normal;
  TextAlignment alignment = TextAlignment::TopLeft;
  /// Extra distance between lines, in hundredths of the font size.
  float lineSpacing = 0;
  /// Extra advance after each character, in hundredths of its size (negative draws them closer).
  float characterSpacing = 0;
  /// Lays the text out at the largest size from fontSizeMin to fontSizeMax (whole sizes) at
  /// which it fits its rectangle, or at fontSizeMin when none does; fontSize is then not used.
  bool enableAutoSizing = false;
  float fontSizeMin = 18;
  float fontSizeMax = 72;
  bool richText = true;
  bool enableWordWrapping = true;
  /// Characters from this index on are not drawn.
  int maxVisibleCharacters = 99999;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  /// The layout for the current text, settings and rectangle (recomputed when any changed).
  /// Effects may move the vertices of its meshes, then call UpdateVertexData.
  TextInfo& textInfo();
  /// Lays out now; any vertex offsets made since are dropped.
  void ForceMeshUpdate();
  /// Takes the (edited) vertices of textInfo().meshInfo as what is drawn.
  void UpdateVertexData() { vertexEdits_ = true; }
  bool hasVertexEdits() const { return vertexEdits_; }

  /// The size the text needs on one unwrapped line per paragraph, and its height at the
  /// current width.
  float preferredWidth();
  float preferredHeight();
  LayoutSizes LayoutSize(int axis) const override;

  /// The character (index into characterInfo) whose box holds a world point, or -1.
  int FindIntersectingCharacter(Vector2 worldPoint, bool visibleOnly = true);
  /// The word (index into wordInfo) under a world point, or -1.
  int FindIntersectingWord(Vector2 worldPoint);
  /// The text of a word.
  std::string GetWord(int wordIndex);

 private:
  struct Key {
    uint64_t textVersion;  // the text itself is not copied to tell a change
    const GlyphMetrics* font;
    float fontSize, lineSpacing, characterSpacing;
    bool autoSize;
    float sizeMin, sizeMax;
    FontStyles style;
    TextAlignment alignment;
    bool richText, wrap;
    Vector2 size;
    Color color;
    bool operator==(const Key&) const = default;
  };
  Key CurrentKey() const;
  void Layout(const Key& key, float wrapWidth, TextInfo& out) const;
  /// Lays out at the largest fitting size between the key's bounds.
  void LayoutToFit(Key key, float wrapWidth, TextInfo& out) const;

  std::string text_;
  uint64_t textVersion_ = 0;
  TextInfo info_;
  std::optional<Key> laidOut_;
  bool vertexEdits_ = false;
  /// The last measurement of each axis: nested layout groups ask a label for its size many
  /// times in one rebuild, and laying the text out is the costly part.
  struct Measured {
    Key key;
    float size;
  };
  mutable std::array<std::optional<Measured>, 2> measured_;
};

}  // namespace engine
