// ModLoader: the registry of mod texts, one table per language.
#include "core/language_table.h"
#include "mods/mod_loader.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"

namespace {

/// The value's texts by lower-cased language name, in file order.
std::vector<std::pair<std::string, std::string>> Languages(const engine::OrderedJson& json, const std::string& use) {
  std::vector<std::pair<std::string, std::string>> languages;
  // A plain string is shorthand for an object with only an English text.
  if (json.is_string()) {
    languages.emplace_back("english", json.get<std::string>());
  } else if (json.is_object()) {
    for (const auto& [name, text] : json.items()) {
      const std::string language = engine::Text::ToLower(name);
      // A JSON null becomes an empty text, but an array or object makes AsText throw
      // std::invalid_argument, which passes through to the caller.
      std::string value = ModUtils::AsText(&text).value_or("");
      // "English" and "english" name one table; the later one wins.
      auto same = std::find_if(languages.begin(), languages.end(), [&](const auto& entry) { return entry.first == language; });
      if (same != languages.end()) same->second = std::move(value);
      else languages.emplace_back(language, std::move(value));
    }
  } else {
    throw ModUtils::SyntaxException(use + " must be a string or object");
  }
  return languages;
}

}  // namespace

// Reads and checks the texts before it changes anything, so a missing English text leaves the
// registry as it was. A dry run stops right after that check and does not look for duplicates.
std::string ModLoader::AddTextKey(const engine::OrderedJson& json, const std::string& key, const std::string& use,
                                  bool reload, bool dryRun, ModpackInfo* modpack, ModdedItem* moddedItem) {
  const std::vector<std::pair<std::string, std::string>> languages = Languages(json, use);
  const auto english = std::find_if(languages.begin(), languages.end(), [](const auto& entry) { return entry.first == "english"; });
  if (english == languages.end()) throw ModUtils::SyntaxException(use + " must contain an english translation");
  if (dryRun) return english->second;

  const std::string normalised = NormaliseLanguageKey(key);
  if (moddedItem) {
    // This check ignores reload: one item may not register the same normalised key twice in either
    // case.
    if (moddedItem->textKeys.contains(normalised)) {
      throw ModUtils::DuplicateException(key + " is registered twice by " + moddedItem->gameObject().name);
    }
    moddedItem->textKeys[normalised] = std::map<std::string, std::string>(languages.begin(), languages.end());
  }
  for (const auto& [language, text] : languages) {
    auto& table = languageTerms[language];
    // try_emplace leaves an existing text untouched and hands back its slot, so the old text is
    // replaced only when reload allows it.
    auto [slot, added] = table.try_emplace(normalised, text);
    if (added) continue;
    if (!reload) throw ModUtils::DuplicateException(key + " already exists for langauge " + language);
    slot->second = text;
  }
  if (modpack) modpack->keysAdded.push_back(normalised);
  return english->second;
}

// The key is used as given, without normalising, so callers must pass the normalised form that
// AddTextKey stores in keysAdded.
void ModLoader::RemoveTextKey(const std::string& key) {
  for (auto& [language, table] : languageTerms) table.erase(key);
}
