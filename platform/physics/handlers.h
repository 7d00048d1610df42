#pragma once
// Calls a callback interface on the enabled components of an object that implement it.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine {

/// The handlers are listed first, since a callback may add, remove or destroy components.
template <class Handler, class Call>
void NotifyHandlers(GameObject& object, Call call) {
  std::vector<Ref<Component>> handlers;
  for (const auto& c : object.components()) {
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& handler : handlers) {
    if (handler && handler->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(handler.get()));
  }
}

}  // namespace engine
