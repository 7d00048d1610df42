// The application's first load shows its tip in the player's language, never the tip's key.
#include <algorithm>
#include <string>
#include <vector>

#include "app/first_scene.h"
#include "app/title_scene.h"
#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "frontend/menu_manager.h"
#include "platform/ui/text_label.h"
#include "presentation/scene_loader.h"
#include "publisher/login_manager.h"

namespace scenario {
namespace {

class LoadingScreen : public BattleScene {};

TEST_F(LoadingScreen, TheFirstLoadShowsATipInTheLanguage) {
  // The login manager is reached through a shared instance, so it is reset here as well as at the
  // end: a failed ASSERT returns early and skips the last reset.
  LoginManager::Instance().Reset();
  engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  app::RegisterFirstScene(app::kTitleScene);
  app::RegisterTitleScene();
  engine::SceneManager::LoadScene(app::kFirstScene);
  // The load runs over several frames, so the loader and its tip are tested for null before the
  // tip's visibility is read.
  ASSERT_TRUE(engine.RunUntil([] { return SceneLoader::main && SceneLoader::main->tip && SceneLoader::main->tip->activeInHierarchy(); }, 20))
      << "the logo gives way to a tip";
  engine.RunFrames(1);
  ASSERT_TRUE(LangaugeManager::main);
  std::vector<std::string> tips;
  // Any of the texts under loadingTip1 to loadingTip5 is accepted, as the test doesn't fix which
  // one is shown.
  for (int n = 1; n <= 5; ++n) tips.push_back(LangaugeManager::main->GetTextByKey("loadingTip" + std::to_string(n)));
  const std::string shown = SceneLoader::main->tip->GetComponentInChildren<engine::TextLabel>()->text();
  EXPECT_NE(std::find(tips.begin(), tips.end(), shown), tips.end()) << shown;
  // If a lookup gave back the key itself, the match above would still pass; this rules that out.
  EXPECT_FALSE(shown.starts_with("loadingtip") || shown.starts_with("loadingTip")) << shown;
  ASSERT_TRUE(engine.RunUntil([] { return MenuManager::main != nullptr; }, 20)) << "the title follows";
  LoginManager::Instance().Reset();
}

}  // namespace
}  // namespace scenario
