#include "run/run_screen.h"

#include <functional>

#include "combat/pet_placement_icon.h"
#include "core/core_templates.h"
#include "core/input_handler.h"
#include "core/pixel_art_sprites.h"
#include "core/ui_kit.h"
#include "frontend/frontend_templates.h"
#include "frontend/options.h"
#include "frontend/player_stats_display.h"
#include "frontend/replacement_text.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/light_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "presentation/animation_visibility.h"
#include "presentation/enable_animator_after_delay.h"
#include "presentation/presentation_install.h"
#include "presentation/tiler.h"
#include "presentation/top_buttons.h"
#include "publisher/follow.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"

namespace run_screen {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// The halves in world units: the backpack rests at y 2.65 with the bag two units up, so the
/// cells keep their centres on whole units; the map waits to the right.
constexpr Vector3 kBackpackRest{0, 2.65f, 0};
constexpr Vector3 kMapWaiting{25, 2.65f, 0};
/// Prompts are laid out on a 1920 by 1080 sheet anchored at the screen's bottom centre.
constexpr float kPromptSheetScale = 720.0f / 1080.0f;
constexpr float kPromptHidden = -105;
constexpr float kTutorialHidden = -240;
/// The bottom bar's row, and the row above it.
constexpr float kBarY = -300;
constexpr float kAboveBarY = -236;
/// The left rotate control's place (the right one mirrors it): the item menu opens hanging from
/// a point above and right of it, and there it covers neither the bag, nor the hero and his
/// status, nor the top bar.
constexpr Vector2 kRotateLeft{-480, 50};

constexpr Color kPanelColour{0.16f, 0.12f, 0.14f, 0.92f};
constexpr Color kHighlightColour{1, 0.8f, 0.45f, 1};

GameObject& Tagged(const char* tag) {
  GameObject* found = GameObject::FindWithTag(tag);
  if (!found) engine::Debug::LogError(std::string("The run screen needs an object tagged ") + tag);
  return found ? *found : *GameObject::Create(tag);
}

engine::Animator* Animate(GameObject& go, const char* controller) {
  auto* animator = go.AddComponent<engine::Animator>();
  animator->SetController(engine::AnimationLibrary::current().Controller(controller));
  go.AddComponent<AnimationVisibility>();
  return animator;
}

/// A bottom-bar button that pops in and shrinks away.
GameObject* BarButton(engine::Transform& bar, const char* name, const char* key, Vector2 at, Vector2 size,
                      std::function<void()> onClick, const std::string& padButton = {}) {
  GameObject* go = ui_kit::KeyButton(bar, name, key, at, size, std::move(onClick), padButton);
  Animate(*go, "RunButton");
  go->SetActive(false);
  return go;
}

void Run(void (GameManager::*action)()) {
  if (GameManager::main) (GameManager::main->*action)();
}

GameObject* SpriteObject(const char* name, engine::Transform* parent, const char* picture, int sortingOrder) {
  GameObject* go = GameObject::Create(name, parent);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = PixelArtSprites::Get(picture);
  renderer->sortingOrder = sortingOrder;
  return go;
}

/// A label showing the text of a key, in the current language and again after a change.
engine::TextLabel* KeyLabel(engine::Transform& parent, const char* name, const char* key, Vector2 at, Vector2 size,
                            float fontSize) {
  engine::TextLabel* label = ui_kit::Label(parent, name, at, size, fontSize);
  auto* text = label->gameObject().AddComponent<ReplacementText>();
  text->key = key;
  text->ReplaceText();
  return label;
}

engine::Image* Icon(engine::Transform& parent, const char* name, const char* picture, Vector2 at, Vector2 size) {
  engine::Image* image = ui_kit::Panel(parent, name, at, size, Color::white());
  image->sprite = PixelArtSprites::Get(picture);
  return image;
}

// ---- the halves ----

void BuildHalves(GameManager& run) {
  GameObject* inventory = GameObject::Create("Inventory");
  inventory->tag = "Inventory";
  inventory->transform().SetPosition(kBackpackRest);
  // The bag moves together with what holds it (the hero's frame around the squares).
  for (const char* part : {"GridParent", "ItemParent"}) Tagged(part).transform().root()->SetParent(&inventory->transform());
  run.inventoryTransform = &inventory->transform();

  GameObject* map = GameObject::Create("Map");
  map->transform().SetPosition(kMapWaiting);
  GameObject* sheet = SpriteObject("Parchment", &map->transform(), "run/Map Parchment", -2);
  sheet->transform().SetLocalScale({9, 9, 1});
  GameObject* rooms = GameObject::Create("RoomsParent", &map->transform());
  rooms->tag = "RoomsParent";
  run.mapTransform = &map->transform();
}

/// The light over the run, the fade over the whole view (under the backpack, which is drawn above
/// it at a death) and the target marker with its two corners.
void BuildWorldMarks(GameManager& run) {
  auto* light = GameObject::Create("Global Light 2D")->AddComponent<engine::Light2D>();
  light->lightType = engine::Light2DType::Global;
  // Twice white, so the brightness option's middle (0.5) shows the pictures as drawn.
  light->color = {2, 2, 2, 1};
  run.globalLight = light;

  GameObject* fade = SpriteObject("FadeOut", nullptr, "run/Fade", 1);
  fade->transform().SetLocalScale({16 * 22, 16 * 13, 1});
  fade->GetComponent<engine::SpriteRenderer>()->color = {0, 0, 0, 0};
  Animate(*fade, "FadeOut");
  fade->SetActive(false);
  run.fadeOut = fade;

  GameObject* marker = GameObject::Create("TargetMarker");
  for (const auto& [name, at, mirrored] : {std::tuple{"UpperLeft", Vector3{-0.7f, 0.7f, 0}, false},
                                          std::tuple{"LowerRight", Vector3{0.7f, -0.7f, 0}, true}}) {
    GameObject* corner = SpriteObject(name, &marker->transform(), "run/Target Corner", 3);
    corner->transform().SetLocalPosition(at);
    auto* renderer = corner->GetComponent<engine::SpriteRenderer>();
    renderer->flipX = renderer->flipY = mirrored;
  }
  marker->SetActive(false);
  run.targetTransform = &marker->transform();
}

// ---- the top bar ----

void BuildTopBar(GameManager& run, engine::Transform& ui) {
  run.floorText = ui_kit::Label(ui, "Floor", {-500, 298}, {260, 32}, 24, engine::TextAlignment::Left);
  Icon(ui, "GoldIcon", "run/Coin", {-618, 266}, {24, 24});
  run.goldText = ui_kit::Label(ui, "Gold", {-488, 266}, {236, 32}, 24, engine::TextAlignment::Left);
  // The curse counter, hidden while the curse pool is empty.
  GameObject* curses = ui_kit::Rect(ui, "CurseCounter", {-500, 234}, {260, 32});
  Icon(curses->transform(), "CurseIcon", "run/Curse", {-118, 0}, {24, 24});
  run.curseText = ui_kit::Label(curses->transform(), "Curses", {12, 0}, {236, 32}, 24, engine::TextAlignment::Left);
  curses->SetActive(false);
  GameObject* title = ui_kit::Rect(ui, "RunTypeText", {0, 336}, {640, 36});
  title->tag = "RunTypeText";
  ui_kit::Label(title->transform(), "Title", {}, {640, 36}, 24);

  // Pointer-only: a pad reaches the options and the encyclopedia through the pause menu.
  GameObject* pointerOnly = ui_kit::Rect(ui, "TopButtons", {}, {});
  pointerOnly->AddComponent<TopButtons>();
  ui_kit::KeyButton(pointerOnly->transform(), "OptionsButton", "rs3", {586, 330}, {96, 44}, [] { Run(&GameManager::ShowOptions); });
  ui_kit::KeyButton(pointerOnly->transform(), "AtlasButton", "rs4", {470, 330}, {124, 44}, [] { Run(&GameManager::ShowItemAtlas); });

  GameObject* views = ui_kit::Rect(ui, "MapAndBackpackButtons", {330, 330}, {140, 52});
  run.mapandInventoryButtons = views;
  const auto viewButton = [&](const char* name, const char* key, const char* picture, std::function<void()> onClick) {
    GameObject* button = ui_kit::KeyButton(views->transform(), name, key, {}, {140, 52}, onClick);
    button->GetComponentInChildren<engine::TextLabel>()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({14, 0});
    Icon(button->transform(), "Icon", picture, {-48, 0}, {32, 32});
    // The pad reaches both with Y (and Select); in battle with Select alone.
    auto* pad = button->AddComponent<InputHandler>();
    pad->key = InputHandler::Key::Y;
    pad->alternateKeys = {InputHandler::Key::Select};
    pad->showIcon = InputHandler::ShowIcon::ControllerOnly;
    pad->customEvent.AddPersistentListener(std::move(onClick));
    return button;
  };
  GameObject* map = viewButton("MapButton", "rs1", "run/Map", [] {
    if (GameManager::main) GameManager::main->ShowMap(false);
  });
  map->tag = "MapButton";
  GameObject* backpack = viewButton("BackpackButton", "rs2", "run/Backpack", [] { Run(&GameManager::ShowInventory); });
  backpack->SetActive(false);
  run.mapButton = map;
  run.inventoryButton = backpack;
  run.mapInputHandler = map->GetComponent<InputHandler>();
  run.inventoryInputHandler = backpack->GetComponent<InputHandler>();
}

// ---- the bottom bar ----

/// A group of battle buttons laid out right to left from its right edge; its first child
/// decorates it while it holds a button.
GameObject* ButtonGroup(engine::Transform& ui, const char* name) {
  GameObject* go = ui_kit::Rect(ui, name, {226, kBarY}, {460, 56});
  Animate(*go, "BattleActionButtons");
  auto* layout = go->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 8;
  // However many buttons the hero has (three at most), they end left of the end-turn button and
  // clear of the items offered beside the bag.
  layout->childAlignment = engine::TextAnchor::MiddleRight;
  GameObject* decoration = GameObject::Create("Decoration", &go->transform());
  decoration->tag = "Scenery";
  decoration->AddComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
  return go;
}

void BuildBottomBar(GameManager& run, engine::Transform& ui) {
  GameObject* bar = ui_kit::Rect(ui, "BottomBar", {}, {1280, 720});
  engine::Transform& row = bar->transform();
  // The pad's north face ends the turn, as it starts the battle.
  run.endTurnButton = BarButton(row, "EndTurnButton", "bt1", {540, kBarY}, {160, 56}, [] { Run(&GameManager::NextTurnButton); },
                                "contextualAction");

  // The finish button's first child is the glow shown with it.
  GameObject* finish = ui_kit::Rect(row, "FinishReorganizingButton", {540, kBarY}, {160, 56});
  ui_kit::Panel(finish->transform(), "Glow", {}, {172, 68}, kHighlightColour);
  ui_kit::DressButton(*finish, "gm1", {160, 56}, [] { Run(&GameManager::FinishReorganizeButton); });
  Animate(*finish, "RunButton");
  finish->SetActive(false);
  run.finishReorganizingButton = finish;
  run.endReorganizeText = finish->GetComponentInChildren<engine::TextLabel>(true);

  // Nothing shows the skip control; pressed, it skips a special reorganisation.
  run.skipReorganizingButton = BarButton(row, "SkipReorganizingButton", "rs5", {360, kBarY}, {160, 56},
                                         [] { Run(&GameManager::SkipReorganizeButton); });
  // The warning about items left outside the backpack, above the finish control.
  engine::TextLabel* warning = ui_kit::Label(row, "SkipDamageText", {420, kAboveBarY}, {400, 48}, 22,
                                             engine::TextAlignment::Right, kHighlightColour);
  warning->gameObject().SetActive(false);
  run.skipDamageText = warning;
  run.stopActionButton =
      BarButton(row, "StopActionButton", "rs6", {540, kAboveBarY}, {160, 56}, [] { Run(&GameManager::StopRepeatActionButton); });
  run.HideReward = BarButton(row, "HideRewardButton", "gm14a", {-540, kBarY}, {180, 56},
                            [] { Run(&GameManager::OnClickHideRewardButton); });
  run.txtHideReward = run.HideReward->GetComponentInChildren<engine::TextLabel>(true);
  run.btnShowOrHideCarvingn = BarButton(row, "ShowOrHideCarvingButton", "gm14ac", {-540, kAboveBarY}, {180, 56},
                                        [] { Run(&GameManager::OnClickShowOrHideCarving); });
  run.afterBattleButton =
      BarButton(row, "AfterBattleButton", "rs8", {540, kBarY}, {160, 56}, [] { Run(&GameManager::AfterBattleButtonPressed); });

  // The rotate controls turn the held item (one finger holds it, another presses); shown while an
  // item is held or a loose item's menu is open, and the item menu opens beside the left one,
  // clear of the bag.
  run.rotateButton = BarButton(row, "RotateLeftButton", "rs17", kRotateLeft, {120, 56}, [] { GameManager::RotateAll(90); });
  run.rightRotateButton = BarButton(row, "RotateRightButton", "rs18", {-kRotateLeft.x, kRotateLeft.y}, {120, 56},
                                    [] { GameManager::RotateAll(-90); });

  GameObject* battle = ButtonGroup(ui, "BattleActionButtons");
  battle->SetActive(false);
  run.battleActionButtons = battle;
  run.outOfBattleButtons = ButtonGroup(ui, "OutOfBattleButtons");

  GameObject* reorganize = &ui_kit::Panel(ui, "ReorganizePrompt", {226, kAboveBarY}, {300, 48}, kPanelColour)->gameObject();
  KeyLabel(reorganize->transform(), "Label", "rs9", {}, {300, 48}, 22);
  Animate(*reorganize, "ReorganizePrompt");
  reorganize->SetActive(false);
  run.reorganizePrompt = reorganize;

  // Zodo's hand keeps this room free at the bottom of the screen.
  GameObject* hand = ui_kit::Rect(ui, "CarvingSpacer", {0, -330}, {900, 60});
  hand->SetActive(false);
  run.carvingSpacerForVuzi = hand;
}

// ---- the prompt bar, the tutorial panel, the banner and the death screen ----

void BuildPrompts(GameManager& run, engine::Transform& ui) {
  GameObject* sheet = ui_kit::Rect(ui, "PromptSheet", {0, -360}, {1920, 0});
  sheet->transform().SetLocalScale({kPromptSheetScale, kPromptSheetScale, 1});
  const auto panel = [&](const char* name, Vector2 size, float hiddenY, Vector2 pivot) {
    engine::Image* image = ui_kit::Panel(sheet->transform(), name, {}, size, kPanelColour);
    auto* rect = image->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition({0, hiddenY});
    engine::TextLabel* text = ui_kit::Label(image->transform(), "Text", {}, size - Vector2{40, 10}, 36);
    text->gameObject().AddComponent<ReplacementText>();
    return text;
  };
  // The prompt bar stands on its lower edge: shown, it lies between the bag's squares and the top
  // row of offers, narrow enough to leave the hero's health line free; a long prompt shrinks.
  engine::TextLabel* prompt = panel("PromptBar", {860, 64}, kPromptHidden, {0.5f, 0});
  prompt->enableAutoSizing = true;
  prompt->fontSizeMin = 20;
  prompt->fontSizeMax = 32;
  run.promptTrans = prompt->transform().parent();
  run.tutorialText = panel("TutorialPanel", {1200, 180}, kTutorialHidden, {0.5f, 0.5f})->transform().parent();
}

void BuildBanner(GameManager& run, engine::Transform& ui) {
  GameObject* banner = &ui_kit::Panel(ui, "Announcement", {0, 262}, {720, 72}, kPanelColour)->gameObject();
  ui_kit::Label(banner->transform(), "Text", {}, {720, 72}, 48)->gameObject().AddComponent<ReplacementText>();
  run.announcementAnimator = Animate(*banner, "Announcement");
  banner->SetActive(false);
}

void BuildDeathScreen(GameManager& run, engine::Transform& ui) {
  GameObject* screen = &ui_kit::Panel(ui, "DeathScreen", {0, -40}, {640, 300}, kPanelColour)->gameObject();
  screen->GetComponent<engine::Image>()->raycastTarget = true;
  engine::Transform& panel = screen->transform();
  KeyLabel(panel, "Title", "rs10", {0, 90}, {600, 64}, 48);
  run.retryRunButton = ui_kit::KeyButton(panel, "RetryButton", "rs11", {-200, -60}, {180, 56}, [] { Run(&GameManager::Retry); });
  run.quitToMenuButton =
      ui_kit::KeyButton(panel, "QuitToMenuButton", "rs12", {0, -60}, {180, 56}, [] { Run(&GameManager::QuitOnLoss); });
  run.quitToRodaruzButton = ui_kit::KeyButton(panel, "ReturnToTownButton", "rs13", {200, -60}, {180, 56},
                                              [] { Run(&GameManager::ReturnToRodaruz); });
  screen->SetActive(false);
  run.retryButton = screen;
}

// ---- templates ----

/// A text that rises from where it is made and removes itself; a drifting one (the gold and
/// curse indicators) falls instead, its body given a velocity by whoever makes it.
GameObject* RisingText(const char* name, float fontSize, Color colour, bool drifting = false) {
  GameObject* root = engine::Templates::Create(name);
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({420, 56});
  ui_kit::Label(root->transform(), "Text", {}, {420, 56}, fontSize, engine::TextAlignment::Center, colour);
  Animate(*root, drifting ? "Indicator" : "PopUp");
  if (drifting) root->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
  return root;
}

/// The marker of a lucky find: a golden word that rises by the item and removes itself.
GameObject* LuckyMessage() {
  GameObject* root = engine::Templates::Create("LuckyMessage");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({240, 48});
  engine::TextLabel* text = KeyLabel(root->transform(), "Text", "rs15", {}, {240, 48}, 26);
  text->color = {1, 0.85f, 0.3f, 1};
  // Several finds at once are announced one after another.
  auto* reveal = root->AddComponent<EnableAnimatorAfterDelay>();
  reveal->animator = Animate(*root, "PopUp");
  reveal->animator->SetEnabled(false);
  reveal->text = text;
  root->AddComponent<Follow>();
  return root;
}

/// The run-statistics panel: the last save above the counters in two columns, in a box whose
/// "Out" switches it off, after which the panel removes itself.
GameObject* StatsBox() {
  GameObject* root = engine::Templates::Create("StatsBox");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({900, 560});
  engine::Transform& box = ui_kit::Panel(root->transform(), "Box", {}, {900, 560}, kPanelColour)->transform();
  KeyLabel(box, "Title", "rs16", {0, 232}, {860, 56}, 40);
  auto* panel = root->AddComponent<PlayerStatsDisplay>();
  panel->gameSave = ui_kit::Label(box, "LastSave", {0, 180}, {820, 40}, 26);
  panel->gameStats = ui_kit::Label(box, "Stats", {-210, 0}, {400, 300}, 24);
  panel->gameStatsRight = ui_kit::Label(box, "StatsRight", {210, 0}, {400, 300}, 24);
  ui_kit::KeyButton(box, "CloseButton", "rs14", {0, -230}, {180, 56}, [] {
    if (auto* open = engine::FindObjectOfType<PlayerStatsDisplay>()) open->EndEvent();
  }, "cancel");
  panel->eventBoxAnimator = Animate(box.gameObject(), "SaveMenuBox");
  return root;
}

/// The burst of an item destroyed, put away or used up: the run director shapes it like the
/// item's picture and tints it with its colour; the particles fall apart and fade.
GameObject* ItemDestroyParticles() {
  GameObject* root = engine::Templates::Create("ItemDestroyParticles");
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.5f;
  particles->main.startLifetime = 0.6f;
  particles->main.startSpeed = 1.5f;
  particles->main.startSize = 2 / PixelArtSprites::kPixelsPerUnit;
  particles->main.gravityModifier = 0.4f;
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 40, 1, 0.01f}};
  return root;
}

