// The game binary: boots the engine and runs the first scene.
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

int main() {
  engine::Engine game;
  engine::SceneManager::RegisterScene("Boot", [] { engine::GameObject::Create("Boot"); });
  engine::SceneManager::LoadScene("Boot");
  game.RunFrames(1);
  return 0;
}
