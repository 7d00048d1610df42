// The authored fields of the door and the quick run's prize in templates.
#include "dungeon/door_and_prize_readers.h"

#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "dungeon/door.h"
#include "heroes/authored_enum.h"
#include "heroes/authored_fields.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/interactive_dungeon_item.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

// Turns authored sprite names into a list of the same length and order. These lists are read by
// position, so a null name still takes its place as an empty sprite: ["a", null, "b"] gives three
// entries, the second empty.
std::vector<engine::SpritePtr> Sprites(const OrderedJson& names) {
  std::vector<engine::SpritePtr> sprites;
  authored::Fields::Each(names, [&](const OrderedJson& name, size_t) {
    sprites.push_back(name.is_null() ? nullptr : PixelArtSprites::Get(name.get<std::string>()));
  });
  return sprites;
}

// Looks up a template by its authored name and never returns an empty reference. An unknown name
// stops the reading here, with the name in the message, and not later when the door or the prize
// would create the object.
engine::Ref<GameObject> Template(const OrderedJson& name) {
  engine::Ref<GameObject> found = engine::Templates::Get(name.get<std::string>());
  if (!found) throw std::invalid_argument("no template named " + name.dump());
  return found;
}

// Adds the Door to `object` but resolves its paths from `root`, so the particles, the light and
// the animators may sit elsewhere in the same tree. The door keeps pointers to those objects, not
// copies.
void ReadDoor(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* door = object.AddComponent<Door>();
  fields.With("explodeParticles", [&](const OrderedJson& path) { door->explodeParticles = &Ui::Find(root, path.get<std::string>()); });
  fields.With("lockedZoneDoors", [&](const OrderedJson& names) { door->lockedZoneDoors = Sprites(names); });
  fields.With("unlockedZoneDoors", [&](const OrderedJson& names) { door->unlockedZoneDoors = Sprites(names); });
  fields.With("zoneKeys", [&](const OrderedJson& names) { door->zoneKeys = Sprites(names); });
  fields.With("sprites", [&](const OrderedJson& names) { door->sprites = Sprites(names); });
  fields.With("light", [&](const OrderedJson& path) { door->light = &Ui::Find(root, path.get<std::string>()); });
  fields.With("vaduzurPrefab", [&](const OrderedJson& name) { door->vaduzurPrefab = Template(name); });
  fields.With("vuziPrefab", [&](const OrderedJson& name) { door->vuziPrefab = Template(name); });
  fields.With("zuvizuvuPrefab", [&](const OrderedJson& name) { door->zuvizuvuPrefab = Template(name); });
  fields.With("ve8Prefab", [&](const OrderedJson& name) { door->ve8Prefab = Template(name); });
  // The order of the paths matters: Door::Wait switches on entry 0 for the whole group and entries
  // 1 to 4 for vaduzur, ve8, zuvizuvu and vuzi in turn.
  fields.With("bagAnimators", [&](const OrderedJson& paths) {
    authored::Fields::Each(paths, [&](const OrderedJson& path, size_t) { door->bagAnimators.push_back(Ui::ComponentAt<engine::Animator>(root, path)); });
  });
  fields.Read("forceRunComlpete", door->forceRunComlpete);
  fields.Done();
}

void ReadInteractiveDungeonItem(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* prize = object.AddComponent<InteractiveDungeonItem>();
  fields.With("itemAndCharacters", [&](const OrderedJson& entries) {
    authored::Fields::Each(entries, [&](const OrderedJson& entry, size_t) {
      // Each entry gets a `Fields` of its own, so its keys are read and closed by Done apart from
      // those of the surrounding object.
      authored::Fields record(entry);
      InteractiveDungeonItem::ItemAndCharacter pair;
      record.Read("characterName", pair.characterName);
      record.With("winItemSprite", [&](const OrderedJson& name) { pair.winItemSprite = PixelArtSprites::Get(name.get<std::string>()); });
      record.Done();
      prize->itemAndCharacters.push_back(std::move(pair));
    });
  });
  fields.With("theEndEventPrefab", [&](const OrderedJson& name) { prize->theEndEventPrefab = Template(name); });
  fields.With("winItem", [&](const OrderedJson& path) { prize->winItem = Ui::ComponentAt<engine::SpriteRenderer>(root, path); });
  fields.Done();
}

}  // namespace

// Only registers the two functions under their keys; a component is made when a reader calls one
// of them.
void DoorAndPrizeReaders::AddTo(Ui::Readers& readers) {
  readers.extraKeys.emplace("door", ReadDoor);
  readers.extraKeys.emplace("interactiveDungeonItem", ReadInteractiveDungeonItem);
}
