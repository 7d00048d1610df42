#pragma once
// CustomDescriptions: authored extra card lines for an item, with a live value, and a flavour
// line; the item card prints them.
#include <memory>
#include <string>
#include <vector>

#include "heroes/character.h"
#include "items/item2.h"
#include "items/record_copy.h"
#include "platform/core/component.h"

class CustomDescriptions : public engine::Cloneable<CustomDescriptions> {
 public:
  struct Description {
    enum class ValueType : int { integer, numberOfInvincbleHitsTaken };

    /// The trigger under which the line stands on the card.
    std::shared_ptr<Item2::Trigger> trigger = std::make_shared<Item2::Trigger>();
    /// Heroes for whom the line is shown; empty = all.
    std::vector<Character::CharacterName> validForCharacters;
    std::string triggerToOverrideName;
    /// Key of a fixed heading for a new card row.
    std::string triggerName;
    /// Key of the line; "/x" in its text takes GetValue().
    std::string description;
    ValueType valueType = ValueType::integer;
    int value = 0;
    /// Show the line only at one rotation of the item.
    bool requireCertainRotation = false;
    int zRotation = 0;

    /// The line's value: `value`, or one more than the hits the hero took while invincible in
    /// this battle (1 outside a battle).
    [[nodiscard]] int GetValue() const;
  };

  std::string flavorTextKey;
  std::vector<Description> descriptions;

  /// A copy owns its lines' triggers.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override {
    auto copy = Cloneable::Clone();
    for (Description& line : static_cast<CustomDescriptions&>(*copy).descriptions) line.trigger = RecordCopy::Copy(line.trigger);
    return copy;
  }
};
