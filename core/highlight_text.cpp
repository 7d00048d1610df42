/*
 * Links keywords in a label to their icons, in both directions. At start the text is lower-cased
 * and gets icon tags, and AddAttributeDic then reads those tags back to register the keyword, so
 * the two must run in that order. Later GetWord maps the cursor's position to a word or, over an
 * icon, decodes the number in the sprite name to find the keyword.
 */
#include "core/highlight_text.h"

#include "cards/card_manager.h"
#include "core/cursor_ui_point.h"
#include "core/digital_cursor.h"
#include "core/keyword_icons.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"

namespace {

std::string EmojiTag(std::string_view emojiName) { return "<sprite name=\"" + std::string(emojiName) + "\">"; }

std::string LocalisedText(std::string_view key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

}  // namespace

// Both sides are lower-cased, which makes the match ignore case; without a language manager the
// key itself is searched for.
std::string HighlightText::ReplaceText(std::string_view text, std::string_view key, std::string_view emojiName) {
  const WholeWordMatcher keyword(engine::Text::ToLower(LocalisedText(key)));
  return keyword.InsertBefore(engine::Text::ToLower(text), EmojiTag(emojiName));
}

std::string HighlightText::WithEmojis(std::string_view text) {
  // Every step lowers the text, and so the result is lower case whether or not a keyword matched.
  std::string result = engine::Text::ToLower(text);
  const std::vector<WholeWordMatcher>& matchers = KeywordMatchers::Current();
  // Built once per run; `tags[i]` must belong to `matchers[i]`, so the matchers have to keep the
  // order of `kKeywordIcons`.
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> all;
    for (const KeywordIcon& icon : kKeywordIcons) all.push_back(EmojiSpriteTag(icon.sprite));
    return all;
  }();
  for (size_t i = 0; i < matchers.size(); ++i) matchers[i].InsertBeforeInPlace(result, tags[i]);
  return result;
}

void HighlightText::ShowEmojis() {
  if (text) text->SetText(WithEmojis(text->text()));
}

void HighlightText::Start() {
  text = GetComponentInChildren<engine::TextLabel>();
  // Italic labels get neither icons nor a registered keyword.
  if (text && text->fontStyle == engine::FontStyles::Italic) return;
  if (text && Singleton::Instance && Singleton::Instance->showEmojis && !disableEmoji) ShowEmojis();
  AddAttributeDic();
}

// With "[" and "]" as markers, "[a] [b]" gives "a" and "b".
std::vector<std::string> HighlightText::ExtractBetweenTags(std::string_view text, std::string_view start,
                                                           std::string_view end) {
  std::vector<std::string> pieces;
  if (start.empty() || end.empty()) return pieces;
  size_t from = 0;
  for (size_t at = text.find(start, from); at != std::string_view::npos; at = text.find(start, from)) {
    const size_t body = at + start.size();
    const size_t close = text.find(end, body);
    // No end from here on means no later start can be closed either.
    if (close == std::string_view::npos) break;
    if (text.substr(body, close - body).find('\n') != std::string_view::npos) {
      from = at + 1;  // no match across a line break; try the next start
      continue;
    }
    pieces.emplace_back(text.substr(body, close - body));
    from = close + end.size();
  }
  return pieces;
}

// Two icons numbered 3 join to "33", so they do not register the keyword of icon 3. The returned
// view points into the icon table, not into `joined`.
std::string_view HighlightText::AttributeKeyOf(std::string_view text) {
  std::string joined;
  for (const std::string& number : ExtractBetweenTags(text, kEmojiSpritePrefix, "\">")) joined += number;
  if (joined.empty()) return {};
  for (const KeywordIcon& icon : kKeywordIcons) {
    if (!icon.attributeKey.empty() && joined == std::to_string(icon.sprite)) return icon.attributeKey;
  }
  return {};
}

void HighlightText::AddAttributeDic() {
  if (!text) return;
  if (std::string_view key = AttributeKeyOf(text->text()); !key.empty()) StringToFomat(key);
}

void HighlightText::StringToFomat(std::string_view key) {
  CardManager* cards = CardManager::_instance;
  if (!cards) return;
  std::string localised = LocalisedText(key);
  // The localised text, not the key, identifies an entry.
  if (!cards->HasCardDetailsAttribute(localised)) cards->cardDetailsAttribute.emplace_back(std::move(localised), "");
}

std::string HighlightText::GetWord() {
  if (!text || !DigitalCursor::main) return "";
  const engine::Vector2 point = CursorPointFor(*text);
  if (int word = text->FindIntersectingWord(point); word >= 0) return text->GetWord(word);
  const int character = text->FindIntersectingCharacter(point, true);
  if (character < 0) return "";
  const engine::TextCharacterInfo& info = text->textInfo().characterInfo[size_t(character)];
  if (info.spriteName.empty()) return "";
  std::string_view name = info.spriteName;
  if (!name.starts_with(kEmojiSpritePrefix)) return "";
  name.remove_prefix(kEmojiSpritePrefix.size());
  int number = 0;
  for (char digit : name) {
    // The limit is tested before multiplying, so `number` never passes 1000009 and cannot
    // overflow; "18" goes 0, 1, 18.
    if (digit < '0' || digit > '9' || number > 100000) return "";
    number = number * 10 + (digit - '0');
  }
  // A name without digits would leave 0, which must not be taken for an icon number.
  const KeywordIcon* icon = name.empty() ? nullptr : FindKeywordIcon(number);
  return icon ? std::string(icon->word) : "";
}
