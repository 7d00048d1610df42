// The content tally: every kind of dungeon event, event dialog requirement and action, chest,
// item menu command, unique and deck script, item status, run property and dungeon property that
// the game knows is carried by an authored file, and every dungeon template is reached from the
// levels, modes, missions and heroes, or the tally below says why not yet. A kind that loses its
// last authored user, or a new kind with none, fails here by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/dungeon_enum_names.h"
#include "dungeon/event_authored_names.h"
#include "heroes/item2_enum_names.h"
#include "heroes/item_script_enum_names.h"
#include "run/run_property_type_names.h"
#include "platform/core/source_tree.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace {

// Set during static initialisation. Content() reads it only when a test first calls it, so the
// path is ready by then.
const std::filesystem::path kContent = engine::source_tree::Content();

/// The text values of the content's files by key, by the key of the record holding them, and
/// the kinds of the item scripts by script; the files' names and the names each file writes.
struct Authored {
  // Filled from the string values of objects; a string listed straight in an array has no key of
  // its own and goes to namesInFile alone. Values() reads this map, which suits keys such as
  // dungeonEventType that belong to one family of kinds.
  std::map<std::string, std::set<std::string>> byKey;
  // The name is the owner, a dot and the key, since many records share the key type. For example
  // {"runProperties": [{"type": "bossRush"}]} puts bossRush under runProperties.type, while byKey
  // holds it under type among the types of all other records. In a file's outermost object the
  // owner is empty, so the name starts with the dot.
  std::map<std::string, std::set<std::string>> byOwnerAndKey;
  // Needs script and type as two strings in the same object.
  std::map<std::string, std::set<std::string>> byScript;
  // Keyed by file name without folder or extension, so files of one name in two folders share a
  // set. The set holds each string value of the file, not only names of files; Reached() picks out
  // those that are also a key of this map.
  std::map<std::string, std::set<std::string>> namesInFile;
};

// Walks one JSON value depth first and fills all the maps in a single pass. The owner is the key
// under which the value stands, and texts is the set of the file being read. Numbers, booleans and
// nulls match no branch and end the descent.
void Collect(const engine::OrderedJson& json, const std::string& owner, Authored& into, std::set<std::string>& texts) {
  if (json.is_object()) {
    const auto script = json.find("script");
    const auto type = json.find("type");
    if (script != json.end() && type != json.end() && script->is_string() && type->is_string()) {
      into.byScript[script->get<std::string>()].insert(type->get<std::string>());
    }
    for (const auto& [key, value] : json.items()) {
      if (value.is_string()) {
        into.byKey[key].insert(value.get<std::string>());
        into.byOwnerAndKey[owner + "." + key].insert(value.get<std::string>());
      }
      // Strings are passed down too: the call for a string lands in the last branch, which adds it
      // to texts. The key becomes the owner of what lies below it but never enters texts itself,
      // so a file mentioned only as a key does not count as named.
      Collect(value, key, into, texts);
    }
  } else if (json.is_array()) {
    // Entries keep the array's own key as their owner, so a single record and a list of records
    // under the same key are filed alike.
    for (const auto& entry : json) Collect(entry, owner, into, texts);
  } else if (json.is_string()) {
    texts.insert(json.get<std::string>());
  }
}

const Authored& Content() {
  // Read on the first call and shared by the tests of the process. Nothing changes it afterwards,
  // so references and iterators into it stay valid.
  static const Authored authored = [] {
    Authored found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent)) {
      if (entry.path().extension() != ".json") continue;
      const auto text = engine::File::ReadAllText(entry.path());
      const auto json = text ? engine::JsonText::Parse(*text) : std::nullopt;
      // A file that cannot be read or parsed adds nothing and gets no key in namesInFile, so no
      // other file can lead to it. For a parsed file the subscript creates the key even when it
      // holds no strings, which lets Reached() tell a file's name from any other text.
      if (json) Collect(*json, "", found, found.namesInFile[entry.path().stem().string()]);
    }
    return found;
  }();
  return authored;
}

