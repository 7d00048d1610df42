#pragma once
// What a town object holds (its ItemStorage) goes back into the town's storage, in order.
namespace engine {
class GameObject;
}

namespace town {
void ReturnStoredItems(engine::GameObject& holder);
}  // namespace town
