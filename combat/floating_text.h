#pragma once
// FloatingText: a number or word that flies off a combatant (damage, healing, armor, experience,
// gold): a copy of a text template (its label and a 2D rigid body), launched under the primary
// canvas, that removes itself after a while.
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

class FloatingText : public engine::Cloneable<FloatingText> {
 public:
  /// Seconds before the text removes itself.
  float lifetime = 1.5f;

  /// A copy of `indicatorTemplate` at `position` under the canvas tagged "PrimaryCanvas" (the
  /// scene root without one), showing `text` and launched with the velocity; colour and gravity
  /// stay the template's unless given. None without a template.
  static engine::GameObject* Spawn(const engine::GameObject* indicatorTemplate, engine::Vector3 position, std::string text,
                             engine::Vector2 velocity, std::optional<engine::Color> color = {},
                             std::optional<float> gravityScale = {});

 protected:
  void Start() override;
};
