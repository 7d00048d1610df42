/*
 * Builds the presentation's objects in code and wires them to their controllers by filling the
 * controllers' fields. The loader, the sound manager and the effect particles are single: a call
 * that finds a live one builds nothing. Other functions dress objects that the caller already has,
 * such as the map manager and a tiled square. Much of what is built starts inactive or disabled
 * and waits for its controller to show it. The file-local helpers make the overlay canvases and
 * the panels that fill them.
 */
#include "presentation/presentation_install.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "core/ui_kit.h"
#include "frontend/replacement_text.h"
#include "heroes/authored_templates.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/templates.h"
#include "platform/core/update_order.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/json/content_settings.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/util/random.h"
#include "presentation/animation_event.h"
#include "presentation/background_controller.h"
#include "presentation/boot_game.h"
#include "presentation/effect_particle_system.h"
#include "presentation/map_manager.h"
#include "presentation/presentation_templates.h"
#include "presentation/layered_song_reader.h"
#include "presentation/scene_loader.h"
#include "presentation/sfx_layer.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace presentation {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

/// The loading tips, one shown on the application's first load.
constexpr std::array kLoadingTips{"loadingTip1", "loadingTip2", "loadingTip3", "loadingTip4", "loadingTip5"};

/// A screen canvas over everything at `sortingOrder`.
GameObject* ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
  // The root gets its own canvas and scaler, so its sorting order ranks it against other overlays:
  // the boot splash at 110 covers the loading screen at 100.
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<engine::RectTransform>();
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->SetSortingOrder(sortingOrder);
  go->AddComponent<engine::CanvasScaler>();
  return go;
}

/// Makes a rectangle cover its parent.
void Stretch(GameObject& go) {
  // Needs a RectTransform already on the object. With the anchors on the parent's corners the size
  // delta is a difference from the parent's size, so zero means the same size, also after the
  // parent is resized.
  auto* rect = go.GetComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}

engine::Image* FullScreenPanel(engine::Transform& parent, const std::string& name, Color color) {
  // The empty position and size are placeholders, as Stretch replaces both.
  engine::Image* image = ui_kit::Panel(parent, name, {}, {}, color);
  Stretch(image->gameObject());
  return image;
}

// Fills the loader's package names from the settings file. Each reader writes straight into the
// loader's field through a reference, so the loader has to exist before the read.
void ReadChannelPackages(SceneLoader& loader) {
  auto text = [](std::string& into) {
    return [&into](const engine::OrderedJson& value) {
      // A value that is not a string leaves the field as it was and is reported to the settings
      // reader by the false result.
      if (value.is_string()) into = value.get<std::string>();
      return value.is_string();
    };
  };
  engine::ReadContentSettings("config/channel_builds.json",
                              {{"gameBoxPackage", "a package name", text(loader.gameBoxPackage)},
                               {"gamePlatformPackage", "a package name", text(loader.gamePlatformPackage)},
                               {"storeChannelPackage", "a package name", text(loader.storeChannelPackage)}});
}

}  // namespace

SceneLoader& InstallSceneLoader() {
  // A live loader comes back untouched, with the settings and sprites it already has, so a scene
  // may call this whether or not an earlier one did.
  if (SceneLoader::main) return *SceneLoader::main;
  GameObject* root = ScreenCanvas("SceneLoader", nullptr, 100);
  auto* loader = root->AddComponent<SceneLoader>();
  ReadChannelPackages(*loader);
  loader->sprZorvLogo = PixelArtSprites::Get("presentation/Game Platform Logo");
  loader->sprQplbLogo = PixelArtSprites::Get("presentation/Game Box Logo");
  loader->sprNodLogo = PixelArtSprites::Get("presentation/Store Channel Logo");

  GameObject& screen = FullScreenPanel(root->transform(), "LoadingScreen", {0.06f, 0.05f, 0.08f, 1})->gameObject();
  screen.GetComponent<engine::Image>()->raycastTarget = true;  // nothing behind it takes a touch
  // One group over the whole screen lets a single alpha fade the panel, the bar, the tip and the
  // logo together.
  screen.AddComponent<engine::CanvasGroup>();
  loader->loadingScreenObject = &screen;
  ui_kit::Panel(screen.transform(), "LoadingBar", {0, -280}, {640, 20}, {0.2f, 0.17f, 0.22f, 1});
  // Has the same place and size as the bar beneath it, so the fill amount reads directly as
  // progress: at 0.5 it covers 320 of the 640 units.
  engine::Image* fill = ui_kit::Panel(screen.transform(), "LoadingBarFill", {0, -280}, {640, 20}, {0.94f, 0.8f, 0.46f, 1});
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  loader->loadingBarFill = fill;

  engine::TextLabel* tip = ui_kit::Label(screen.transform(), "Tip", {0, -200}, {1000, 120}, 30);
  // The tip is drawn here once, when the loader is built. The range runs over the array's size,
  // five entries with indices 0 to 4, so a tip added to the array joins the draw without a change
  // here.
  ReplacementText::Show(tip->gameObject(), kLoadingTips[size_t(engine::Random::Cosmetic().Range(0, int(kLoadingTips.size())))]);
  loader->tip = &tip->gameObject();
  tip->gameObject().SetActive(false);

  // Added after the bar and the tip, so as a later sibling it is drawn over them while it is
  // active.
  engine::Image* background = FullScreenPanel(screen.transform(), "Logo", {0, 0, 0, 1});
  loader->logo = &background->gameObject();
  loader->imgLogoParent = background;
  // A 256 unit square that the scale below brings to 1024 units.
  engine::Image* image = ui_kit::Panel(background->transform(), "ImgLogo", {}, {256, 256}, Color::white());
  image->gameObject().transform().SetLocalScale({4, 4, 1});  // pixel art, four screen pixels to its pixel
  loader->imgLogo = image;
  background->gameObject().SetActive(false);

  // The animator sits on the root beside the loader and starts disabled, so the loading animation
  // does not run until it is enabled.
  auto* animator = root->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimationLibrary::current().Controller("LoadingScreen"));
  animator->SetEnabled(false);
  loader->loadingScreenAnimator = animator;
  // Only the screen is hidden. The root with the loader on it stays active, so the loader can keep
  // running and show the screen again.
  screen.SetActive(false);
  return *loader;
}

