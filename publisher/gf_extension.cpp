#include "publisher/gf_extension.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

void GFExtension::ClearChildren(engine::Transform& transform) {
  // Destroying a child detaches it, so the list shrinks from its end.
  while (!transform.children().empty()) engine::DestroyImmediate(&transform.children().back()->gameObject());
}
