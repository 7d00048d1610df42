// Card: the heading phrase of a trigger's row, "On use," or "Adjacent weapons,". A trigger on the
// item itself reads by its kind alone; any other is looked up in the decision list by its exact
// area and type sets, with the words that turn with the item highlighted.
#include <algorithm>

#include "cards/card.h"
#include "cards/card_text.h"
#include "cards/card_translated_areas.h"
#include "cards/card_trigger_rows.h"
#include "combat/game_flow_manager.h"

namespace {

using K = Item2::Trigger::ActionTrigger;
using card_text::Text;

/// The key of a trigger on the item itself, by kind; "" for the kinds that have no phrase.
const char* SelfKey(K kind, const Item2::ItemTypes& types) {
  switch (kind) {
    // The only kind that looks at the types: a constant trigger has a heading only if Sunshine is
    // among them, whatever else the set holds.
    case K::constant: return std::find(types.begin(), types.end(), Item2::ItemType::Sunshine) != types.end() ? "t159" : "";
    // The early and late variants share the key of onUse, so the heading does not tell them apart.
    case K::onUse: case K::useEarly: case K::useLate: return "t1";
    case K::onDestroy: return "t2";
    case K::onAdd: return "t3";
    case K::onRemove: return "t4";
    case K::onTurnStart: return "t5";
    case K::onTurnEnd: return "t6";
    case K::onCombatStart: return "t7";
    case K::onCombatEnd: return "t8";
    case K::onKillEnemy: return "t9";
    case K::onKillNonSummonEnemy: return "t10";
    case K::onRotate: return "t11";
    case K::onOutOfUses: return "t12";
    case K::onComboSelect: return "t14";
    case K::onComboUse: case K::onAlternateUse: return "t1alt";
    case K::onTakeDamage: return "t15";
    case K::whenAttacked: return "t15b";
    case K::onMovePast: return "t16";
    case K::onMoveCollide: return "t16b";
    case K::onMoveFinish: return "t17";
    case K::onMoveCombat: return "t18";
    case K::onScratch: return "t19";
    case K::onSummonCarving: case K::onSummonCarvingLate: case K::onSummonCarvingEarly: case K::onSummonPet:
      return "t1c";
    case K::onSummonAnyPet: return "t1cAnyPet";
    case K::onDiscard: return "t1d";
    case K::onDie: return "t89";
    case K::onClearCarvings: return "t125";
    case K::onPetDies: return "t130";
    case K::onEnemyAsleep: return "t131";
    case K::whenZombied: return "t132";
    case K::whenAnEnemyIsDefeated: return "t9board";
    case K::whenManaFlowsThrough: return "t133";
    case K::onFirstUse: return "t1first";
    case K::whenLeftBehind: return "t135";
    case K::whenNotPlayed: return "t139";
    case K::onReorganize: return "t149";
    case K::whenThisDestroys: return "t140";
    case K::onUseUntilOverheat: case K::onUseUntilOverheatLate: return "toverheat";
    case K::onOverheat: return "toverheat1";
    case K::onHeatReset: return "tHeatReset";
    // An empty string, never null: the caller tests the first character without a null check.
    default: return "";
  }
}

/// Whether the item has been used in this turn of a running battle.
bool UsedThisTurn(const Item2* item) {
  // Without an item or a running game flow this is false, so a first-use trigger then keeps its
  // ordinary phrase.
  return item && GameFlowManager::main &&
         GameFlowManager::main->GetCombatStatSpecificItem(item, GameFlowManager::CombatStat::Length::turn) > 0;
}

// Tests only kind and condition; the area and type sets are matched by the index lookup that calls
// this. A notPlural row, for example, is passed over when plural is true, and the search can go on
// to a later row.
bool Holds(const card_rows::TriggerRow& row, K kind, bool plural, bool rotational) {
  if (!row.kinds.Holds(kind)) return false;
  switch (row.condition) {
    case card_rows::TriggerRow::Condition::plural: return plural;
    case card_rows::TriggerRow::Condition::notPlural: return !plural;
    case card_rows::TriggerRow::Condition::rotational: return rotational;
    default: return true;
  }
}

}  // namespace

bool Card::CheckAreas(const std::vector<Item2::Area>& areas, Item2::Area area, Item2::Area area2, Item2::Area area3) {
  return card_rows::HoldsExactly(areas, area, area2, area3);
}

bool Card::CheckTypes(const Item2::ItemTypes& types, Item2::ItemType type, Item2::ItemType type2, Item2::ItemType type3) {
  return card_rows::HoldsExactly(types, type, type2, type3);
}

// Builds the heading in steps: choose the phrase, resolve its brackets, trim, add the activation
// notice, then the comma. Besides returning text it may switch on a symbol of the card.
std::string Card::GetTriggerDescription(const Item2::Trigger& trigger, bool plural) {
  const Item2* item = parent ? parent->GetComponent<Item2>() : nullptr;
  const auto& areas = trigger.areas;
  std::string phrase;
  // True only for the set {self}. An empty set, or self together with another area, goes to the
  // decision list instead.
  if (std::find(areas.begin(), areas.end(), Item2::Area::self) != areas.end() && areas.size() < 2) {
    // Asked before SelfKey, which would give "t1first" whether or not the first use is already
    // spent.
    if (trigger.trigger == K::onFirstUse && UsedThisTurn(item)) {
      phrase = "<color=#ff5555>" + Text("t1firstOff") + "</color>";
    } else if (const char* key = SelfKey(trigger.trigger, trigger.types); *key) {
      phrase = Text(key);
    }
    // Only ever turns the symbol on; a card with several triggers keeps it once one of them needs
    // it.
    if ((trigger.trigger == K::onComboUse || trigger.trigger == K::onAlternateUse) && alternateUseSymbol) {
      alternateUseSymbol->SetActive(true);
    }
  } else {
    const card_text::TranslatedAreas translated = card_text::Translate(areas, parent.get());
    // The lookup takes the turned areas, so a rotated item gets the phrase for where its areas
    // point now, not for how they were authored.
    const card_rows::TriggerRow* row = card_rows::TriggerIndex().Find(
        translated.areas, trigger.types,
        [&](const card_rows::TriggerRow& r) { return Holds(r, trigger.trigger, plural, translated.rotational); });
    // With no matching row the phrase stays empty, and the steps below then add no comma unless
    // the activation notice is appended.
    if (row) phrase = Text(row->key);
    // FillRotation has to run first: Highlighted would turn the brackets of "[rotation]" into
    // colour tags and the marker would no longer be found.
    phrase = translated.rotational ? card_text::Highlighted(card_text::FillRotation(std::move(phrase), translated.areas))
                                   : card_text::WithoutBrackets(std::move(phrase));
  }
  // Trimmed before anything is appended, so a text of nothing but white space counts as empty and
  // the comma sits directly behind the last word.
  phrase = card_text::Trimmed(phrase);
  // Goes in ahead of the comma, so "On use" becomes "On use", the coloured notice, then ",".
  // Without an item there is no status to ask for and the notice is left out.
  if (trigger.requiresActivation && item && !item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::isActivated)) {
    phrase += " <color=#FF4A60>" + Text("twa") + "</color>";
  }
  if (!phrase.empty()) phrase += ",";
  return phrase;
}
