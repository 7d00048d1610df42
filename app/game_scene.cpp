#include "app/game_scene.h"

#include "app/battle_ui.h"
#include "app/level_up_ui.h"
#include "app/energy_circuit_templates.h"
#include "app/hero_figure.h"
#include "app/item_menu_templates.h"
#include "app/pet_templates.h"
#include "app/scene_basics.h"
#include "app/scene_sprites.h"
#include "app/touch_panels.h"
#include "backpack/backpack_install.h"
#include "cards/card.h"
#include "cards/cards_install.h"
#include "cards/context_menu_manager.h"
#include "combat/action_button_manager.h"
#include "combat/cram_button.h"
#include "combat/draggable_combat.h"
#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master_catalogue.h"
#include "diagnostics/diagnostics_install.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/core_services.h"
#include "core/pixel_art_sprites.h"
#include "core/pop_up_manager.h"
#include "dungeon/dungeon_install.h"
#include "frontend/frontend_install.h"
#include "frontend/tutorial_manager.h"
#include "heroes/carving_deck_install.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item_part_templates.h"
#include "heroes/ui_carving_spacer.h"
#include "heroes/vaduzur.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "presentation/analytics_manager.h"
#include "presentation/animation_event.h"
#include "presentation/debug_menu.h"
#include "presentation/event_manager.h"
#include "presentation/item_animation_proxy.h"
#include "presentation/map_manager.h"
#include "presentation/presentation_install.h"
#include "publisher/publisher_templates.h"
#include "run/game_manager.h"
#include "run/item_spawn_menu_templates.h"
#include "run/items_held.h"
#include "run/run_screen.h"
#include "run/run_set_up_templates.h"
#include "run/run_type_assets.h"
#include "run/run_type_manager.h"
#include "run/run_type_selector.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/options_save_manager.h"
#include "saves/save_manager.h"
#include "saves/save_menu_templates.h"
#include "town/resource_gained_install.h"
#include "town_people/conversation_templates.h"