/// The content files a run reaches: the levels, the floors' configuration, the modes, missions
/// and heroes, and every file named by a file reached.
std::set<std::string> Reached() {
  // Names of files still to be followed. It is used as a stack, but the order does not matter,
  // since the result is a set.
  std::vector<std::string> open;
  for (const char* folder : {"levels", "config", "runtypes", "missions", "heroes", "runsetup"}) {
    for (const auto& entry : std::filesystem::directory_iterator(kContent / folder)) {
      if (entry.path().extension() == ".json") open.push_back(entry.path().stem().string());
    }
  }
  // The starting files count as reached themselves. Having them in the set from the outset keeps a
  // link back to one of them from queueing it again.
  std::set<std::string> reached(open.begin(), open.end());
  while (!open.empty()) {
    // The lookup comes before pop_back(), which destroys the string it uses. The iterator points
    // into Content(), not into open, so the pushes below cannot disturb it.
    const auto names = Content().namesInFile.find(open.back());
    open.pop_back();
    if (names == Content().namesInFile.end()) continue;
    for (const std::string& name : names->second) {
      // A text is a link only if the whole of it equals a file name. The insert reports true just
      // the first time, so files that name each other cannot keep the loop going: A queues B, and
      // B finds A already reached.
      if (Content().namesInFile.contains(name) && reached.insert(name).second) open.push_back(name);
    }
  }
  return reached;
}

/// Kinds no authored file carries yet, each with the reason.
using Reasons = std::map<std::string_view, std::string_view>;

/// The reasons, and the kinds that wait for content to use them.
Reasons NotYetAuthored(std::initializer_list<std::string_view> kinds, Reasons others = {}) {
  // The map comes in by value and emplace leaves an existing key alone, so a kind given in both
  // places keeps its own reason over the general one. The map stores views, so the names must
  // outlive it; the callers pass literals.
  for (std::string_view kind : kinds) others.emplace(kind, "not yet authored");
  return others;
}

// Holds each kind to exactly one of two states: carried by content, or excused by a reason. It
// walks the enum's name table, so a name added there is checked with no change here. Only the
// presence of the key in reasons decides; the text is for the reader. The checks are EXPECTs, so
// one run shows every kind that is out of step.
template <class Enum>
void ExpectTallied(const char* family, const std::set<std::string>& carried, const Reasons& reasons) {
  for (std::string_view name : EnumNames<Enum>::names) {
    // A set of std::string has no lookup by string_view, hence the string built for the search.
    const bool authored = carried.contains(std::string(name));
    const auto reason = reasons.find(name);
    if (authored) {
      EXPECT_EQ(reason, reasons.end()) << family << " " << name << " is authored now: strike it from the tally";
    } else {
      EXPECT_NE(reason, reasons.end()) << family << " " << name << " is carried by no content and the tally gives no reason";
    }
  }
}

// A key that no file uses gives an empty set, so the tally goes on and reports each kind that has
// no reason.
const std::set<std::string>& Values(const std::string& key) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::set<std::string> none;
  const auto found = Content().byKey.find(key);
  return found == Content().byKey.end() ? none : found->second;
}

TEST(ContentTally, EveryDungeonEventKindIsAuthoredOrSaysWhyNot) {
  // Once a file writes "dungeonEventType": "Lock", for example, that kind is both carried and
  // excused, and the test fails until the Lock line is struck.
  ExpectTallied<DungeonEvent::DungeonEventType>(
      "event kind", Values("dungeonEventType"),
      {{"Elite", "declared only: the floor's elite groups are fought through the shambler's events, and an event of "
                 "this kind plays nothing"},
       {"ExitAlternate", "declared only: an event of this kind plays nothing and no floor places one"},
       {"Lock", "not yet authored: a locked door's dialog"},
       {"Healer", "not yet authored: a healer standing in a room"},
       {"Vadivazi", "not yet authored: no level places the shambler, whose template leaves its kind to the test "
                    "that places it"},
       {"CaveIn", "not yet authored: a room whose passage collapses behind the hero"},
       {"Altar", "not yet authored: the altar is played as a click item of the click-item event"},
       {"Burrow", "not yet authored: a burrow standing in a room"}});
}

