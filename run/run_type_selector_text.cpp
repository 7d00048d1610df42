// RunTypeSelector: the description texts of modes and missions and the reward row.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "heroes/item2_enum_names.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "run/run_type_selector.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory_item_button.h"

namespace {

using Property = RunType::RunProperty;
using Type = Property::Type;

/// How a kind's card line is made from its key.
enum class Format {
  none,               // no line: an empty one
  plainText,          // the key's text alone
  plainNumber,        // "/x" replaced by the value
  signedNumber,       // "/x" replaced by the value, with "+" when it is 1 or more
  itemNameList,       // the key's text, then the names of the templates
  itemTypeList,       // the key's text, then the item types
  zoneNumber,         // "/x" replaced by the zone after whose boss the run ends
  replacedEncounter,  // the replaced encounter's line, then its replacement's
};

// A default Line has an empty key and Format::none. The {} rows of the table rely on this: their
// kinds produce no text.
struct Line {
  std::string_view key;
  Format format = Format::none;
};

/// The card line of each kind, by the kind's number.
constexpr std::array<Line, 61> kLines{{
    /*  0 */ {"rtd1", Format::plainText},         {"rtd2", Format::itemNameList},      {"rtd3", Format::signedNumber},
    /*  3 */ {"rtd4", Format::signedNumber},      {"rtd5", Format::signedNumber},      {"rtd6", Format::signedNumber},
    /*  6 */ {"rtd7", Format::signedNumber},      {"rtd8", Format::plainNumber},       {"rtd9", Format::signedNumber},
    /*  9 */ {"rtd10", Format::itemNameList},     {"rtd18", Format::plainText},        {"rtd11", Format::itemNameList},
    /* 12 */ {"rtd12", Format::signedNumber},     {"rtd13", Format::signedNumber},     {"rtd14", Format::itemTypeList},
    /* 15 */ {"rtd15", Format::signedNumber},     {"rtd16", Format::signedNumber},     {"rtd17", Format::plainText},
    /* 18 */ {"rtd19", Format::plainNumber},      {"rtd20", Format::plainText},        {"rtd21", Format::plainText},
    /* 21 */ {"rtd22", Format::plainNumber},      {"rtd23", Format::plainNumber},      {"rtd24", Format::plainNumber},
    /* 24 */ {"rtd25", Format::plainNumber},      {"rtd26", Format::plainText},        {"rtd27", Format::plainText},
    /* 27 */ {"rtd28", Format::plainText},        {"rtd30", Format::itemNameList},     {"rtd29", Format::plainText},
    /* 30 */ {"rtd31", Format::plainText},        {"rtd32", Format::plainNumber},      {"rtd33", Format::plainText},
    /* 33 */ {"rtd35", Format::plainText},        {"rtd34", Format::itemNameList},     {"rtd36", Format::plainText},
    /* 36 */ {"rtd37", Format::itemTypeList},     {},                                  {"rtd38", Format::plainText},
    /* 39 */ {"rtd39", Format::itemNameList},     {"rtd40", Format::replacedEncounter},{"rtd41", Format::itemTypeList},
    /* 42 */ {},                                  {},                                  {},
    /* 45 */ {},                                  {},                                  {"rtd42", Format::zoneNumber},
    /* 48 */ {"rtd42", Format::zoneNumber},       {"rtd42", Format::zoneNumber},       {},
    /* 51 */ {},                                  {},                                  {},
    /* 54 */ {},                                  {},                                  {},
    /* 57 */ {},                                  {},                                  {},
    /* 60 */ {},
}};
// The table is indexed by the kind's number, so a row inserted or dropped early would give later
// kinds the wrong text. The key "rtd40" stands in one row alone, so such a shift stops the build
// here.
static_assert(kLines[static_cast<int>(Type::replaceEncounter)].key == "rtd40" &&
              kLines[static_cast<int>(Type::runEndsAfterZone3)].key == "rtd42");

// Without a language manager the raw key is returned, so the card shows keys instead of staying
// blank.
std::string Localised(std::string_view key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

bool KeyExists(const std::string& key) { return LangaugeManager::main && LangaugeManager::main->KeyExists(key); }

/// Every "/x" of the text replaced by `by`.
std::string FillX(std::string text, const std::string& by) {
  // The search resumes behind the inserted text, so a replacement that itself contained "/x" could
  // not loop forever. With "/x of /x" and "3", the first pass gives "3 of /x", the next search
  // starts at 1, and the result is "3 of 3".
  for (size_t at = text.find("/x"); at != std::string::npos; at = text.find("/x", at + by.size())) {
    text.replace(at, 2, by);
  }
  return text;
}

// 2 gives "+2", while 0 gives "0" and -1 gives "-1", as to_string already writes the minus sign.
std::string SignedValue(int value) { return value >= 1 ? "+" + std::to_string(value) : std::to_string(value); }

/// The names of one template of the list, or none past its end.
std::string NamesOfOne(const std::vector<engine::Ref<engine::GameObject>>& templates, size_t index) {
  // Wraps the single template in a list so that GetItemNames formats it like any other bullet.
  return index < templates.size() ? RunTypeSelector::GetItemNames({templates[index]}) : std::string();
}

std::string PropertyLine(const Property& property) {
  const auto kind = static_cast<size_t>(property.type);
  // A kind beyond the table falls back to an empty Line and thus to no text. A negative kind
  // becomes a very large size_t and is caught by the same comparison.
  const Line line = kind < kLines.size() ? kLines[kind] : Line{};
  switch (line.format) {
    case Format::none: return {};
    case Format::plainText: return Localised(line.key);
    case Format::plainNumber: return FillX(Localised(line.key), std::to_string(property.value));
    case Format::signedNumber: return FillX(Localised(line.key), SignedValue(property.value));
    case Format::itemNameList: return Localised(line.key) + RunTypeSelector::GetItemNames(property.assignedPrefabs);
    case Format::itemTypeList: return Localised(line.key) + RunTypeSelector::GetItemTypes(property.itemTypes);
    case Format::zoneNumber:
      // The zone comes from the distance to runEndsAfterZone1: that kind gives 0 + 1 = 1, and the
      // kind two places after it gives 3. This needs the zone kinds to stay consecutive in the
      // enum.
      return FillX(Localised(line.key), std::to_string(kind - static_cast<size_t>(Type::runEndsAfterZone1) + 1));
    case Format::replacedEncounter:
      // Template 0 is the encounter replaced and template 1 its replacement, so their order in
      // assignedPrefabs matters. If either is absent, its heading still appears without a name.
      return Localised(line.key) + NamesOfOne(property.assignedPrefabs, 0) + "<br><br>" + Localised("rtd40b") +
             NamesOfOne(property.assignedPrefabs, 1);
  }
  return {};
}

std::string Title(const std::string& key) {
  std::string title = "<br><b><size=140%>" + Localised(key) + "<br></size></b>";
  // The description is optional and is found by appending "d" to the title's key. Checking that
  // the key exists first leaves the paragraph out for titles that have none.
  if (KeyExists(key + "d")) title += "<br>" + Localised(key + "d") + "<br>";
  return title;
}

// Without meta progress or a Singleton the run counts as not won, so SetText shows it in red.
bool WonWithChosenHero(const RunType& runType) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const Singleton* global = Singleton::Instance;
  return meta && global && meta->RunTypeCompleted(runType, global->character, false);
}

}  // namespace

