/*
 * Turns two keys of an authored template into components on the object being built. AddTo puts one
 * function per key into the reader's extraKeys table, and each function receives the object, the
 * key's JSON value and the template's root. The event function adds the component first and then
 * fills it field by field, looking names up as templates or pictures on the way and handing each
 * entry of the property list to ReadProperty. Both functions end with Done, which has to follow
 * the last field read because it refuses the keys nobody asked for.
 */
#include "dungeon/dungeon_event_reader.h"

#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "dungeon/dungeon_enum_names.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/event_cant_point_pack_bag.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "platform/core/game_object.h"
#include "platform/ui/world_text.h"

template <>
struct EnumNames<DungeonEvent::EventProperty::Type> {
  static constexpr std::array<std::string_view, 9> names{"finished",        "cost", "boughtItems",  "mimic",       "randomSeed",
                                                         "SimpleClickItem", "open", "increaseCost", "selectedType"};
};

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

engine::Ref<GameObject> Template(const OrderedJson& name) { return authored::TemplateNamed(name.get<std::string>()); }

// Builds one property from its own JSON object. The numbers under "values" are appended in
// authored order, and a non-number among them makes the JSON library throw.
DungeonEvent::EventProperty ReadProperty(const OrderedJson& value) {
  authored::Fields fields(value);
  DungeonEvent::EventProperty property;
  fields.Read("type", property.type);
  fields.Read("value", property.value);
  fields.With("values", [&](const OrderedJson& list) {
    authored::Fields::Each(list, [&](const OrderedJson& entry, size_t) { property.values.push_back(entry.get<int>()); });
  });
  fields.Done();
  return property;
}

void ReadDungeonEvent(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* event = object.AddComponent<DungeonEvent>();
  fields.Read("dungeonEventType", event->dungeonEventType);
  fields.ReadVector("caveIn", event->caveIn);
  fields.Read("mapTextOverrideKey", event->mapTextOverrideKey);
  fields.Read("passable", event->passable);
  fields.Read("cannotWalkAwayFrom", event->cannotWalkAwayFrom);
  fields.With("itemsToSpawn", [&](const OrderedJson& names) {
    authored::Fields::Each(names, [&](const OrderedJson& name, size_t) { event->itemsToSpawn.push_back(Template(name)); });
  });
  fields.With("exitPrefab", [&](const OrderedJson& name) { event->exitPrefab = Template(name); });
  fields.With("destroyParticles", [&](const OrderedJson& name) { event->destroyParticles = Template(name); });
  fields.With("sprites", [&](const OrderedJson& names) {
    authored::Fields::Each(names, [&](const OrderedJson& name, size_t) {
      event->sprites.push_back(PixelArtSprites::Get(name.get<std::string>()));
    });
  });
  fields.Read("turnsToExpire", event->turnsToExpire);
  // The path is looked up from the template's root, not from the event's own object, so the text
  // may sit anywhere in the template. An object without a WorldText stops the read here, with the
  // path in the message.
  fields.With("text", [&](const OrderedJson& path) {
    event->text = Ui::Find(root, path.get<std::string>()).GetComponent<engine::WorldText>();
    if (!event->text) throw std::invalid_argument(path.dump() + " holds no world text");
  });
  fields.Read("doorNumber", event->doorNumber);
  fields.With("eventProperties", [&](const OrderedJson& list) {
    authored::Fields::Each(list, [&](const OrderedJson& entry, size_t) { event->eventProperties.push_back(ReadProperty(entry)); });
  });
  fields.Done();
}

void ReadEventCantPointPackBag(GameObject& object, const OrderedJson& value, GameObject&) {
  // Nothing is read before Done, so the value has to be an object without keys.
  authored::Fields(value).Done();
  object.AddComponent<EventCantPointPackBag>();
}

}  // namespace

void DungeonEventReader::AddTo(Ui::Readers& readers) {
  readers.extraKeys.emplace("dungeonEvent", ReadDungeonEvent);
  readers.extraKeys.emplace("eventCantPointPackBag", ReadEventCantPointPackBag);
}
