/*
 * Turns the JSON files of the templates folder into named templates and hands some of them to the
 * run and the battle flow. Install has a builder registered per file name; a builder parses its
 * file and lets Ui::Read fill the root object, using the table from Readers() for keys such as
 * "spriteRenderer". That table is made once and shared by the builders. A template that fails to
 * read is logged, so one bad file does not stop the others.
 */
#include "core/cursor_panel_reader.h"
#include "heroes/item_part_templates.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/game_flow_manager.h"
#include "core/pixel_art_sprites.h"
#include "dungeon/dungeon_room_readers.h"
#include "dungeon/event_dialog_templates.h"
#include "dungeon/mini_game_templates.h"
#include "heroes/authored_fields.h"
#include "heroes/carving_templates.h"
#include "heroes/event_script_readers.h"
#include "heroes/fake_gold.h"
#include "heroes/mana_flow.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_template_reader.h"
#include "platform/ui/world_text.h"
#include "presentation/presentation_templates.h"
#include "run/game_manager.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

std::filesystem::path Folder() { return engine::Application::contentPath() / "templates"; }

void ReadSpriteRenderer(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  fields.With("sprite", [&](const OrderedJson& name) { renderer->sprite = PixelArtSprites::Get(name.get<std::string>()); });
  fields.Read("sortingOrder", renderer->sortingOrder);
  fields.Done();
}

void ReadWorldText(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* text = object.AddComponent<engine::WorldText>();
  fields.Read("upright", text->upright);
  fields.Read("sortingOrder", text->sortingOrder);
  fields.Done();
}

// For components without settings; Done() runs before AddComponent, so if it throws, nothing is
// added.
template <class T>
void ReadMarker(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields(value).Done();
  object.AddComponent<T>();
}

}  // namespace

const Ui::Readers& ItemPartTemplates::Readers() {
  // Built on the first call and const from then on, so a new group of keys has to be added inside
  // this lambda.
  static const Ui::Readers readers = [] {
    Ui::Readers made{[](std::string_view name) { return PixelArtSprites::Get(name); },
                     {{"spriteRenderer", ReadSpriteRenderer},
                      {"worldText", ReadWorldText},
                      {"cursorPanel", CursorPanelReader::Read},
                      {"manaFlow", ReadMarker<ManaFlow>},
                      {"fakeGold", ReadMarker<FakeGold>}}};
    EventScriptReaders::AddTo(made);
    DungeonRoomReaders::AddTo(made);
    MiniGameTemplates::AddTo(made);
    EventDialogTemplates::AddTo(made);
    PresentationTemplates::AddDecorationReaders(made);
    return made;
  }();
  return readers;
}

namespace {

/// The pictures a sprite changer falls back on when its own were lost (content/config).
std::vector<engine::SpritePtr> SpritesBackup() {
  const std::filesystem::path file = engine::Application::contentPath() / "config" / "sprites_backup.json";
  // Stands as the reason when the file gives no text; Parse gets its address to report its own.
  std::string why = "cannot be read";
  const std::optional<std::string> text = engine::File::ReadAllText(file);
  const std::optional<OrderedJson> document = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
  // Declared outside the try, so a failure partway still returns the sprites found before it: if
  // the third name throws, the first two are kept.
  std::vector<engine::SpritePtr> sprites;
  try {
    if (!document) throw std::invalid_argument(why);
    authored::Fields fields(*document);
    fields.With("spritesBackup", [&](const OrderedJson& names) {
      authored::Fields::Each(names, [&](const OrderedJson& name, size_t) {
        sprites.push_back(PixelArtSprites::Get(name.get<std::string>()));
      });
    });
    fields.Done();
  } catch (const std::exception& e) {
    engine::Debug::LogError(file.string() + " skipped: " + e.what());
  }
  return sprites;
}

}  // namespace

// The name is the file name without .json: Chest.json becomes "Chest", the name Install asks for.
// The extension check is case-sensitive, and the listing order is unspecified, so no file may rely
// on being registered before another.
void ItemPartTemplates::RegisterAll() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    // A name already taken keeps its builder, so a template registered earlier wins over the file
    // and a second call adds no duplicates.
    if (engine::Templates::Has(name)) continue;
    // name is captured by copy because the loop's string is gone once the iteration ends, while
    // the builder may run later.
    engine::Templates::Register(name, [name](GameObject& root) {
      const std::filesystem::path file = Folder() / (name + ".json");
      std::string why = "cannot be read";
      const std::optional<std::string> text = engine::File::ReadAllText(file);
      const std::optional<OrderedJson> document = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
      try {
        if (!document) throw std::invalid_argument(why);
        Ui::Read(*document, root, Readers());
      } catch (const std::exception& e) {
        // The error ends here and does not reach whoever asked for the template; what was already
        // added to root is not taken back.
        engine::Debug::LogError("template " + file.string() + " skipped: " + e.what());
      }
    });
  }
  if (error) engine::Debug::LogError("templates: cannot list " + Folder().string());
}

// Registration has to come first, since the Get calls below look templates up by name.
void ItemPartTemplates::Install(GameManager& run, GameFlowManager& flow) {
  RegisterAll();
  run.spritesBackup = SpritesBackup();
  run.textAmountPrefab = engine::Templates::Get("AmountLabel");
  // What replaces a battle reward under the run properties that ask for a chest or a merchant.
  run.chest = engine::Templates::Get("Chest");
  run.store = engine::Templates::Get("Merchant");
  flow.manaFlowPrefab = engine::Templates::Get("ManaFlow");
  // The item choice dialog stands beside its tiles among the item-tile windows.
  CarvingTemplates::RegisterAll();
  // Fetched only after CarvingTemplates::RegisterAll, because this dialog is registered there and
  // not from the folder.
  run.selectItemDialoguePrefab = engine::Templates::Get("SelectItemDialogue");
  // The panel of a lost story run on which the player keeps one item.
  run.selectItemOnDeadPrefab = engine::Templates::Get("SelectItemOnDead");
}
