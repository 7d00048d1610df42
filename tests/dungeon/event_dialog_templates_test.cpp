// The event dialogs' templates: the hermit's dialog as authored, and a misspelt key refused with
// its file and key.
#include "dungeon/event_dialog_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dungeon/event_button.h"
#include "dungeon/random_event_master.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/ui_template_reader.h"

namespace {

using Action = EventButton::EventButtonAction::Action;

TEST(EventDialogTemplates, TheHermitsDialogReadsWithItsButtonsOutcomesAndActions) {
  // Reads the shipped content, so a change to the hermit's authored dialog has to be matched by
  // the values expected here.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  // Capture starts before the registration so that a message logged while the templates are
  // registered is not missed.
  engine::LogCapture log;
  EventDialogTemplates::RegisterAll();
  engine::GameObject* dialog = engine::Templates::Get("HermitEvent");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(log.Contains("skipped")) << (log.lines().empty() ? "" : log.lines().front().second);
  const auto* master = dialog->GetComponent<RandomEventMaster>();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->eventTextKey, "evh");
  EXPECT_EQ(master->maxButtons, 2);
  ASSERT_NE(master->buttons, nullptr);
  // All five authored buttons are children here; maxButtons is a separate value and does not
  // shorten this list.
  EXPECT_EQ(master->buttons->transform().childCount(), 5);
  const auto* bless = engine::UiTemplateReader::Find(*dialog, "Box/Buttons/Bless").GetComponent<EventButton>();
  ASSERT_NE(bless, nullptr);
  EXPECT_EQ(bless->requirement, EventButton::Requirements::itemSelectNonForged);
  // at() throws when an outcome or action is missing, which fails the test instead of reading past
  // the end.
  const auto& action = bless->possibleOutcomes.at(0).eventButtonActions.at(0);
  EXPECT_EQ(action.action, Action::upgradeItem);
  // Stops the test here if the list is empty, because front() on an empty vector is undefined.
  ASSERT_EQ(action.modifier.size(), 1u);
  EXPECT_EQ(action.modifier.front()->effects.front()->value, 2);
  const auto* rest = engine::UiTemplateReader::Find(*dialog, "Box/Buttons/Rest").GetComponent<EventButton>();
  ASSERT_EQ(rest->possibleOutcomes.size(), 2u);
  EXPECT_EQ(rest->possibleOutcomes[0].probability, 3);
  EXPECT_EQ(rest->possibleOutcomes[1].eventButtonActions.at(0).action, Action::getGold);
}

TEST(EventDialogTemplates, AnUnknownKeyIsRefusedWithTheFileAndTheKey) {
  const std::filesystem::path content = std::filesystem::temp_directory_path() / "event_dialog_templates_test";
  // The folder has to exist first: an ofstream creates a file but not its directories, and would
  // fail silently.
  std::filesystem::create_directories(content / "events");
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the engine looks at it.
  std::ofstream(content / "events" / "Misspelt.json")
      << R"({"name": "Misspelt", "size": [10, 10], "eventButton": {"possibleOutcomes": [{"eventButtonActions": [{"action": "heal", "valeu": 3}]}]}})";
  engine::HeadlessEngine engine{content};
  engine::LogCapture log;
  EventDialogTemplates::RegisterAll();
  (void)engine::Templates::Get("Misspelt");
  // Checked after both the registration and the Get, so it does not matter which of them reports
  // the key. The empty() test keeps front() from being called when nothing was logged.
  EXPECT_TRUE(log.Contains("Misspelt.json")) << (log.lines().empty() ? "nothing logged" : log.lines().front().second);
  EXPECT_TRUE(log.Contains("valeu"));
  // The checks above are EXPECT, not ASSERT, so a failed one still reaches this clean-up and
  // leaves no folder for the next run.
  std::filesystem::remove_all(content);
}

}  // namespace