std::string RunTypeSelector::GetProperties(const std::vector<RunType::RunProperty>& runProperties) {
  std::string text;
  for (const Property& property : runProperties) {
    // Hidden properties are skipped entirely. A shown one whose kind has no text still adds its
    // two line breaks.
    if (property.showOnCard) text += "<br>" + PropertyLine(property) + "<br>";
  }
  return text;
}

// Lists each name once, in order of first appearance, with a count when it is repeated: templates
// A, B, A become "2x A" and then "B". Null references are skipped and not counted.
std::string RunTypeSelector::GetItemNames(const std::vector<engine::Ref<engine::GameObject>>& gameObjects) {
  std::vector<std::pair<std::string, int>> counted;
  for (const auto& object : gameObjects) {
    if (!object) continue;
    // Grouping uses the translated name, so different templates that translate to the same text
    // are counted together.
    std::string name = Localised(Item2::GetDisplayName(object->name));
    const auto seen = std::find_if(counted.begin(), counted.end(), [&](const auto& entry) { return entry.first == name; });
    if (seen != counted.end()) {
      ++seen->second;
    } else {
      counted.emplace_back(std::move(name), 1);
    }
  }
  std::string text;
  for (const auto& [name, count] : counted) {
    text += "<br><size=80%>  •" + (count == 1 ? name : std::to_string(count) + "x " + name) + "</size>";
  }
  return text;
}

