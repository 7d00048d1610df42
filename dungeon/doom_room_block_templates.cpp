// DoomRoomBlockTemplates: the authored map rooms and the spawner's lists of them.
#include "dungeon/doom_room_block_templates.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_template_reader.h"
#include "dungeon/doom_room_block.h"
#include "dungeon/dungeon_enum_names.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/event_dialog_templates.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item_part_templates.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_template_reader.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
using engine::Ref;
namespace Ui = engine::UiTemplateReader;

void ReadDungeonPlaceholder(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* slot = object.AddComponent<DungeonPlaceholder>();
  fields.Read("type", slot->type);
  fields.Read("priority", slot->priority);
  fields.Read("used", slot->used);
  fields.Read("forceFill", slot->forceFill);
  fields.Read("canBeDeletedIfEmpty", slot->canBeDeletedIfEmpty);
  fields.Done();
}

// The corridor room is given by template name. DoomRoomBlock::ConnectRooms needs it and makes no
// corridor while it is empty.
void ReadDoomRoomBlock(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* block = object.AddComponent<DoomRoomBlock>();
  fields.With("roomPrefab", [&](const OrderedJson& name) { block->roomPrefab = authored::TemplateNamed(name.get<std::string>()); });
  fields.Done();
}

// The value is the bare tag string, not an object of fields. DoomRoomBlock::FillAttachments finds
// its markers by this tag.
void ReadTag(GameObject& object, const OrderedJson& value, GameObject&) { object.tag = value.get<std::string>(); }

/// The templates' own keys (the map rooms among them) and the blocks' slots, blocks and tags.
const Ui::Readers& RoomReaders() {
  // Built once, on the first call, from a copy of the item part readers with three keys added.
  // Building it then, and not at program start, avoids depending on the order in which other
  // files' statics are set up.
  static const Ui::Readers readers = [] {
    Ui::Readers made = ItemPartTemplates::Readers();
    made.extraKeys.emplace("dungeonPlaceholder", ReadDungeonPlaceholder);
    made.extraKeys.emplace("doomRoomBlock", ReadDoomRoomBlock);
    made.extraKeys.emplace("tag", ReadTag);
    return made;
  }();
  return readers;
}

// The result keeps the order of the names, and a name listed twice appears twice, which doubles
// its weight wherever entries are drawn at random.
std::vector<Ref<GameObject>> TemplatesNamed(const OrderedJson& names) {
  std::vector<Ref<GameObject>> found;
  authored::Fields::Each(names, [&](const OrderedJson& name, size_t) { found.push_back(authored::TemplateNamed(name.get<std::string>())); });
  return found;
}

}  // namespace

// The function itself is handed over, not its result, so this line does not build the table.
void DoomRoomBlockTemplates::RegisterAll() { Ui::RegisterFolder("rooms", RoomReaders); }

void DoomRoomBlockTemplates::Install(DungeonSpawner& spawner) {
  Install(spawner, engine::Application::contentPath() / "config" / "dungeon_rooms.json");
}

void DoomRoomBlockTemplates::Install(DungeonSpawner& spawner, const std::filesystem::path& file) {
  // The registrations must come before the reading, because names in the file are resolved to
  // templates while it is read.
  RegisterAll();
  ItemPartTemplates::RegisterAll();  // the exit and the event objects
  CardTemplateReader::RegisterAll();  // the rooms' card
  EventDialogTemplates::RegisterAll();  // the closing event of the last boss layout's prize
  // This text stands for a file that gave no text; a failed parse gets the same string to put its
  // own reason in. One throw below then serves both cases.
  std::string why = "cannot be read";
  const std::optional<std::string> text = engine::File::ReadAllText(file);
  const std::optional<OrderedJson> document = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
  try {
    // Thrown inside the try so that an unreadable file ends in the same log line as a bad field.
    if (!document) throw std::invalid_argument(why);
    // Read whole before any list changes, so a refused file leaves the spawner as it was.
    Ref<GameObject> intro, exit, victoryChest;
    // Stays null unless the reader below runs, and the assignment at the end then clears the
    // spawner's encounter as well.
    DungeonSpawner::EnemyEncounter kingsGuard;
    std::vector<Ref<GameObject>> blocks, attachments, bossRooms, finalBossRooms;
    const auto one = [](Ref<GameObject>& field) {
      // The capture refers to the caller's variable, not to the parameter, so the reader stays
      // valid after this helper returns, for as long as the local list or reference it fills.
      return [&field](const OrderedJson& name) { field = authored::TemplateNamed(name.get<std::string>()); };
    };
    const auto list = [](std::vector<Ref<GameObject>>& field) {
      // The whole list is replaced, not added to.
      return [&field](const OrderedJson& names) { field = TemplatesNamed(names); };
    };
    authored::Fields fields(*document);
    fields.With("brambleOrCryptRooms", one(intro));
    fields.With("exitPrefab", one(exit));
    fields.With("victoryChestPrefab", one(victoryChest));
    fields.With("kingsGuardFirstEncounter", [&kingsGuard](const OrderedJson& value) {
      (void)DebugItemManager::LoadTo("Enemies");  // the group names its enemies by their templates
      // A new object is made for each install, so an encounter handed out earlier is not altered.
      kingsGuard = std::make_shared<DungeonLevel::EnemyEncounter2>();
      kingsGuard->floor = DungeonLevel::Floor::boss;
      authored::Fields group(value);
      group.With("enemiesInGroup", [&kingsGuard](const OrderedJson& names) { kingsGuard->enemiesInGroup = TemplatesNamed(names); });
      group.Done();
      // A group without enemies refuses the whole file: the exception skips all the assignments to
      // the spawner, not just this one.
      if (kingsGuard->enemiesInGroup.empty()) throw std::invalid_argument("the story's first boss needs \"enemiesInGroup\"");
    });
    fields.With("dungeonRoomBlockPrefabs", list(blocks));
    fields.With("dungeonRoomAttachmentPrefabs", list(attachments));
    fields.With("dungeonBossRoomsPrefabs", list(bossRooms));
    fields.With("dungeonFinalBossRoomsPrefabs", list(finalBossRooms));
    // Closing the reader comes before the assignments, so an error raised here still changes
    // nothing in the spawner.
    fields.Done();
    // From here on values are only handed over. All eight fields are overwritten, including those
    // the file did not mention: installing a shorter file over a fuller one empties the rest.
    spawner.brambleOrCryptRooms = intro;
    spawner.exitPrefab = exit;
    spawner.victoryChestPrefab = victoryChest;
    spawner.kingsGuardFirstEncounter = kingsGuard;
    spawner.dungeonRoomBlockPrefabs = std::move(blocks);
    spawner.dungeonRoomAttachmentPrefabs = std::move(attachments);
    spawner.dungeonBossRoomsPrefabs = std::move(bossRooms);
    spawner.dungeonFinalBossRoomsPrefabs = std::move(finalBossRooms);
  } catch (const std::exception& e) {
    // The error ends here and nothing is returned, so a caller learns of a refused file only from
    // the log or from the unchanged lists.
    engine::Debug::LogError(file.string() + " skipped: " + e.what());
  }
}