SoundManager& InstallSoundManager() {
  // A second call keeps the live manager, so its sources and the music under it are not doubled.
  if (SoundManager::main) return *SoundManager::main;
  // An effect layer reads the song's loop count before the song's own step moves it on.
  engine::UpdateOrder::Set<SFXLayer>(-1);
  GameObject* go = GameObject::Create("SoundManager");
  auto* manager = go->AddComponent<SoundManager>();
  // Pitch belongs to an audio source as a whole, so pitched effects get a source of their own and
  // plain effects keep their normal pitch.
  manager->sfxAudioSource = GameObject::Create("SFX", &go->transform())->AddComponent<engine::AudioSource>();
  manager->pitchedAudioSource = GameObject::Create("PitchedSFX", &go->transform())->AddComponent<engine::AudioSource>();
  manager->musicParent = &GameObject::Create("Music", &go->transform())->transform();
  // A template rather than a playing source: it is stored as the music prefab, with looping
  // already set for the copies made from it.
  GameObject* music = engine::Templates::Create("MusicSource");
  music->AddComponent<engine::AudioSource>()->SetLoop(true);
  manager->musicPrefab = music;
  engine::AudioClipLibrary& clips = engine::AudioClipLibrary::current();
  // The banks are lists of clip names taken from the library at this moment.
  manager->audioClips = clips.Names("effects");
  manager->musicClips = clips.Names("music");
  manager->layeredSongs = LayeredSongTemplates();
  return *manager;
}

void InstallBootSplash(const std::string& firstScene) {
  // Over the loading screen, which the first load shows behind it.
  GameObject* canvas = ScreenCanvas("BootCanvas", nullptr, 110);
  FullScreenPanel(canvas->transform(), "Backdrop", {0, 0, 0, 1});
  engine::Image* logo = ui_kit::Panel(canvas->transform(), "Logo", {}, {}, Color::white());
  logo->sprite = PixelArtSprites::Get("presentation/Splash Logo");
  // The native size comes from the sprite, so the sprite has to be set first. The scale then
  // multiplies it: a native 64 by 32 shows as 384 by 192.
  logo->SetNativeSize();
  logo->gameObject().transform().SetLocalScale({6, 6, 1});
  // The splash stays hidden until the canvas is activated through the reference that BootGame is
  // given below.
  canvas->SetActive(false);
  // Woken once its fields are set: waking turns the logo transparent.
  GameObject* go = GameObject::Create("BootGame");
  // Switched off before the component is added, so that BootGame does not wake with empty fields.
  go->SetActive(false);
  auto* boot = go->AddComponent<BootGame>();
  boot->canvas = canvas;
  boot->dt_logo = logo;
  boot->firstScene = firstScene;
  go->SetActive(true);
}

