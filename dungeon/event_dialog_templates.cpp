/*
 * Turns authored JSON into event dialogs and speakers. RegisterAll ties the events folder to
 * DialogReaders, a table from component key to reader function; a reader adds its component to the
 * object and fills it through Fields. Buttons nest: ReadEventButton reads outcomes with
 * ReadOutcome, which reads actions with ReadAction. Speakers live in world templates, so AddTo
 * puts their reader into a table supplied by the caller. The readers finish with Done(), and a new
 * field has to be read before that call.
 */
#include "dungeon/event_dialog_templates.h"

#include <array>
#include <string>
#include <string_view>

#include "core/pixel_art_sprites.h"
#include "dungeon/dungeon_enum_names.h"
#include "dungeon/dungeon_level_assets.h"
#include "dungeon/event_authored_names.h"
#include "dungeon/event_button.h"
#include "dungeon/event_done_button.h"
#include "dungeon/event_npc.h"
#include "dungeon/random_event_master.h"
#include "dungeon/scavenger_readers.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "heroes/item2_enum_names.h"
#include "heroes/item_template_reader.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/text_label.h"
#include "saves/meta_progress_condition_reader.h"
#include "saves/meta_progress_marker_names.h"

namespace {

using authored::Fields;
using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

using Ui::ComponentAt;

engine::Ref<GameObject> Template(const OrderedJson& name) { return authored::TemplateNamed(name.get<std::string>()); }

// Keeps the authored order and filters nothing, so a name written twice gives two entries.
std::vector<engine::Ref<GameObject>> Templates(const OrderedJson& names) {
  std::vector<engine::Ref<GameObject>> templates;
  Fields::Each(names, [&](const OrderedJson& name, size_t) { templates.push_back(Template(name)); });
  return templates;
}

// Reads a JSON array into a vector, converting each entry with the given function. Since that
// function may call ReadList itself, outcomes can hold actions and actions can hold modifiers.
template <class Record, class ReadOne>
void ReadList(Fields& fields, const char* key, std::vector<Record>& into, ReadOne read) {
  fields.With(key, [&](const OrderedJson& value) {
    // An authored list replaces what the vector held instead of adding to it. The clearing sits
    // inside the callback, so the vector is left alone unless the callback runs.
    into.clear();
    Fields::Each(value, [&](const OrderedJson& entry, size_t) { into.push_back(read(entry)); });
  });
}

// The fields are read the same way whatever the action is; which of them matter is decided by the
// code that carries the action out.
EventButton::EventButtonAction ReadAction(const OrderedJson& json) {
  Fields fields(json);
  EventButton::EventButtonAction action;
  fields.Read("action", action.action);
  fields.Read("value", action.value);
  fields.ReadEnums("itemTypes", action.itemTypes);
  fields.ReadEnums("itemRarities", action.itemRarities);
  ReadList(fields, "modifier", action.modifier, ItemTemplateReader::ReadModifier);
  ReadList(fields, "dungeonEventSpawn", action.dungeonEventSpawn, DungeonLevelAssets::ReadEventSpawn);
  fields.With("items", [&](const OrderedJson& names) { action.items = Templates(names); });
  fields.Read("allowNonStandardItems", action.allowNonStandardItems);
  fields.Read("metaProgressMarker", action.metaProgressMarker);
  fields.Done();
  return action;
}

// npcConversationText is not read here, because EventButton::FullEffect fills it from the language
// keys. The probability is stored as written, and the lower limit of 1 is applied at the roll.
EventButton::PossibleOutcome ReadOutcome(const OrderedJson& json) {
  Fields fields(json);
  EventButton::PossibleOutcome outcome;
  ReadList(fields, "conditions", outcome.conditions, ReadMetaProgressCondition);
  ReadList(fields, "eventButtonActions", outcome.eventButtonActions, ReadAction);
  fields.Read("probability", outcome.probability);
  fields.Read("flavorText", outcome.flavorText);
  fields.Done();
  return outcome;
}

// Covers the authored settings only. Run state such as startingGold, sacrificedItem, chosenOutCome
// and played keeps the initial values from the class. The root parameter is unnamed because a
// button refers to templates by name and to no object by path.
void ReadEventButton(GameObject& object, const OrderedJson& value, GameObject&) {
  Fields fields(value);
  auto* button = object.AddComponent<EventButton>();
  fields.With("specialItemToSpawn", [&](const OrderedJson& name) { button->specialItemToSpawn = Template(name); });
  fields.Read("onlyGiveValidItems", button->onlyGiveValidItems);
  fields.Read("alwaysOn", button->alwaysOn);
  fields.Read("overrideButtonTextKey", button->overrideButtonTextKey);
  fields.ReadEnums("validForCharacters", button->validForCharacters);
  fields.Read("requirement", button->requirement);
  fields.Read("requiredGold", button->requiredGold);
  fields.ReadEnums("requiredItemType", button->requiredItemType);
  fields.ReadEnums("requiredRarities", button->requiredRarities);
  fields.With("requiredItem", [&](const OrderedJson& name) { button->requiredItem = Template(name); });
  fields.Read("skippable", button->skippable);
  ReadList(fields, "possibleOutcomes", button->possibleOutcomes, ReadOutcome);
  fields.Done();
}

void ReadEventDoneButton(GameObject& object, const OrderedJson& value, GameObject&) {
  // No field is read before Done(), since the button is fully described by its key being present.
  Fields(value).Done();
  object.AddComponent<EventDoneButton>();
}

void ReadEventNPC(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* speaker = object.AddComponent<EventNPC>();
  fields.With("eventPrefab", [&](const OrderedJson& name) { speaker->eventPrefab = Template(name); });
  // The path is resolved from the template's root and not from the speaker's object, so the label
  // may sit anywhere in the tree.
  fields.With("conversationText", [&](const OrderedJson& path) { speaker->conversationText = ComponentAt<engine::TextLabel>(root, path); });
  fields.Read("eventType", speaker->eventType);
  fields.ReadEnums("validForCharacters", speaker->validForCharacters);
  fields.Done();
}

// The table is a function-local static: it is built on the first call, and later calls return the
// same one. A new kind of dialog component needs an entry here.
const Ui::Readers& DialogReaders() {
  static const Ui::Readers readers{[](std::string_view name) { return PixelArtSprites::Get(name); },
                                   {{"randomEventMaster", EventDialogTemplates::ReadRandomEventMaster},
                                    {"eventButton", ReadEventButton},
                                    {"eventDoneButton", ReadEventDoneButton},
                                    {"dropdown", Ui::ReadDropdown},
                                    {"scavengerMaster", ScavengerReaders::ReadMaster},
                                    {"scavengerResults", ScavengerReaders::ReadResults}}};
  return readers;
}

}  // namespace

