/*
 * Hands the scene manager a builder that makes the main camera first and then installs the SDK
 * test pages.
 */
#include "app/sdk_demo_scene.h"

#include "app/scene_basics.h"
#include "diagnostics/sdk_demo/sdk_demo_install.h"
#include "platform/core/scene_manager.h"

namespace app {
namespace {

void BuildSdkDemoScene() {
  BuildMainCamera({0.1f, 0.1f, 0.12f, 1});
  sdk_demo::InstallTestPages();
}

}  // namespace

void RegisterSdkDemoScene() { engine::SceneManager::RegisterScene(kSdkDemoScene, BuildSdkDemoScene); }

}  // namespace app
