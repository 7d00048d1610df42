// DocsGenerator: the enumerations of the mod item format as JSON-Schema documents.
#include "mods/docs_generator.h"

#include "cards/context_menu_button_and_cost.h"
#include "core/singleton.h"
#include "dungeon/dungeon_enum_names.h"
#include "heroes/character.h"
#include "heroes/item2_enum_names.h"
#include "heroes/item_script_enum_names.h"
#include "mods/mod_enum_names.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace {

// Gives a view of the name table without copying it, so the table must outlive each EnumDoc built
// from it. An enumeration needs its EnumNames specialisation included above, and the order of the
// names becomes the order in the schema.
template <class Enum>
std::span<const std::string_view> Values() {
  return EnumNames<Enum>::names;
}

// Keyed by file name and value together, so equal value names in two enumerations stay apart. The
// key is the short file name, "EffectType" and not "Item2.Effect.Type"; a name that matches no row
// is silently ignored.
struct ValueNote {
  std::string_view fileName;
  std::string_view value;
  DocsGenerator::ValueDoc doc;
};

// Only these values carry a description or the mark.
constexpr ValueNote kValueNotes[] = {
    {"TriggerType", "onComboUse", {{}, true}},
    {"TriggerType", "whenScripted", {{}, true}},
    {"EffectType", "xxxOLD3xxx", {{}, true}},
    {"EffectType", "xxxOldxxx", {{}, true}},
    {"ItemStatusEffectType", "cannotBeDestroyed", {{}, true}},
    {"SpriteChangeMode", "Auto", {"Automatically determines the mode", false}},
    {"SpriteChangeMode", "UseLimitTotal", {"Change Sprites based on Use Limit Total", false}},
    {"SpriteChangeMode", "UseLimitTurn", {"Change Sprites based on Use Limit Per Turn", false}},
    {"SpriteChangeMode", "UseLimitCombat", {"Change Sprites based on Use Limit Per Combat", false}},
    {"SpriteChangeMode", "ManaStone", {"Change Sprites based on Manastone Power", false}},
};

}  // namespace

// Each row gives the type name used in the log, the file name, the description and the values. The
// file name also looks up the notes above, so renaming it in one place only would lose them:
// SpriteChangeMode names both SpriteChangeMode.schema.json and its five notes.
std::vector<DocsGenerator::EnumDoc> DocsGenerator::Enumerations() {
  using R = Item2Records;
  return {
      {"Item2.ItemType", "ItemType",
       "The type of the item. Some values, such as `Pet` are currently not-functional and may lead to game-crashes. ",
       Values<R::ItemType>()},
      {"Item2.ItemGrouping", "ItemGrouping",
       "This influences the RNG in the game to favor giving items of the same groupings as items in your inventory",
       Values<R::ItemGrouping>()},
      {"Item2.Rarity", "Rarity", "Rarity of the item.", Values<R::Rarity>()},
      {"Character.CharacterName", "Character", "A playable character", Values<Character::CharacterName>()},
      {"DungeonLevel.Zone", "DungeonZone", "A Zone (usually 3 Floors) of the dungeon", Values<DungeonLevel::Zone>()},
      {"Item2.PlayerAnimation", "AnimationType", "Animation that is played when an item is used", Values<R::PlayerAnimation>()},
      {"Item2.SoundEffect", "ItemSoundEffect", "Sound Effect that is played when an item is used", Values<R::SoundEffect>()},
      {"Item2.CreateEffect.CreateType", "CreateType", "How an item will be created", Values<R::CreateEffect::CreateType>()},
      {"Item2.Area", "Area", "Area to affect for trigger/modifier/effect", Values<R::Area>()},
      {"Item2.AreaDistance", "AreaDistance", "Distance for [Area](Area.md)", Values<R::AreaDistance>()},
      {"Item2.Effect.Type", "EffectType", "", Values<R::Effect::Type>()},
      {"Item2.Effect.Target", "EffectTarget", "", Values<R::Effect::Target>()},
      {"Item2.Trigger.ActionTrigger", "TriggerType", "", Values<R::Trigger::ActionTrigger>()},
      {"Item2.MovementEffect.MovementLength", "MovementLength", "", Values<R::MovementEffect::MovementLength>()},
      {"Item2.MovementEffect.MovementType", "MovementType", "", Values<R::MovementEffect::MovementType>()},
      {"Item2.ItemStatusEffect.Length", "ItemStatusEffectLength", "", Values<R::ItemStatusEffect::Length>()},
      {"Item2.ItemStatusEffect.Type", "ItemStatusEffectType", "", Values<R::ItemStatusEffect::Type>()},
      {"Item2.Modifier.Length", "ModifierLength", "", Values<R::Modifier::Length>()},
      {"ItemSpriteChanger.SpriteChangerMode", "SpriteChangeMode", "", Values<ItemSpriteChanger::SpriteChangerMode>()},
      {"ValueChangerEx.ReplaceWithValue", "ValueSource", "Source where the value for this ValueChanger is pulled from",
       Values<ValueChangerEx::ReplaceWithValue>()},
      {"ContextMenuButton.ContextMenuButtonAndCost.UseTime", "UseSituation",
       "Used with onAlternateUse to determine when an item can be used using the context menu",
       Values<ContextMenuButton::ContextMenuButtonAndCost::UseTime>()},
  };
}

