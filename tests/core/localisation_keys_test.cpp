// Every key the game looks up by a literal must be in every shipped table: a missing key shows
// on screen as the key itself. Later features keep this green by adding their keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "core/tutorial_pop_up_manager.h"
#include "platform/storage/files.h"

namespace {

const std::filesystem::path kContent = SATCHEL_CONTENT_DIR;
const std::filesystem::path kSources = kContent.parent_path();
const std::vector<std::string> kGameFolders = {"items", "backpack", "core", "combat", "run", "dungeon", "cards",
                                               "heroes", "saves", "mods", "town", "town_people", "frontend",
                                               "presentation", "publisher"};
const std::vector<std::string> kLanguages = {"translations_en/English", "translations/Chinese (Simplified)",
                                             "translations/Chinese (Traditional)"};

/// A key the code needs, or a group of keys of which one is enough (a master key's numbers).
struct Needed {
  std::vector<std::string> anyOf;
  std::string where;
};

std::vector<Needed> KeysLookedUpBySources() {
  const std::regex byKey(R"re(GetTextByKey\(\s*"([^"\\]*)"\s*\))re");
  const std::regex byMasterKey(R"re(GetRandomTextFromMasterKey\(\s*"([^"\\]*)"\s*,)re");
  const std::regex byTutorial(R"re((?:ConsiderTutorial|DisplayTutorial)\(\s*"([^"\\]*)"\s*\))re");
  std::vector<Needed> needed;
  for (const std::string& folder : kGameFolders) {
    for (const auto& file : engine::Directory::GetFiles(kSources / folder, "*", engine::SearchOption::AllDirectories)) {
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      std::string text = engine::File::ReadAllText(file).value_or("");
      std::string where = std::filesystem::relative(file, kSources).string();
      for (std::sregex_iterator m(text.begin(), text.end(), byKey), end; m != end; ++m) {
        needed.push_back({{NormaliseLanguageKey((*m)[1].str())}, where});
      }
      for (std::sregex_iterator m(text.begin(), text.end(), byMasterKey), end; m != end; ++m) {
        Needed group{{}, where};
        for (int n = 0; n <= 9; ++n) group.anyOf.push_back(NormaliseLanguageKey((*m)[1].str() + std::to_string(n)));
        needed.push_back(group);
      }
      for (std::sregex_iterator m(text.begin(), text.end(), byTutorial), end; m != end; ++m) {
        std::string name = (*m)[1].str();
        needed.push_back({{NormaliseLanguageKey("tut-" + name)}, where});
        needed.push_back({{NormaliseLanguageKey("tut-" + name + "1")}, where});
      }
    }
  }
  for (const auto& tutorial : TutorialPopUpManager::ReadTutorialPopUps(kContent / "Tutorials" / "tutorialPopUps.json")) {
    const std::string& key = tutorial.nameOverrideInLanguageManager.size() >= 2 ? tutorial.nameOverrideInLanguageManager : tutorial.name;
    for (const char* suffix : {"", "1"}) needed.push_back({{NormaliseLanguageKey("tut-" + key + std::string(suffix))}, "the tutorial list"});
  }
  return needed;
}

LanguageTerms Table(const std::string& language) {
  auto text = engine::File::ReadAllText(kContent / "Language" / (language + ".csv"));
  EXPECT_TRUE(text) << language;
  return ParseLanguageTable(text.value_or(""));
}

TEST(LocalisationKeys, EveryKeyTheCodeLooksUpIsInEveryTable) {
  const std::vector<Needed> needed = KeysLookedUpBySources();
  for (const std::string& language : kLanguages) {
    LanguageTerms terms = Table(language);
    for (const Needed& keys : needed) {
      bool found = false;
      for (const std::string& key : keys.anyOf) found = found || terms.contains(key);
      EXPECT_TRUE(found) << language << " lacks \"" << keys.anyOf.front() << "\" looked up in " << keys.where;
    }
  }
}

TEST(LocalisationKeys, EveryTableHoldsTheSameKeys) {
  auto keysOf = [](const LanguageTerms& terms) {
    std::set<std::string> keys;
    for (const auto& [key, text] : terms) keys.insert(key);
    return keys;
  };
  const std::set<std::string> english = keysOf(Table(kLanguages[0]));
  EXPECT_FALSE(english.empty());
  for (size_t n = 1; n < kLanguages.size(); ++n) EXPECT_EQ(keysOf(Table(kLanguages[n])), english) << kLanguages[n];
}

}  // namespace
