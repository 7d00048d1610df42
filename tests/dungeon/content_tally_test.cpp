// The content tally: every kind of dungeon event, event dialog requirement and action and chest
// that the game knows is carried by an authored file, or the tally below says why none is yet.
// A kind that loses its last authored user, or a new kind with none, fails here by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "dungeon/dungeon_enum_names.h"
#include "dungeon/event_authored_names.h"
#include "platform/core/source_tree.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace {

const std::filesystem::path kContent = engine::source_tree::Content();

/// The text values of the content's files by key, and by the key of the record holding them.
struct Authored {
  std::map<std::string, std::set<std::string>> byKey;
  std::map<std::string, std::set<std::string>> byOwnerAndKey;
};

void Collect(const engine::OrderedJson& json, const std::string& owner, Authored& into) {
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      if (value.is_string()) {
        into.byKey[key].insert(value.get<std::string>());
        into.byOwnerAndKey[owner + "." + key].insert(value.get<std::string>());
      }
      Collect(value, key, into);
    }
  } else if (json.is_array()) {
    for (const auto& entry : json) Collect(entry, owner, into);
  }
}

const Authored& Content() {
  static const Authored authored = [] {
    Authored found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent)) {
      if (entry.path().extension() != ".json") continue;
      const auto text = engine::File::ReadAllText(entry.path());
      const auto json = text ? engine::JsonText::Parse(*text) : std::nullopt;
      if (json) Collect(*json, "", found);
    }
    return found;
  }();
  return authored;
}

/// Kinds no authored file carries yet, each with the reason.
using Reasons = std::map<std::string_view, std::string_view>;

template <class Enum>
void ExpectTallied(const char* family, const std::set<std::string>& carried, const Reasons& reasons) {
  for (std::string_view name : EnumNames<Enum>::names) {
    const bool authored = carried.contains(std::string(name));
    const auto reason = reasons.find(name);
    if (authored) {
      EXPECT_EQ(reason, reasons.end()) << family << " " << name << " is authored now: strike it from the tally";
    } else {
      EXPECT_NE(reason, reasons.end()) << family << " " << name << " is carried by no content and the tally gives no reason";
    }
  }
}

const std::set<std::string>& Values(const std::string& key) {
  static const std::set<std::string> none;
  const auto found = Content().byKey.find(key);
  return found == Content().byKey.end() ? none : found->second;
}

TEST(ContentTally, EveryDungeonEventKindIsAuthoredOrSaysWhyNot) {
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
  ASSERT_NE(found, Content().byOwnerAndKey.end());
  ExpectTallied<Chest::Type>("chest kind", found->second, {});
}

}  // namespace
