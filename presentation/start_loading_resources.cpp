/*
 * Asks the scene loader for firstScene; without a loader nothing happens.
 */
#include "presentation/start_loading_resources.h"

#include "presentation/scene_loader.h"

void StartLoadingResources::Start() {
  if (SceneLoader::main) SceneLoader::main->LoadScene(firstScene);
}
