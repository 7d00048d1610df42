// Laying out rich text: measuring, wrapping, aligning, building character records and the
// vertices they draw with, and finding what lies under a point.
#include "platform/ui/text_label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/sprite.h"
#include "platform/text/utf8.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// Turns rich text into positioned character, line and word records plus the vertices that draw
// them. Layout does the whole pass: it parses, measures advances, breaks lines, places characters
// and groups words. textInfo runs it on demand and keeps the result with a key of its inputs, so
// unchanged labels are not laid out again. LayoutSize measures through the same pass with its own
// cache for each axis. The point queries go through textInfo first, so they see current positions.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == 0x3000 || c == 0xA0; }

// Sideways shift of an italic character's top, as a share of its height: 4 for a height of 20.
constexpr float kItalicSlant = 0.2f;

}  // namespace

// Returns null when no entry has that name; otherwise the pointer is borrowed from the entry.
const Sprite* TextSpriteAsset::Find(const std::string& name) const {
  auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : it->second.get();
}

void TextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The version stands for the text in the layout key. It is raised before the early return, so
  // text set while the engine is not running still causes a new layout.
  ++textVersion_;
  if (!Engine::running()) return;
  // A label's natural size feeds the layouts it sits in.
  UiSystem::current().MarkLayoutDirty(transform());
  if (Transform* parent = transform().parent()) UiSystem::current().MarkLayoutDirty(*parent);
}

// Lists what the cached layout depends on. A new setting that affects layout must be added here,
// or changing it leaves the old result in use.
TextLabel::Key TextLabel::CurrentKey() const {
  return {textVersion_,     font.get(),  fontSize,          lineSpacing, characterSpacing, enableAutoSizing,
          fontSizeMin,      fontSizeMax, fontStyle,         alignment,   richText,         enableWordWrapping,
          rectTransform().rect().size(), color};
}

// Returns the label's own record, which a later layout overwrites in place, so don't rely on
// references into it across changes to the label.
TextInfo& TextLabel::textInfo() {
  Key key = CurrentKey();
  if (!laidOut_ || !(*laidOut_ == key)) {
    // With an infinite width the wrapping test in Layout never succeeds, leaving line breaks in
    // the text as the only breaks.
    const float wrapWidth = enableWordWrapping ? key.size.x : std::numeric_limits<float>::infinity();
    if (key.autoSize)
      LayoutToFit(key, wrapWidth, info_);
    else
      Layout(key, wrapWidth, info_);
    laidOut_ = key;
    // The rebuild has replaced the vertices, so earlier edits to them are gone.
    vertexEdits_ = false;
  }
  return info_;
}

void TextLabel::ForceMeshUpdate() {
  // Dropping the key forces a rebuild even when no input has changed.
  laidOut_.reset();
  textInfo();
}

// The key is a copy, so trying sizes here does not alter the one textInfo stores and compares
// against later.
void TextLabel::LayoutToFit(Key key, float wrapWidth, TextInfo& out) const {
  const auto fits = [&](const TextInfo& laid) {
    return laid.contentWidth <= key.size.x + 1e-3f && laid.contentHeight <= key.size.y + 1e-3f;
  };
  // The largest whole size that fits, found by halving the range; the smallest when none does.
  int low = int(std::ceil(key.sizeMin)), high = std::max(low, int(std::floor(key.sizeMax)));
  key.fontSize = float(low);
  Layout(key, wrapWidth, out);
  if (!fits(out)) return;
  TextInfo trial;
  // Throughout, out holds the layout for size low, which is known to fit.
  while (low < high) {
    // Rounds up so the range always shrinks: with 10 and 11 it tries 11. Rounding down would try
    // 10 again and never end.
    const int middle = low + (high - low + 1) / 2;
    key.fontSize = float(middle);
    Layout(key, wrapWidth, trial);
    if (fits(trial)) {
      low = middle;
      // Keeps the fitting layout, so no final pass is needed once the size is found.
      std::swap(out, trial);
    } else {
      high = middle - 1;
    }
  }
}

