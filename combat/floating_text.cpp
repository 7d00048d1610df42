// FloatingText: launching and ending floating numbers.
#include "combat/floating_text.h"

#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/text_label.h"

engine::GameObject* FloatingText::Spawn(const engine::GameObject* indicatorTemplate, engine::Vector3 position, std::string text,
                                  engine::Vector2 velocity, std::optional<engine::Color> color,
                                  std::optional<float> gravityScale) {
  if (!indicatorTemplate) return nullptr;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("PrimaryCanvas");
  engine::GameObject* copy =
      engine::Instantiate(*indicatorTemplate, position, 0, canvas ? &canvas->transform() : nullptr);
  // A template that lacks this component still works: its copy gets one here, since Start is what
  // schedules the removal.
  if (!copy->GetComponent<FloatingText>()) copy->AddComponent<FloatingText>();
  if (auto* label = copy->GetComponentInChildren<engine::TextLabel>(true)) {
    label->SetText(std::move(text));
    if (color) label->color = *color;
  }
  // Without a rigid body the velocity and gravity are ignored, and the copy is still returned.
  if (auto* body = copy->GetComponent<engine::Rigidbody2D>()) {
    body->velocity = velocity;
    // A given 0 is applied too; only an empty optional keeps the template's value.
    if (gravityScale) body->gravityScale = *gravityScale;
  }
  return copy;
}

// Removes the whole object, label and body included, not just this component.
void FloatingText::Start() { engine::Destroy(&gameObject(), lifetime); }
