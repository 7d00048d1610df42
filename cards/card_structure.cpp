// Card: a town structure's card. Its types, its efficiency with the bonuses it receives grouped
// by giver, its yields, the bonuses it gives and the room it has to grow.
#include <algorithm>

#include "cards/card.h"
#include "cards/card_text.h"
#include "heroes/authored_enum.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"

namespace {

using card_text::Text;
using card_text::Number;
using StructureType = Overworld_Structure::StructureType;
using Row = Card::DescriptorTotal;

// NameOf indexes this table by the enum's numeric value, so the entries must keep the enum's
// order. Each name is also the translation key that GetDescription looks up.
constexpr std::array<std::string_view, 13> kStructureTypeNames{
    "Any", "Undefined", "Building", "Residential", "Commercial", "Workshop", "Religious", "Decoration",
    "Natural", "Military", "BridgeAndWater", "Agrarian", "Researcher"};

std::string_view NameOf(StructureType type) {
  // A negative value would become a huge index in the cast, so the one comparison below covers
  // both ends of the table.
  const auto index = size_t(type);
  return index < kStructureTypeNames.size() ? kStructureTypeNames[index] : std::string_view{};
}

// Builds a row with a single body line and no trigger, so it has no heading unless the caller sets
// triggerOverrideKey afterwards, as GetDescription does for modifiers.
Row Plain(std::string line, bool flavor = false) {
  Row row;
  row.texts.push_back(std::move(line));
  row.flavor = flavor;
  return row;
}

/// A bonus in percent: "+" for a gain.
std::string Percent(float bonus) { return (bonus > 0 ? "+" : "") + Number(bonus) + "%"; }

/// "Efficiency: 120%", then one line per giver: how often it applies and what it adds.
std::string EfficiencyLine(const Overworld_Structure& building) {
  struct Group {
    std::string origin;
    int count = 0;
    float sum = 0;
  };
  // A vector searched linearly keeps the givers in the order they first appear in
  // appliedModifiers. They are matched by the untranslated originName, which is translated only
  // when the line is written.
  std::vector<Group> groups;
  for (const Overworld_Structure::Modifier* applied : building.appliedModifiers) {
    auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.origin == applied->originName; });
    // A new group starts with count and sum at zero, so the two additions below serve new and
    // existing groups alike. The iterator returned by insert is the one to use, since the
    // insertion may move the storage.
    if (found == groups.end()) found = groups.insert(groups.end(), Group{applied->originName});
    ++found->count;
    found->sum += applied->efficiencyBonus;
  }
  // The total is read from the building, not added up from the groups below it.
  std::string line = Text("buet") + ": " + Number(building.currentEfficiencyBonus) + "%";
  for (const Group& group : groups) {
    // Two modifiers of 10 and 5 from one giver give "2x giver: +15%". A single modifier is written
    // without the count.
    line += "<size=90%><br>  " + (group.count >= 2 ? std::to_string(group.count) + "x " : std::string()) + Text(group.origin) +
            ": " + Percent(group.sum) + "</size>";
  }
  return line;
}

std::string YieldKey(Overworld_ResourceManager::ResourceType type) {
  switch (type) {
    case Overworld_ResourceManager::ResourceType::Food: return "bfood";
    case Overworld_ResourceManager::ResourceType::BuildingMaterial: return "bbuildingMaterials";
    case Overworld_ResourceManager::ResourceType::Treasure: return "btreasure";
    default: return "";
  }
}

/// The expansion line's key: the first of farm, path, brick, stone and any among the tags.
std::string ExpansionKey(const std::vector<GridObject::Tag>& tags) {
  using Tag = GridObject::Tag;
  // The order of this table is the priority. Tags of stone and farm give "bumTile1", whichever
  // comes first in the building's list, because the loop runs over the table and not over the
  // tags.
  static constexpr std::pair<Tag, const char*> kKeys[]{
      {Tag::farm, "bumTile1"}, {Tag::path, "bumTile2"}, {Tag::brick, "bumTile3"}, {Tag::stone, "bumTile4"}, {Tag::any, "bumTileA"}};
  for (const auto& [tag, key] : kKeys) {
    if (std::find(tags.begin(), tags.end(), tag) != tags.end()) return key;
  }
  return "";
}

