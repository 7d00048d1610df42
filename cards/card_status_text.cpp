// Card: the line of an item status group, "Disabled" or "Anchored", with where each instance came
// from and how long it lasts.
#include <algorithm>

#include "backpack/item_movement.h"
#include "cards/card.h"
#include "cards/card_text.h"
#include "combat/player.h"
#include "heroes/authored_enum.h"
#include "heroes/item2_enum_names.h"

namespace {

using card_text::Text;
using Status = Item2::ItemStatusEffect::Type;

// A null item counts as having no type. A caller that negates the result must therefore test the
// item itself first, as the canBePlayedOverOtherItems case in Heading does.
bool HasType(const Item2* item, Item2::ItemType type) {
  return item && std::find(item->itemType.begin(), item->itemType.end(), type) != item->itemType.end();
}

/// The key of the heading of most status types; "" for those with a heading of their own and for
/// the types a card does not name.
const char* HeadingKey(Status type) {
  // The key numbers don't follow the order of the cases, so a new status type needs its own case
  // here. Without one it falls to the default, and GetItemStatusEffects then writes no line for
  // it.
  switch (type) {
    case Status::enflamed: return "is4";
    case Status::locked: return "is3";
    case Status::heavy: return "is6";
    case Status::conductive: return "is5";
    case Status::buoyant: return "is7";
    case Status::projectile: return "is2";
    case Status::ductTape: return "is9";
    case Status::piercing: return "is11";
    case Status::allowsItemsInIllusorySpaces: return "is12";
    case Status::VE8ChargesReverseWhenOffGrid: return "is13";
    case Status::cannotBeRotated: return "is26";
    case Status::allowsFreeMove: return "is16";
    case Status::petsAreSummonedBehindZuvizuvu: return "is18";
    case Status::canOnlyBeHeldByZuvizuvu: return "is17";
    case Status::effigy: return "is19";
    case Status::Natural: return "is21";
    case Status::Cleansed: return "is22";
    case Status::countAsEmpty: return "is23";
    case Status::ghostly: return "is24";
    case Status::invincible: return "is25";
    case Status::energyCarriesBetweenTurns: return "is27";
    case Status::cannotPlaceItemsOfSameTypeAdjacent: return "is28";
    case Status::takingDamageDoesStartOfTurnEffects: return "is29";
    case Status::pauperRun: return "is31";
    case Status::cannotGainGold: return "is30";
    case Status::blockIsNotRemoved: return "is32";
    case Status::cannotBePlacedAtEdge: return "is34";
    case Status::mustBePlacedAtEdge: return "is33";
    case Status::unique: return "is35";
    case Status::vampiric: return "is36";
    case Status::effectsGravity: return "is37";
    case Status::temporary: return "is38";
    default: return "";
  }
}

// An empty heading drops the whole status line, sources and durations included, so each condition
// below decides whether the status is shown at all. The item may be null when the card has no
// parent or the parent carries no Item2.
std::string Heading(Status type, const Item2* item) {
  switch (type) {
    case Status::disabled: {
      // Only an item known to be in a pouch hides the line. With no item or no movement component
      // the heading still shows.
      const ItemMovement* movement = item ? item->itemMovement.get() : nullptr;
      return movement && movement->inPouch ? "" : Text("is1");
    }
    case Status::canBePlayedOverOtherItems:
      // The leading null test is needed: HasType is false for a null item, so the two negations
      // alone would let it through.
      return item && !HasType(item, Item2::ItemType::Hazard) && !HasType(item, Item2::ItemType::Blessing) ? Text("is8") : "";
    case Status::canBeUsedByVE8Directly:
      return Player::main && Player::main->characterName == Character::CharacterName::VE8 ? Text("is10") : "";
    case Status::isActivated: return "<color=#2FFF3E>" + Text("is14") + "</color>";
    case Status::canBeMovedInCombat:
    case Status::canBeMovedInCombatButReturnsToOriginalPosition:
      // The wording follows the item's move area. Any other area, or no item, takes the general
      // "is15".
      if (item && item->moveArea == Item2::Area::adjacent) return Text("is15c");
      if (item && item->moveArea == Item2::Area::diagonal) return Text("is15b");
      return Text("is15");
    // The "1" is fixed here; the num of the status instances is not used for this heading.
    case Status::scalingEnergy: return card_text::FillX(Text("rtd24"), "1");
    default: {
      const char* key = HeadingKey(type);
      return *key ? Text(key) : "";
    }
  }
}

}  // namespace

std::string Card::GetItemStatusEffects(const ItemStatusEffectCounter& itemStatusEffectCounter) {
  const Item2* item = parent ? parent->GetComponent<Item2>() : nullptr;
  std::string text = Heading(itemStatusEffectCounter.type, item);
  if (text.empty()) return "";
  using Length = Item2::ItemStatusEffect::Length;
  // Each instance adds to the same string. One with a source, a num of 2 and the length turns
  // gives "<br><size=90%>  source: 2 turns</size>", with the source and the length word both
  // looked up through Text.
  for (const auto& status : itemStatusEffectCounter.effects) {
    const std::string source = status->source.empty() ? "" : Text(status->source);
    if (status->length == Length::turns || status->length == Length::combats) {
      // Without a source the count follows the heading directly, closed like a sourced line.
      const std::string count = std::to_string(status->num) + " " + Text(EnumName(status->length)) + "</size>";
      text += card_text::Length(source) >= 2 ? "<br><size=90%>  " + source + ": " + count : count;
    } else if (card_text::Length(status->source) >= 2) {
      // Lengths other than turns and combats show where the status came from but no count. Without
      // a source such an instance adds nothing, leaving the bare heading.
      text += "<br><size=90%>  " + source + "</size>";
    }
  }
  return text;
}