/// The closing fade of a won mission: black over the whole interface.
GameObject* ClosingFade() {
  GameObject* root = engine::Templates::Create("ClosingFade");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({2600, 1500});
  root->AddComponent<engine::Image>()->color = {0, 0, 0, 1};
  return root;
}

void BuildTemplates(GameManager& run) {
  run.statsBoxPrefab = StatsBox();
  run.fadeOutPrefab = ClosingFade();
  run.itemDestroyParticlePrefab = ItemDestroyParticles();
  run.popUpPrefab = RisingText("PopUp", 30, Color::white());
  run.goldIndicatorPrefab = RisingText("GoldIndicator", 30, {1, 0.8f, 0.46f, 1}, true);
  run.curseIndicatorPrefab = RisingText("CurseIndicator", 30, {0.75f, 0.45f, 0.85f, 1}, true);
  run.luckyMessagePrefab = LuckyMessage();
  // The encyclopedia is the front end's authored window.
  FrontendTemplates::RegisterAll();
  run.itemAtlasPrefab = engine::Templates::Get("ItemAtlas");

  // A square an item that arrived in play may be placed on.
  GameObject* square = engine::Templates::Create("PlacementSquare");
  square->AddComponent<engine::SpriteRenderer>()->sortingOrder = 10;
  auto* tile = square->AddComponent<Tiler>();
  tile->type = Tiler::Type::SpecialReorganizationArea;
  tile->sprites = {PixelArtSprites::Get("run/Placement Square")};
  presentation::DressTilerFade(*square);
  run.highlightAreaForValidPlacement = square;

  // The place a new pet may take in the battle row, clicked to choose it; it follows its spacer.
  GameObject* icon = engine::Templates::Create("PetPlacementIcon");
  auto* picture = icon->AddComponent<engine::SpriteRenderer>();
  picture->sprite = PixelArtSprites::Get("run/Pet Place");
  picture->sortingOrder = 5;
  icon->AddComponent<engine::BoxCollider2D>();
  icon->AddComponent<PetPlacementIcon>();
  icon->AddComponent<Follow>();
  run.petPlacementIcon = icon;
}

}  // namespace

void Install(GameManager& run) {
  engine::Transform& ui = Tagged("UI Canvas").transform();
  BuildHalves(run);
  BuildWorldMarks(run);
  BuildTopBar(run, ui);
  BuildBottomBar(run, ui);
  BuildPrompts(run, ui);
  BuildBanner(run, ui);
  BuildDeathScreen(run, ui);
  BuildTemplates(run);
  // The curse pool lasts the whole scene; its children are the pooled curses.
  GameObject::Create("CurseManager")->AddComponent<CurseManager>();
}

}  // namespace run_screen