void InstallCorridor(GameManager& run, engine::Transform& visuals, engine::Transform& hero) {
  // Pieces are drawn four screen texels to a sprite texel, behind everything but the level's
  // colour; the ground line of the run screen is the wall's foot.
  constexpr float kTexelScale = 4;
  constexpr int kSortingOrder = -90;
  struct PieceLayout {
    const char* name;
    float y;
  };
  // Heights are local to the segment, which itself stands at y 0, so they are world heights as
  // long as the root is not moved.
  constexpr PieceLayout kPieces[] = {{"Ceiling", 4.45f}, {"Wall", -0.15f}, {"Floor", -4.525f}};
  GameObject* root = GameObject::Create("Background");
  auto* controller = root->AddComponent<BackgroundController>();
  controller->gameManager = &run;
  controller->visuals = &visuals;
  controller->playerTransform = &hero;
  for (int segment = 0; segment < 2; ++segment) {
    GameObject* go = GameObject::Create("Segment", &root->transform());
    // The first segment stands at x 0 and the second half a strip further on, so the pair makes up
    // one strip. The z of 5 is shared with the dark particles below.
    go->transform().SetLocalPosition({float(segment) * BackgroundController::kStripLength / 2, 0, 5});
    for (const PieceLayout& piece : kPieces) {
      GameObject* child = GameObject::Create(piece.name, &go->transform());
      child->transform().SetLocalPosition({0, piece.y, 0});
      child->transform().SetLocalScale({kTexelScale, kTexelScale, 1});
      child->AddComponent<engine::SpriteRenderer>()->sortingOrder = kSortingOrder;
    }
  }
  // The particles have a root of their own beside the background, so the controller can move them
  // apart from the segments.
  GameObject* particles = GameObject::Create("BackgroundParticles");
  controller->particlesParent = &particles->transform();
  GameObject* chaos = GameObject::Create("ChaosParticles", &particles->transform());
  chaos->transform().SetLocalPosition({0, -5.6f, 5});
  auto* motes = chaos->AddComponent<engine::ParticleSystem>();
  motes->main.startColor = {0.45f, 0.2f, 0.6f, 0.8f};
  motes->main.startSpeed = 1.2f;
  motes->main.startSize = 0.15f;
  motes->main.startLifetime = 6;
  // At 6 particles a second, each living 6 seconds, about 36 are in the air once the flow has
  // settled.
  motes->emission.rateOverTime = 6;
  motes->shape.angle = 10;
  motes->shape.radius = 10;
  // Gives -89, one step in front of the corridor's pieces at -90.
  motes->sortingOrder = kSortingOrder + 1;
  controller->chaoseParticles = chaos;
  // Off until the controller, which holds the reference, turns it on.
  chaos->SetActive(false);
}

void InstallEffectParticles() {
  // Keeps a scene to one set of effect systems.
  if (EffectParticleSystem::Instance) return;
  GameObject* root = GameObject::Create("EffectParticleSystem");
  auto* effects = root->AddComponent<EffectParticleSystem>();
  // Makes one child system with the settings that the kinds share; only the name, the colour and
  // the gravity differ between calls.
  const auto burst = [root](const char* name, Color color, float gravity) {
    GameObject* go = GameObject::Create(name, &root->transform());
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    // Together with the loop switched off, this makes a system wait until it is played and then
    // run once.
    system->main.playOnAwake = false;
    system->main.duration = 0.5f;
    // Emission lasts at most 0.5 seconds and a particle lives 0.8, so a burst has gone 1.3 seconds
    // after its start.
    system->main.startLifetime = 0.8f;
    system->main.startSpeed = 0.6f;
    system->main.startSize = 0.08f;
    system->main.startColor = color;
    system->main.gravityModifier = gravity;
    // Particles already in the air stay where they are when the system is moved to another sprite.
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // No steady flow: the particles come from the burst alone.
    system->emission.rateOverTime = 0;
    system->emission.bursts = {{0, 24, 1, 0.01f}};
    system->shape.shapeType = engine::ParticleSystemShapeType::Sprite;
    system->sortingOrder = 40;
    return system;
  };
  effects->forgeParticleSystem = burst("Forge", {1, 0.62f, 0.25f, 1}, 0.3f);
  // The negative gravity makes these particles rise, where the forge's positive value makes them
  // fall.
  effects->fireParticleSystem = burst("Fire", {0.94f, 0.35f, 0.2f, 1}, -0.3f);
  effects->poisonParticleSystem = burst("Poison", {0.45f, 0.8f, 0.3f, 1}, 0.1f);
  effects->curseParticleSystem = burst("Curse", {0.55f, 0.3f, 0.75f, 1}, -0.1f);
  effects->cleansingParticleSystem = burst("Cleanse", {0.85f, 0.95f, 1, 1}, -0.2f);
}

void DressMapManager(MapManager& map) {
  try {
    map.roomPrefab = authored::TemplateNamed("Corridor Room");
  } catch (const std::invalid_argument& error) {
    // A template that cannot be had is logged and setup goes on. If roomPrefab is empty, a press
    // in the map only removes the marker and ends placing.
    engine::Debug::LogError(std::string("Room placing: ") + error.what());
  }
  engine::Templates::Register("MapSelector", [](GameObject& marker) {
    auto* renderer = marker.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = PixelArtSprites::Get("map/Room Marker");
    renderer->sortingOrder = 8;
  });
  // MapManager::Update does nothing without this prefab, so the marker has to be registered before
  // it is fetched here.
  map.mapSelectorPrefab = engine::Templates::Get("MapSelector");
}

void DressTilerFade(GameObject& square) {
  square.AddComponent<engine::Animator>()->SetController(engine::AnimationLibrary::current().Controller("Tiler"));
  // On the same object as the animator, where the events of the clips it plays can reach it.
  square.AddComponent<AnimationEvent>();
}

GameObject* InstallStarLevelPanel(engine::Transform& canvas) {
  // The panel's template has to be registered before it can be fetched by name.
  PresentationTemplates::RegisterAll();
  GameObject* panel = engine::Templates::Get("Star Level Panel");
  return panel ? engine::Instantiate(*panel, &canvas) : nullptr;
}

}  // namespace presentation