// Links the dialog to the parts of its own tree. The speaker and the dungeon event are not
// authored: EventNPC::OpenEvent sets them on the instance it creates.
void EventDialogTemplates::ReadRandomEventMaster(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* dialog = object.AddComponent<RandomEventMaster>();
  fields.With("eventBoxAnimator", [&](const OrderedJson& path) { dialog->eventBoxAnimator = ComponentAt<engine::Animator>(root, path); });
  // Here and for doneButton the object itself is kept, because code such as
  // EventButton::ShowButtons switches it on and off as a whole. Find returns a reference, so there
  // is no null to test.
  fields.With("buttons", [&](const OrderedJson& path) { dialog->buttons = &Ui::Find(root, path.get<std::string>()); });
  fields.With("flavorText", [&](const OrderedJson& path) { dialog->flavorText = ComponentAt<engine::TextLabel>(root, path); });
  fields.With("doneButton", [&](const OrderedJson& path) { dialog->doneButton = &Ui::Find(root, path.get<std::string>()); });
  fields.With("eventName", [&](const OrderedJson& path) { dialog->eventName = ComponentAt<engine::TextLabel>(root, path); });
  fields.With("buttonToChangeRequirementAndOutcome", [&](const OrderedJson& path) {
    dialog->buttonToChangeRequirementAndOutcome = ComponentAt<EventButton>(root, path);
  });
  fields.Read("eventTextKey", dialog->eventTextKey);
  fields.Read("eventGreetingsAndOverridesTextKey", dialog->eventGreetingsAndOverridesTextKey);
  fields.Read("maxButtons", dialog->maxButtons);
  fields.ReadEnums("randomTypes", dialog->randomTypes);
  fields.Read("runEventToAdd", dialog->runEventToAdd);
  fields.Done();
}

void EventDialogTemplates::AddTo(Ui::Readers& readers) { readers.extraKeys.emplace("eventNPC", ReadEventNPC); }

// DialogReaders is passed as a function and not called here.
void EventDialogTemplates::RegisterAll() { Ui::RegisterFolder("events", DialogReaders); }
