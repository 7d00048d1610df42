#pragma once
// ModTextGen: writes card texts for mod items that leave theirs out, and offers every card the
// phrase that "[rotation]" stands for in a rotated item's text.
//
// After the packs load, the mod loader's late pass hands each mod item to the generator: every
// trigger, modifier, added modifier, combat effect and movement effect for which the card window
// finds no words gets a plain English sentence (or a red line asking the modder for one),
// registered as a mod text under a fresh key that goes into the part's own key field. The card
// then shows it like any authored text, "/x" and "[rotation]" included.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class Card;

class ModTextGen : public engine::Cloneable<ModTextGen> {
 public:
  /// The live generator, or none.
  static inline ModTextGen* main = nullptr;

  /// The card windows the generator asks for texts, by the kind of item they show.
  engine::Ref<engine::GameObject> carvingCardPrefab;
  engine::Ref<engine::GameObject> petCardPrefab;
  engine::Ref<engine::GameObject> cardPrefab;
  engine::Ref<engine::GameObject> treatCardPrefab;
  /// Their instances while a pass runs.
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::GameObject> petCard;
  engine::Ref<engine::GameObject> treatCard;
  engine::Ref<engine::GameObject> carvingCard;
  bool setup = false;

  /// Item types whose name reads as a mass noun: " items " follows them, "s " any other.
  static const std::vector<Item2::ItemType> typesSingular;
  /// The words an area adds to a subject.
  static const std::map<Item2::Area, std::string_view> area2SKeys;
  /// Areas that add no words to a subject.
  static const std::vector<Item2::Area> blankAreaKeys;
  static const std::map<Item2::Effect::Target, std::string_view> targetStrings;
  static const std::map<Item2::Modifier::Length, std::string_view> lengthStrings;
  /// The phrases of "[rotation]", in the order in which they win when a text names several areas.
  static constexpr std::array<std::pair<Item2::Area, std::string_view>, 6> rotationalStrings{{
      {Item2::Area::top, "[above] "},
      {Item2::Area::bottom, "[below] "},
      {Item2::Area::left, "[to the left] "},
      {Item2::Area::right, "[to the right] "},
      {Item2::Area::column, "[in this column] "},
      {Item2::Area::row, "[in this row] "},
  }};

  /// Makes the four card windows once per pass.
  void SetupCards();
  void DestroyCards();
  /// Fills every gap of one mod item's triggers, modifiers, added modifiers, combat effects and
  /// movement effects with a generated text. Needs the card windows (SetupCards).
  void DetectEmptyDescriptions(Item2& item);

  /// Gives every create effect of the item without a descriptor a generated one; `reload` lets
  /// an existing key be replaced.
  static void GenerateCreateEffectDescriptions(Item2& item, bool reload);
  /// Gives a trigger for which the card has no header the red header asking for one.
  static void HandleTrigger(Item2& item, Item2::Trigger& trigger, Card& cardComp, bool reload);

  // The sentence builders: each returns its red error line where no sentence can be made.
  [[nodiscard]] static std::string GenerateModifierDescription(const Item2& item, const Item2::Modifier& mod, bool reload);
  [[nodiscard]] static std::string GenerateAddModifierDescription(const Item2& item, const Item2::AddModifier& addmod,
                                                                  bool reload);
  [[nodiscard]] static std::string GenerateCombatEffectDescription(const Item2& item, const Item2::CombattEffect& cEffect,
                                                                   bool reload);
  [[nodiscard]] static std::string GenerateMovementEffectDescription(const Item2& item,
                                                                     const Item2::MovementEffect& cEffect, bool reload);

  // The phrases; each raises ModUtils::ParseException on a value its table lacks.
  [[nodiscard]] static std::string Target(Item2::Effect::Target target, bool skipTo);
  [[nodiscard]] static std::string TypeAndArea(const Item2::ItemTypes& itemTypes, const std::vector<Item2::Area>& areas,
                                               Item2::AreaDistance distance);
  [[nodiscard]] static std::string TimeLimit(Item2::Modifier::Length length);

  /// The phrase of the first area of the table that the list holds; "" when it holds none.
  [[nodiscard]] static std::string GetModifierRotation(const std::vector<Item2::Area>& areas);

  static constexpr std::string_view kModifierError =
      "<color=red>ERROR: DESCRIPTION FOR MODIFIER COULD NOT BE GENERATED. PLEASE ADD A DESCRIPTION MANUALLY</color>";
  static constexpr std::string_view kAddModifierError =
      "<color=red>ERROR: DESCRIPTION FOR ADDMODIFIER COULD NOT BE GENERATED. PLEASE ADD A DESCRIPTION MANUALLY</color>";
  static constexpr std::string_view kCombatEffectError =
      "<color=red>ERROR: DESCRIPTION FOR COMBAT EFFECT COULD NOT BE GENERATED. PLEASE ADD A DESCRIPTION MANUALLY</color>";
  static constexpr std::string_view kMovementEffectError =
      "<color=red>ERROR: DESCRIPTION FOR MOVEMENT EFFECT COULD NOT BE GENERATED. PLEASE ADD A DESCRIPTION MANUALLY</color>";
  static constexpr std::string_view kTriggerError =
      "<color=red>TRIGGER TEXT COULD NOT BE GENERATED. PLEASE ADD A DESCRIPTION MANUALLY</color>";

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  /// The card window that shows items of the item's kind.
  [[nodiscard]] Card& CardFor(const Item2& item) const;
  /// Registers a generated text of the item under prefix + a new GUID and returns the key.
  static std::string Register(Item2& item, const std::string& prefix, std::string_view text, const std::string& use,
                              bool reload);
  /// The modifier's text when the card has none for it (the step an item's own and an added
  /// modifier's inner modifier share).
  static void FillModifier(Item2& item, Item2::Modifier& modifier, Card& cardComp, std::string_view warning);
};