void TextLabel::Layout(const Key& key, float wrapWidth, TextInfo& out) const {
  // Keeps the substitute metrics alive for the whole call, since the reference below may point
  // into them.
  std::shared_ptr<const GlyphMetrics> fallback;
  if (!key.font) {
    fallback = FontGlyphMetrics::Default();
    if (!fallback) fallback = FixedGlyphMetrics::Shared();
  }
  const GlyphMetrics& metrics = key.font ? *key.font : *fallback;
  std::vector<RichCharacter> chars = ParseRichText(text_, key.color, key.fontSize, key.richText);
  const bool baseBold = HasStyle(key.style, FontStyles::Bold), baseItalic = HasStyle(key.style, FontStyles::Italic);
  std::vector<float> advance(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    RichCharacter& c = chars[i];
    c.bold |= baseBold;
    c.italic |= baseItalic;
    c.underline |= HasStyle(key.style, FontStyles::Underline);
    c.strikethrough |= HasStyle(key.style, FontStyles::Strikethrough);
    if (c.codepoint == U'\n') continue;
    // Label spacing is in hundredths of the character's size: 5 at size 40 adds 2.
    c.characterSpacing += key.characterSpacing * c.size / 100.0f;
    advance[i] = (c.isSprite() ? c.size : metrics.Advance(c.codepoint, c.size, c.bold)) + c.characterSpacing;
  }

  // Break into lines: at line breaks, and where a character would cross the wrap width (after
  // the line's last space when there is one, else before the character).
  struct Range {
    size_t begin, end;
  };
  std::vector<Range> lines;
  size_t lineStart = 0;
  float x = 0;
  std::optional<size_t> lastSpace;
  for (size_t i = 0; i < chars.size(); ++i) {
    char32_t cp = chars[i].codepoint;
    if (cp == U'\n') {
      // The line break belongs to the line it ends, so the ranges cover the characters without
      // gaps.
      lines.push_back({lineStart, i + 1});
      lineStart = i + 1;
      x = 0;
      lastSpace.reset();
      continue;
    }
    // A line takes at least one character, however narrow the width, so the loop always advances.
    // Spaces may run past the edge rather than start a new line.
    if (x + advance[i] > wrapWidth + 1e-3f && i > lineStart && !IsSpace(cp)) {
      size_t next = lastSpace ? *lastSpace + 1 : i;
      lines.push_back({lineStart, next});
      lineStart = next;
      x = 0;
      // Characters after the last space move down with this one. With advances of 10 and a width
      // of 50, "abc defg" breaks at "e": "d" is carried over, and x restarts at 10.
      for (size_t k = next; k < i; ++k) x += advance[k];
      lastSpace.reset();
    }
    x += advance[i];
    if (IsSpace(cp)) lastSpace = i;
  }
  // Also adds an empty line for empty text or after a final line break, so there is always at
  // least one line.
  lines.push_back({lineStart, chars.size()});

  out = TextInfo{};
  out.characterCount = static_cast<int>(chars.size());
  out.characterInfo.resize(chars.size());
  // Mesh 0 takes the glyphs and mesh 1 the sprites.
  out.meshInfo.resize(2);
  // The space between one line's descent and the next one's ascent: the font's own line gap plus
  // the label's spacing. A negative spacing (the languages' fonts tighten every label by 0.4 em)
  // takes that gap away, but never pulls a line into the one above it.
  const float fontGap = metrics.LineHeight(key.fontSize) - metrics.Ascent(key.fontSize) - metrics.Descent(key.fontSize);
  const float leading = std::max(0.0f, fontGap + key.lineSpacing * key.fontSize / 100.0f);
  for (const Range& r : lines) {
    TextLineInfo line;
    line.firstCharacterIndex = static_cast<int>(r.begin);
    // Inclusive, so an empty line ends one before its start and loops over it do nothing.
    line.lastCharacterIndex = static_cast<int>(r.end) - 1;
    float ascent = 0, descent = 0, width = 0, visibleWidth = 0;
    for (size_t i = r.begin; i < r.end; ++i) {
      ascent = std::max(ascent, metrics.Ascent(chars[i].size));
      descent = std::max(descent, metrics.Descent(chars[i].size));
      width += advance[i];
      // Trailing spaces are left out of the line's width, so they do not shift centred or
      // right-aligned text.
      if (!IsSpace(chars[i].codepoint)) visibleWidth = width;
    }
    if (r.begin == r.end || (r.end - r.begin == 1 && chars[r.begin].codepoint == U'\n')) {
      // A blank line has no visible characters to give it height, so it takes at least that of the
      // label's font size.
      ascent = std::max(ascent, metrics.Ascent(key.fontSize));
      descent = std::max(descent, metrics.Descent(key.fontSize));
    }
    line.ascender = ascent;
    line.descender = descent;
    line.width = visibleWidth;
    out.lineInfo.push_back(line);
  }
  out.lineCount = static_cast<int>(out.lineInfo.size());
  float total = 0;
  for (size_t l = 0; l < out.lineInfo.size(); ++l) {
    const TextLineInfo& line = out.lineInfo[l];
    total += line.ascender + line.descender + (l + 1 < out.lineInfo.size() ? leading : 0);
    out.contentWidth = std::max(out.contentWidth, line.width);
  }
  out.contentHeight = total;

  Rect area{-key.size.x * 0.5f, -key.size.y * 0.5f, key.size.x, key.size.y};
  if (auto* rect = GetComponent<RectTransform>()) area = rect->rect();
  // The alignment number holds row and column: divided by 3 it gives top, middle or bottom, and
  // the remainder gives left, centre or right. So 5 is middle right.
  int a = static_cast<int>(key.alignment);
  float top = a / 3 == 0 ? area.yMax() : a / 3 == 1 ? area.center().y + total / 2 : area.yMin() + total;
  float y = top;
  for (size_t l = 0; l < out.lineInfo.size(); ++l) {
    TextLineInfo& line = out.lineInfo[l];
    // Y grows upwards: each baseline lies one ascent below the line's top, and the descent and
    // leading are taken off afterwards.
    y -= line.ascender;
    line.baseline = y;
    float penX = a % 3 == 0 ? area.xMin() : a % 3 == 1 ? area.center().x - line.width / 2 : area.xMax() - line.width;
    for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
      const RichCharacter& c = chars[size_t(i)];
      TextCharacterInfo& info = out.characterInfo[size_t(i)];
      info.character = c.codepoint;
      info.index = c.sourceIndex;
      info.lineNumber = static_cast<int>(l);
      info.origin = {penX, y};
      info.xAdvance = advance[size_t(i)];
      info.pointSize = c.size;
      info.color = c.color;
      info.style = FontStyles((c.bold ? 1 : 0) | (c.italic ? 2 : 0) | (c.underline ? 4 : 0) | (c.strikethrough ? 8 : 0));
      info.spriteName = c.spriteName;
      info.isVisible = c.isSprite() || !IsSpace(c.codepoint);
      float bottom = y - metrics.Descent(c.size);
      float height = c.isSprite() ? c.size : metrics.Ascent(c.size) + metrics.Descent(c.size);
      info.bottomLeft = {penX, bottom};
      // The box leaves out the character spacing that xAdvance includes.
      info.topRight = {penX + advance[size_t(i)] - c.characterSpacing, bottom + height};
      if (info.isVisible) {
        info.materialReferenceIndex = c.isSprite() ? 1 : 0;
        TextMeshInfo& mesh = out.meshInfo[size_t(info.materialReferenceIndex)];
        // Index of the character's first vertex within its own mesh, not across both.
        info.vertexIndex = static_cast<int>(mesh.vertices.size());
        float slant = c.italic && !c.isSprite() ? kItalicSlant * height : 0;
        // Four corners for each character, from bottom left through top left and top right to
        // bottom right. The colours are added four at a time to stay in step with them.
        mesh.vertices.push_back({info.bottomLeft.x, info.bottomLeft.y, 0});
        mesh.vertices.push_back({info.bottomLeft.x + slant, info.topRight.y, 0});
        mesh.vertices.push_back({info.topRight.x + slant, info.topRight.y, 0});
        mesh.vertices.push_back({info.topRight.x, info.bottomLeft.y, 0});
        mesh.colors.insert(mesh.colors.end(), 4, c.color);
      }
      penX += advance[size_t(i)];
    }
    y -= line.descender + leading;
  }

  // Words: runs of visible characters that are not sprites, within a line.
  for (int i = 0; i < out.characterCount; ++i) {
    const TextCharacterInfo& c = out.characterInfo[size_t(i)];
    bool inWord = c.isVisible && c.spriteName.empty();
    if (!inWord) continue;
    if (!out.wordInfo.empty()) {
      TextWordInfo& last = out.wordInfo.back();
      // A word grows only while characters are adjacent and on one line, so a word broken by
      // wrapping counts as two.
      if (last.lastCharacterIndex == i - 1 && out.characterInfo[size_t(i - 1)].lineNumber == c.lineNumber) {
        last.lastCharacterIndex = i;
        ++last.characterCount;
        continue;
      }
    }
    out.wordInfo.push_back({i, i, 1});
  }
  out.wordCount = static_cast<int>(out.wordInfo.size());
}