bool Contains(const std::vector<GridObject::Tag>& tags, GridObject::Tag tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

// Undefined for type2 or type3 means that no further type is allowed, not that any will do. With
// only Commercial asked for, {Commercial} passes, while {Commercial, Military} fails on the size
// test. The order of the list doesn't matter, but a repeated type counts towards its size.
bool Card::CheckStructureTypes(const std::vector<StructureType>& types, StructureType type1, StructureType type2,
                               StructureType type3) {
  const auto has = [&](StructureType type) { return std::find(types.begin(), types.end(), type) != types.end(); };
  if (!has(type1)) return false;
  if (type2 != StructureType::Undefined && !has(type2)) return false;
  if (type3 != StructureType::Undefined && !has(type3)) return false;
  if (type2 == StructureType::Undefined && types.size() > 1) return false;
  if (type3 == StructureType::Undefined && types.size() > 2) return false;
  return true;
}

// Returns a translation key, not text; GetDescription stores it as the row's triggerOverrideKey.
// The first matching test wins, so the order of the lines is part of the result.
std::string Card::GetStructureModifierDescription(const Overworld_Structure::Modifier& modifier) {
  using Connection = Overworld_Structure::Modifier::ConnectionType;
  using Tag = GridObject::Tag;
  // True when the modifier lists this one type and nothing else; a modifier for two types matches
  // none of the tests built on it.
  const auto only = [&](StructureType type) {
    return CheckStructureTypes(modifier.structureTypes, type, StructureType::Undefined, StructureType::Undefined);
  };
  const bool self = modifier.applyToSelf;
  if (self && only(StructureType::Decoration)) return "bumo1";
  if (self && only(StructureType::Commercial)) return "bumo2";
  if (self && only(StructureType::BridgeAndWater)) return "bumo3";
  if (self && only(StructureType::Military)) return "bumo4";
  if (self && only(StructureType::Workshop)) return "bumo5";
  if (self && only(StructureType::Natural)) return "bumo6";
  if (self && only(StructureType::Agrarian)) return "bumo6b";
  if (self && only(StructureType::Religious)) return "bumo7";
  // "bumo8" names a self-applied bonus on decorations, which "bumo1" always takes first.
  if (self && only(StructureType::Decoration)) return "bumo8";
  if (modifier.connectionType == Connection::connectedViaPath && only(StructureType::Researcher) && !self) return "bumo9";
  // The tag tests look for one tag among possibly several and ignore the structure types. With
  // both farm and stone present, farm wins. They are reached only if no single-type test above has
  // matched.
  if (modifier.connectionType == Connection::Nearby && Contains(modifier.tagTypes, Tag::farm) && self) return "bumo10";
  if (modifier.connectionType == Connection::Nearby && Contains(modifier.tagTypes, Tag::stone) && self) return "bumo11";
  if (modifier.connectionType == Connection::Nearby && Contains(modifier.tagTypes, Tag::water) && self) return "bumo3";
  if (modifier.connectionType == Connection::connectedViaPath && only(StructureType::Residential) && self) return "bumo12";
  // SetPropertyTexts looks up an override key only from two characters up, so an unmatched
  // modifier's row shows its bonus without a heading.
  return "";
}

void Card::GetDescription(Overworld_Structure& building) {
  engine::GameObject& object = building.gameObject();
  parent = &object;
  // The town's structures carry their picture on their own object (a child's, where one has it).
  if (const auto* renderer = object.GetComponentInChildren<engine::SpriteRenderer>(true)) FitIcon(renderer->sprite);
  // The search runs on the lowercased object name, so every object with "rubble" anywhere in its
  // name, in any case, shares one title.
  const std::string lowered = engine::Text::ToLower(card_text::Trimmed(object.name));
  const std::string name = lowered.find("rubble") != std::string::npos ? Text("rubble") : Text(Item2::GetDisplayName(object.name));
  if (displayName) displayName->SetText(name);
  if (itemType) {
    std::string types;
    for (StructureType type : building.structureTypes) {
      const std::string_view key = NameOf(type);
      // A type without a translation is skipped before the separator is added, so it leaves no
      // blank line between the others.
      if (!card_text::KeyExists(key)) continue;
      if (!types.empty()) types += "<br>";
      types += Text(key);
    }
    itemType->SetText(types);
    itemType->lineSpacing = -90;
  }
  if (itemRarity) itemRarity->SetText("");

  // These two calls must stay ahead of the rows: EfficiencyLine reads the applied modifiers and
  // the current efficiency. The first is not limited to this building.
  Overworld_Structure::AllStructuresApplyAllModifiers();
  building.GetEffectTotals();
  Rows rows;
  if (!building.appliedModifiers.empty()) rows.push_back(Plain(EfficiencyLine(building)));
  // The key is made from the title shown on the card, not from the object's name, so a change to
  // how name is built also changes which description and flavour lines are found.
  if (card_text::KeyExists(name + "1")) rows.push_back(Plain(Text(name + "1")));
  if (std::find(building.placementConditions.begin(), building.placementConditions.end(),
                Overworld_Structure::PlacementCondition::MustBeNearEdge) != building.placementConditions.end()) {
    rows.push_back(Plain(Text("gm36d")));
  }
  for (const auto& resource : building.resourcesToAddEachRun) {
    // YieldKey has no key for Population, so it is left out here and gets no yield row.
    if (resource.type == Overworld_ResourceManager::ResourceType::Population) continue;
    rows.push_back(Plain(card_text::FillX(Text(YieldKey(resource.type)), std::to_string(resource.amount))));
  }
  for (const Overworld_Structure::Modifier& modifier : building.modifiers) {
    Row row = Plain(card_text::FillX(Text("bumoef1"), Percent(modifier.efficiencyBonus)));
    // The bonus is the body line and the key becomes the heading, giving one row for each bonus
    // the building hands out.
    row.triggerOverrideKey = GetStructureModifierDescription(modifier);
    rows.push_back(std::move(row));
  }
  if (building.spacesForExpansion > 0) {
    const std::string key = ExpansionKey(building.tagsForExpansion);
    rows.push_back(Plain(card_text::FillX(key.empty() ? "" : Text(key), std::to_string(building.spacesForExpansion))));
  }
  // The leading "/" is a marker: SetPropertyTexts strips it and sets the line smaller and in
  // italics. The flavor flag moves the row to the secondary area, or to the end where there is
  // none.
  if (card_text::KeyExists(name + "2")) rows.push_back(Plain("/" + Text(name + "2"), true));
  Render(rows);
}
