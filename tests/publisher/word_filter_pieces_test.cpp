// The word filter's pieces: a trie of "he" and "she" finds a word in "ushers" and none in "HE";
// Base64 of UTF-8 text goes both ways and refuses what is not Base64; whole files are written,
// read, listed and deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/testing/headless_engine.h"
#include "publisher/base64_util.h"
#include "publisher/file_utils.h"
#include "publisher/trie_tree.h"

namespace {

TEST(WordTrie, FindsAWordAnywhereMatchingCaseExactly) {
  TrieTree trie;
  trie.Insert("he");
  trie.Insert("she");
  EXPECT_TRUE(trie.Contains("ushers"));
  EXPECT_FALSE(trie.Contains("HE"));
  EXPECT_FALSE(trie.Contains(""));
  TrieTree chinese;
  chinese.Insert("敏感");
  EXPECT_TRUE(chinese.Contains("这是敏感词"));
  EXPECT_FALSE(chinese.Contains("敏"));
}

TEST(Base64Text, GoesBothWaysAndRefusesWhatIsNotBase64) {
  EXPECT_EQ(Base64Util::EncodeBase64("abc|DEF"), "YWJjfERFRg==");
  EXPECT_EQ(Base64Util::DecodeBase64("YWJjfERFRg=="), "abc|DEF");
  EXPECT_EQ(Base64Util::DecodeBase64(Base64Util::EncodeBase64("敏感|词")), "敏感|词");
  EXPECT_FALSE(Base64Util::DecodeBase64("not base64!"));
}

TEST(FileUtilsTest, WritesReadsListsAndDeletesWholeFiles) {
  engine::HeadlessEngine engine;
  const std::string root = (engine::Application::persistentDataPath() / "words").string();
  const std::string file = root + "/deep/list.txt";
  EXPECT_EQ(FileUtils::ReadFile(file), "") << "a missing file reads empty";
  FileUtils::CreateFile(file, std::string("abc|DEF"));
  EXPECT_TRUE(FileUtils::FileExists(file));
  EXPECT_TRUE(FileUtils::DirectoryExists(root + "/deep"));
  EXPECT_EQ(FileUtils::ReadFile(file), "abc|DEF");
  EXPECT_EQ(FileUtils::GetFileSize(file), 7);
  FileUtils::CreateFile(root + "/empty.bin", std::vector<std::uint8_t>{});
  EXPECT_TRUE(FileUtils::ReadFileBytes(root + "/empty.bin").empty());
  EXPECT_EQ(FileUtils::GetAllFiles(root).size(), 2u);
  FileUtils::DeleteFile(file);
  FileUtils::DeleteFile(file);
  EXPECT_FALSE(FileUtils::FileExists(file));
}

}  // namespace