float TextLabel::preferredWidth() { return LayoutSize(0).preferred; }
float TextLabel::preferredHeight() { return LayoutSize(1).preferred; }

LayoutSizes TextLabel::LayoutSize(int axis) const {
  const Key key = CurrentKey();
  // Only the wrap width of the rectangle changes what is measured.
  Key measuredKey = key;
  // Zeroing what does not matter lets a cached size survive a resize: the width ignores the
  // rectangle, and the height depends on its width only when wrapping.
  measuredKey.size = {axis != 0 && enableWordWrapping ? key.size.x : 0, 0};
  std::optional<Measured>& last = measured_[axis == 0 ? 0 : 1];
  if (last && last->key == measuredKey) return {0, last->size, 0};
  float size = 0;
  // Saves a second layout when the drawn one is current. Widths are measured separately, because
  // the drawn text may be wrapped.
  if (axis != 0 && !key.autoSize && laidOut_ && *laidOut_ == key) {
    size = info_.contentHeight;  // the drawn layout wraps where this measurement does (an
                                 // auto-sized one is drawn at another size than it is measured)
  } else {
    TextInfo measured;
    const float wrap = axis != 0 && enableWordWrapping ? key.size.x : std::numeric_limits<float>::infinity();
    Layout(key, wrap, measured);
    size = axis == 0 ? measured.contentWidth : measured.contentHeight;
  }
  last = Measured{measuredKey, size};
  return {0, size, 0};
}

