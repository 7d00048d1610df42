// Card: the item card. Its header, then its rows in a fixed order of sources: combo line, use
// conditions, placement, statuses, use limits, movements, created items, effect totals,
// modifiers, added modifiers, energy effects, scripts, custom lines, flavour, town resources,
// lines by name, mod credit and pet lines. Most lines join the row of a trigger that reads alike.
#include <algorithm>

#include "cards/card.h"
#include "cards/card_text.h"
#include "cards/card_translated_areas.h"
#include "cards/context_menu_button_and_cost.h"
#include "combat/player.h"
#include "heroes/authored_enum.h"
#include "heroes/curse.h"
#include "heroes/custom_descriptions.h"
#include "heroes/item2_enum_names.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item.h"
#include "heroes/specific_condition_to_use.h"
#include "items/value_changer.h"
#include "items/value_changer_ex.h"
#include "mods/modded_item.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"

namespace {

using Rows = Card::Rows;
using Row = Card::DescriptorTotal;
using Trigger = Item2::Trigger;
using StatusType = Item2::ItemStatusEffect::Type;
using card_text::Text;

std::string Trimmed(const std::string& text) { return card_text::Trimmed(text); }

/// A row that stands alone with one line.
Row Single(std::string line, bool flavor = false) {
  Row row;
  row.texts.push_back(std::move(line));
  row.flavor = flavor;
  return row;
}

/// The merge rule: the line joins the first row whose trigger reads alike; otherwise a new row
/// with the source's trigger and `overrideKey` holds it. Returns the new row, or none.
Row* Merge(Rows& rows, const std::shared_ptr<Trigger>& trigger, std::string line, const std::string& overrideKey) {
  // A source without a trigger skips the search, so its line gets a row of its own even when other
  // rows without a trigger exist.
  if (trigger) {
    for (Row& row : rows) {
      if (row.trigger && Item2::CheckIfSameTrigger(*row.trigger, *trigger)) {
        row.texts.push_back(std::move(line));
        return nullptr;
      }
    }
  }
  // The pointer returned points into the vector, so it holds only until the next row is added or
  // inserted. Callers set their flags through it at once and don't keep it.
  Row& made = rows.emplace_back();
  made.trigger = trigger;
  made.triggerOverrideKey = overrideKey;
  made.texts.push_back(std::move(line));
  return &made;
}

// Takes the heading key from the trigger itself. The key matters only when a new row is made; a
// line that joins an existing row leaves that row's heading as it was.
Row* Merge(Rows& rows, const std::shared_ptr<Trigger>& trigger, std::string line) {
  return Merge(rows, trigger, std::move(line), trigger ? trigger->triggerOverrideKey : std::string());
}

/// The status types an item card never lists.
bool HiddenStatus(StatusType type, const Item2& item) {
  switch (type) {
    case StatusType::runsAutomaticallyOnCoreUse:
    case StatusType::strengthBasedOnDistance:
    case StatusType::cannotBeFoundInStores:
    case StatusType::cantBeSold:
    case StatusType::canBeForged:
      return true;
    case StatusType::canBeMovedInCombat:
    case StatusType::canBeMovedInCombatButReturnsToOriginalPosition:
      // These two are hidden unless the item's in-combat placement type is Grid.
      return item.mustBePlacedOnItemTypeInCombat != Item2::ItemType::Grid;
    default:
      return false;
  }
}

// Groups the statuses by type, with the groups in the order their types are first met. That order
// is also the order of the status rows on the card.
std::vector<Card::ItemStatusEffectCounter> CountStatuses(const Item2& item) {
  std::vector<Card::ItemStatusEffectCounter> counters;
  for (const auto& status : item.activeItemStatusEffects) {
    if (!status->showOnCard || HiddenStatus(status->type, item)) continue;
    auto found = std::find_if(counters.begin(), counters.end(), [&](const auto& c) { return c.type == status->type; });
    // insert returns an iterator to the new group, so `found` is usable below even if the vector
    // had to move its storage.
    if (found == counters.end()) found = counters.insert(counters.end(), {status->type, {}});
    found->effects.push_back(status);
  }
  return counters;
}

std::string TypeName(Item2::ItemType type) { return std::string(EnumName(type)); }

/// The combo line: the types the item combos with, or "any".
std::string ComboLine(const Item2& item) {
  const Item2::ItemTypes types = item.GetComboTypes();
  if (std::find(types.begin(), types.end(), Item2::ItemType::Any) != types.end()) return Text("cm20explAny");
  std::string list;
  // Puts each type on an indented line of its own within the single row.
  for (Item2::ItemType type : types) list += "<br>  " + Text(TypeName(type));
  return card_text::FillX(Text("cm20expl"), list);
}

/// Where the item must be placed, when the card says so.
std::optional<std::string> PlacementLine(const Item2& item) {
  using Type = Item2::ItemType;
  if (!item.showTextForMovement) return std::nullopt;
  // Grid both in and out of combat is the unrestricted case and gives no line. One Grid alone
  // isn't enough: Grid outside combat with Any in combat goes on to "isCurseMBPO2".
  if (item.mustBePlacedOnItemType == Type::Grid && item.mustBePlacedOnItemTypeInCombat == Type::Grid) return std::nullopt;
  // A particular type required outside combat wins: the line names it and leaves the in-combat
  // type unmentioned.
  if (item.mustBePlacedOnItemType != Type::Any && item.mustBePlacedOnItemType != Type::Grid) {
    return Text("isCurseMBPO") + " " + Text(TypeName(item.mustBePlacedOnItemType));
  }
  // Reached only when the general type is Any or Grid. If the in-combat type is no more particular
  // than that, a fixed text without a type name is used; otherwise the in-combat type is named.
  if (item.mustBePlacedOnItemTypeInCombat == Type::Any || item.mustBePlacedOnItemTypeInCombat == Type::Grid) {
    return Text("isCurseMBPO2");
  }
  return Text("isCurseMBPO") + " " + Text(TypeName(item.mustBePlacedOnItemTypeInCombat));
}

std::string ResourceKey(Overworld_ResourceManager::ResourceType type) {
  switch (type) {
    case Overworld_ResourceManager::ResourceType::Food: return "extraResFood";
    case Overworld_ResourceManager::ResourceType::BuildingMaterial: return "extraResBM";
    case Overworld_ResourceManager::ResourceType::Treasure: return "extraResTreasure";
    // Other resource types have no key; the caller tests for the empty string before looking up a
    // text.
    default: return "";
  }
}

/// The custom descriptions of the object, else of its nearest parent that has them.
const CustomDescriptions* CustomDescriptionsOf(const engine::GameObject& object) {
  return object.GetComponentInParent<CustomDescriptions>();
}

bool ShownToCurrentHero(const CustomDescriptions::Description& description) {
  const Player* hero = Player::main;
  // With no current hero, or with no heroes listed, the description is shown to everyone.
  if (!hero || description.validForCharacters.empty()) return true;
  return std::find(description.validForCharacters.begin(), description.validForCharacters.end(), hero->characterName) !=
         description.validForCharacters.end();
}

}  // namespace

