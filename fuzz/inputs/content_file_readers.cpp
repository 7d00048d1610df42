#include "fuzz/inputs/content_file_readers.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "cards/card_template_reader.h"
#include "combat/enemy_catalogue.h"
#include "dungeon/doom_room_block_templates.h"
#include "dungeon/dungeon_level_assets.h"
#include "fuzz/inputs/fuzz_input.h"
#include "heroes/item_part_templates.h"
#include "heroes/item_template_reader.h"
#include "platform/core/templates.h"
#include "run/run_type_assets.h"
#include "town/town_template_readers.h"
#include "tools/pixel_art/pix_format.h"

namespace FuzzInput::ContentFileReaders {
namespace {

namespace fs = std::filesystem;

// A folder of the fuzzed content holding the one file: readers given a folder see nothing else.
fs::path FolderWithOnly(const std::string& folder, std::string_view bytes) {
  const fs::path path = Engine::Content() / "fuzzed" / folder;
  fs::remove_all(path);
  WriteFile(path / "Fuzz.json", bytes);
  return path;
}

void DiscardAll(const std::vector<engine::GameObject*>& templates) {
  for (engine::GameObject* root : templates) engine::Templates::Discard(root);
}

// A UI template of a content folder, registered among the shipped ones of that folder and built
// as the game builds it on first use.
void BuildTemplate(const std::string& folder, void (*registerAll)(), std::string_view bytes) {
  std::string name = "fuzzed-" + folder;
  std::replace(name.begin(), name.end(), '/', '-');
  WriteFile(Engine::Content() / folder / (name + ".json"), bytes);
  registerAll();  // the folder's builders, once per process
  engine::Templates::Discard(engine::Templates::Get(name));
}

}  // namespace

void Item(std::string_view bytes) { DiscardAll(ItemTemplateReader::LoadAll(FolderWithOnly("items", bytes))); }

void Enemy(std::string_view bytes) { DiscardAll(EnemyCatalogue::LoadAll(FolderWithOnly("enemies", bytes))); }

void Level(std::string_view bytes) {
  const fs::path folder = FolderWithOnly("levels", bytes);
  WriteFile(folder.parent_path() / "walk.json", R"({"dungeonLevels": ["Fuzz"]})");
  (void)DungeonLevelAssets::Read(folder, folder.parent_path() / "walk.json", RunTypeAssets::Get());
}

void RunType(std::string_view bytes) {
  const fs::path modes = FolderWithOnly("runtypes", bytes);
  (void)RunTypeAssets::Read(modes, Engine::Content() / "missions");
}

void Mission(std::string_view bytes) {
  const fs::path missions = FolderWithOnly("missions", bytes);
  (void)RunTypeAssets::Read(Engine::Content() / "runtypes", missions);
}

void CardTemplate(std::string_view bytes) { BuildTemplate("cards", CardTemplateReader::RegisterAll, bytes); }

void Room(std::string_view bytes) { BuildTemplate("rooms", DoomRoomBlockTemplates::RegisterAll, bytes); }

void PartTemplate(std::string_view bytes) { BuildTemplate("templates", ItemPartTemplates::RegisterAll, bytes); }

void TownTemplate(std::string_view bytes) { BuildTemplate("town/templates", TownTemplates::RegisterAll, bytes); }

void PixelArt(std::string_view bytes) {
  try {
    (void)pixel_art::Parse(bytes);
  } catch (const pixel_art::FormatError&) {  // refused with its line: what the converter reports
  }
}

}  // namespace FuzzInput::ContentFileReaders
