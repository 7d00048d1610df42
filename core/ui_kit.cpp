/*
 * Builds screen elements in code, in layers: Rect makes a sized and placed object, Label and Panel
 * add a graphic to one, and KeyButton has DressButton turn one into a button. Objects are created
 * under the given parent, and the returned pointers are for further adjustment.
 */
#include "core/ui_kit.h"

#include "core/digital_input_select_on_button.h"
#include "frontend/replacement_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ui_kit {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameObject* Rect(engine::Transform& parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return go;
}

engine::TextLabel* Label(engine::Transform& parent, const std::string& name, Vector2 at, Vector2 size, float fontSize,
                         engine::TextAlignment alignment, Color color) {
  auto* label = Rect(parent, name, at, size)->AddComponent<engine::TextLabel>();
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = color;
  // Labels and panels stay out of pointer hits, so a button's own label does not get in the way of
  // its image.
  label->raycastTarget = false;
  return label;
}

engine::Image* Panel(engine::Transform& parent, const std::string& name, Vector2 at, Vector2 size, Color color) {
  auto* image = Rect(parent, name, at, size)->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return image;
}

void DressButton(GameObject& go, const std::string& key, Vector2 size, std::function<void()> onClick,
                 const std::string& padButton) {
  // KeyButton passes an object that already has its rectangle, which is reused; another object may
  // come without one and gets it here. The graphic, button and label below are added without such
  // a check, so the object should not have been dressed before.
  if (auto* rect = go.GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
  else go.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
  auto* image = go.AddComponent<engine::Image>();
  image->color = {0.36f, 0.25f, 0.2f, 1};
  auto* button = go.AddComponent<engine::Button>();
  button->targetGraphic = image;
  // Wired as the scene's own layout, so a pad's confirm on the selected button presses it too.
  if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
  if (!padButton.empty()) go.AddComponent<DigitalInputSelectOnButton>()->keyNames = {padButton};
  engine::TextLabel* label = Label(go.transform(), "Label", {}, size, 24);
  // A long word in another language shrinks the label rather than breaking across lines.
  label->enableAutoSizing = true;
  // The size moves between 14 and 24, and 24 is also the size the label was created with, so a
  // short text keeps it.
  label->fontSizeMin = 14;
  label->fontSizeMax = 24;
  auto* text = label->gameObject().AddComponent<ReplacementText>();
  text->key = key;
  // Fills in the text at once; the key has to be set before this call.
  text->ReplaceText();
}

GameObject* KeyButton(engine::Transform& parent, const std::string& name, const std::string& key, Vector2 at, Vector2 size,
                      std::function<void()> onClick, const std::string& padButton) {
  GameObject* go = Rect(parent, name, at, size);
  DressButton(*go, key, size, std::move(onClick), padButton);
  return go;
}

}  // namespace ui_kit