// Describes `p` when given, else the item's own object. The two are not interchangeable below:
// curse, conditions, value changers and pet come from the described object, while effects, scripts
// and custom lines come from `item`. `headless` leaves out only the drawing of the item shape; the
// header, the forge count and the rows are still written.
Card::Rows Card::GetDescriptions(Item2& item, engine::GameObject* p, bool headless) {
  // Preparation: what the card describes, and live values bound before any line is written.
  engine::GameObject& described = p ? *p : item.gameObject();
  // Must be set before any line is built, because the create effect line translates its areas
  // relative to `parent`, and the effect breakdown compares its first piece with the parent's
  // name.
  parent = &described;
  const Curse* curse = described.GetComponent<Curse>();
  // Moves the shape vertically only: x is kept and z is set to 0. An offset of zero leaves the
  // position untouched.
  if (item.offsetOfItemShape != 0 && itemShapeParent) {
    const engine::Vector3 at = itemShapeParent->localPosition();
    itemShapeParent->SetLocalPosition({at.x, item.offsetOfItemShape, 0});
  }
  for (ValueChanger* changer : described.GetComponentsInChildren<ValueChanger>()) changer->FindEffectTemp();
  for (ValueChangerEx* changer : described.GetComponentsInChildren<ValueChangerEx>()) changer->FindEffectTemp();

  if (!headless) DrawItemShape(described);
  DrawHeader(item, described);

  Rows rows;
  for (const auto& option : item.contextMenuOptions) {
    if (option->type == ContextMenuButton::Type::selectForComboUse) rows.push_back(Single(ComboLine(item)));
  }
  const std::vector<ItemStatusEffectCounter> counters = CountStatuses(item);
  for (const SpecificConditionToUse* condition : described.GetComponentsInChildren<SpecificConditionToUse>()) {
    // A key shorter than two characters counts as no key.
    if (condition->cardKey.size() >= 2) rows.push_back(Single(card_text::FillX(Text(condition->cardKey), condition->value)));
  }
  if (std::optional<std::string> placement = PlacementLine(item)) rows.push_back(Single(std::move(*placement)));
  DrawForgeCount(item);
  DrawResearchIcons(item);

  // A curse gets no status rows at all; its other lines follow as for any item.
  if (!curse) {
    for (const ItemStatusEffectCounter& counter : counters) {
      std::string line = GetItemStatusEffects(counter);
      if (line.size() < 2) continue;
      Row& row = rows.emplace_back(Single(std::move(line)));
      // This status describes a reaction to damage, so its row is given a matching trigger: the
      // item itself being hit, for any type. Later lines whose trigger reads the same then join
      // this row through the merge rule instead of opening a second one.
      if (counter.type == StatusType::takingDamageDoesStartOfTurnEffects) {
        row.trigger = std::make_shared<Trigger>();
        row.trigger->trigger = Trigger::ActionTrigger::onTakeDamage;
        row.trigger->areas = {Item2::Area::self};
        row.trigger->types = {Item2::ItemType::Any};
      }
    }
  }
  for (const auto& limit : item.usesLimits) rows.push_back(Single(Trimmed(GetUseLimits(*limit))));
  for (const auto& movement : item.movementEffects) {
    if (movement->descriptionKey == "hidden") continue;
    // The empty key is passed on purpose: a new movement row doesn't take over the trigger's own
    // heading key, as the shorter overload would make it do.
    Merge(rows, movement->trigger, Trimmed(GetMovementEffects(*movement)), "");
  }
  for (const auto& create : item.createEffects) {
    const std::string& descriptor = create->descriptor;
    // Here the marker may stand anywhere in the descriptor, so a longer key that contains "hide"
    // is left out too. The other sources compare the whole key with "hidden".
    if (descriptor.empty() || descriptor.find("hidden") != std::string::npos || descriptor.find("hide") != std::string::npos) {
      continue;
    }
    Row* made = Merge(rows, create->trigger, Trimmed(GetCreateEffects(*create)));
    // Only a new row takes the flag. When the line joined an existing row, that row's icon setting
    // stays as its first source left it.
    if (made) {
      made->disableEmoji = std::any_of(create->itemsToCreate.begin(), create->itemsToCreate.end(),
                                       [](const engine::Ref<engine::GameObject>& created) { return created && created->template GetComponent<ModdedItem>(); });
    }
  }

  // Has to come before the loop, which reads the totals from the item's member and not from a
  // return value.
  item.GetEffectTotals();
  for (const auto& total : item.effectTotals) {
    // A total without an effect counts as Damage here, only so that the type filter lets it pass.
    const Item2::Effect::Type type = total->effect ? total->effect->type : Item2::Effect::Type::Damage;
    if (type == Item2::Effect::Type::ModifierMultiplier || type == Item2::Effect::Type::ProvideSunshine) continue;
    // The marker hides the total only as the second of exactly two pieces; a total with three
    // pieces is shown even if one is named "hidden".
    if (total->effectPieces.size() == 2 && total->effectPieces[1].name == "hidden") continue;
    if (total->effect && total->effect->effectOverrideKey == "hidden") continue;
    Merge(rows, total->trigger, Trimmed(GetEffectTotalDescription(*total)));
  }

  const bool isPet = std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::Pet) != item.itemType.end();
  for (const auto& modifier : item.modifiers) {
    // A pet's modifiers that act on itself are left out.
    if (modifier->descriptionKey == "hidden" || (isPet && modifier->IsSelf())) continue;
    std::string line = Trimmed(GetModifierDescription(*modifier, true));
    // Modifiers don't use Merge, because their rule is stricter: a modifier with a heading key of
    // its own never joins, and a row with a fixed heading is never joined, even if the triggers
    // read alike. Otherwise the line would end up under a heading written for something else.
    if (modifier->triggerKey.empty() && modifier->trigger) {
      auto joined = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
        return row.trigger && row.triggerOverrideKey.empty() && Item2::CheckIfSameTrigger(*row.trigger, *modifier->trigger);
      });
      if (joined != rows.end()) {
        joined->texts.push_back(std::move(line));
        continue;
      }
    }
    Row& row = rows.emplace_back(Single(std::move(line)));
    row.trigger = modifier->trigger;
    // The modifier's own key comes first, then the key of its trigger, then none.
    row.triggerOverrideKey =
        !modifier->triggerKey.empty() ? modifier->triggerKey : modifier->trigger ? modifier->trigger->triggerOverrideKey : "";
    if (modifier->triggerDisplayValue != Item2::kUnset) row.triggerOverrideValue = modifier->triggerDisplayValue;
    row.stackable = modifier->stackable;
  }
  for (const auto& added : item.addModifiers) {
    if (added->descriptionKey == "hidden") continue;
    Row* made = Merge(rows, added->trigger, Trimmed(GetAddModifierDescription(*added)));
    // Plural wording is set on a new row only; a row that was joined keeps its form.
    if (made && added->modifier) made->stackable = added->modifier->stackable;
  }
  for (const auto& energy : item.energyEffects) {
    // Unlike the other sources, an energy effect without a key is skipped instead of being looked
    // up.
    if (energy->descriptionKey.empty() || energy->descriptionKey == "hidden") continue;
    Merge(rows, energy->trigger, Trimmed(card_text::FillX(Text(energy->descriptionKey), EnumName(energy->value))));
  }
  for (SpecialItem* script : item.gameObject().GetComponentsInChildren<SpecialItem>()) {
    if (script->description.empty()) continue;
    // A script that counts live (the crowded blade) hands back its line already worded and
    // filled; looking that up again as a key would only lower-case it.
    const std::string described = script->GetDescription();
    const std::string line = card_text::KeyExists(described) ? Text(described) : described;
    Merge(rows, script->trigger, Trimmed(card_text::FillX(line, script->value)));
  }
  if (const CustomDescriptions* custom = CustomDescriptionsOf(item.gameObject())) {
    const float rotation = item.transform().eulerAngles().z;
    for (const CustomDescriptions::Description& description : custom->descriptions) {
      // The angle is rounded to whole degrees before the comparison, so small float errors don't
      // matter: 359.7 becomes 360, then 0, and matches a required rotation of 0 or 360.
      if (description.requireCertainRotation && int(std::lround(rotation)) % 360 != description.zRotation % 360) continue;
      if (!ShownToCurrentHero(description)) continue;
      std::string line = card_text::Highlighted(Trimmed(card_text::FillX(Text(description.description), std::to_string(description.GetValue()))));
      // A trigger name shorter than two characters counts as none, and the new row then has no
      // heading key; the trigger's own key isn't used here.
      Merge(rows, description.trigger, std::move(line), description.triggerName.size() >= 2 ? description.triggerName : "");
    }
  }
  for (const std::string& key : item.descriptions) {
    if (card_text::KeyExists(key)) rows.push_back(Single(Text(key), true));
  }
  for (const auto& resource : item.resourcesToGet) {
    const std::string key = ResourceKey(resource.type);
    // Each resource goes to the very front, so these rows stand above everything written so far
    // and in reverse order: resources A, B come out as B, A. The insertion shifts all rows, so no
    // reference to a row may be held across it.
    rows.insert(rows.begin(), Single(card_text::FillX(key.empty() ? "" : Text(key), std::to_string(resource.amount))));
  }
  // The suffixes 1 and 2 on the display name find optional lines: the first is an ordinary row,
  // the second a flavour row.
  if (card_text::KeyExists(item.displayName + "1")) rows.push_back(Single(Text(item.displayName + "1")));
  if (card_text::KeyExists(item.displayName + "2")) rows.push_back(Single("/" + Text(item.displayName + "2"), true));
  // Flavour is looked up from the described object, whereas the custom lines above were looked up
  // from the item, so the two may come from different components.
  if (const CustomDescriptions* custom = CustomDescriptionsOf(described); custom && !custom->flavorTextKey.empty()) {
    rows.push_back(Single("/" + Text(custom->flavorTextKey), true));
  }
  if (const ModdedItem* mod = item.GetComponent<ModdedItem>(); mod && mod->fromModpack) {
    rows.push_back(Single("<size=80%>Modpack: <br><color=#ff80ffff>" + Text(mod->fromModpack->displayName) + "</color></size>"));
  }
  if (PetItem2* pet = described.GetComponent<PetItem2>()) {
    // Current health fills the first placeholder and maximum health replaces "/y".
    rows.push_back(Single(card_text::Replace(card_text::FillX(Text("enemyHP"), std::to_string(pet->health)), "/y",
                                             std::to_string(pet->maxHealth))));
    if (pet->APperTurn != 0) rows.push_back(Single(card_text::FillX(Text("petEnergy"), std::to_string(pet->APperTurn))));
    DrawPetSummonCosts(*pet);
  }
  // Runs last because it receives the whole list: a row added or a line merged after this call
  // would be returned but not passed on for display.
  SetPropertyTexts(rows, kTextAlignmentLeftMiddle);
  return rows;
}

// Builds the card in full, then reads the text back from its labels instead of using the returned
// rows, so the header and any other label below the card are included.
std::string Card::GetTextDescriptions(Item2& item, engine::GameObject& p) {
  GetDescriptions(item, &p, false);
  // The card's own labels: the item object carries none.
  std::string all;
  // The label texts are joined without a separator.
  for (const engine::TextLabel* label : gameObject().GetComponentsInChildren<engine::TextLabel>()) all += label->text();
  return all;
}
