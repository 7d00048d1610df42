// The mod screen over the fixture packs (tests/mods/fixture_packs/) in the data folder's "Mods/":
// the game finds them at start-up, the debug menu's Ctrl+M opens the screen in a run, and the
// player enables packs, is asked before one is disabled mid-run, reads why a pack cannot load,
// opens a website after saying yes, switches debugging, reloads, and closes the screen.
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "core/workshop_wizard.h"
#include "frontend/confirm.h"
#include "frontend/confirmation_manager.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_loader.h"
#include "mods/mod_meta_save.h"
#include "mods/mod_selection.h"
#include "mods/modpack_info_display.h"
#include "mod_steps.h"
#include "platform/core/object_registry.h"
#include "platform/core/application.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/system/open_url.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_template_reader.h"
#include "platform/ui/toggle.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using engine::KeyCode;

class ModScreen : public ModRun {
 protected:
  ModScreen() : ModRun({"archer", "archer_copy", "fletcher"}) {}

  static ModSelection* Screen() { return engine::FindObjectOfType<ModSelection>(); }
  static Confirm* Question() { return engine::FindObjectOfType<Confirm>(); }
  static std::vector<std::string> SavedPacks() {
    std::vector<std::string> names;
    for (const ModLoader::ModpackInfo& pack : ModMetaSave::LoadModData()) names.push_back(pack.internalName);
    return names;
  }
};

TEST_F(ModScreen, ThePacksFoundAtStartUpAreEnabledFromTheScreenAndDisablingInARunAsksFirst) {
  StartGameAndRun();
  ASSERT_TRUE(ModLoader::main);
  EXPECT_EQ(ModLoader::main->modpacks.size(), 3u);
  Ctrl(KeyCode::M);
  ASSERT_TRUE(Screen());
  ModpackInfoDisplay* archer = Row("Archer's Pack");
  ModpackInfoDisplay* fletcher = Row("Fletcher's Pack");
  ModpackInfoDisplay* copy = Row("Copied Archer's Pack");
  ASSERT_TRUE(archer && fletcher && copy);
  EXPECT_EQ(archer->modAuthorUI->text(), "Fixture Maker");
  EXPECT_EQ(fletcher->modVersionUI->text(), "v2");
  EXPECT_EQ(archer->itemsAddedUI->text(), "1");
  EXPECT_EQ(archer->enemiesAddedUI->text(), "0");
  EXPECT_TRUE(archer->modWebsiteBtn->gameObject().activeSelf());
  EXPECT_FALSE(fletcher->modWebsiteBtn->gameObject().activeSelf());
  EXPECT_FALSE(archer->modErrorBtn->gameObject().activeSelf());

  // The bow names the fletcher's arrow: it is found once the fletcher's pack loads too.
  Click(archer->modEnabledUI->gameObject());
  EXPECT_TRUE(archer->modpack->loaded);
  Click(fletcher->modEnabledUI->gameObject());
  ASSERT_TRUE(fletcher->modpack->loaded);
  const Item2& bow = *ModItemLoader::main->modItemLookup.at("archer###yew bow");
  EXPECT_EQ(bow.createEffects.at(0)->itemsToCreate.at(0).get(),
            &ModItemLoader::main->modItemLookup.at("fletcher###fletched arrow")->gameObject());
  EXPECT_EQ(SavedPacks(), (std::vector<std::string>{"archer", "fletcher"}));
  // The run's loot now holds the mod items.
  EXPECT_TRUE(std::ranges::any_of(run->itemsToSpawn, [&](const auto& item) { return item.get() == &bow; }));

  // Mid-run, disabling asks; no keeps the pack.
  Click(archer->modEnabledUI->gameObject());
  ASSERT_TRUE(Question());
  EXPECT_EQ(Question()->text->text(), LangaugeManager::main->GetTextByKey("modUnloadWarning"));
  EXPECT_EQ(Question()->descriptionText->text(), LangaugeManager::main->GetTextByKey("modUnloadWarning2"));
  Click(Question()->noButton->gameObject());
  EXPECT_TRUE(archer->modpack->loaded);
  EXPECT_TRUE(archer->modEnabledUI->isOn());
  // Yes disables it.
  Click(archer->modEnabledUI->gameObject());
  Click(Question()->yesButton->gameObject());
  EXPECT_FALSE(archer->modpack->loaded);
  EXPECT_EQ(SavedPacks(), std::vector<std::string>{"fletcher"});

  // The copy under the same internal name cannot be enabled; its error button says why.
  ASSERT_TRUE(copy->modErrorBtn->gameObject().activeSelf());
  Click(copy->modEnabledUI->gameObject());
  EXPECT_FALSE(copy->modEnabledUI->isOn());
  EXPECT_FALSE(copy->modpack->loaded);
  Click(copy->modErrorBtn->gameObject());
  WorkshopWizard* box = engine::FindObjectOfType<WorkshopWizard>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->messageText->text().ends_with("Error: Duplicate Internal Name")) << box->messageText->text();
}