// Unlike GetItemNames this does no grouping: a type listed twice gets two bullets.
std::string RunTypeSelector::GetItemTypes(const Item2::ItemTypes& itemTypes) {
  std::string text;
  for (const Item2::ItemType type : itemTypes) text += "<br><size=80%>  •" + Localised(EnumName(type)) + "</size>";
  return text;
}

std::string RunTypeSelector::GetTitleText(const Missions& mission) {
  const std::string& title = mission.runTypeLanguageKey;
  return Title(title);
}

// Builds the text in a fixed order: title, properties, the won note, then the required runs.
// isLocked affects only the heading over those runs, so it has no effect when lockedBehindRuns is
// empty.
std::string RunTypeSelector::SetText(const RunType& runType, bool hasWon, bool isLocked,
                                     const std::vector<std::shared_ptr<RunType>>& lockedBehindRuns) {
  const std::string& title = runType.runTypeLanguageKey;
  std::string text = Title(title) + GetProperties(runType.runProperties);
  if (hasWon) text += "<br><color=#DD9D40>" + Localised("rte1") + "</color>";
  if (!lockedBehindRuns.empty()) {
    text += "<br><br>";
    text += isLocked ? "<color=#DD2222>" + Localised("rte2") + "</color>" : Localised("rte2b");
    for (const auto& required : lockedBehindRuns) {
      if (!required) continue;
      // Judged for each required run on its own, whatever isLocked says. In a partly met list, the
      // runs still to be won with the chosen hero are red and the others keep the normal colour.
      const bool won = WonWithChosenHero(*required);
      if (!won) text += "<color=#DD2222>";
      text += "<br><size=80%> •" + Localised(required->runTypeLanguageKey) + "</size>";
      if (!won) text += "</color>";
    }
  }
  return text + "<br>";
}

std::string RunTypeSelector::SetText(const Missions& mission) {
  return GetTitleText(mission) + GetProperties(mission.runProperties) + "<br>";
}

void RunTypeSelector::SetTextToBox(engine::TextLabel& textBox, const std::string& x) {
  textBox.SetText(x);
  // The font is applied on each change of text, so the label follows the language in use at that
  // moment.
  if (LangaugeManager::main) LangaugeManager::main->SetFont(textBox.transform());
}

void RunTypeSelector::AddRewards(const std::vector<engine::Ref<engine::GameObject>>& objs,
                                 const std::vector<std::shared_ptr<Missions>>& missions) {
  // Clearing comes before the check for the prefab, so old rewards vanish even when no new ones
  // can be made.
  ClearRewards();
  if (!rewardsPrefab || !rewardsTransform) return;
  auto newEntry = [this]() -> Overworld_InventoryItemButton* {
    engine::GameObject* made = engine::Instantiate(*rewardsPrefab, engine::Vector3::zero(), 0, rewardsTransform.get());
    // The argument true extends the search to inactive children, so a prefab whose button starts
    // out hidden still works.
    auto* entry = made->GetComponentInChildren<Overworld_InventoryItemButton>(true);
    // The entries only display rewards, so the player must not be able to drag them as in the town
    // inventory.
    if (entry) entry->draggable = false;
    return entry;
  };
  for (const auto& object : objs) {
    // No entry is created for a null object, which would otherwise leave an empty slot in the row.
    Overworld_InventoryItemButton* entry = object ? newEntry() : nullptr;
    if (!entry) continue;
    entry->Setup(*object, -1);
    const Item2* item = object->GetComponent<Item2>();
    // Loot is shown without the new-unlock mark, and so is an object that has no Item2 at all.
    if (item && std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Loot) == item->itemType.end()) {
      entry->ShowAsNewUnlock();
    }
  }
  for (const auto& mission : missions) {
    if (Overworld_InventoryItemButton* entry = mission ? newEntry() : nullptr) entry->Setup(mission);
  }
}

void RunTypeSelector::ClearRewards() {
  if (!rewardsTransform) return;
  // Walks a copy of the child list, because destroying children may change the original during the
  // loop.
  for (engine::Transform* child : std::vector(rewardsTransform->children())) engine::Destroy(&child->gameObject());
}
