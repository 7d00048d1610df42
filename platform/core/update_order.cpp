/*
 * Keeps one process-wide map of type to order, written by Set and read by Of.
 */
#include "platform/core/update_order.h"

#include <unordered_map>

namespace engine::UpdateOrder {
namespace {
std::unordered_map<std::type_index, int>& Orders() {
  // Built on first use, so Set also works during static initialisation.
  static std::unordered_map<std::type_index, int> orders;
  return orders;
}
}  // namespace

void Set(std::type_index type, int order) { Orders()[type] = order; }

int Of(std::type_index type) {
  const auto it = Orders().find(type);
  return it == Orders().end() ? 0 : it->second;
}

}  // namespace engine::UpdateOrder