TEST(ContentTally, EveryDialogRequirementIsAuthoredOrSaysWhyNot) {
  ExpectTallied<EventButton::Requirements>(
      "requirement", Values("requirement"),
      {{"none", "the default: a button without a requirement leaves the key out"},
       {"itemSelect", "not yet authored: a choice that asks for any item"},
       {"carvingSelectNonForged", "not yet authored: a carving forge for the deck hero"},
       {"pumpkinKing", "a Halloween choice: no holiday content is shipped"},
       {"specificItemSacrifice", "not yet authored: a choice that asks for one named item"}});
}

TEST(ContentTally, EveryDialogActionIsAuthoredOrSaysWhyNot) {
  // A reason may point to another family, as leaveLockedDoor does to the event kind Lock, but the
  // code does not link the two: each tally is checked by itself.
  ExpectTallied<EventButton::EventButtonAction::Action>(
      "action", Values("action"),
      {{"leaveLockedDoor", "not yet authored: the locked door's dialog (see the event kind Lock)"},
       {"openLockedDoor", "not yet authored: the locked door's dialog (see the event kind Lock)"},
       {"removeAllHazards", "not yet authored"},
       {"nextLevel", "not yet authored: the outcome that sends the run back to the first zone"},
       {"StartSpecialFight", "not yet authored"},
       {"getRandomItems", "not yet authored"},
       {"repeatWithFlavorText", "not yet authored"},
       {"allowReopen", "not yet authored"},
       {"winRun", "does nothing by its Part"},
       {"addNewModifier", "not yet authored"},
       {"increaseCost", "not yet authored"},
       {"upgradeMana", "not yet authored"},
       {"DestroySelectedItem", "not yet authored"},
       {"AddForgeSlots", "does nothing by its Part"},
       {"healAllPets", "not yet authored: a pet healer for Zuvizuvu"},
       {"copyARandomItem", "not yet authored"},
       {"SetMetaProgressMarkerBoolean", "not yet authored: story outcomes of the dungeon"},
       {"SetMetaProgressMarkerValue", "not yet authored: story outcomes of the dungeon"},
       {"DestroyAllCurrentItems", "not yet authored"}});
}

TEST(ContentTally, EveryChestKindIsAuthored) {
  const auto found = Content().byOwnerAndKey.find("chest.type");
  // An ASSERT, because the next statement reads through the iterator.
  ASSERT_NE(found, Content().byOwnerAndKey.end());
  // The table of reasons is empty, so each chest kind must be carried by some file.
  ExpectTallied<Chest::Type>("chest kind", found->second, {});
}

// Joins the values found under several owner-and-key names, for a family that is written in more
// than one place. A name the content does not use adds nothing, so the result may be empty.
std::set<std::string> Union(std::initializer_list<const char*> ownersAndKeys) {
  std::set<std::string> all;
  for (const char* key : ownersAndKeys) {
    const auto found = Content().byOwnerAndKey.find(key);
    if (found != Content().byOwnerAndKey.end()) all.insert(found->second.begin(), found->second.end());
  }
  return all;
}

// Does for the kinds of an item script what Values() does for a key, with the same empty set when
// no object pairs that script with a type.
const std::set<std::string>& Kinds(const std::string& script) {
  static const std::set<std::string> none;
  const auto found = Content().byScript.find(script);
  return found == Content().byScript.end() ? none : found->second;
}

TEST(ContentTally, EveryItemMenuCommandIsAuthoredOrSaysWhyNot) {
  ExpectTallied<ContextMenuButton::Type>(
      "menu command", Union({"contextMenuOptions.type"}),
      NotYetAuthored({"rerollItems", "createRoom", "startBattle", "addCombatReward", "duplicatePotion",
                     "combineConsumables", "flipX", "test", "viewInventory"},
                     {{"useItem", "the menu offers it for every item"},
                      {"viewCard", "the menu offers it for every item"},
                      {"useItemMax", "the menu offers it for every item"},
                      {"sellItem", "the menu offers it for every item"},
                      {"viewResearch", "the menu offers it in story mode for an item a research unlocks"},
                      {"unlock", "the menu offers it for every key (the Iron Key)"},
                      {"returnCarving", "not yet authored for the catalogue's carvings: a mod's carving has it"},
                      {"sellCarving", "not yet authored for the catalogue's carvings: a mod's carving has it"}}));
}

