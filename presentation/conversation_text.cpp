/*
 * Start moves the bubble to the canvas and Update then follows the character, whose loss ends the
 * bubble.
 */
#include "presentation/conversation_text.h"

#include <algorithm>

#include "backpack/item_pouch.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"

void ConversationText::Start() {
  if (master) {
    if (engine::GameObject* canvas = engine::GameObject::FindWithTag("PrimaryCanvas")) {
      // False keeps the local placement instead of the world one; as first sibling the bubble is
      // drawn behind the canvas's other children.
      master->transform().SetParent(&canvas->transform(), false);
      master->transform().SetAsFirstSibling();
    }
    master->transform().SetLocalScale({1, 1, 1});
  }
  if (engine::Transform* parent = transform().parent()) parent->SetLocalScale({1, 1, 1});
  transform().SetLocalScale({1, 1, 1});
}

void ConversationText::Update() {
  if (!frog) {
    engine::Transform* parent = transform().parent();
    // The parent goes with the text; a text without a parent removes only itself.
    engine::Destroy(parent ? &parent->gameObject() : &gameObject());
    return;
  }
  const bool pouchOpen = std::ranges::any_of(ItemPouch::itemPouches, [](const ItemPouch* pouch) { return pouch && pouch->open; });
  // A character scaled to 0.4 in x gives an alpha of 0.4.
  if (canvasGroup) canvasGroup->alpha = pouchOpen ? 0 : frog->transform().localScale().x;
  if (master && positonForText && !pouchOpen) master->transform().SetPosition(positonForText->position());
}
