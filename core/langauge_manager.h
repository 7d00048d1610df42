#pragma once
// LangaugeManager: every text the player reads, looked up by a short key in the table of the
// current language, with the font and style that suit the language.
//
// Languages are numbered by discovery order (the table in "Language/" first, then those in
// "Language/translations/"): number 0 keeps the regular text style, number 1 uses the Chinese
// font sizes, number 2 is the fallback when a saved language is not carried. A lookup falls back to the mods' texts of the language,
// then to the mods' English texts, and finally shows the key itself.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language_table.h"
#include "platform/core/component.h"

namespace engine {
class FontGlyphMetrics;
class Transform;
}

/// The event raised after every language selection. Handlers may be added and removed from any
/// thread; they run on the thread that raises it.
class LanguageChangedEvent {
 public:
  using Handler = std::function<void()>;
  int Add(Handler handler);
  void Remove(int id);
  void Raise();
  [[nodiscard]] bool HasSubscribers() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

class LangaugeManager : public engine::Cloneable<LangaugeManager> {
 public:
  /// A font as text labels take it.
  using FontAsset = std::shared_ptr<const engine::FontGlyphMetrics>;
  struct LanguageAndFont {
    std::string name;  // compared with the language names ignoring case
    FontAsset font;
  };

  using LanguageChanged = LanguageChangedEvent::Handler;
  static inline LanguageChangedEvent OnLanguageChanged;

  /// The live manager, or none before the first one has woken.
  static inline LangaugeManager* main = nullptr;

  std::vector<LanguageAndFont> languageAndFonts;
  std::vector<std::string> discoveredLanguages;
  FontAsset unicodeFont;
  FontAsset knapwrightFont;
  int chosenLanguageNum = 0;
  FontAsset chosenFont;
  std::optional<LanguageTerms> languageTerms;  // none before the first load
  bool loadedLanguage = false;
  bool termsLoaded = false;

  [[nodiscard]] std::string GetTextByKey(std::string_view key) const;
  [[nodiscard]] bool KeyExists(std::string_view key) const;
  /// One of the texts of masterKey + "0" .. masterKey + "9", drawn from the shared generator.
  [[nodiscard]] std::string GetRandomTextFromMasterKey(std::string_view masterKey, int length) const;

  void SetLanguage(std::string_view name);
  void ChooseLanague(int num);
  [[nodiscard]] std::string GetLanguageName() const;
  /// Gives every text label below `t` the current language's font and style. Labels tagged
  /// "NumericOnlyText" keep theirs, and so do those tagged "EnglishOverrideText" while the
  /// current font is the first language's.
  void SetFont(engine::Transform& t) const;
  [[nodiscard]] bool TranslationFileLoaded() const { return languageTerms.has_value() && termsLoaded; }
  [[nodiscard]] const std::optional<LanguageTerms>& GetTerms() const { return languageTerms; }

  void LoadLanguageFile();
  /// Relabels the shown texts in the current language: the hero's experience and every label
  /// that knows its key (a ReplacementText).
  void ReplaceAllText();
  /// The key whose text in the current table is exactly `text`, or "" (for a text that was
  /// looked up before it reached the label that shows it).
  [[nodiscard]] std::string FindKeyOfText(std::string_view text) const;
  /// Lists the languages whose tables ship with the game: a desktop has no bundled resources,
  /// so the languages are the loose tables where the lookup finds them (English first).
  void LoadFilesFromStreaming();
  /// Takes the fonts from "Language/fonts.json" of the content folder: the default font, the
  /// display font and the font of each language, as paths of font files.
  void LoadShippedFonts();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] const std::unordered_map<std::string, std::string>* ModTerms(const std::string& language) const;

  /// Text to key for the loaded table, built on the first FindKeyOfText after a load.
  mutable std::optional<std::unordered_map<std::string, std::string>> keysByText_;

};
