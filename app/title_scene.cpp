#include "app/title_scene.h"

#include "app/battle_ui.h"
#include "app/first_scene.h"
#include "app/scene_basics.h"
#include "cards/cards_install.h"
#include "core/core_services.h"
#include "core/pop_up_manager.h"
#include "frontend/frontend_install.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/canvas.h"
#include "presentation/camera_handle.h"
#include "presentation/event_manager.h"
#include "run/items_held.h"
#include "run/run_set_up_templates.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/options_save_manager.h"
#include "saves/save_menu_templates.h"

namespace app {
namespace {

using engine::GameObject;

/// The stores the title's ways in read: progress, options, achievements, the catalogue.
void BuildManagers() {
  GameObject* go = GameObject::Create("Managers");
  go->AddComponent<MetaProgressSaveManager>();
  go->AddComponent<OptionsSaveManager>();
  go->AddComponent<AchievementAbstractor>();
  go->AddComponent<ItemsHeld>();
  go->AddComponent<DebugItemManager>()->GetItems();
  frontend::InstallAtlasReference();
  // The holiday the title is dressed for (its song, its falling items), decided as it loads.
  GameObject::Create("EventManager")->AddComponent<EventManager>();
}

void BuildTitleScene() {
  // The title keeps its picture 16:9: letterboxed on a narrower window, zoomed on a wider one.
  BuildMainCamera({0.06f, 0.06f, 0.1f, 1})->AddComponent<CameraHandle>();
  EnsureLastingServices();
  BuildEventSystem();
  engine::Canvas* uiCanvas = ui::CameraCanvas("UI Canvas", "UI Canvas", 5);
  engine::Canvas* cards = ui::CameraCanvas("SecondaryCanvas", "SecondaryCanvas", 8);
  BuildManagers();
  cards::InstallCards(*cards);
  InstallCoreServices(uiCanvas->transform());
  // The save lists and the mode screen open from the title.
  SaveMenuTemplates::RegisterAll();
  RunSetUpTemplates::RegisterAll();
  frontend::InstallTitle(uiCanvas->transform());
}

}  // namespace

void RegisterTitleScene() { engine::SceneManager::RegisterScene(kTitleScene, BuildTitleScene); }

}  // namespace app
