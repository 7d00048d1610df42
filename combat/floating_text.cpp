// FloatingText: launching and ending floating numbers.
#include "combat/floating_text.h"

#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody_2d.h"

FloatingText* FloatingText::Spawn(const engine::GameObject* indicatorTemplate, engine::Vector3 position, std::string text,
                                  engine::Vector2 velocity, std::optional<engine::Color> color,
                                  std::optional<float> gravityScale) {
  if (!indicatorTemplate) return nullptr;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("PrimaryCanvas");
  engine::GameObject* copy =
      engine::Instantiate(*indicatorTemplate, position, 0, canvas ? &canvas->transform() : nullptr);
  auto* floating = copy->GetComponent<FloatingText>();
  if (!floating) floating = copy->AddComponent<FloatingText>();
  floating->text = std::move(text);
  if (color) floating->color = *color;
  if (auto* body = copy->GetComponent<engine::Rigidbody2D>()) {
    body->velocity = velocity;
    if (gravityScale) body->gravityScale = *gravityScale;
  }
  return floating;
}

void FloatingText::Start() { engine::Destroy(&gameObject(), lifetime); }
