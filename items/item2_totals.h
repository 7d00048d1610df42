#pragma once
// Computed records (effect and modifier totals), the records the trigger passes queue for the
// effect queue, and the records of the luck-weighted loot choice.
#include "items/item2.h"

/// The computed value of one effect of an item, with its breakdown for the card.
struct Item2::EffectTotal {
  struct EffectPiece {
    std::string name;
    float value = 0;
    int numberOfTimes = 1;
    Effect::MathematicalType mathematicalType = Effect::MathematicalType::summative;
  };

  std::shared_ptr<Trigger> trigger;
  std::vector<EffectPiece> effectPieces;
  /// A copy of the effect holding the final value.
  std::shared_ptr<Effect> effect;
  float multiplier = 0;
};

/// The computed total of one modifier acting on an item.
struct Item2::ModifierTotal {
  struct EffectPiece {
    std::string name;
    float value = 0;
    Effect::MathematicalType mathematicalType = Effect::MathematicalType::summative;
  };

  std::shared_ptr<Trigger> trigger;
  std::vector<EffectPiece> effectPieces;
  std::shared_ptr<Modifier> modifier;
};

// One record per fired behaviour, for one pass of the effect queue: the owner and the behaviour.
struct Item2::ActiveMovementEffect {
  engine::Ref<Item2> item;
  std::shared_ptr<MovementEffect> movementEffect;
};
struct Item2::ActiveCreateEffect {
  engine::Ref<Item2> item;
  std::shared_ptr<CreateEffect> createEffect;
};
struct Item2::ActiveEffect {
  engine::Ref<Item2> item;
  std::shared_ptr<EffectTotal> effect;
};
struct Item2::ActiveModifiers {
  engine::Ref<Item2> item;
  std::shared_ptr<Modifier> effect;
};
struct Item2::ActiveAddModifiers {
  engine::Ref<Item2> item;
  std::shared_ptr<AddModifier> effect;
};
struct Item2::ActiveSpecialEffects {
  engine::Ref<Item2> item;
  engine::Ref<SpecialItem> effect;
};
struct Item2::ActiveEnergyEmitterEffects {
  engine::Ref<Item2> item;
  std::shared_ptr<EnergyEffect> effect;
};
struct Item2::ActiveValueChangers {
  engine::Ref<Item2> item;
  engine::Ref<ValueChanger> effect;
};

/// The player's luck for one item grouping.
struct Item2::CategoryClass {
  float luck = 0;
  ItemGrouping itemGrouping = ItemGrouping::Cleavers;
};

/// An item's stretch of the weight line: x is its lower bound, y its upper bound.
struct Item2::ItemClass {
  engine::Vector2 range;
  Item2* item2 = nullptr;
};
