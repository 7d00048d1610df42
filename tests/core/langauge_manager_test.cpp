// Language discovery, selection and lookup with its fallbacks, on the shipped tables and on
// small tables written by the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "mods/mod_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/render/font.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/input/scripted_input.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

namespace {

// Needs a running engine. The component registers itself in the static LangaugeManager::main, and
// a later one gives way to it.
LangaugeManager* MakeManager() { return engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>(); }

/// A content folder holding tables of the given languages (English ones first).
class TableFolder {
 public:
  // The process id keeps test programs running side by side apart, and the counter does the same
  // for the folders within one program.
  TableFolder() : root_(std::filesystem::temp_directory_path() / ("lang-" + std::to_string(::getpid()) + "-" + std::to_string(next_++))) {}
  // Tests declare the folder before the engine. Locals are destroyed in reverse order, so the
  // tables outlive the engine that reads them.
  ~TableFolder() { std::filesystem::remove_all(root_); }
  // An empty folder name puts the table directly into Language. Adding the same language again
  // overwrites its file, which the reload test relies on.
  void Add(const std::string& folder, const std::string& language, const std::string& records) {
    engine::File::WriteAllText(root_ / "Language" / folder / (language + ".csv"),
                               "category,key,source,text,note\n" + records);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  static inline int next_ = 0;
  std::filesystem::path root_;
};

// Language numbers are positions in discoveredLanguages, so 1 is Chinese (Simplified) there. The
// lookups also show that keys may be given with spaces and capitals: " GM15 " finds gm15.
TEST(LangaugeManager, DiscoversTheShippedLanguagesInOrderAndStartsInSimplifiedChinese) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  LangaugeManager* manager = MakeManager();
  EXPECT_EQ(LangaugeManager::main, manager);
  EXPECT_EQ(manager->discoveredLanguages,
            (std::vector<std::string>{"English", "Chinese (Simplified)", "Chinese (Traditional)"}));
  EXPECT_EQ(manager->GetLanguageName(), "Chinese (Simplified)");
  EXPECT_EQ(manager->chosenLanguageNum, 1);
  EXPECT_TRUE(manager->TranslationFileLoaded());
  EXPECT_EQ(manager->GetTextByKey("gm15"), "能量不足！");
  manager->ChooseLanague(0);
  EXPECT_EQ(manager->GetTextByKey(" GM15 "), "Not enough energy!");
  manager->ChooseLanague(2);
  EXPECT_EQ(manager->GetTextByKey("tut-pets"), "寵物");
}

TEST(LangaugeManager, EveryShippedLanguageHasAFontThatCoversIt) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  LangaugeManager* manager = MakeManager();
  ASSERT_TRUE(manager->unicodeFont) << "the font package of scripts/install-deps.sh is missing";
  for (int number = 0; number < 3; ++number) {
    manager->ChooseLanague(number);
    ASSERT_TRUE(manager->chosenFont);
    // One Latin letter, one character common to both Chinese scripts and one traditional form are
    // asked of each language's font, so a font covering only its own script fails.
    for (char32_t letter : {U'A', U'背', U'寵'}) EXPECT_TRUE(manager->chosenFont->font()->HasGlyph(letter)) << number;
  }
}

TEST(LangaugeManager, ASecondManagerRemovesItself) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  LangaugeManager* first = MakeManager();
  // A Ref turns false once its object is gone, whereas a plain pointer would dangle after the
  // frame that removes the second manager.
  engine::Ref<engine::GameObject> second = &MakeManager()->gameObject();
  engine.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(LangaugeManager::main, first);
}

// With two tables there is no number 2, so the choice falls to number 0, English. A third table
// makes number 2 exist, and Vulcan is chosen although nobody asked for it.
TEST(LangaugeManager, AnUnknownLanguageFallsBackToTheThirdOrTheFirst) {
  TableFolder content;
  content.Add("", "English", "ui,a,,English,\n");
  content.Add("translations", "Klingon", "ui,a,,Klingon,\n");
  {
    // The inner block ends the first engine before the third table is written, so the second
    // engine discovers the languages afresh.
    engine::HeadlessEngine engine(content.root());
    LangaugeManager* manager = MakeManager();  // the default language is not carried
    EXPECT_EQ(manager->chosenLanguageNum, 0);
    EXPECT_EQ(manager->GetTextByKey("a"), "English");
  }
  content.Add("translations", "Vulcan", "ui,a,,Vulcan,\n");
  engine::HeadlessEngine engine(content.root());
  LangaugeManager* manager = MakeManager();
  EXPECT_EQ(manager->discoveredLanguages, (std::vector<std::string>{"English", "Klingon", "Vulcan"}));
  EXPECT_EQ(manager->chosenLanguageNum, 2);
  manager->SetLanguage("Klingon");
  EXPECT_EQ(manager->GetTextByKey("a"), "Klingon");
}