TEST(ContentTally, EveryUniqueAndDeckScriptKindIsAuthoredOrSaysWhyNot) {
  // Both scripts write their kind under the key type, so each tally asks for its own script.
  // Looking in byKey would mix the two and let a kind of one script stand in for an equally named
  // kind of the other.
  ExpectTallied<SpecialItemUnique::Type>(
      "unique script kind", Kinds("SpecialItemUnique"),
      NotYetAuthored({"reOrganize", "createVE8charge", "MoveToFront", "ChangeValueOfEffect",
                     "ChangeValueOfEffectRandom", "moveBackOneSpot", "moveEnemyToFront", "moveEnemyToBack",
                     "ChangeValueOfThisManaStone", "DeleteAllManaStonesMaybe", "AddToCombatRewards"},
                     {{"createVE8TutorialItems", "not yet authored: the energy hero's tutorial"}}));
  ExpectTallied<SpecialItemVuzi::Type>(
      "deck script kind", Kinds("SpecialItemVuzi"),
      NotYetAuthored({"banishRandom", "banishSelf", "getEnergyForEachSpaceDestroyed",
                     "getGoldForEachSpaceDestroyed", "getManaForEachSpaceDestroyed"}));
}

TEST(ContentTally, EveryItemStatusIsAuthoredOrSaysWhyNot) {
  // A status counts when it stands under either owner. The owner matters here: scalingEnergy is a
  // name both of an item status and of a run property, and a mode that sets the run property must
  // not make the item status look authored.
  ExpectTallied<Item2Records::ItemStatusEffect::Type>(
      "item status", Union({"activeItemStatusEffects.type", "itemStatusEffect.type"}),
      NotYetAuthored({"enflamed", "locked", "projectile", "AddToManaCost", "AddToEnergyCost", "ductTape",
                     "runsAutomaticallyOnCoreUse", "cannotBeFoundInStores", "AddToGoldCost", "piercing",
                     "spawnsEvent", "allowsItemsInIllusorySpaces", "VE8ChargesReverseWhenOffGrid", "canBeForged",
                     "cannotBeRotated", "isActivated", "allowsFreeMove", "petsAreSummonedBehindZuvizuvu",
                     "canOnlyBeHeldByZuvizuvu", "effigy", "doubleScratch", "DiscardCarving", "BanishCarving",
                     "crackedBottle", "reverseHourglass", "invisbleCharge", "onFullInventory", "cannotBeLeft",
                     "cannotBeDestroyed", "cannotBeDisabledByHazards", "countAsEmpty", "ghostly", "invincible",
                     "energyCarriesBetweenTurns", "cannotPlaceItemsOfSameTypeAdjacent", "roundDamageTo1",
                     "takingDamageDoesStartOfTurnEffects", "pauperRun", "cannotGainGold", "blockIsNotRemoved",
                     "scalingEnergy", "statusEffectsAreConvertedToBurn", "cannotBePlacedAtEdge",
                     "mustBePlacedAtEdge", "vampiric", "effectsGravity", "temporary", "dontTakeDamageFromBurn"},
                     {{"Cleansed", "set by the game: the Cleanse effect (Holy Water, Cleansing Flame) marks its curse"},
                      {"unique", "set by the game on an item of one per run (Hollow Heart, Warden Lantern)"}}));
}

