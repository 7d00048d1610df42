#pragma once
// The order in which components of different types take their per-frame calls (FixedUpdate,
// Update, LateUpdate): lower orders first, 0 for every type not given one; components of one
// order go in the order they became enabled. Give a type its order at start-up, before its
// first component is enabled:
//
//   UpdateOrder::Set<SFXLayer>(-1);  // effect layers read the song's loop count before it moves
#include <typeindex>

namespace engine::UpdateOrder {

void Set(std::type_index type, int order);
template <class T>
void Set(int order) {
  Set(std::type_index(typeid(T)), order);
}
[[nodiscard]] int Of(std::type_index type);

}  // namespace engine::UpdateOrder
