#include "cards/context_menu_manager.h"

#include "core/digital_cursor.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_pointer_input.h"

Item2* ContextMenuManager::GetItem() {
  if (!DigitalCursor::main) return nullptr;
  engine::Collider2D* top = engine::ColliderPointerInput::TopmostAt(DigitalCursor::main->currentPosition);
  return top ? top->gameObject().GetComponentInParent<Item2>() : nullptr;
}