TEST(ContentTally, EveryRunPropertyIsAuthoredOrSaysWhyNot) {
  // No mode or mission asks for these yet.
  Reasons reasons = NotYetAuthored({"noXP", "getExtraItem", "increaseXP", "limitBackpackWidth",
                                   "allItemsCommonOrUncommon", "startFromZove", "chestsContainExtra",
                                   "enemyAttacksMultipler", "cannotFindItemOfType", "bonusDamage", "increaseLuck",
                                   "setHP", "replaceItemGetWithChest", "replaceItemGetWithStore", "itemSizeExact",
                                   "itemSizeLarger", "scalingEnergy", "setEnergy", "noRelics", "oneFloorBeforeBoss",
                                   "enemiesWontPoison", "puzzleMode", "dontStartWithStandard", "enemiesWontCurse",
                                   "startingBackpackSize", "bossRush", "replaceAllItems", "startFromAssignedPrefab",
                                   "unlimitedForges", "youCanStillFindItemsOfExludedTypeIfTheyAlsoHaveThisType",
                                   "cannotFindEvent", "youCanSeeTheWholeMap", "additionalEncounter",
                                   "replaceEncounter", "increaseChanceOfFindingItemType", "startOnLevel",
                                   "resetTutorials", "runEndsAfterZone1", "runEndsAfterZone2",
                                   "storyModeProgressDisabled", "classicVerorid", "startWithItemFromTown",
                                   "stillSpawnPets"},
                                   {{"finalRun", "not yet authored: the final run into the Chaotic Darkness"}});
  // These kinds have a reason other than the shared one, so they are added after NotYetAuthored
  // has built the map. A kind that is already in the list above would keep its first reason.
  for (std::string_view kind : {"changeStatusEffectsToDamage", "metaProgressRun", "cryptDisabled",
                                 "brambleDisabled", "deepCavesDisabled", "enchantedSwampDisabled",
                                 "magmaCoreDisabled", "frozenHeartDisabled"}) {
    reasons.emplace(kind, "declared only: nothing reads it");
  }
  ExpectTallied<RunType::RunProperty::Type>("run property", Union({"runProperties.type", "runProperty.type"}), reasons);
}

TEST(ContentTally, EveryDungeonPropertyIsAuthoredOrSaysWhyNot) {
  ExpectTallied<DungeonSpawner::DungeonProperty::Type>(
      "dungeon property", Union({"dungeonProperty.type"}),
      {{"chosenBoss", "set by the game: the floor's boss choice keeps it for the zone"},
       {"scavenger", "set by the game: the scavenger's deliveries keep it"}});
}

TEST(ContentTally, EveryDungeonTemplateIsReachedByARunOrSaysWhyNot) {
  // Reached() follows the links afresh on each call, so the result is kept for the whole loop.
  const std::set<std::string> reached = Reached();
  // The keys are file names without the extension, spaces included, and not the names written
  // inside the files.
  const Reasons reasons{{"AmountLabel", "made by the scene: the run director's amount label"},
                        {"DungeonPlayer", "made by the scene: the hero's figure on the map"},
                        {"DungeonRoom", "laid by the development start beside the hero's room for a fight"},
                        {"DungeonRoomDownBlocked", "not yet placed: no floor block uses it"},
                        {"DungeonRoomLeftBlocked", "not yet placed: no floor block uses it"},
                        {"DungeonRoomRightBlocked", "not yet placed: no floor block uses it"},
                        {"DungeonRoomUpBlocked", "not yet placed: no floor block uses it"},
                        {"Footprint", "named by the hero's map figure, which the scene makes"},
                        {"ManaFlow", "made by the scene: the battle's mana flow"},
                        {"RoomFade", "made by the scene: the map's fog edge"},
                        {"EndingCinematic", "named by the defeated final boss, which no level places yet"},
                        {"Prize Room", "the final boss floor places the quick run's prize itself"},
                        {"BossVision", "not yet placed: no room shows the chosen boss"},
                        {"ZizarDefeated", "not yet placed: no level has the final boss"},
                        {"Shambler", "not yet placed: no level places the shambler"},
                        {"VaduzurEvent", "not yet placed: the Vaduzur room stands in no level"},
                        {"VaduzurRoom", "not yet placed: no level lists it among its events"},
                        {"Carving Chest", "not yet placed: no level or reward lists it"},
                        {"Components Chest", "not yet placed: no level or reward lists it"},
                        {"Cursed Chest", "not yet placed: no level or reward lists it"},
                        {"Pets Chest", "not yet placed: no level or reward lists it"},
                        {"ClickItemOmen", "not yet placed: no click-item event lists it"}};
  // Here the folder gives the names to check instead of an enum, so a new template is tallied as
  // soon as its file exists. Reaching passes along links: when a level comes to name one of the
  // excused templates, the templates which that one names are reached with it, and their reasons
  // have to be struck as well.
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "templates")) {
    const std::string name = entry.path().stem().string();
    const auto reason = reasons.find(name);
    if (reached.contains(name)) {
      EXPECT_EQ(reason, reasons.end()) << "template " << name << " is reached by a run now: strike it from the tally";
    } else {
      EXPECT_NE(reason, reasons.end()) << "template " << name << " is reached by no run and the tally gives no reason";
    }
  }
}

}  // namespace
