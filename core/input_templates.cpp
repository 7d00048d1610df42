/*
 * Hands the template registry its builders, functions that fit a root object with components and,
 * for a hint row, a label child. A builder works only on the root it is given and captures
 * nothing, so it can run at any time after registration. Icons and rows share one height constant,
 * so they line up.
 */
#include "core/input_templates.h"

#include "core/controller_icon.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace {
constexpr float kIconPixels = 32;  // a 16-pixel picture drawn at twice its size

engine::Image& AddImage(engine::GameObject& object, engine::Vector2 size) {
  object.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
  return *object.AddComponent<engine::Image>();
}
}  // namespace

void InputTemplates::Register() {
  // The first name stands for the whole set: once it is registered, a further call leaves all of
  // them alone.
  if (engine::Templates::Has("ButtonIcon")) return;
  engine::Templates::Register("ButtonIcon", [](engine::GameObject& root) {
    engine::Image& image = AddImage(root, {kIconPixels, kIconPixels});
    // Neither the image nor the group takes pointer hits, so an icon lying over its button leaves
    // the click to the button.
    image.raycastTarget = false;
    root.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* icon = root.AddComponent<ControllerIcon>();
    icon->image = &image;
  });
  engine::Templates::Register("SpriteButtonIcon", [](engine::GameObject& root) {
    root.AddComponent<engine::SpriteRenderer>();
  });
  engine::Templates::Register("ContextControl", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({240, kIconPixels});
    root.AddComponent<engine::HorizontalLayoutGroup>();
    engine::GameObject* label = engine::GameObject::Create("Label", &root.transform());
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({200, kIconPixels});
    label->AddComponent<engine::TextLabel>()->fontSize = 20;
  });
  engine::Templates::Register("ContextControlImage", [](engine::GameObject& root) {
    AddImage(root, {kIconPixels, kIconPixels}).raycastTarget = false;
  });
}
