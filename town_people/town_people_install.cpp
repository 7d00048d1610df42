// The town people's part of the scene "Overworld".
#include "town_people/town_people_install.h"

#include <optional>
#include <string>

#include "core/digital_cursor.h"
#include "core/pixel_art_sprites.h"
#include "core/ui_kit.h"
#include "heroes/authored_fields.h"
#include "platform/animation/animator.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json_folder.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tilemap.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "run/run_set_up_templates.h"
#include "town/overworld_manager.h"
#include "town/raid_manager.h"
#include "town/overworld_z_positioner.h"
#include "town_people/arrow_tutorial_manager.h"
#include "town_people/build_npcs_ui_list.h"
#include "town_people/follow_object_camera.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_particle_manager.h"
#include "town_people/overworld_run_manager.h"
#include "town_people/state_sprites.h"
#include "town_people/town_walker_parts.h"
#include "town_people/townspeople_cast.h"
#include "town_people/townspeople_templates.h"

namespace TownPeople {
namespace {

using engine::GameObject;
using engine::OrderedJson;
using engine::Vector2;
using engine::Vector3;
using Fields = authored::Fields;

// The "avatar" section as plain values. Sprites and the controller are kept by name here and only
// looked up in BuildAvatar, once the whole file has been accepted.
struct AvatarLayout {
  std::string controller, keyPrompt;
  /// The frames of each animator state.
  std::vector<std::pair<std::string, std::vector<std::string>>> sprites;
  // Units a second. BuildAvatar gives the same value to the path follower and to the avatar
  // component, so the two agree.
  float speed = 5;
  // The feet offset is relative to the avatar's origin and places both its collider and the
  // follower's reference point. The other three are positions in the world, set with z = 0.
  Vector2 feet{0, -0.4f}, spawn, start, exit;
};

// Everything town.json authors, held without touching the scene: reading fills this first, and the
// Build functions below make objects from it.
struct Layout {
  Vector2 graphCentre, graphSize;
  TownWalkerParts::TownspersonLook look;
  AvatarLayout avatar;
  float followSpeed = 0.3f;
  Vector2 deadZone{4, 3};
  std::string runButtonKey;
  Vector2 runButtonAt;
  // Rate is particles a second and lifetime is in seconds, so the defaults level off at about 40 *
  // 1.2 = 48 particles alive at once.
  float burstRate = 40, burstLifetime = 1.2f, burstSpeed = 2, burstSize = 0.12f;
};

AvatarLayout ReadAvatar(const OrderedJson& json) {
  AvatarLayout avatar;
  Fields fields(json);
  fields.Read("controller", avatar.controller);
  fields.With("sprites", [&](const OrderedJson& v) {
    // Each state's frames are keyed by the state's name, so a plain list, which has no names, is
    // refused.
    if (!v.is_object()) throw std::invalid_argument("expected an object of states");
    for (const auto& [state, frames] : v.items()) {
      std::vector<std::string> names;
      for (const auto& frame : Fields::List(frames)) names.push_back(frame.get<std::string>());
      avatar.sprites.emplace_back(state, names);
    }
  });
  fields.Read("keyPrompt", avatar.keyPrompt);
  fields.Read("speed", avatar.speed);
  fields.ReadVector("feetOffset", avatar.feet);
  fields.ReadVector("spawn", avatar.spawn);
  fields.ReadVector("start", avatar.start);
  fields.ReadVector("exit", avatar.exit);
  // Done comes after the last read, since it refuses the keys that no read above has asked for.
  fields.Done();
  return avatar;
}

// Each nested section gets its own Fields and its own Done, so a misspelt key inside "camera" is
// refused just as one at the top level is.
Layout ReadLayout(const OrderedJson& json) {
  Layout town;
  Fields fields(json);
  fields.With("walkGraph", [&](const OrderedJson& v) {
    Fields graph(v);
    graph.ReadVector("centre", town.graphCentre);
    graph.ReadVector("size", town.graphSize);
    graph.Done();
  });
  fields.With("townsperson", [&](const OrderedJson& v) { town.look = TownWalkerParts::ReadLook(v); });
  fields.With("avatar", [&](const OrderedJson& v) { town.avatar = ReadAvatar(v); });
  fields.With("camera", [&](const OrderedJson& v) {
    Fields camera(v);
    camera.Read("followSpeed", town.followSpeed);
    camera.ReadVector("deadZone", town.deadZone);
    camera.Done();
  });
  fields.With("runButton", [&](const OrderedJson& v) {
    Fields button(v);
    button.Read("key", town.runButtonKey);
    button.ReadVector("position", town.runButtonAt);
    button.Done();
  });
  fields.With("burst", [&](const OrderedJson& v) {
    Fields burst(v);
    burst.Read("rate", town.burstRate);
    burst.Read("lifetime", town.burstLifetime);
    burst.Read("speed", town.burstSpeed);
    burst.Read("size", town.burstSize);
    burst.Done();
  });
  fields.Done();
  return town;
}

// The result is assigned only after ReadLayout has returned. An exception halfway through leaves
// the optional empty rather than holding a half-read layout, and Install takes empty as the sign
// to build nothing.
std::optional<Layout> LoadLayout() {
  std::optional<Layout> town;
  engine::ReadJsonFile(engine::Application::contentPath() / "town_people" / "town.json", "Town people",
                       [&](const OrderedJson& document) { town = ReadLayout(document); });
  return town;
}

/// The walkers' graph: a node per town cell, blocked by anything on the default layer.
void ConfigureWalkGraph(const Layout& town) {
  // Without an active path finder there is no graph to shape, and the rest of the installation
  // still goes ahead.
  engine::PathFinder* finder = engine::PathFinder::active();
  if (!finder) return;
  // The cast drops fractions, so an authored width of 40.9 gives 40 nodes. With a node size of 1
  // the counts are also the graph's extent in world units.
  finder->graph.width = int(town.graphSize.x);
  finder->graph.depth = int(town.graphSize.y);
  finder->graph.nodeSize = 1;
  finder->graph.center = town.graphCentre;
  // Only bit 0 is set, so only layer 0 blocks nodes. Walkers stand on layer 8
  // (TownWalkerParts::kWalkerLayer), whose bit is 256, and so do not block one another's paths.
  finder->graph.obstacleLayerMask = 1 << 0;
}

// Makes a template rather than a scene object. Its sorting order of 40 draws the prompt over the
// walkers' sprites (10) and the townspeople's exclamation marks (20).
GameObject* KeyPromptTemplate(const std::string& sprite) {
  GameObject* prompt = engine::Templates::Create("Key Prompt");
  auto* renderer = prompt->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = PixelArtSprites::Get(sprite);
  renderer->sortingOrder = 40;
  return prompt;
}

// Builds the hero in the scene from the layout. The animator and StateSprites sit on the hero
// itself while the renderer sits on a child, so StateSprites is handed both explicitly.
Overworld_Dadod& BuildAvatar(const AvatarLayout& layout) {
  GameObject* hero = GameObject::Create("Dadod");
  hero->tag = "Player";
  hero->transform().SetPosition({layout.spawn.x, layout.spawn.y, 0});
  auto* avatar = hero->AddComponent<Overworld_Dadod>();
  GameObject* look = GameObject::Create("Sprite", &hero->transform());
  auto* renderer = look->AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = 10;
  auto* animator = hero->AddComponent<engine::Animator>();
  // The controller decides which state is current; the pictures for that state come from the
  // StateSprites component filled below.
  animator->SetController(engine::AnimationLibrary::current().Controller(layout.controller));
  auto* frames = hero->AddComponent<StateSprites>();
  frames->animator = animator;
  frames->spriteRenderer = renderer;
  // StateSprites compares these names with the animator's current state name, so they must match
  // the controller's states exactly. A name that matches none is never shown.
  for (const auto& [state, names] : layout.sprites) {
    StateSprites::State shown{state, {}};
    for (const std::string& name : names) shown.frames.push_back(PixelArtSprites::Get(name));
    frames->states.push_back(shown);
  }
  Overworld_FollowAStarPath& follower = TownWalkerParts::AddWalker(*hero, layout.speed, layout.feet);
  follower.playSFX = true;
  // The goal marker stays where the player pressed while the avatar walks.
  GameObject* goal = GameObject::Create("Dadod Goal");
  // AddWalker made its marker a child of the walker, which would carry the goal along with every
  // step. It is destroyed through the follower's old target, so this must come before the target
  // is replaced by the free-standing one.
  engine::Destroy(&follower.target->gameObject());
  follower.target = &goal->transform();
  avatar->speed = layout.speed;
  avatar->zPositioner = hero->AddComponent<Overworld_Z_Positioner>();
  avatar->controllerCursorPosition = &GameObject::Create("ControllerCursor", &hero->transform())->transform();
  // The start and exit markers are made without a parent, so they keep their places in the world
  // while the hero moves.
  GameObject* start = GameObject::Create("StartTarget");
  start->transform().SetPosition({layout.start.x, layout.start.y, 0});
  avatar->startTarget = &start->transform();
  GameObject* exit = GameObject::Create("ExitOffMap");
  exit->transform().SetPosition({layout.exit.x, layout.exit.y, 0});
  avatar->exitOffMap = &exit->transform();
  avatar->interactionButtonPrefab = KeyPromptTemplate(layout.keyPrompt);
  // One entry for each pad key the hero can be prompted with. Only the key is filled in here; the
  // entry's other fields keep their defaults.
  for (InputHandler::Key key : {InputHandler::Key::A, InputHandler::Key::X}) {
    Overworld_Dadod::ButtonAndSprite prompt;
    prompt.key = key;
    avatar->buttonAndSprites.push_back(prompt);
  }
  return *avatar;
}

/// The avatar's camera on the main camera, and the cursor's on its child "FollowDigitalCursor".
void BuildCameras(const Layout& town, Overworld_Dadod& avatar, Overworld_Manager* manager) {
  engine::Camera* camera = engine::Camera::main();
  // With no main camera neither follower is made, and the town manager's two camera fields are
  // left as they were.
  if (!camera) return;
  GameObject* background = GameObject::Find("Background");
  // A missing "Background", or one without a tilemap, gives a null map, which both followers then
  // receive.
  engine::Tilemap* map = background ? background->GetComponent<engine::Tilemap>() : nullptr;
  // Both followers are given the main camera's transform, the cursor's one too although it sits on
  // a child object. That is why the two share one set of values and why only one of them starts
  // enabled.
  auto setUp = [&](FollowObjectCamera& follower) {
    follower.cameraTransform = &camera->transform();
    follower.followSpeed = town.followSpeed;
    follower.flexibleSize = {town.deadZone.x, town.deadZone.y, 1};
    follower.myMap = map;
  };
  auto* onAvatar = camera->gameObject().AddComponent<FollowObjectCamera>();
  setUp(*onAvatar);
  onAvatar->FollowObject(&avatar.transform());
  GameObject* cursorCamera = GameObject::Create(FollowObjectCamera::kCursorInstance, &camera->transform());
  cursorCamera->transform().SetLocalPosition({0, 0, 0});
  auto* onCursor = cursorCamera->AddComponent<FollowObjectCamera>();
  setUp(*onCursor);
  // If there is no digital cursor yet, this follower is still made and handed to the manager, but
  // with nothing to follow.
  if (DigitalCursor::main) onCursor->FollowObject(&DigitalCursor::main->transform());
  onCursor->ignoreOnUI = true;
  // Starts switched off so that the two followers do not move the same camera at once; the
  // avatar's has it first.
  onCursor->SetEnabled(false);
  if (manager) {
    manager->followObjectCameraDadod = onAvatar;
    manager->followObjectCameraCursor = onCursor;
  }
}

void BuildRunManager(const Layout& town, Overworld_Manager* manager) {
  auto* runs = GameObject::Create("RunManager")->AddComponent<Overworld_RunManager>();
  // The run templates are registered before the next line looks one of them up by name.
  RunSetUpTemplates::RegisterAll();
  runs->runMenuPrefab = engine::Templates::Get("MissionSelect");
  GameObject* ui = GameObject::FindWithTag("UI Canvas");
  // Without the interface canvas the run manager still stands with its menu template, but there is
  // no button to open it, and the town manager's newRunButton is not set.
  if (!ui) return;
  runs->runButton = ui_kit::KeyButton(ui->transform(), "NewRun", town.runButtonKey, town.runButtonAt, {170, 52},
                                      [runs] { runs->RunButton(); });
  if (manager) manager->newRunButton = runs->runButton;
}

void BuildParticleManager(const Layout& town) {
  auto* particles = GameObject::Create("ParticleManager")->AddComponent<Overworld_ParticleManager>();
  if (GameObject* ui = GameObject::FindWithTag("UI Canvas")) particles->particlesTransform = &ui->transform();
  // The burst is a template for the particle manager to use, not an object standing in the scene.
  GameObject* burst = engine::Templates::Create("New Item Burst");
  auto* system = burst->AddComponent<engine::ParticleSystem>();
  system->main.duration = 1;
  // Emission repeats instead of ending after the one-second duration, so a burst made from this
  // goes on until it is stopped or removed.
  system->main.loop = true;
  system->main.startLifetime = town.burstLifetime;
  system->main.startSpeed = town.burstSpeed;
  system->main.startSize = town.burstSize;
  // Nothing is emitted on waking; whoever uses the burst has to start it.
  system->main.playOnAwake = false;
  system->emission.rateOverTime = town.burstRate;
  system->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  // Above the key prompts' 40, so the sparkle is drawn over them.
  system->sortingOrder = 60;
  particles->newItemParticleSystemPrefab = burst;
}

/// The townspeople list, and the button on the interface that opens it afresh or closes it.
void BuildPeopleList() {
  GameObject* ui = GameObject::FindWithTag("UI Canvas");
  GameObject* listTemplate = engine::Templates::Get("Townspeople List");
  // Both the canvas and the "Townspeople List" template are needed; lacking either, no list and no
  // button are made.
  if (!ui || !listTemplate) return;
  GameObject* made = engine::Instantiate(*listTemplate, &ui->transform());
  // The list starts hidden, so the first press of the button finds it inactive and takes the
  // opening branch.
  made->SetActive(false);
  auto* list = made->GetComponent<BuildNPCsUIList>();
  if (!list) return;
  // The callbacks hold this reference instead of the bare pointer. It reads as null once the list
  // is destroyed, so a later press does nothing rather than touching a dead object.
  const engine::Ref<BuildNPCsUIList> shown(list);
  // The close button is optional: without "Entries/Close" the list can still be closed with the
  // button made below.
  if (engine::Transform* close = made->transform().Find("Entries/Close")) {
    if (auto* button = close->gameObject().GetComponent<engine::Button>()) button->onClick.AddListener([shown] {
        if (shown) shown->DisableList();
      });
  }
  ui_kit::KeyButton(ui->transform(), "People", "townPeople", {560, 90}, {150, 48}, [shown] {
    if (!shown) return;
    // activeSelf serves as the open or closed state, so closing through "Entries/Close" and
    // through this button stay in step without a separate flag.
    if (shown->gameObject().activeSelf()) {
      shown->DisableList();
      return;
    }
    shown->gameObject().SetActive(true);
    shown->BuildList();
  });
}

/// The town's one tutorial arrow, on the interface: it stands on the top edge of whatever the
/// town's first steps point it at (the build bar's hammer, the new-run button).
void BuildTutorialArrow() {
  GameObject* ui = GameObject::FindWithTag("UI Canvas");
  if (!ui) return;
  GameObject* arrow = ui_kit::Rect(ui->transform(), "TutorialArrow", {0, 0}, {32, 32});
  // The pivot is the middle of the bottom edge, so the arrow grows upwards from the point it is
  // placed at: put at y = 100, its 32 units reach from 100 to 132.
  arrow->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
  auto* picture = arrow->AddComponent<engine::Image>();
  picture->sprite = PixelArtSprites::Get("town/Arrow");
  // The arrow lies over buttons the player is meant to press, so it lets presses through to them.
  picture->raycastTarget = false;
  // The manager gets an object of its own, so hiding the arrow does not switch the manager off
  // with it.
  auto* manager = GameObject::Create("ArrowTutorialManager")->AddComponent<ArrowTutorialManager>();
  manager->arrow = arrow;
}

}  // namespace

// Reads the layout first and leaves before making anything if that fails. The town manager is
// taken once and may be null: the builders then still make their objects and only skip handing
// them over. "NPCS" is made before the people, since both the townspeople manager and the cast are
// placed under it.
void Install() {
  const std::optional<Layout> town = LoadLayout();
  if (!town) return;
  Overworld_Manager* manager = Overworld_Manager::main;
  ConfigureWalkGraph(*town);
  Overworld_Dadod& avatar = BuildAvatar(town->avatar);
  BuildCameras(*town, avatar, manager);
  BuildRunManager(*town, manager);
  BuildParticleManager(*town);
  GameObject* people = GameObject::Create("NPCS");
  // The raid sends the townspeople away.
  if (manager && manager->raidManager) manager->raidManager->npcsParent = &people->transform();
  TownspeopleTemplates::InstallNPCManager(&people->transform(), town->look);
  TownspeopleCast::Place(&people->transform(), town->look);
  BuildPeopleList();
  BuildTutorialArrow();
}

}  // namespace TownPeople