TEST_F(ModScreen, TheWebsiteOpensOnlyAfterYesAndTheDebuggingSwitchFollowsTheAnswer) {
  StartGameAndRun();
  Ctrl(KeyCode::M);
  ModpackInfoDisplay* archer = Row("Archer's Pack");
  ASSERT_TRUE(archer);
  auto& opened = engine.Service<engine::OpenedTargets>().targets;
  Click(archer->modWebsiteBtn->gameObject());
  ASSERT_TRUE(Question());
  EXPECT_NE(Question()->descriptionText->text().find("https://example.org/archer"), std::string::npos);
  EXPECT_TRUE(opened.empty());
  Click(Question()->yesButton->gameObject());
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/archer"});

  // The folder button opens the pack's own folder.
  Click(archer->modOriginBtn->gameObject());
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(fs::path(opened[1]).filename(), "archer");

  // Off at once; on only after yes.
  Click(Screen()->debuggingToggle->gameObject());
  EXPECT_FALSE(Singleton::Instance->modDebugging);
  Click(Screen()->debuggingToggle->gameObject());
  ASSERT_TRUE(Question());
  EXPECT_EQ(Question()->text->text(), LangaugeManager::main->GetTextByKey("modDebugWarning"));
  Click(Question()->noButton->gameObject());
  EXPECT_FALSE(Singleton::Instance->modDebugging);
  EXPECT_FALSE(Screen()->debuggingToggle->isOn());
}

TEST_F(ModScreen, AReloadAndAClosedMessageBoxBothKeepTheSavedPacksAndTheCloseButtonEndsTheScreen) {
  StartGameAndRun();
  Ctrl(KeyCode::M);
  Click(Row("Fletcher's Pack")->modEnabledUI->gameObject());
  ASSERT_EQ(SavedPacks(), std::vector<std::string>{"fletcher"});
  Click(Screen()->reloadButton->gameObject());
  engine.RunFrames(3);
  EXPECT_EQ(SavedPacks(), std::vector<std::string>{"fletcher"});
  ASSERT_TRUE(Row("Fletcher's Pack"));
  EXPECT_TRUE(Row("Fletcher's Pack")->modpack->loaded);
  EXPECT_TRUE(Row("Fletcher's Pack")->modEnabledUI->isOn());

  // Closing a message box reloads the packs the same way.
  Click(Row("Copied Archer's Pack")->modErrorBtn->gameObject());
  WorkshopWizard* box = engine::FindObjectOfType<WorkshopWizard>();
  ASSERT_TRUE(box);
  Click(engine::UiTemplateReader::Find(box->gameObject(), "Message/OK"));
  engine.RunFrames(3);
  EXPECT_FALSE(engine::FindObjectOfType<WorkshopWizard>());
  EXPECT_EQ(SavedPacks(), std::vector<std::string>{"fletcher"});
  ASSERT_TRUE(Row("Fletcher's Pack"));
  EXPECT_TRUE(Row("Fletcher's Pack")->modpack->loaded);

  Click(Screen()->closeButton->gameObject());
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(Screen());
}

}  // namespace
}  // namespace scenario
