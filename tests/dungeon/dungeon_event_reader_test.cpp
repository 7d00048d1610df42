// The room event's fields in authored templates: the shipped click-item event read whole, and
// templates refused with the file and the field at fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "dungeon/dungeon_event.h"
#include "heroes/item_part_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/world_text.h"

namespace {

using Property = DungeonEvent::EventProperty::Type;
using Type = DungeonEvent::DungeonEventType;

TEST(DungeonEventReaderTest, TheShippedClickItemEventNamesItsSixVariantsWithTheirLooks) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  // Capturing starts before the template is asked for, so a message about a skipped file is not
  // missed.
  engine::LogCapture log;
  // Templates are read when first asked for, so the item parts have to be registered before the
  // first Get.
  ItemPartTemplates::RegisterAll();
  const engine::GameObject* made = engine::Templates::Get("ClickItemEvent");
  ASSERT_NE(made, nullptr);
  // The first log line is added to the failure message only if there is one, since front() on an
  // empty list is undefined.
  EXPECT_FALSE(log.Contains("skipped")) << (log.lines().empty() ? "" : log.lines().front().second);
  const auto* event = made->GetComponent<DungeonEvent>();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->dungeonEventType, Type::SimpleClickItem);
  ASSERT_EQ(event->itemsToSpawn.size(), 6u);
  // The count alone would not show a reference that came out empty.
  for (const auto& item : event->itemsToSpawn) EXPECT_TRUE(item);
  EXPECT_EQ(event->sprites.size(), 6u);
  EXPECT_EQ(event->turnsToExpire, -1);
}

struct TemplateCase {
  // Raw JSON, pasted into the template as the value of its dungeonEvent field.
  const char* dungeonEvent;
  // Text that the log must contain, naming the field at fault.
  const char* blamed;
};

class DungeonEventReaderRefuses : public testing::TestWithParam<TemplateCase> {
 protected:
  DungeonEventReaderRefuses() { std::filesystem::create_directories(folder / "templates"); }
  ~DungeonEventReaderRefuses() override { std::filesystem::remove_all(folder); }

  // The process id keeps test processes running side by side out of each other's folder. The cases
  // of one process use the same path in turn, as each creates the folder and removes it again.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("dungeon_event_reader_" + std::to_string(::getpid()));
};

TEST_P(DungeonEventReaderRefuses, ATemplateNamingTheFileAndTheField) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the engine reads it. The child called Number carries a world text, so the case that
  // asks for Sign fails on the name alone.
  std::ofstream(folder / "templates" / "Timed Room.json")
      << R"({"name": "Timed Room", "size": [0, 0], "children": [{"name": "Number", "size": [0, 0], "worldText": {}}],
            "dungeonEvent": )" << GetParam().dungeonEvent << "}";
  // A valid neighbour in the same folder, to show that a refused template does not take the others
  // with it.
  std::ofstream(folder / "templates" / "Good Room.json")
      << R"({"name": "Good Room", "size": [0, 0], "dungeonEvent": {"dungeonEventType": "CaveIn", "caveIn": [0, 1]}})";
  engine::HeadlessEngine engine{folder};
  engine::LogCapture log;
  ItemPartTemplates::RegisterAll();
  (void)engine::Templates::Get("Timed Room");  // read when first asked for
  EXPECT_TRUE(log.Contains("Timed Room.json skipped")) << GetParam().dungeonEvent;
  EXPECT_TRUE(log.Contains(GetParam().blamed)) << "wanted \"" << GetParam().blamed << "\" in the log";
  const engine::GameObject* good = engine::Templates::Get("Good Room");
  ASSERT_NE(good, nullptr) << "the other templates are read";
  EXPECT_EQ(good->GetComponent<DungeonEvent>()->caveIn, (engine::Vector2{0, 1}));
}

// The cases cover an unknown field, an unknown enum value, an unknown field inside a list entry, a
// spawn item that does not exist and a text object that is not among the children. List entries
// are blamed with their index, counted from 0. The misspelt turnsToExipre has to stay as it is,
// because it is the unknown field.
INSTANTIATE_TEST_SUITE_P(
    Cases, DungeonEventReaderRefuses,
    testing::Values(TemplateCase{R"({"turnsToExipre": 3})", "dungeonEvent: unknown field \"turnsToExipre\""},
                    TemplateCase{R"({"dungeonEventType": "Ambush"})", "dungeonEventType: unknown value \"Ambush\""},
                    TemplateCase{R"({"eventProperties": [{"type": "mimic", "value": 1, "count": 2}]})",
                                 "eventProperties[0]: unknown field \"count\""},
                    TemplateCase{R"({"itemsToSpawn": ["No Such Thing"]})", "itemsToSpawn[0]"},
                    TemplateCase{R"({"text": "Sign"})", "text: no object \"Sign\""}));

TEST(DungeonEventReaderTest, AuthoredPropertiesAndTheExpiryTextAreRead) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dungeon_event_reader_fields_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "templates");
  std::ofstream(folder / "templates" / "Timed Room.json")
      << R"({"name": "Timed Room", "size": [0, 0], "children": [{"name": "Number", "size": [0, 0], "worldText": {}}],
            "dungeonEvent": {"dungeonEventType": "Chest", "turnsToExpire": 999, "text": "Number", "doorNumber": 2,
                             "mapTextOverrideKey": "map9", "passable": true, "cannotWalkAwayFrom": true,
                             "eventProperties": [{"type": "increaseCost", "value": 5},
                                                 {"type": "randomSeed", "values": [1, 0]}]}})";
  {
    // The enclosing block ends the engine's life before the folder it was given is removed.
    engine::HeadlessEngine engine{folder};
    ItemPartTemplates::RegisterAll();
    const engine::GameObject* made = engine::Templates::Get("Timed Room");
    ASSERT_NE(made, nullptr);
    const auto* event = made->GetComponent<DungeonEvent>();
    // The file writes this as the plain number 999, so the constant and the authored value have to
    // stay equal.
    EXPECT_EQ(event->turnsToExpire, DungeonEvent::kExpiresByDistance);
    // The file gives only the child's name; the reader turns it into that child's WorldText
    // component.
    EXPECT_EQ(event->text.get(), made->transform().GetChild(0)->gameObject().GetComponent<engine::WorldText>());
    EXPECT_EQ(event->doorNumber, 2);
    EXPECT_EQ(event->mapTextOverrideKey, "map9");
    EXPECT_TRUE(event->passable && event->cannotWalkAwayFrom);
    // A property may carry a single value, as here, or a list under values, as the next check
    // shows with its order kept.
    EXPECT_EQ(event->GetEventPropertyValue(Property::increaseCost), 5);
    EXPECT_EQ(const_cast<DungeonEvent*>(event)->GetEventProperty(Property::randomSeed)->values, (std::vector<int>{1, 0}));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
