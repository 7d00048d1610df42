#pragma once
// The level-up's pieces in the run scene: the candidate squares it offers around the bag, the
// squares they become and the button that ends a reward.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GameManager;

namespace app {
/// Hands the scene's level-up manager its templates and its button (on `canvas`); `squareTemplate`
/// is the bag's own square.
void BuildLevelUpUi(GameManager& run, engine::GameObject& squareTemplate, engine::Transform& canvas);
}  // namespace app