TEST(LangaugeManager, HoldingSemicolonReloadsTheTableInDevelopmentMode) {
  TableFolder content;
  content.Add("", "English", "ui,a,,First,\n");
  engine::HeadlessEngine engine(content.root());
  auto* state = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  LangaugeManager* manager = MakeManager();
  // The file changes after the manager has read it, so "First" can only come from the table in
  // memory and "Edited" only from a reload.
  content.Add("", "English", "ui,a,,Edited,\n");
  engine::ScriptedInput input;
  // The key is released, and a frame run, before the helper returns, so the second call counts as
  // a new press and not as the first one continued.
  auto holdSemicolon = [&] {
    input.PressKey(engine::KeyCode::Semicolon);
    engine.RunFrames(2);
    input.ReleaseKey(engine::KeyCode::Semicolon);
    engine.RunFrames(1);
  };
  holdSemicolon();
  EXPECT_EQ(manager->GetTextByKey("a"), "First") << "a player's key press changes nothing";
  state->developmentMode = true;
  holdSemicolon();
  EXPECT_EQ(manager->GetTextByKey("a"), "Edited");
}

// The order is the manager's own table, then the mods' texts for the current language, then their
// English texts, and last the normalised key itself. With no table and no mods, a fixed message
// comes back in place of the key.
TEST(LangaugeManager, LookupsFallBackToModTextsAndThenToTheKey) {
  engine::HeadlessEngine engine;  // no tables at all
  LangaugeManager* manager = MakeManager();
  EXPECT_FALSE(manager->TranslationFileLoaded());
  EXPECT_EQ(manager->GetTextByKey("greeting"), "No translation file loaded");
  EXPECT_FALSE(manager->KeyExists("greeting"));

  manager->languageTerms = LanguageTerms{{"greeting", "Hello"}};
  EXPECT_EQ(manager->GetTextByKey(" GREETING "), "Hello");
  EXPECT_EQ(manager->GetTextByKey(" Missing Key "), "missing key");
  EXPECT_EQ(manager->GetTextByKey(""), "");

  ModLoader* mods = engine::GameObject::Create("ModLoader")->AddComponent<ModLoader>();
  ModLoader::main = mods;
  // Mod texts are filed under the lower-case language name. "axe" is in both sets and the current
  // language wins with "Beil"; "sword" is only in the English set and is found there.
  mods->languageTerms["english"] = {{"sword", "Sword"}, {"axe", "Axe"}};
  mods->languageTerms[""] = {{"axe", "Beil"}};  // the current language has no name here
  EXPECT_EQ(manager->GetTextByKey("axe"), "Beil");
  EXPECT_EQ(manager->GetTextByKey("SWORD"), "Sword");
  EXPECT_TRUE(manager->KeyExists("sword"));
  // From here the two calls disagree: KeyExists says no while GetTextByKey still finds the English
  // mod text. A false from KeyExists therefore does not mean that a lookup would return the bare
  // key.
  mods->languageTerms.erase("");
  EXPECT_FALSE(manager->KeyExists("sword"));  // no mod texts of the current language: false at once
  EXPECT_EQ(manager->GetTextByKey("sword"), "Sword");
  // The pointer is static and outlives this engine, so it is cleared before the mod loader it
  // points to goes away.
  ModLoader::main = nullptr;
}

// The numbers have a gap, remark0 and remark3, and each of the twenty draws must still give an
// existing text. The test does not require both texts to turn up. A master key without numbered
// keys gives a message naming it.
TEST(LangaugeManager, RandomTextsComeFromTheNumberedKeysOfAMasterKey) {
  engine::HeadlessEngine engine;
  LangaugeManager* manager = MakeManager();
  manager->languageTerms = LanguageTerms{{"remark0", "Zero"}, {"remark3", "Three"}};
  for (int draw = 0; draw < 20; ++draw) {
    std::string text = manager->GetRandomTextFromMasterKey("remark", 0);
    EXPECT_TRUE(text == "Zero" || text == "Three") << text;
  }
  EXPECT_EQ(manager->GetRandomTextFromMasterKey("quip", 0), "Translation not found for masterkey quip");
}

TEST(LangaugeManager, EverySelectionTellsTheSubscribers) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  LangaugeManager* manager = MakeManager();
  int told = 0;
  // Subscribing after the manager has started leaves its initial choice uncounted. The list is
  // static and the callback refers to a local variable, so it must be removed before the test
  // ends; the selection after the removal must not raise the count of two.
  int id = LangaugeManager::OnLanguageChanged.Add([&] { ++told; });
  manager->ChooseLanague(0);
  manager->SetLanguage("Chinese (Traditional)");
  LangaugeManager::OnLanguageChanged.Remove(id);
  manager->ChooseLanague(1);
  EXPECT_EQ(told, 2);
}

}  // namespace
