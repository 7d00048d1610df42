// The sensitive-word filter: the words abc and DEF match "xxdefxx" and "ABC" but not "ab"; a list
// ending in "|" holds the empty word, found in every text; a cache that is not Base64 keeps the
// words held; a cache and today's day stored need no download, a missing cache or another day do.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"
#include "publisher/base64_util.h"
#include "publisher/dirty_word_component.h"
#include "publisher/file_utils.h"
#include "publisher/procedure_dirty_word_prepare.h"

namespace {

class DirtyWords : public testing::Test {
 protected:
  DirtyWords() { filter = engine::GameObject::Create("Filter")->AddComponent<DirtyWordComponent>(); }
  static void Cache(const std::string& list) { DirtyWordComponent::WriteDirtyWordToLocalFile(Base64Util::EncodeBase64(list)); }
  engine::HeadlessEngine engine;
  DirtyWordComponent* filter;
};

TEST_F(DirtyWords, TheWordsMatchIgnoringCaseAndAnEmptyWordMatchesEverything) {
  EXPECT_FALSE(filter->HasDirtyWord("abc")) << "no list loaded";
  Cache("abc|DEF");
  ASSERT_TRUE(filter->LoadDirtyWord());
  EXPECT_TRUE(filter->HasDirtyWord("xxdefxx"));
  EXPECT_TRUE(filter->HasDirtyWord("ABC"));
  EXPECT_FALSE(filter->HasDirtyWord("ab"));
  Cache("abc|");
  ASSERT_TRUE(filter->LoadDirtyWord());
  EXPECT_EQ(filter->dirtyWords->size(), 2u);
  EXPECT_TRUE(filter->HasDirtyWord(""));
  EXPECT_TRUE(filter->HasDirtyWord("anything"));
}

TEST_F(DirtyWords, ACacheThatIsNotBase64KeepsTheWordsHeld) {
  Cache("abc");
  ASSERT_TRUE(filter->LoadDirtyWord());
  DirtyWordComponent::WriteDirtyWordToLocalFile("not base64!");
  EXPECT_FALSE(filter->LoadDirtyWord());
  EXPECT_TRUE(filter->HasDirtyWord("ABC"));
}

TEST_F(DirtyWords, ADownloadIsDueWithoutACacheOrOnAnotherDay) {
  EXPECT_TRUE(ProcedureDirtyWordPrepare::CheckNeedDownload()) << "no cache yet";
  Cache("abc");
  engine::PlayerPrefs::SetString(ProcedureDirtyWordPrepare::DirtyWordDownloadLatestDay, ProcedureDirtyWordPrepare::NowDay());
  EXPECT_FALSE(ProcedureDirtyWordPrepare::CheckNeedDownload()) << "today's list is cached";
  engine::PlayerPrefs::SetString(ProcedureDirtyWordPrepare::DirtyWordDownloadLatestDay, "19991231");
  EXPECT_TRUE(ProcedureDirtyWordPrepare::CheckNeedDownload()) << "the first start of another day";
  EXPECT_EQ(ProcedureDirtyWordPrepare::NowDay().size(), 8u);
}

}  // namespace
