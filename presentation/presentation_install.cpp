#include "presentation/presentation_install.h"

#include <array>

#include "core/pixel_art_sprites.h"
#include "core/ui_kit.h"
#include "frontend/replacement_text.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/templates.h"
#include "platform/core/update_order.h"
#include "platform/core/game_object.h"
#include "platform/json/content_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/util/random.h"
#include "presentation/boot_game.h"
#include "presentation/layered_song_reader.h"
#include "presentation/scene_loader.h"
#include "presentation/sfx_layer.h"
#include "presentation/sound_manager.h"

namespace presentation {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

/// The loading tips, one shown on the application's first load.
constexpr std::array kLoadingTips{"loadingTip1", "loadingTip2", "loadingTip3", "loadingTip4", "loadingTip5"};

/// A screen canvas over everything at `sortingOrder`.
GameObject* ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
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
  auto* rect = go.GetComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}

engine::Image* FullScreenPanel(engine::Transform& parent, const std::string& name, Color color) {
  engine::Image* image = ui_kit::Panel(parent, name, {}, {}, color);
  Stretch(image->gameObject());
  return image;
}

void ReadChannelPackages(SceneLoader& loader) {
  auto text = [](std::string& into) {
    return [&into](const engine::OrderedJson& value) {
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
  if (SceneLoader::main) return *SceneLoader::main;
  GameObject* root = ScreenCanvas("SceneLoader", nullptr, 100);
  auto* loader = root->AddComponent<SceneLoader>();
  ReadChannelPackages(*loader);
  loader->sprZorvLogo = PixelArtSprites::Get("presentation/Game Platform Logo");
  loader->sprQplbLogo = PixelArtSprites::Get("presentation/Game Box Logo");
  loader->sprNodLogo = PixelArtSprites::Get("presentation/Store Channel Logo");

  GameObject& screen = FullScreenPanel(root->transform(), "LoadingScreen", {0.06f, 0.05f, 0.08f, 1})->gameObject();
  screen.GetComponent<engine::Image>()->raycastTarget = true;  // nothing behind it takes a touch
  screen.AddComponent<engine::CanvasGroup>();
  loader->loadingScreenObject = &screen;
  ui_kit::Panel(screen.transform(), "LoadingBar", {0, -280}, {640, 20}, {0.2f, 0.17f, 0.22f, 1});
  engine::Image* fill = ui_kit::Panel(screen.transform(), "LoadingBarFill", {0, -280}, {640, 20}, {0.94f, 0.8f, 0.46f, 1});
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  loader->loadingBarFill = fill;

  engine::TextLabel* tip = ui_kit::Label(screen.transform(), "Tip", {0, -200}, {1000, 120}, 30);
  ReplacementText::Show(tip->gameObject(), kLoadingTips[size_t(engine::Random::Range(0, int(kLoadingTips.size())))]);
  loader->tip = &tip->gameObject();
  tip->gameObject().SetActive(false);

  engine::Image* background = FullScreenPanel(screen.transform(), "Logo", {0, 0, 0, 1});
  loader->logo = &background->gameObject();
  loader->imgLogoParent = background;
  engine::Image* image = ui_kit::Panel(background->transform(), "ImgLogo", {}, {256, 256}, Color::white());
  image->gameObject().transform().SetLocalScale({4, 4, 1});  // pixel art, four screen pixels to its pixel
  loader->imgLogo = image;
  background->gameObject().SetActive(false);

  auto* animator = root->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimationLibrary::current().Controller("LoadingScreen"));
  animator->SetEnabled(false);
  loader->loadingScreenAnimator = animator;
  screen.SetActive(false);
  return *loader;
}

SoundManager& InstallSoundManager() {
  if (SoundManager::main) return *SoundManager::main;
  // An effect layer reads the song's loop count before the song's own step moves it on.
  engine::UpdateOrder::Set<SFXLayer>(-1);
  GameObject* go = GameObject::Create("SoundManager");
  auto* manager = go->AddComponent<SoundManager>();
  manager->sfxAudioSource = GameObject::Create("SFX", &go->transform())->AddComponent<engine::AudioSource>();
  manager->pitchedAudioSource = GameObject::Create("PitchedSFX", &go->transform())->AddComponent<engine::AudioSource>();
  manager->musicParent = &GameObject::Create("Music", &go->transform())->transform();
  GameObject* music = engine::Templates::Create("MusicSource");
  music->AddComponent<engine::AudioSource>()->SetLoop(true);
  manager->musicPrefab = music;
  engine::AudioClipLibrary& clips = engine::AudioClipLibrary::current();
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
  logo->SetNativeSize();
  logo->gameObject().transform().SetLocalScale({6, 6, 1});
  canvas->SetActive(false);
  // Woken once its fields are set: waking turns the logo transparent.
  GameObject* go = GameObject::Create("BootGame");
  go->SetActive(false);
  auto* boot = go->AddComponent<BootGame>();
  boot->canvas = canvas;
  boot->dt_logo = logo;
  boot->firstScene = firstScene;
  go->SetActive(true);
}

}  // namespace presentation
