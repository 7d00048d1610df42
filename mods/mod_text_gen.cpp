// ModTextGen's pass over the mod items: where the card window has no words for a part, a
// generated text goes under a fresh key into the part's key field.
#include "mods/mod_text_gen.h"

#include <algorithm>

#include "cards/card.h"
#include "core/langauge_manager.h"
#include "heroes/item2_enum_names.h"
#include "mods/mod_loader.h"
#include "mods/mod_log.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"
#include "platform/util/guid.h"
#include "platform/core/templates.h"
#include "platform/text/text.h"
#include "platform/text/utf16.h"

namespace {

using Type = Item2::ItemType;

/// Length as the card counts characters, after trimming when asked.
int Length(std::string_view text, bool trim) { return engine::Text::Utf16Length(trim ? engine::Text::Trim(text) : text); }

bool Has(const Item2& item, Type type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

// Gives null for an unset prefab; CardFor reports that later, when an item needs the card.
engine::GameObject* Make(const engine::Ref<engine::GameObject>& prefab) {
  return prefab ? engine::Instantiate(*prefab, engine::Vector3{0, 0, 0}, 0) : nullptr;
}

/// The item's modpack, for the log's source.
std::string PackOf(const Item2& item) {
  // Empty when the item has no ModdedItem or that has no pack, so the log line then names no
  // source.
  const auto* modded = item.gameObject().GetComponent<ModdedItem>();
  return modded && modded->fromModpack ? modded->fromModpack->internalName : std::string();
}

}  // namespace

void ModTextGen::SetupCards() {
  // A second call would replace the four cards and leave the first set without an owner.
  if (setup) return;
  carvingCard = Make(carvingCardPrefab);
  petCard = Make(petCardPrefab);
  treatCard = Make(treatCardPrefab);
  card = Make(cardPrefab);
  setup = true;
}

void ModTextGen::DestroyCards() {
  if (!setup) return;
  // Handles each card on its own, since some may be null. The references are cleared too, and with
  // `setup` false again SetupCards can make a new set.
  for (engine::Ref<engine::GameObject>* made : {&carvingCard, &petCard, &treatCard, &card}) {
    if (*made) engine::Destroy(made->get());
    *made = nullptr;
  }
  setup = false;
}

// Picks the card window by item type, and the first match wins: an item that is both Pet and Treat
// is described with petCard. If the chosen card is missing there is no fallback to the plain one;
// the call throws. SetupCards has to run first.
Card& ModTextGen::CardFor(const Item2& item) const {
  const engine::Ref<engine::GameObject>& chosen =
      Has(item, Type::Carving) ? carvingCard : Has(item, Type::Pet) ? petCard : Has(item, Type::Treat) ? treatCard : card;
  Card* window = chosen ? chosen->GetComponent<Card>() : nullptr;
  if (!window) throw ModUtils::LoadingException("No card window to describe " + item.gameObject().name + " with");
  return *window;
}

// Stores a text with the mod loader under a new key and returns that key. The caller writes it
// into the part's key field, and a filled field makes later passes skip the part.
std::string ModTextGen::Register(Item2& item, const std::string& prefix, std::string_view text, const std::string& use,
                                 bool reload) {
  if (!ModLoader::main) throw ModUtils::LoadingException("No mod loader holds the texts of " + item.gameObject().name);
  auto* modded = item.gameObject().GetComponent<ModdedItem>();
  ModLoader::ModpackInfo* pack = modded ? modded->fromModpack.get() : nullptr;
  // The GUID keeps keys apart even when two parts get the same text, as happens with the fixed
  // error texts.
  const std::string key = prefix + engine::Guid::NewGuid();
  ModLoader::main->AddTextKey(engine::OrderedJson(std::string(text)), key, use, reload, false, pack, modded);
  return key;
}

// Gives a trigger a fixed text when the card has no words for it. An existing key ends the check
// before the card is asked. Two characters or fewer count as no words, so a result of length 2 is
// replaced and one of length 3 stands.
void ModTextGen::HandleTrigger(Item2& item, Item2::Trigger& trigger, Card& cardComp, bool) {
  if (!trigger.triggerOverrideKey.empty() || Length(cardComp.GetTriggerDescription(trigger, false), false) > 2) return;
  // An always-on trigger on the item itself shows no header at all.
  if (Item2::Trigger::IsConstant(trigger.trigger) && trigger.areas == std::vector{Item2::Area::self}) return;
  trigger.triggerOverrideKey = Register(item, "AUTO", kTriggerError, "", false);
}

// Keeps an existing key or a card text of more than three characters after trimming; otherwise it
// warns and generates one. The warning comes first, so it is in the log even if registering the
// text throws.
void ModTextGen::FillModifier(Item2& item, Item2::Modifier& modifier, Card& cardComp, std::string_view warning) {
  if (!modifier.descriptionKey.empty() || Length(cardComp.GetModifierDescription(modifier, true), true) > 3) return;
  ModLog::LogWarning(PackOf(item), item.gameObject().name, warning);
  modifier.descriptionKey = Register(item, "AUTO", GenerateModifierDescription(item, modifier, false), "", false);
}

// Asks the card window for the text of each modifier, add-modifier, combat effect and movement
// effect, and fills the key field where too little comes back. Null parts are skipped. Triggers
// are handled before the part's own key is checked, so a part with an authored text can still
// receive a trigger text.
void ModTextGen::DetectEmptyDescriptions(Item2& item) {
  Card& cardComp = CardFor(item);
  // Texts that depend on the item's rotation are built for this item.
  cardComp.SetParent(&item.gameObject());
  for (const auto& modifier : item.modifiers) {
    if (!modifier) continue;
    if (modifier->trigger) HandleTrigger(item, *modifier->trigger, cardComp, false);
    FillModifier(item, *modifier, cardComp, "Game has no builtin description for this modifier, generating one.");
  }
  for (const auto& addModifier : item.addModifiers) {
    if (!addModifier) continue;
    // An add-modifier can hold two triggers, its own and that of the modifier it adds; both are
    // checked.
    if (addModifier->modifier && addModifier->modifier->trigger) {
      HandleTrigger(item, *addModifier->modifier->trigger, cardComp, false);
    }
    if (addModifier->trigger) HandleTrigger(item, *addModifier->trigger, cardComp, false);
    if (addModifier->modifier) {
      FillModifier(item, *addModifier->modifier, cardComp, "Game has no builtin description for this add_modifier, generating one.");
    }
    // Stands after the inner modifier's handling, so an authored key here does not stop that
    // modifier from being filled.
    if (!addModifier->descriptionKey.empty()) continue;
    // The card's text opens with its colour tag (15 characters) and puts its heading before
    // the first ":": a heading of more than one character is a text of its own.
    const std::string text(engine::Text::Trim(cardComp.GetAddModifierDescription(*addModifier)));
    // 15 characters of tag and a one-character heading give 16, which still counts as empty; 17
    // keeps the card's text. Without a ":" the find returns npos and the whole text is measured.
    if (Length(std::string_view(text).substr(0, text.find(':')), false) > 16) continue;
    addModifier->descriptionKey = Register(item, "AUTO", GenerateAddModifierDescription(item, *addModifier, false), "", false);
  }
  for (const auto& combatEffect : item.combatEffects) {
    if (!combatEffect || !combatEffect->effect) continue;
    if (combatEffect->trigger) HandleTrigger(item, *combatEffect->trigger, cardComp, false);
    // A reference, so the key set below lands in the item's own effect.
    Item2::Effect& effect = *combatEffect->effect;
    if (!effect.effectOverrideKey.empty()) continue;
    const auto total = Item2::GetEffectTotalFromCombatEffect(*combatEffect);
    // Falls through to generating both when no total could be formed and when the card's text for
    // it has three characters or fewer.
    if (total && Length(cardComp.GetEffectTotalDescription(*total), false) > 3) continue;
    effect.effectOverrideKey = Register(item, "AUTO", GenerateCombatEffectDescription(item, *combatEffect, false), "", false);
    ModLog::LogWarning(PackOf(item), item.gameObject().name, "Game has no builtin description for this combat effect, generating one.");
  }
  for (const auto& movementEffect : item.movementEffects) {
    if (!movementEffect) continue;
    if (movementEffect->trigger) HandleTrigger(item, *movementEffect->trigger, cardComp, false);
    if (!movementEffect->descriptionKey.empty() || Length(cardComp.GetMovementEffects(*movementEffect), false) > 3) continue;
    movementEffect->descriptionKey = Register(item, "AUTO", kMovementEffectError, "", false);
    ModLog::LogWarning(PackOf(item), item.gameObject().name, "Game has no builtin description for this movement effect, generating one.");
  }
}

// Builds an English sentence for each create effect without a descriptor, from the names of what
// it makes and the spaces it makes it in. The descriptor then holds the key of that sentence, not
// the sentence itself, so another pass leaves it alone.
void ModTextGen::GenerateCreateEffectDescriptions(Item2& item, bool reload) {
  for (const auto& createEffect : item.createEffects) {
    if (!createEffect || !createEffect->descriptor.empty()) continue;
    std::vector<std::string> names;
    for (const engine::Ref<engine::GameObject>& made : createEffect->itemsToCreate) {
      if (!made) continue;
      const std::string key = Item2::GetDisplayName(made->name);
      // The display name serves as the language key and stands in for the text when there is no
      // language service.
      names.push_back(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key);
    }
    // Types follow the named items in the same list and use their enum names, which are not
    // translated.
    for (const Type type : createEffect->typesToCreate) names.push_back(std::string(EnumName(type)) + " item");
    std::string itemNames;
    for (size_t i = 0; i < names.size(); ++i) {
      itemNames += names[i];
      // Three names give "A, B and C": i = 0 adds the comma, i = 1 the "and", i = 2 nothing.
      // Adding 2 to i avoids size() - 2, which would wrap around for a single name.
      if (i + 2 < names.size()) itemNames += ", ";
      if (i + 2 == names.size()) itemNames += " and ";
    }
    const auto& areas = createEffect->areasToCreateTheItem;
    std::string where;
    // Counts from 1, so the tests below use j + 1 where the names used i + 2: three areas are
    // joined by ", " and then " or ".
    for (size_t j = 1; j <= areas.size(); ++j) {
      const Item2::Area area = areas[j - 1];
      // The item's own space is mentioned only beside other areas; as the single area it leaves
      // `where` empty.
      if (area != Item2::Area::self) {
        where += "in a " + std::string(EnumName(area)) + " space";
      } else if (areas.size() > 1) {
        where += "in this space";
      }
      if (j + 1 < areas.size()) where += ", ";
      if (j + 1 == areas.size()) where += " or ";
    }
    const bool replaces = createEffect->createType == Item2::CreateEffect::CreateType::replace;
    const std::string text = std::string(replaces ? "Replaced with" : "Creates") + " " + itemNames + " " + where;
    createEffect->descriptor = Register(item, "CREATEAUTO", text, "create effect descriptor", reload);
  }
}
