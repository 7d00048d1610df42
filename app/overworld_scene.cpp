#include "app/overworld_scene.h"

#include "app/battle_ui.h"
#include "app/item_menu_templates.h"
#include "app/scene_basics.h"
#include "cards/context_menu_manager.h"
#include "cards/cards_install.h"
#include "core/core_services.h"
#include "core/pixel_zoomer.h"
#include "frontend/frontend_install.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/templates.h"
#include "platform/ui/canvas.h"
#include "presentation/event_manager.h"
#include "presentation/presentation_install.h"
#include "run/items_held.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/options_save_manager.h"
#include "saves/save_menu_templates.h"
#include "town/overworld_manager.h"
#include "town/town_install.h"
#include "town_people/conversation_templates.h"
#include "town_people/town_people_install.h"

namespace app {
namespace {

using engine::GameObject;

/// Above every sorting order of the town's world.
constexpr int kTownCanvasOrder = 100;

/// The store of the slot's progress and what reads it: the catalogue, achievements, options.
void BuildManagers() {
  GameObject* go = GameObject::Create("Managers");
  go->AddComponent<MetaProgressSaveManager>();
  go->AddComponent<DebugItemManager>()->GetItems();
  frontend::InstallAtlasReference();
  // The town stands on the slot's progress: it is read before any town manager starts.
  MetaProgressSaveManager::main->Load();
  go->AddComponent<OptionsSaveManager>();
  go->AddComponent<AchievementAbstractor>();
  go->AddComponent<ItemsHeld>();
  // The holiday the town is dressed for, decided as the scene loads.
  GameObject::Create("EventManager")->AddComponent<EventManager>();
}

void BuildOverworldScene() {
  BuildMainCamera({0.15f, 0.35f, 0.2f, 1})->AddComponent<PixelZoomer>();
  EnsureLastingServices();
  BuildEventSystem();
  // The building windows stand on the primary canvas, under the storage screen and pop-ups; all
  // three draw over the town, whose sprites and particles sort up to a few dozen.
  ui::CameraCanvas("PrimaryCanvas", "PrimaryCanvas", kTownCanvasOrder);
  engine::Canvas* uiCanvas = ui::CameraCanvas("UI Canvas", "UI Canvas", kTownCanvasOrder + 4);
  engine::Canvas* cards = ui::CameraCanvas("SecondaryCanvas", "SecondaryCanvas", kTownCanvasOrder + 7);
  BuildManagers();
  cards::InstallCards(*cards);
  // The item menu of the stored items, once the cards it shows are known.
  BuildItemMenuTemplates(*GameObject::Find("Managers")->AddComponent<ContextMenuManager>(), nullptr);
  town::Install();
  // The rating prompt the town shows once an account has set out on a few story runs.
  if (Overworld_Manager::main) Overworld_Manager::main->starLevelPanel = presentation::InstallStarLevelPanel(uiCanvas->transform());
  InstallCoreServices(uiCanvas->transform());
  // The pause menu's quit asks through the yes/no box, whichever scene the process opened first.
  SaveMenuTemplates::RegisterAll();
  frontend::InstallTownMenus();
  ConversationTemplates::InstallConversations();
  TownPeople::Install();
}

}  // namespace

void RegisterOverworldScene() { engine::SceneManager::RegisterScene(kOverworldScene, BuildOverworldScene); }

}  // namespace app
