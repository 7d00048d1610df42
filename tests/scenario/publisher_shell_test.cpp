// The publisher shell in the game: the boot scene starts the application shell, which keeps its
// components across the scenes the splash opens and runs its procedure machine, past the launch
// procedure once the SDK has initialised.
#include <gtest/gtest.h>

#include "app/first_scene.h"
#include "app/title_scene.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "publisher/game_entry.h"
#include "publisher/login_manager.h"
#include "publisher/procedure_component.h"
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

}  // namespace
}  // namespace scenario