namespace app {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The layout in world units (the camera shows 20 by 11.25 around the origin): the backpack in
// the upper middle, the combat line along the ground, the hero on the left facing the enemies.
constexpr Vector3 kBagPosition{0, 2, 0};
constexpr float kGround = -3.4f;
/// Fights and changed forms set figures on the ground at this height under the battle's world
/// object, which is raised so that it meets the screen's ground.
constexpr float kWorldGround = -4.8f;
constexpr float kHeroX = -7;
constexpr float kEnemySpawnX = 9;
constexpr float kTexelsPerCell = 16;
constexpr engine::Color kBackground{0.09f, 0.07f, 0.11f, 1};

/// The camera of the run's screenshot: the main camera's view, switched on only to take it.
engine::Camera* BuildScreenshotCamera() {
  GameObject* go = GameObject::Create("ScreenshotCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->backgroundColor = kBackground;
  go->AddComponent<engine::PixelPerfectCamera>();
  go->SetActive(false);
  return camera;
}

struct Canvases {
  engine::Canvas* primary;  // combatant displays and flying numbers
  engine::Canvas* ui;       // buttons, banners, pop-ups
  engine::Canvas* cards;    // item menus and cards
};

Canvases BuildCanvases() {
  Canvases canvases{ui::CameraCanvas("PrimaryCanvas", "PrimaryCanvas", 1), ui::CameraCanvas("UI Canvas", "UI Canvas", 5),
                    ui::CameraCanvas("SecondaryCanvas", "SecondaryCanvas", 8)};
  ui::CameraCanvas("FrontCanvas", "FrontCanvas", 10);
  // Enemy intentions hang above the enemies, on the primary canvas.
  GameObject* intents = GameObject::Create("EnemyIntentParent", &canvases.primary->transform());
  intents->tag = "EnemyIntentParent";
  intents->AddComponent<engine::RectTransform>();
  // The combat line: a strip of slots the figures follow, the enemies' facing the hero's.
  auto strip = [&](const char* tag, float centreX, float width, engine::TextAnchor alignment) {
    GameObject* go = GameObject::Create(tag, &canvases.primary->transform());
    go->tag = tag;
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({width * 64, 16});
    go->transform().SetPosition({centreX, kGround, 0});
    auto* layout = go->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = alignment;
  };
  strip("EnemySpacerParent", (kHeroX + kEnemySpawnX) / 2 + 1, kEnemySpawnX - kHeroX - 2, engine::TextAnchor::MiddleRight);
  // The hero stands leftmost on its side, pets join to its right.
  strip("PlayerSpacerParent", kHeroX - 1.25f + 4, 8, engine::TextAnchor::MiddleLeft);
  return canvases;
}

/// The falling copy of an item shoved off the free-form bag, in front of the bag.
GameObject* DropAwayTemplate() {
  GameObject* root = engine::Templates::Create("DropAway");
  root->AddComponent<engine::SpriteRenderer>()->sortingOrder = 20;
  root->AddComponent<ItemAnimationProxy>();
  return root;
}

/// The managers of the run and the battle, on one object.
GameObject* BuildManagers() {
  GameObject* go = GameObject::Create("GameManager");
  go->AddComponent<GameManager>();
  go->AddComponent<GameFlowManager>();
  go->AddComponent<ContextMenuManager>();
  // The map's mode, which the item menu's room making switches.
  go->AddComponent<MapManager>();
  auto* saves = go->AddComponent<SaveManager>();
  go->AddComponent<MetaProgressSaveManager>();
  go->AddComponent<OptionsSaveManager>();
  go->AddComponent<AchievementAbstractor>();
  auto* runTypes = go->AddComponent<RunTypeManager>();
  runTypes->standardRunType = RunTypeAssets::Get().FindRunType("Standard");
  runTypes->standardMissions = RunTypeAssets::Get().FindMission("The First Descent");
  // The run save finds a saved run's mission among every mission.
  saves->missionMaster = go->AddComponent<RunTypeSelector>();
  saves->missionMaster->allMissions = RunTypeAssets::Get().missions;
  go->AddComponent<TutorialManager>();
  go->AddComponent<AnalyticsManager>();
  // The holiday the run is dressed for, decided as the scene loads.
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  // The stored town items, which the encyclopedia restores.
  go->AddComponent<ItemsHeld>();
  // The catalogue's lists: every item and enemy template, read once per engine.
  go->AddComponent<DebugItemManager>()->GetItems();
  frontend::InstallAtlasReference();
  // The pets a level-up may offer, whose items are among the catalogue's.
  PetMasterCatalogue::InstallPetManager();
  // Whatever the hero, the scene holds one carving deck and one energy circuit.
  go->AddComponent<Zodo>();
  go->AddComponent<VE8Manager>();
  go->AddComponent<Vaduzur>()->dropAwayPrefab = DropAwayTemplate();
  // The run's statistics are saved whole, so they stand on an object of their own.
  frontend::InstallPlayerStatTracking();
  return go;
}

/// The slot a figure takes in the combat line.
GameObject* SpacerTemplate() {
  GameObject* root = engine::Templates::Create("LineSpacer");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({160, 16});
  root->AddComponent<UICarvingSpacer>();
  return root;
}

/// The free-form bag's cram button, with its price; only Vaduzur shows it. It stands in the
/// screen's left column under the run's counters, clear of the bag and of the map, which both
/// take the middle.
GameObject* BuildCramButton(const Canvases& canvases) {
  engine::Image* picture = ui::Panel(canvases.ui->transform(), "CramButton", {-570, 150}, {72, 72}, Color::white());
  picture->sprite = PixelArtSprites::Get("run/Cram");
  picture->raycastTarget = true;
  GameObject* go = &picture->gameObject();
  auto* button = go->AddComponent<CramButton>();
  button->animator = go->AddComponent<engine::Animator>();
  button->animator->SetController(engine::AnimationLibrary::current().Controller("CramButton"));
  GameObject* price = &ui::Panel(go->transform(), "Price", {30, 30}, {36, 36}, {0.2f, 0.45f, 0.8f, 1})->gameObject();
  button->energyTransform = &price->transform();
  button->energyNumberText = ui::Label(price->transform(), "PriceText", {}, {36, 36}, 24);
  go->SetActive(false);
  return go;
}

/// The hero on the line: its figure (which walks to the hero's slot and may be dragged along the
/// line), its status display, action points and experience line. The hero stands under the
/// battle's world object, where the enemies and pets are made too: effects on all enemies find
/// their targets among the hero's parent's children.
void BuildHero(GameManager& run, GameObject& cellTemplate, GameObject& spacerTemplate, const Canvases& canvases,
               GameObject& effectTemplate, GameObject& damageTemplate) {
  const engine::SpritePtr cellSprite = FramedSprite(16, 16, {92, 64, 51, 255}, {58, 38, 30, 255}, kTexelsPerCell);
  const engine::SpritePtr figureSprite = FramedSprite(24, 32, {214, 160, 92, 255}, {60, 40, 30, 255}, kTexelsPerCell);
  const Vector2 size = figureSprite->size();
  GameObject* world = GameObject::Create("World");
  world->transform().SetPosition({0, kGround - kWorldGround, 0});
  // Whatever stands in the room stands beside the hero: more than him and his pets there means the
  // room is not empty, for saving and for the commands of an empty room.
  run.combatVisualTransform = &world->transform();
  GameObject* go = GameObject::Create("Player", &world->transform());
  go->transform().SetPosition({kHeroX, kGround + size.y / 2, 0});
  GameObject* figure = GameObject::Create("Figure", &go->transform());
  figure->AddComponent<engine::SpriteRenderer>()->sprite = figureSprite;
  figure->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  // The block stands in until the hero is chosen, and for a hero without an authored figure.
  figure->AddComponent<HeroFigure>()->standIn = figureSprite;
  figure->AddComponent<engine::Animator>();
  figure->AddComponent<AnimationEvent>();  // the action animations time the hero's actions
  figure->AddComponent<DraggableCombat>();
  run.playerTransform = &figure->transform();
  auto* hero = go->AddComponent<Player>();
  hero->gridPrefab = &cellTemplate;
  hero->spacerPrefab = &spacerTemplate;
  hero->playerSpritePositionTransform = &figure->transform();
  // A hero without its own square picture gets the scene's.
  for (const auto& definition : hero->characterProperties) {
    if (definition && !definition->standardGridSprite) definition->standardGridSprite = cellSprite;
  }

  GameObject* display = GameObject::Create("PlayerStats", &canvases.primary->transform());
  auto* status = display->AddComponent<Status>();
  status->parent = go;
  status->followParent = &figure->transform();
  status->playerScript = hero;
  // The action points stand at the figure's upper left, so the health line moves aside.
  ui::DressStatus(*status, canvases.primary->transform(), effectTemplate, damageTemplate, {40, 0});
  hero->stats = status;
  hero->experienceCounterPrefab = &damageTemplate;

  // The action points: display, holder (its animator shows and hides it), number.
  GameObject* ap = GameObject::Create("APDisplay", &canvases.primary->transform());
  ap->tag = "PlayerActionPoints";
  ap->AddComponent<engine::RectTransform>()->SetSizeDelta({64, 64});
  GameObject* holder = &ui::Panel(ap->transform(), "AP", {}, {64, 64}, {0.2f, 0.45f, 0.8f, 1})->gameObject();
  hero->APAnimator = ui::AnimateActionPoints(*holder);
  hero->apText = ui::Label(holder->transform(), "APText", {}, {64, 64}, 36);
  // The experience line heads the run's counters on the left, beside the pause menu's button.
  hero->experienceText = ui::Label(canvases.ui->transform(), "Experience", {-400, 330}, {260, 40}, 24,
                                   engine::TextAlignment::Left);
  hero->cramButton = BuildCramButton(canvases);
}

/// The hero's battle buttons, built into the run screen's two groups.
void BuildButtons(const GameManager& run) {
  GameObject* buttonTemplate = engine::Templates::Create("ActionButton");
  // The first battle button answers the pad's action-button press.
  ui::DressButton(*buttonTemplate, "", {132, 48}, {}, "ActionButtons");
  auto* buttons = GameObject::Create("ActionButtonManager")->AddComponent<ActionButtonManager>();
  buttons->actionButtonPrefab = buttonTemplate;
  buttons->combatButtonsParent = &run.battleActionButtons->transform();
  buttons->outOfCombatButtonsParent = &run.outOfBattleButtons->transform();
}

/// Gives every enemy template its slot in the line and its status display, once per engine: the
/// enemies of a line-up and those summoned or spawned in battle are all copies of them, and each
/// copy's display moves under the primary canvas as it starts.
void DressEnemyTemplates(GameObject& effectTemplate, GameObject& damageTemplate, GameObject& spacerTemplate) {
  for (GameObject* root : DebugItemManager::LoadTo("Enemies")) {
    Enemy* enemy = root->GetComponent<Enemy>();
    if (!enemy || enemy->enemySpacerPrefab) continue;
    enemy->enemySpacerPrefab = &spacerTemplate;
    if (enemy->stats) ui::BuildStatusDisplay(*enemy->stats, effectTemplate, damageTemplate);
  }
}

void BuildGameScene() {
  BuildMainCamera(kBackground);
  EnsureLastingServices();
  BuildEventSystem();
  const Canvases canvases = BuildCanvases();

  GameObject* managers = BuildManagers();
  GameManager& run = *managers->GetComponent<GameManager>();
  managers->GetComponent<SaveManager>()->screenshotCamera = BuildScreenshotCamera();
  GameObject* spawn = GameObject::Create("EnemySpawnPosition");
  spawn->transform().SetPosition({kEnemySpawnX, kGround, 0});
  run.spawnPosition = &spawn->transform();

  GameObject* effectTemplate = ui::StatusEffectTemplate("StatusEffect");
  GameObject* damageTemplate = ui::FloatingTextTemplate("DamageIndicator", 36, 1, 1.5f);
  GameObject* cellTemplate = InstallBackpack(run, kBagPosition);
  GameObject* spacerTemplate = SpacerTemplate();
  run.enemySpacer = spacerTemplate;
  BuildHero(run, *cellTemplate, *spacerTemplate, canvases, *effectTemplate, *damageTemplate);
  // The corridor scrolls behind the hero's figure and the events' figures beside it.
  engine::Transform& heroObject = *run.playerTransform->parent();
  presentation::InstallCorridor(run, *heroObject.parent(), heroObject);
  presentation::InstallEffectParticles();
  BuildPetTemplates({*spacerTemplate, *effectTemplate, *damageTemplate, kGround});
  DressEnemyTemplates(*effectTemplate, *damageTemplate, *spacerTemplate);
  BuildEnergyCircuitTemplates(*managers->GetComponent<VE8Manager>(), run, *damageTemplate);
  run_screen::Install(run);
  dungeon::Install(run);
  presentation::DressMapManager(*managers->GetComponent<MapManager>());
  frontend::InstallRunStart(*managers->GetComponent<TutorialManager>());
  frontend::InstallRunTally();
  frontend::InstallRunMenus(run);
  ItemPartTemplates::Install(run, *managers->GetComponent<GameFlowManager>());
  CarvingDeckInstall::Install(*managers->GetComponent<Zodo>());
  BuildButtons(run);
  BuildLevelUpUi(run, *cellTemplate, canvases.ui->transform());
  // Pets keep their masters here and their own backpacks in the backpack half, beside the hero's;
  // the masters go with the backpack into the run save.
  GameObject::Create("PetMasters", run.inventoryTransform.get())->tag = "PetMasters";

  // The card a short press opens, and pop-ups that hang a moment where they appear.
  cards::InstallCards(*canvases.cards);
  frontend::InstallUnlockWindows();
  // Status and intention cards are plain texts: the small card.
  if (GameObject* simple = engine::Templates::Get("SimpleCard")) ui::DressTouchTips(canvases.ui->transform(), *simple, *effectTemplate);
  BuildItemMenuTemplates(*managers->GetComponent<ContextMenuManager>(), &run);
  InstallCoreServices(canvases.ui->transform());
  SaveMenuTemplates::RegisterAll();
  // The mission and mode lists, opened over this scene until the town and the title have scenes.
  RunSetUpTemplates::RegisterAll();
  // The developer panel's item spawn menu.
  ItemSpawnMenuTemplates::RegisterAll();
  // The share window the last boss's fall offers on the community platform.
  PublisherTemplates::RegisterAll();
  run.sharePanel = engine::Templates::Get("SharePanel");
  diagnostics::InstallBugReporter();
  managers->AddComponent<DebugMenu>()->itemSpawnBox = engine::Templates::Get("ItemSpawnMenu");
  auto* popUps = managers->AddComponent<PopUpManager>();
  popUps->popUpPrefab = run.popUpPrefab;
  // Conversations held in the run: dungeon figures speak once a battle is over.
  ConversationTemplates::InstallConversations();
  // A story run's floors left bring the town's yields home.
  town::InstallResourceGains(*managers, canvases.ui->transform());
}

}  // namespace

void RegisterGameScene() { engine::SceneManager::RegisterScene(kGameScene, BuildGameScene); }

}  // namespace app