int TextLabel::FindIntersectingCharacter(Vector2 worldPoint, bool visibleOnly) {
  const TextInfo& info = textInfo();
  // Gives the point the label's own depth before converting it to local space.
  Vector2 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, transform().position().z});
  for (int i = 0; i < info.characterCount; ++i) {
    const TextCharacterInfo& c = info.characterInfo[size_t(i)];
    if (visibleOnly && (!c.isVisible || i >= maxVisibleCharacters)) continue;
    // The right edge is exclusive and includes the spacing, so a point between two characters
    // belongs to the left one.
    if (local.x >= c.bottomLeft.x && local.x < c.origin.x + c.xAdvance && local.y >= c.bottomLeft.y && local.y <= c.topRight.y) {
      return i;
    }
  }
  return -1;
}

// Returns -1 over a sprite too, since sprites belong to no word.
int TextLabel::FindIntersectingWord(Vector2 worldPoint) {
  int c = FindIntersectingCharacter(worldPoint, true);
  if (c < 0) return -1;
  const TextInfo& info = textInfo();
  for (int w = 0; w < info.wordCount; ++w) {
    if (c >= info.wordInfo[size_t(w)].firstCharacterIndex && c <= info.wordInfo[size_t(w)].lastCharacterIndex) return w;
  }
  return -1;
}

std::string TextLabel::GetWord(int wordIndex) {
  const TextInfo& info = textInfo();
  if (wordIndex < 0 || wordIndex >= info.wordCount) return {};
  std::string word;
  const TextWordInfo& w = info.wordInfo[size_t(wordIndex)];
  // Built from the parsed characters, so the word is the text as laid out, encoded again as UTF-8.
  for (int i = w.firstCharacterIndex; i <= w.lastCharacterIndex; ++i) Text::AppendCodePoint(word, info.characterInfo[size_t(i)].character);
  return word;
}

}  // namespace engine
