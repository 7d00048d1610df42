// Every authored template of the front end's folders reads: a misspelt key or a path to nothing
// would leave a window that builds nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cards/card_template_reader.h"
#include "frontend/frontend_templates.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "run/run_set_up_templates.h"
#include "saves/save_menu_templates.h"

namespace {

TEST(FrontendTemplates, EveryTemplateOfTheFrontEndsFoldersReads) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  // The tutorial's templates name catalogue items.
  engine::GameObject::Create("Catalogue")->AddComponent<DebugItemManager>()->GetItems();
  FrontendTemplates::RegisterAll();
  // The title's windows lead to the save lists and the mode screen; unlock windows show cards.
  SaveMenuTemplates::RegisterAll();
  CardTemplateReader::RegisterAll();
  RunSetUpTemplates::RegisterAll();
  int errors = 0;
  const int listener = engine::Debug::AddListener([&](engine::LogType type, const std::string&) {
    if (type == engine::LogType::Error) ++errors;
  });
  int read = 0;
  for (const char* folder : {"tutorial", "statistics", "options", "pause", "credits", "title", "unlocks"}) {
    for (const auto& file : std::filesystem::directory_iterator(engine::Application::contentPath() / folder)) {
      const std::string name = file.path().stem().string();
      engine::GameObject* authored = engine::Templates::Get(name);
      ASSERT_NE(authored, nullptr) << name;
      EXPECT_TRUE(authored->transform().childCount() > 0 || authored->GetComponents<engine::Component>().size() > 1) << name;
      ++read;
    }
  }
  engine::Debug::RemoveListener(listener);
  EXPECT_EQ(errors, 0);
  EXPECT_GT(read, 10);
}

}  // namespace