DocsGenerator::ValueDoc DocsGenerator::Documentation(std::string_view fileName, std::string_view value) {
  for (const ValueNote& note : kValueNotes) {
    if (note.fileName == fileName && note.value == value) return note.doc;
  }
  // A value without a note gets an empty description and no mark, which is the normal case.
  return {};
}

// With `excludeDeprecated` the marked values are left out; without it they stay in and carry
// "deprecated": true.
engine::OrderedJson DocsGenerator::GenerateEnumSchema(const EnumDoc& enumeration, bool excludeDeprecated) {
  // The ordered type keeps keys as they are inserted, so the statements below also fix the layout
  // of the written document.
  engine::OrderedJson schema = engine::OrderedJson::object();
  schema["$comment"] = "Enum";
  engine::OrderedJson values = engine::OrderedJson::array();
  for (std::string_view value : enumeration.values) {
    const ValueDoc doc = Documentation(enumeration.fileName, value);
    // For TriggerType this drops onComboUse and whenScripted from the list, while a value that
    // merely has a description, such as Auto, stays.
    if (doc.noDocs && excludeDeprecated) continue;
    engine::OrderedJson entry = engine::OrderedJson::object();
    entry["const"] = std::string(value);
    // The key is left out when there is no text, so an entry without a note holds just its
    // "const".
    if (!doc.description.empty()) entry["description"] = std::string(doc.description);
    if (doc.noDocs) entry["deprecated"] = true;
    values.push_back(std::move(entry));
  }
  schema["anyOf"] = std::move(values);
  return schema;
}

// Builds the text apart from writing it. The description is added after the schema and so comes
// last, and it is written even when empty, as for EffectType.
std::string DocsGenerator::DocumentText(const EnumDoc& enumeration) {
  engine::OrderedJson document = GenerateEnumSchema(enumeration, true);
  document["description"] = enumeration.description;
  return document.dump(2) + "\n";
}

// Files are written one by one, so those finished before a failure remain on disk.
void DocsGenerator::WriteAll(const std::filesystem::path& folder) {
  for (const EnumDoc& enumeration : enumDict) {
    engine::Debug::Log("Generating Enum Docs for " + enumeration.typeName);
    // The type name, with its dots, appears only in the log; the file takes the short name, as in
    // Rarity.schema.json.
    const std::filesystem::path file = folder / (enumeration.fileName + ".schema.json");
    // A developer's tool: the folder is theirs to make, and the first failure ends the pass.
    if (!std::filesystem::is_directory(folder) || !engine::File::WriteAllText(file, DocumentText(enumeration))) {
      engine::Debug::LogError("Could not write " + file.string());
      return;
    }
  }
}

void DocsGenerator::Update() {
  if (!generateEnumSchemas) return;
  // Cleared before the development check and before the writing, so one request gives at most one
  // pass. A request in a player's build is dropped, and a failed pass is not repeated until the
  // flag is set again.
  generateEnumSchemas = false;
  // A player's build writes nothing outside its data folder.
  if (!Singleton::Instance || !Singleton::Instance->developmentMode) return;
  WriteAll();
}
