/*
 * Builds the floor map's components from authored JSON while a template is being read. AddTo
 * registers one reader for each key, and each reader adds its component to the object, then fills
 * that component's fields from the value. References to other templates are resolved by name at
 * that moment, and an unknown name stops the reading with an exception.
 */
#include "dungeon/dungeon_room_readers.h"

#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/dungeon_vadivazi.h"
#include "heroes/authored_fields.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;

/// The template the value names; refused when there is none.
engine::Ref<GameObject> Template(const OrderedJson& name) {
  // The error text uses dump, so the name appears in it as JSON, quotes included.
  GameObject* found = engine::Templates::Get(name.get<std::string>());
  if (!found) throw std::invalid_argument("no template named " + name.dump());
  return found;
}

void ReadDungeonRoom(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* room = object.AddComponent<DungeonRoom>();
  fields.Read("leftBlocked", room->leftBlocked);
  fields.Read("rightBlocked", room->rightBlocked);
  fields.Read("upBlocked", room->upBlocked);
  fields.Read("downBlocked", room->downBlocked);
  fields.Read("isLocked", room->isLocked);
  // The component is already on the object when this lookup runs, so an unknown name throws and
  // leaves a half-filled room behind.
  fields.With("cardPrefab", [&](const OrderedJson& name) { room->cardPrefab = Template(name); });
  fields.Done();
}

void ReadDungeonRoomSelector(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* selector = object.AddComponent<DungeonRoomSelector>();
  fields.Read("getRoomShape", selector->getRoomShape);
  fields.Done();
}

void ReadDungeonPlayer(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* figure = object.AddComponent<DungeonPlayer>();
  fields.Read("speedOfMovement", figure->speedOfMovement);
  fields.With("cardPrefab", [&](const OrderedJson& name) { figure->cardPrefab = Template(name); });
  fields.With("footStepPrefab", [&](const OrderedJson& name) { figure->footStepPrefab = Template(name); });
  fields.Done();
}

void ReadDungeonVadivazi(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* shambler = object.AddComponent<DungeonVadivazi>();
  // Sprites are looked up by PixelArtSprites, not by Template, so the invalid_argument for an
  // unknown template does not cover this name.
  fields.With("awakeSprite", [&](const OrderedJson& name) { shambler->awakeSprite = PixelArtSprites::Get(name.get<std::string>()); });
  fields.With("effectPrefab", [&](const OrderedJson& name) { shambler->effectPrefab = Template(name); });
  fields.Done();
}

}  // namespace

void DungeonRoomReaders::AddTo(engine::UiTemplateReader::Readers& readers) {
  // These strings are the keys authored templates spell out, so renaming one means changing the
  // content too.
  readers.extraKeys.emplace("dungeonRoom", ReadDungeonRoom);
  readers.extraKeys.emplace("dungeonRoomSelector", ReadDungeonRoomSelector);
  readers.extraKeys.emplace("dungeonPlayer", ReadDungeonPlayer);
  readers.extraKeys.emplace("dungeonVadivazi", ReadDungeonVadivazi);
}
