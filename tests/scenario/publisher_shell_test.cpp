// The publisher shell in the game: the boot scene starts the application shell, which keeps its
// components across the scenes the splash opens and runs its procedure machine, past the launch
// procedure once the SDK has initialised. As the title opens, the word filter fetches the
// day's list from the desktop's stand-in of the word-list server and finds its words.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/first_scene.h"
#include "app/title_scene.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"
#include "publisher/dirty_word_component.h"
#include "publisher/game_entry.h"
#include "publisher/login_manager.h"
#include "publisher/procedure_component.h"
#include "publisher/procedure_dirty_word_prepare.h"
#include "publisher/procedures.h"
#include "publisher/ui_component.h"

namespace scenario {
namespace {

class PublisherShell : public ::testing::Test {
 protected:
  PublisherShell() {
    LoginManager::Instance().Reset();
    app::RegisterFirstScene();
    app::RegisterTitleScene();
  }
  ~PublisherShell() override { LoginManager::Instance().Reset(); }
  engine::HeadlessEngine engine{engine::source_tree::Content()};
};

TEST_F(PublisherShell, TheBootSceneStartsTheShellWhichOutlivesTheSplash) {
  engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->completedTutorial = true;
  engine::SceneManager::LoadScene(app::kFirstScene);
  engine.RunFrames(2);
  auto* entry = engine::FindObjectOfType<GameEntry>();
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(GameEntry::Procedure(), nullptr);
  EXPECT_TRUE(GameEntry::Procedure()->CurrentStateIsTarget<GameMain::Procedure::ProcedureMainMenu>());
  UIComponent* windows = entry->GetComponent<UIComponent>();
  ASSERT_NE(windows, nullptr);
  EXPECT_NE(windows->GroupLayer(UIGroupId::Loading), nullptr);

  ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == app::kTitleScene; }, 20));
  EXPECT_EQ(engine::FindObjectOfType<GameEntry>(), entry) << "the shell lives across scenes";
  EXPECT_EQ(engine::FindObjectsOfType<GameEntry>().size(), 1u);
}

TEST_F(PublisherShell, TheTitleFetchesTheWordListFromTheDesktopsStandInAndTheFilterFindsItsWords) {
  std::string firstWord;
  std::getline(std::ifstream(engine::source_tree::Content() / "device/word_list.txt"), firstWord);
  ASSERT_FALSE(firstWord.empty());
  ASSERT_FALSE(DirtyWordComponent::ExistDirtyWordFile()) << "a first start: the download is due";

  engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  engine::SceneManager::LoadScene(app::kFirstScene);
  ASSERT_TRUE(engine.RunUntil(
      [] {
        const auto* prepare = engine::FindObjectOfType<ProcedureDirtyWordPrepare>();
        return prepare && prepare->isPrepareComplete;
      },
      30))
      << "the title readies the word filter";

  EXPECT_EQ(engine::PlayerPrefs::GetString(ProcedureDirtyWordPrepare::DirtyWordDownloadLatestDay, ""),
            ProcedureDirtyWordPrepare::NowDay())
      << "the download succeeded";
  EXPECT_TRUE(DirtyWordComponent::ExistDirtyWordFile());
  DirtyWordComponent* filter = GameEntry::DirtWord();
  ASSERT_NE(filter, nullptr);
  EXPECT_TRUE(filter->HasDirtyWord("a text with " + firstWord + " in it"));
  EXPECT_FALSE(filter->HasDirtyWord("a harmless text"));
}

}  // namespace
}  // namespace scenario
