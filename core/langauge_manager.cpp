/*
 * Holds the chosen language, its font and its table of terms, and answers lookups by key. Picking
 * a language by name or number ends in ChooseLanague, which sets the number and font, loads the
 * table, rewrites the existing labels and then raises OnLanguageChanged. Lookups go from the table
 * to the mods' terms and end at the key itself. The reverse index from text to key is derived from
 * the table and has to be dropped whenever the table is replaced.
 */
#include "core/langauge_manager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>

#include "cards/card_manager.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "frontend/replacement_text.h"
#include "mods/mod_loader.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/input/input_system.h"
#include "platform/json/json.h"
#include "platform/render/font.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/ui/text_label.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"
#include "platform/util/random.h"

namespace {

constexpr std::string_view kDefaultLanguage = "Chinese (Simplified)";
constexpr int kFallbackLanguage = 2;

}  // namespace

int LanguageChangedEvent::Add(Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void LanguageChangedEvent::Remove(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void LanguageChangedEvent::Raise() {
  std::vector<std::pair<int, Handler>> snapshot;
  {
    std::lock_guard lock(mutex_);
    snapshot = handlers_;  // a handler may subscribe or leave while it runs
  }
  // The handlers run outside the lock, so one may call Add or Remove without a deadlock. One
  // removed during the round still runs, and one added waits for the next.
  for (auto& [id, handler] : snapshot) handler();
}

bool LanguageChangedEvent::HasSubscribers() const {
  std::lock_guard lock(mutex_);
  return !handlers_.empty();
}

void LangaugeManager::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
  // Fonts and the language list come before SetLanguage, which looks the name up in the list and
  // then its font in the pairs.
  if (!unicodeFont) LoadShippedFonts();
  LoadFilesFromStreaming();
  SetLanguage(kDefaultLanguage);
}

void LangaugeManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void LangaugeManager::LoadFilesFromStreaming() { discoveredLanguages = ShippedLanguages(engine::Application::contentPath()); }

void LangaugeManager::Update() {
  // Developers edit a table beside the running game and hold ";" to see it.
  const Singleton* state = Singleton::Instance;
  // Runs on each frame while the key is held and reloads the table alone: font and number stay,
  // and OnLanguageChanged is not raised.
  if (state && state->developmentMode && engine::Input::GetKey(engine::KeyCode::Semicolon)) LoadLanguageFile();
}

void LangaugeManager::LoadShippedFonts() {
  const auto file = engine::Application::contentPath() / "Language" / "fonts.json";
  // A missing file is passed over silently and a malformed one is logged; both leave the current
  // fonts as they are.
  if (!engine::File::Exists(file)) return;
  std::string error;
  auto fonts = engine::JsonText::Parse(engine::File::ReadAllText(file).value_or(""), &error);
  if (!fonts || !fonts->is_object()) {
    engine::Debug::LogError("Cannot read the fonts of " + file.string() + ": " + (error.empty() ? "not an object" : error));
    return;
  }
  std::map<std::string, FontAsset> opened;  // one font object per file
  auto font = [&](const engine::OrderedJson& entry, const char* field) -> FontAsset {
    auto path = entry.find(field);
    if (path == entry.end() || !path->is_string()) return nullptr;
    // A file named by several entries gives one shared object, so the pointer comparison in
    // SetFont can tell equal fonts. A load that fails leaves the slot null, and the next entry
    // naming the file tries again.
    auto& slot = opened[path->get<std::string>()];
    if (!slot) {
      if (auto loaded = engine::Font::Load(path->get<std::string>())) slot = std::make_shared<engine::FontGlyphMetrics>(loaded);
    }
    return slot;
  };
  unicodeFont = font(*fonts, "unicodeFont");
  knapwrightFont = font(*fonts, "knapwrightFont");
  languageAndFonts.clear();
  if (auto pairs = fonts->find("languageAndFonts"); pairs != fonts->end() && pairs->is_array()) {
    for (const auto& pair : *pairs) {
      auto name = pair.find("name");
      if (!pair.is_object() || name == pair.end() || !name->is_string()) continue;
      // File order is kept, as SetFont takes the first entry's font for the English one.
      languageAndFonts.push_back({name->get<std::string>(), font(pair, "font")});
    }
  }
}

void LangaugeManager::SetLanguage(std::string_view name) {
  auto found = std::find(discoveredLanguages.begin(), discoveredLanguages.end(), name);
  if (found != discoveredLanguages.end()) {
    ChooseLanague(int(found - discoveredLanguages.begin()));
  } else if (!discoveredLanguages.empty()) {
    // The fallback is the third language; a build that carries fewer takes the first.
    ChooseLanague(int(discoveredLanguages.size()) > kFallbackLanguage ? kFallbackLanguage : 0);
  }
}

// A number out of range is logged and the current language stays in force.
void LangaugeManager::ChooseLanague(int num) {
  if (num < 0 || num >= int(discoveredLanguages.size())) {
    engine::Debug::LogError("No language number " + std::to_string(num) + " among " +
                            std::to_string(discoveredLanguages.size()) + " languages");
    return;
  }
  chosenFont = unicodeFont;
  chosenLanguageNum = num;
  const std::string language = engine::Text::ToLower(GetLanguageName());
  for (const LanguageAndFont& entry : languageAndFonts) {
    if (engine::Text::ToLower(entry.name) != language) continue;
    chosenFont = entry.font;  // the last matching entry wins
    engine::Debug::Log("Found font for language: " + entry.name + " - " + (entry.font ? entry.font->font()->name() : ""));
  }
  // The number is already set, because LoadLanguageFile finds its table through GetLanguageName.
  // The event comes last, so subscribers already read the new terms.
  LoadLanguageFile();
  if (OnLanguageChanged.HasSubscribers()) OnLanguageChanged.Raise();
}

void LangaugeManager::SetFont(engine::Transform& t) const {
  const FontAsset englishFont = languageAndFonts.empty() ? nullptr : languageAndFonts.front().font;
  for (engine::TextLabel* label : t.gameObject().GetComponentsInChildren<engine::TextLabel>()) {
    const engine::GameObject& object = label->gameObject();
    if (object.CompareTag("NumericOnlyText")) continue;
    // Such a label keeps its own look only while the chosen font is the very object of the first
    // entry.
    if (object.CompareTag("EnglishOverrideText") && chosenFont == englishFont) continue;
    label->font = chosenFont;
    using engine::FontStyles;
    // Language 0 keeps italics and resets other styles, so bold italic becomes italic; any other
    // language replaces the whole style with bold.
    if (chosenLanguageNum != 0) {
      label->fontStyle = FontStyles::Bold;
    } else {
      label->fontStyle = engine::HasStyle(label->fontStyle, FontStyles::Italic) ? FontStyles::Italic : FontStyles::Normal;
    }
    label->lineSpacing = -40;
  }
}

std::string LangaugeManager::GetLanguageName() const {
  if (chosenLanguageNum < 0 || chosenLanguageNum >= int(discoveredLanguages.size())) return {};
  return discoveredLanguages[size_t(chosenLanguageNum)];
}

void LangaugeManager::LoadLanguageFile() {
  const auto started = std::chrono::steady_clock::now();
  termsLoaded = false;
  languageTerms = ParseLanguageTable(ReadLanguageTable(engine::Application::contentPath(), GetLanguageName()));
  // The reverse index belongs to the old table, so it goes before ReplaceAllText runs on the new
  // one; FindKeyOfText builds it again when asked.
  keysByText_.reset();
  ReplaceAllText();
  loadedLanguage = true;
  if (CardManager* glossary = CardManager::main()) glossary->SetUpDescriptions();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  engine::Debug::Log("Loaded Language File: " + std::to_string(elapsed.count()) + "ms");
  termsLoaded = true;
}

void LangaugeManager::ReplaceAllText() {
  if (Player* hero = Player::main) hero->AddExperience(0, hero->transform().position());
  // Hidden labels too: a button shown later must not come back in the old language.
  for (ReplacementText* text : engine::FindObjectsOfType<ReplacementText>(true)) text->ReplaceText();
}

std::string LangaugeManager::FindKeyOfText(std::string_view text) const {
  if (!languageTerms) return {};
  // Built on the first question after a table load, as it walks the whole table. If keys "b" and
  // "a" share one text, the answer is "a".
  if (!keysByText_) {
    keysByText_.emplace();
    for (const auto& [key, value] : *languageTerms) {
      // Of keys sharing a text the smallest is kept, so the answer does not hang on hashing.
      auto [slot, added] = keysByText_->emplace(value, key);
      if (!added && key < slot->second) slot->second = key;
    }
  }
  auto found = keysByText_->find(std::string(text));
  return found == keysByText_->end() ? std::string() : found->second;
}

// Names are matched as given, and the callers pass them lower-cased. The pointer leads into the
// mod loader's own map, so it should not be kept.
const std::unordered_map<std::string, std::string>* LangaugeManager::ModTerms(const std::string& language) const {
  const ModLoader* mods = ModLoader::main;
  if (!mods) return nullptr;
  auto found = mods->languageTerms.find(language);
  return found == mods->languageTerms.end() ? nullptr : &found->second;
}

// The loaded table is searched first, then the mods' terms in the current language, then their
// English ones. A key found nowhere comes back in its normalised form, so the result itself does
// not tell a caller that the text is missing.
std::string LangaugeManager::GetTextByKey(std::string_view key) const {
  if (!languageTerms && !ModLoader::main) return "No translation file loaded";
  std::string normalised = NormaliseLanguageKey(key);
  if (languageTerms) {
    if (auto found = languageTerms->find(normalised); found != languageTerms->end()) return found->second;
  }
  if (!ModLoader::main) return normalised;
  for (const std::string& language : {engine::Text::ToLower(GetLanguageName()), std::string("english")}) {
    if (const auto* terms = ModTerms(language)) {
      if (auto found = terms->find(normalised); found != terms->end()) return found->second;
    }
  }
  return normalised;
}

bool LangaugeManager::KeyExists(std::string_view key) const {
  std::string normalised = NormaliseLanguageKey(key);
  if (languageTerms && languageTerms->contains(normalised)) return true;
  if (!ModLoader::main) return false;
  // The mods' English terms are asked only after their terms for the current language were found
  // and lack the key.
  const auto* own = ModTerms(engine::Text::ToLower(GetLanguageName()));
  if (!own) return false;
  if (own->contains(normalised)) return true;
  const auto* english = ModTerms("english");
  return english && english->contains(normalised);
}

std::string LangaugeManager::GetRandomTextFromMasterKey(std::string_view masterKey, int /*length*/) const {
  std::vector<std::string> texts;
  // Gaps are allowed: with only "tip0" and "tip3" present, either may be drawn for "tip". Numbers
  // above 9 are not looked for.
  for (int n = 0; n <= 9; ++n) {
    std::string key = std::string(masterKey) + std::to_string(n);
    if (KeyExists(key)) texts.push_back(GetTextByKey(key));
  }
  if (texts.empty()) return "Translation not found for masterkey " + std::string(masterKey);
  return texts[size_t(engine::Random::Cosmetic().Range(0, int(texts.size())))];
}
