// ModItemLoader::LoadItemFromFile: one mod item file into a registered item object, and the
// file's name, definition, availability, use and status-effect sections.
#include "mods/mod_item_file.h"

#include <system_error>

#include "backpack/item_movement.h"
#include "heroes/item2_enum_names.h"
#include "mods/mod_log.h"
#include "mods/mod_text_gen.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "platform/util/guid.h"
#include "platform/util/random.h"
#include "platform/core/object_registry.h"
#include "dungeon/dungeon_enum_names.h"

namespace {

using engine::OrderedJson;
using Type = Item2::ItemType;

bool Has(const Item2& item, Type type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

/// Entries of a definition list: a name that matches nothing is refused under its own text.
template <class Enum>
std::vector<Enum> DefinitionNames(const OrderedJson* token) {
  std::vector<Enum> values;
  for (const OrderedJson* entry : ModUtils::Entries(token)) {
    try {
      values.push_back(ModUtils::ParseEnum<Enum>(entry));
    } catch (const std::invalid_argument&) {
      // The message is the offending entry's own text, or nothing if it has none, and the original
      // error travels nested inside. Only invalid_argument is translated; other exceptions pass
      // through unchanged.
      throw ModUtils::SyntaxException(ModUtils::AsText(entry).value_or(""), std::current_exception());
    }
  }
  return values;
}

// Gives the "no restriction" default for characters and zones. It depends on the name table
// listing the values from 0 without gaps.
template <class Enum>
std::vector<Enum> EveryValue() {
  std::vector<Enum> values;
  for (size_t i = 0; i < EnumNames<Enum>::names.size(); ++i) values.push_back(static_cast<Enum>(i));
  return values;
}

/// "supported_characters" and "shape" are lists of texts: anything but an array is refused.
std::vector<std::string> Texts(const OrderedJson* token, const char* key) {
  if (!token || !token->is_array()) throw ModUtils::SyntaxException(std::string("\"") + key + "\" must be an array of strings");
  std::vector<std::string> texts;
  for (const OrderedJson& entry : *token) {
    if (!entry.is_string()) throw ModUtils::SyntaxException(std::string("\"") + key + "\" must be an array of strings");
    texts.push_back(entry.get<std::string>());
  }
  return texts;
}

/// The pack's record as the mod loader holds it, so the item follows it; a copy for a pack no
/// loader lists.
std::shared_ptr<ModLoader::ModpackInfo> Shared(ModLoader::ModpackInfo& modpack) {
  if (ModLoader::main) {
    for (const auto& listed : ModLoader::main->modpacks) {
      // Compares addresses, not contents, to find the shared pointer that already owns this
      // record. Wrapping the reference in a new shared pointer instead would make two owners
      // delete the same object.
      if (listed.get() == &modpack) return listed;
    }
  }
  return std::make_shared<ModLoader::ModpackInfo>(modpack.ShallowCopy());
}

}  // namespace

// Checks the whole list before returning, so a caller never handles some entries and then meets
// one that is not an object. The result holds pointers rather than copies, so the parsed document
// must outlive it.
std::vector<const OrderedJson*> mod_item::Objects(const OrderedJson* token, const std::string& what) {
  if (token && token->is_object()) throw ModUtils::SyntaxException(what + " must be an array of objects");
  std::vector<const OrderedJson*> objects = ModUtils::Entries(token);
  for (const OrderedJson* entry : objects) {
    if (!entry->is_object()) throw ModUtils::SyntaxException(what + " must be an array of objects");
  }
  return objects;
}

// A missing key and an explicit null both give the default; anything else is left to the cast.
bool mod_item::OptionalBool(const OrderedJson* token, bool def) {
  return !token || token->is_null() ? def : ModUtils::CastValueOrDefault<bool>(token, def);
}

// Both components are dereferenced without a check, so the object must carry an Item2 and a
// ModdedItem beforehand. LoadItemFromFile adds the latter if the template lacks it.
ModItemFile::ModItemFile(ModItemLoader& loader, ModLoader::ModpackInfo& modpack, const OrderedJson& json,
                         std::filesystem::path folder, engine::GameObject& object, bool reload)
    : object(object),
      item(*object.GetComponent<Item2>()),
      modded(*object.GetComponent<ModdedItem>()),
      loader_(loader),
      modpack_(modpack),
      json_(json),
      folder_(std::move(folder)),
      reload_(reload) {}

const OrderedJson* ModItemFile::Member(std::string_view key) const { return ModUtils::Member(json_, key); }

// Passes the item's ModdedItem along with the text. Keys recorded in its textKeys are the ones
// LoadItemFromFile removes again when the load fails.
std::string ModItemFile::Register(const OrderedJson& text, const std::string& key, const std::string& use, bool reloadFlag) {
  if (!ModLoader::main) throw ModUtils::LoadingException("No mod loader holds the texts of " + englishName);
  return ModLoader::main->AddTextKey(text, key, use, reloadFlag, false, &modpack_, &modded);
}

// Gives "" for no text and "hidden" for text marked as hidden, registering nothing in either case.
// Otherwise it registers the text under the prefix plus a new GUID and returns that key.
std::string ModItemFile::Description(const OrderedJson* text, const std::string& prefix, const std::string& use,
                                     bool reloadFlag) {
  if (ModUtils::IsNullEmpty(text)) return "";
  if (ModUtils::IsTextHidden(*text)) return "hidden";
  const std::string key = prefix + engine::Guid::NewGuid();
  Register(*text, key, use, reloadFlag);
  return key;
}

// The order matters. The name comes first because logs and text keys use it, and the types come
// before availability, status effects, mana stone, carving and treat card, which test them. Use
// costs precede the effects and modifiers, which need itemHasCosts_. The carving follows
// availability so that its character restriction stands.
void ModItemFile::Read() {
  ReadName();
  ModLog::Log(modpack_.internalName, englishName, "Loading item " + englishName);
  mod_item::Section("shape", [&] { ReadShape(); });
  ReadSprites();
  if (const OrderedJson* flavor = Member("flavor")) {
    mod_item::Section("Cannot add flavor text", [&] {
      // The key is the item's display name with "2" appended, so it depends on the object name set
      // by ReadName.
      Register(*flavor, Item2::GetDisplayName(object.name) + "2", "item flavor text", reload_);
    });
  }
  ReadDefinition();
  ReadAvailability();
  ReadUseCosts();
  mod_item::Section("Cannot add use limits", [&] { ReadUseLimits(); });
  ReadUse();
  mod_item::Section("Cannot add combat effects", [&] { ReadCombatEffects(); });
  mod_item::Section("Cannot add create effects", [&] { ReadCreateEffects(); });
  mod_item::Section("Cannot add modifiers", [&] { ReadModifiers(); });
  mod_item::Section("Cannot add add_modifiers", [&] { ReadAddModifiers(); });
  mod_item::Section("Cannot add movement effects", [&] { ReadMovementEffects(); });
  ReadStatusEffects();
  ReadManaStone();
  ReadCarving();
  ReadTreatCard();
  ReadAlternateUse();
}

void ModItemFile::ReadName() {
  mod_item::Section("Cannot add item name", [&] {
    const OrderedJson* name = Member("name");
    if (!name) throw ModUtils::SyntaxException("Item has no name.");
    if (!ModLoader::main) throw ModUtils::LoadingException("No mod loader holds the texts of the item");
    // The first call yields the English name, from which the object name is built; only then can
    // the second call register the same text under the display name. Pack "Foo" and item "Sword"
    // give "Foo Sword (Modded Item)".
    englishName = ModLoader::main->AddTextKey(*name, "", "item name", reload_, true);
    object.name = modpack_.internalName + " " + englishName + " (Modded Item)";
    Register(*name, Item2::GetDisplayName(object.name), "item name", reload_);
  });
}

// The type is required, the rarity falls back to Common and the group is optional. Types and
// groups are added to those the item already has.
void ModItemFile::ReadDefinition() {
  mod_item::Section("rarity", [&] {
    item.rarity = ModUtils::ParseEnumOrDefault<Item2::Rarity>(Member("rarity"), Item2::Rarity::Common);
  });
  mod_item::Section("type", [&] {
    const OrderedJson* types = Member("type");
    if (!types) throw ModUtils::SyntaxException("Item has no type.");
    for (Type type : DefinitionNames<Type>(types)) item.itemType.push_back(type);
  });
  if (!ModUtils::IsNullEmpty(Member("group"))) {
    for (Item2::ItemGrouping group : DefinitionNames<Item2::ItemGrouping>(Member("group"))) item.itemGroupings.push_back(group);
  }
}

void ModItemFile::ReadAvailability() {
  const bool special = Has(item, Type::Relic) || Has(item, Type::Curse) || Has(item, Type::Blessing) || Has(item, Type::Hazard);
  // An explicit "findable" wins over the default. Without it, relics, curses, blessings, hazards
  // and pets are not standard items, and all other types are.
  item.isStandard = ModUtils::CastValueOrDefault<bool>(Member("findable"), !special && !Has(item, Type::Pet));
  if (Has(item, Type::Relic)) {
    // The group is drawn at random on each load, so a relic may change groups when its changed
    // file is loaded again.
    item.spawnGroupings = {engine::Random::Range(1, 3) == 1 ? Item2::SpawnGrouping::relic1 : Item2::SpawnGrouping::relic2};
  }
  mod_item::Section("character", [&] {
    const OrderedJson* heroes = Member("supported_characters");
    if (ModUtils::IsNullEmpty(heroes)) {
      item.validForCharacters = EveryValue<Character::CharacterName>();
      return;
    }
    const std::vector<std::string> names = Texts(heroes, "supported_characters");
    // One "any" in whatever letter case opens the item to every character, wherever it stands in
    // the list. The other names are then not parsed, so a misspelt one beside it raises no error.
    if (std::any_of(names.begin(), names.end(), [](const std::string& name) { return engine::Text::ToLower(name) == "any"; })) {
      item.validForCharacters = EveryValue<Character::CharacterName>();
      return;
    }
    // Parses the JSON list again rather than the texts, so that a bad name is reported by
    // DefinitionNames under its own text.
    for (Character::CharacterName hero : DefinitionNames<Character::CharacterName>(heroes)) item.validForCharacters.push_back(hero);
  });
  mod_item::Section("found_in", [&] {
    const OrderedJson* zones = Member("found_in");
    if (ModUtils::IsNullEmpty(zones)) {
      item.validForZones = EveryValue<DungeonLevel::Zone>();
      return;
    }
    for (DungeonLevel::Zone zone : DefinitionNames<DungeonLevel::Zone>(zones)) item.validForZones.push_back(zone);
  });
}

// Animation, sound and play type have defaults, so a file may omit all three. The move settings
// are touched only if "movable" is present.
void ModItemFile::ReadUse() {
  item.playerAnimation = ModUtils::ParseEnumOrDefault<Item2::PlayerAnimation>(Member("animation"), Item2::PlayerAnimation::UseItem);
  item.soundEffect = ModUtils::ParseEnumOrDefault<Item2::SoundEffect>(Member("soundeffect"), Item2::SoundEffect::None);
  item.playType = ModUtils::ParseEnumOrDefault<Item2::PlayType>(Member("playtype"), Item2::PlayType::Active);
  // The name still parses as a play type, so it has to be refused explicitly here.
  if (item.playType == Item2::PlayType::Movable) throw ModUtils::ParseException("PlayType 'Movable' is deprecated.");
  const OrderedJson* movable = Member("movable");
  if (ModUtils::IsNullEmpty(movable)) return;
  if (!movable->is_object()) throw ModUtils::SyntaxException("\"movable\" must be an object");
  // Once "movable" is given, each member it omits is set to its default instead of keeping the
  // template's value. With "area" alone, both placement types become Grid and the distance becomes
  // all.
  item.moveArea = ModUtils::ParseEnumOrDefault<Item2::Area>(ModUtils::Member(movable, "area"), Item2::Area::self);
  item.mustBePlacedOnItemType = ModUtils::ParseEnumOrDefault<Type>(ModUtils::Member(movable, "place_on_type"), Type::Grid);
  item.mustBePlacedOnItemTypeInCombat =
      ModUtils::ParseEnumOrDefault<Type>(ModUtils::Member(movable, "place_on_type_combat"), Type::Grid);
  item.moveDistance = ModUtils::ParseEnumOrDefault<Item2::AreaDistance>(ModUtils::Member(movable, "distance"), Item2::AreaDistance::all);
}

void ModItemFile::ReadStatusEffects() {
  item.activeItemStatusEffects = loader_.ProcessItemStatusEffects(Member("item_status_effects"), item);
  // Added after the assignment above, which would otherwise overwrite it. These types therefore
  // cannot be sold, whatever effects the file itself lists.
  if (Has(item, Type::Curse) || Has(item, Type::Hazard) || Has(item, Type::Blessing)) {
    auto unsellable = std::make_shared<Item2::ItemStatusEffect>();
    unsellable->type = Item2::ItemStatusEffect::Type::cantBeSold;
    unsellable->length = Item2::ItemStatusEffect::Length::permanent;
    unsellable->num = 1;
    item.activeItemStatusEffects.push_back(std::move(unsellable));
  }
}

// Runs after ReadCarving, so an item that is both a carving and a treat ends up with the treat
// card.
void ModItemFile::ReadTreatCard() {
  if (!Has(item, Type::Treat) || !ModTextGen::main) return;
  if (auto* movement = object.GetComponent<ItemMovement>()) movement->cardPrefab = ModTextGen::main->treatCardPrefab;
}

// Reads, hashes and parses the file, builds the item from a copy of the template and enters it in
// the indexes only when every section has been read. An unchanged file gives back its existing
// object; any failure throws.
engine::GameObject* ModItemLoader::LoadItemFromFile(ModLoader::ModpackInfo& modpack, const std::string& path) {
  const std::filesystem::path file(path);
  std::error_code sizeError;
  // The size is checked first so that an oversized file is never read into memory. If the size
  // cannot be found, the check is skipped and the read below reports the problem. The shift turns
  // bytes into KiB: 1,048,576 would show as 1024.
  if (const auto size = std::filesystem::file_size(file, sizeError); !sizeError && size > kMaxItemFileBytes) {
    throw ModUtils::LoadingException(path, std::make_exception_ptr(std::length_error(
                                               "The item file is larger than " + std::to_string(kMaxItemFileBytes >> 10) + " KiB")));
  }
  const std::optional<std::string> text = engine::File::ReadAllText(file);
  if (!text) throw ModUtils::LoadingException(path, std::make_exception_ptr(std::runtime_error("The file cannot be read")));
  const std::string hash = ModUtils::CalculateHash(*text);

  bool reload = false;
  if (auto known = modItemFiles.find(path); known != modItemFiles.end() && known->second) {
    engine::GameObject& old = known->second->gameObject();
    // The same path with the same hash means the same text, so the item is returned without
    // parsing anything.
    if (old.GetComponent<ModdedItem>()->hash == hash) return &old;
    // The changed file's old item leaves every index before its object goes, so the new one
    // takes its place and nothing keeps a reference to the destroyed one.
    UnloadItem(old);
    // Nothing of the old item may be used from here on; only this flag is carried over, to the
    // texts that are registered again.
    reload = true;
  }

  const OrderedJson json = ModUtils::ParseJson(*text, path);
  // Checked before anything is instantiated, so this error needs no clean-up.
  if (!baseItem) throw ModUtils::LoadingException("No template to make mod items from");
  engine::GameObject* object = engine::Instantiate(*baseItem, modItemParent.get());
  try {
    // The file's shape gives every cell: the template's own cell does not count.
    for (engine::BoxCollider2D* box : object->GetComponents<engine::BoxCollider2D>()) engine::DestroyImmediate(box);
    // The reader's constructor dereferences this component, so it has to exist before the reader
    // is made.
    ModdedItem* made = object->GetComponent<ModdedItem>();
    if (!made) made = object->AddComponent<ModdedItem>();
    // Known from the start, so that the warnings of the sections name the pack.
    made->fromModpack = Shared(modpack);
    if (!object->GetComponent<engine::SpriteRenderer>()) object->AddComponent<engine::SpriteRenderer>();
    ModItemFile read(*this, modpack, json, file.parent_path(), *object, reload);
    read.Read();

    ModdedItem& modded = read.modded;
    modded.hash = hash;
    // Taken before the item is appended, so it equals the item's position in modItems: with four
    // items already there, the new one gets 4.
    modded.id = int(modItems.size());
    modded.file = path;
    modded.thisObj = object;
    modItems.emplace_back(&read.item);
    // Plain assignment, so a changed file's new item takes over the entry for its path.
    modItemFiles[path] = &read.item;
    // Pack "Foo" and item "Sword" give "foo###sword", which makes the key independent of letter
    // case.
    modded.lookupName = engine::Text::ToLower(modpack.internalName + "###" + read.englishName);
    // If two items share a lookup name, the first one keeps the entry and the later one is
    // reachable only through the other indexes.
    modItemLookup.try_emplace(modded.lookupName, &read.item);
    return object;
  } catch (const std::exception& error) {
    // The half-built item's texts go with it, so the mended file loads without a duplicate.
    if (const auto* modded = object->GetComponent<ModdedItem>(); modded && ModLoader::main) {
      for (const auto& [key, languages] : modded->textKeys) ModLoader::main->RemoveTextKey(key);
    }
    // The object goes last because the list of text keys lives in its component. The indexes need
    // no repair, as they are filled only after Read has succeeded.
    engine::DestroyImmediate(object);
    engine::Debug::LogError("ModLoader: " + ModUtils::FullText(error));
    // Rethrows the original exception with its type intact, so the caller still learns that the
    // file gave no item.
    throw;
  }
}
