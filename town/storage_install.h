#pragma once
// The town's storage in the scene "Overworld": the storage manager on the town's managers, its
// screen (the template "Storage Screen", hidden) under the interface canvas with the panel
// template "Storage Panel", and the button that opens it.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Overworld_Button;

namespace town {

void InstallStorage(engine::GameObject& managers, engine::Transform& ui, Overworld_Button& handlers);

}  // namespace town
