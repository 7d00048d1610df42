// The dungeon's part of the scene "Game".
#include "dungeon/dungeon_install.h"

#include <string>
#include <vector>

#include "core/pixel_art_sprites.h"
#include "core/ui_kit.h"
#include "dungeon/doom_room_block_templates.h"
#include "heroes/item_part_templates.h"
#include "dungeon/dungeon_level_assets.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

namespace dungeon {
namespace {

using engine::GameObject;

/// The black screen over the run screen between two floors: the area's name and the floor.
void BuildLevelTransition(GameManager& run, engine::Transform& ui) {
  // The panel covers the 1920 by 1080 canvas area. It is switched off once its labels and animator
  // are in place, and the run keeps references to the screen and both labels so that it can fill
  // and show them later.
  GameObject* screen = &ui_kit::Panel(ui, "LevelTransition", {}, {1920, 1080}, engine::Color::black())->gameObject();
  screen->AddComponent<engine::CanvasGroup>();
  screen->AddComponent<engine::Animator>()->SetController(engine::AnimationLibrary::current().Controller("LevelTransition"));
  run.levelName = ui_kit::Label(screen->transform(), "LevelName", {0, 40}, {1000, 72}, 56);
  run.levelPart = ui_kit::Label(screen->transform(), "LevelPart", {0, -40}, {1000, 48}, 32);
  screen->SetActive(false);
  run.levelTransition = screen;
}

/// Behind everything the run shows, in the level's colour.
void BuildBackgroundColorSquare(GameManager& run) {
  GameObject* square = GameObject::Create("BackgroundColorSquare");
  auto* renderer = square->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = PixelArtSprites::Get("dungeon/Backdrop Square");
  // Far below the path's 5 and the arrow's 6, which keeps the square behind them.
  renderer->sortingOrder = -100;
  // Stretches the sprite to 352 by 208 times its own size.
  square->transform().SetLocalScale({16 * 22, 16 * 13, 1});
  run.backgroundColorSquareRenderer = renderer;
}

/// The three variants of the fifteen room shapes, by shape index.
void LoadRoomSprites(DungeonSpawner& spawner) {
  // Each list is filled in shape order, so a shape's number is its index in all three. Shape 3 is
  // read as "map/Room 3 a", "map/Room 3 b" and "map/Room 3 c", and each of them lands at index 3
  // of its own list.
  std::vector<engine::SpritePtr>* variants[] = {&spawner.roomSprites, &spawner.roomSprites2, &spawner.roomSprites3};
  for (int variant = 0; variant < 3; ++variant) {
    for (int shape = 0; shape < DungeonRoomSelector::kRoomShapes; ++shape) {
      variants[variant]->push_back(
          PixelArtSprites::Get("map/Room " + std::to_string(shape) + " " + char('a' + variant)));
    }
  }
}

/// The floor map's own objects: the rooms' parent and the fog edges on the spawner, the path
/// preview with its arrow, and the hero's figure.
void BuildMap(GameManager& run, DungeonSpawner& spawner) {
  // Without the rooms' parent the scene has no map to fill. The spawner then keeps no parent or
  // fog, and the run gets no hero figure from here, which Install allows for.
  GameObject* rooms = GameObject::FindWithTag("RoomsParent");
  if (!rooms) return;
  spawner.roomsParent = &rooms->transform();
  ItemPartTemplates::RegisterAll();
  spawner.roomFade = engine::Templates::Get("RoomFade");
  // The order of this list fixes the indices in roomFadeSprites: 0 right, 1 left, 2 up, 3 down.
  // Code that picks an edge by index depends on it.
  for (const char* edge : {"Right", "Left", "Up", "Down"}) {
    spawner.roomFadeSprites.push_back(PixelArtSprites::Get(std::string("map/Fog Edge ") + edge));
  }
  // The line and the figure hang from the top of the hierarchy that holds the rooms, not from the
  // rooms' parent, so clearing that parent's children does not take them along.
  engine::Transform& map = *rooms->transform().root();

  GameObject* line = GameObject::Create("PointLine", &map);
  auto* path = line->AddComponent<engine::LineRenderer>();
  path->SetWidth(0.08f);
  path->SetColor({0.82f, 0.27f, 0.28f, 1});
  path->sortingOrder = 5;
  GameObject* arrow = GameObject::Create("Arrow", &line->transform());
  auto* head = arrow->AddComponent<engine::SpriteRenderer>();
  head->sprite = PixelArtSprites::Get("map/Path Arrow");
  // One above the line, so the arrowhead is drawn over the end of the path. It is a child of the
  // line and starts hidden.
  head->sortingOrder = 6;
  arrow->SetActive(false);

  // The figure is made from the template of that name. If none can be made, the run's
  // dungeonPlayer is left as it was.
  GameObject* figure = engine::Instantiate(std::string("DungeonPlayer"), map.position(), 0, &map);
  if (!figure) return;
  figure->tag = "DungeonPlayer";
  run.dungeonPlayer = figure->GetComponent<DungeonPlayer>();
}

/// Where a room's event dialogs open: over the run screen, on the UI canvas.
void BuildEventsParent(GameManager& run, engine::Transform& ui) {
  // Gets a RectTransform because it lives on the canvas, where the dialogs are laid out. Only its
  // transform is handed to the run.
  GameObject* parent = GameObject::Create("EventsParent", &ui);
  parent->AddComponent<engine::RectTransform>();
  run.eventsParent = &parent->transform();
}

}  // namespace

// Creates the spawner first, because the room sprites, the room blocks and the map are all written
// into it. The level catalogue is fetched before that, and the first fetch reads the content
// files. The canvas is looked up once and shared by the two steps that build on it.
void Install(GameManager& run) {
  const DungeonLevelAssets& levels = DungeonLevelAssets::Get();
  auto* spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
  spawner->dungeonLevels = levels.dungeonLevels;
  spawner->gameManager = &run;
  LoadRoomSprites(*spawner);
  DoomRoomBlockTemplates::Install(*spawner);
  run.zonesPlayList = levels.zonesPlayList;
  run.chaoticDarkness = levels.chaoticDarkness;
  engine::Transform& ui = GameObject::FindWithTag("UI Canvas")->transform();
  BuildEventsParent(run, ui);
  // Built after the events parent, which makes it the later child of the canvas.
  BuildLevelTransition(run, ui);
  BuildBackgroundColorSquare(run);
  BuildMap(run, *spawner);
  // Has to follow BuildMap, which is where the figure is made. The test covers a scene without a
  // rooms' parent and a figure that could not be created.
  if (run.dungeonPlayer) spawner->player = &run.dungeonPlayer->gameObject();
}

}  // namespace dungeon
