// The town's part of the scene "Overworld".
#include "town/town_install.h"

#include <string>
#include <vector>

#include "core/pixel_art_sprites.h"
#include "core/singleton.h"
#include "core/pop_up_manager.h"
#include "core/ui_kit.h"
#include "frontend/frontend_templates.h"
#include "heroes/authored_fields.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/grid/grid.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tilemap.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_button.h"
#include "town/overworld_button_group.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_generator.h"
#include "town/overworld_manager.h"
#include "town/overworld_resource_display.h"
#include "town/overworld_resource_manager.h"
#include "town/overworld_save_manager.h"
#include "town/overworld_tile_manager.h"
#include "town/raid_install.h"
#include "town/raid_manager.h"
#include "town/splash_particles.h"
#include "town/storage_install.h"
#include "town/tilemap_custom_saver.h"
#include "town/town_template_readers.h"
#include "town/town_tiles.h"

namespace town {
namespace {

using engine::GameObject;
using engine::OrderedJson;
using engine::Vector2;
using Fields = authored::Fields;

/// What content/town/town.json authors.
struct TownLayout {
  // The ground's lower-left cell and its extent in cells. An origin of -10 with a size of 20
  // covers cells -10 to 9.
  engine::Vector2Int origin, size;
  std::string groundSprite;
  // Sprite name and frequency; an empty name stands for a variant that places no tile.
  std::vector<std::pair<std::string, int>> grassVariants;
  // Each inner list is x0, y0, x1, y1. ReadRectangles guarantees the four entries, which
  // FillRectangles then indexes without checking.
  std::vector<std::vector<int>> water, paths;
  struct Boundary {
    std::string name;
    Vector2 centre, size;
  };
  std::vector<Boundary> boundaries;
  // riverAreas is either empty or holds four corners, which ReadLayout enforces and BuildMarkers
  // relies on.
  std::vector<Vector2> bridgeSpots, riverAreas;
  std::vector<std::string> catalogue, tileOffers;
  std::string structures;
  Vector2 camera;
  RaidLayout raid;
  HintsLayout hints;
};

// The cast drops the fraction towards zero, so 3.9 becomes 3 and -2.5 becomes -2, not -3. Authored
// cells should be whole numbers.
engine::Vector2Int WholeCell(Vector2 v) { return {int(v.x), int(v.y)}; }

std::vector<std::vector<int>> ReadRectangles(const OrderedJson& value) {
  std::vector<std::vector<int>> rectangles;
  Fields::Each(value, [&](const OrderedJson& entry, size_t) {
    std::vector<int> corners;
    for (const auto& number : Fields::List(entry)) corners.push_back(ReadAuthored<int>(number));
    // The exception ends the whole read and is logged by ReadLayout. Only the count is checked,
    // not the order of the corners.
    if (corners.size() != 4) throw std::invalid_argument("expected [x0, y0, x1, y1]");
    rectangles.push_back(corners);
  });
  return rectangles;
}

// Yields a complete layout or nothing. Failures to read, parse or interpret the file are each
// logged here with its path, so Install only has to test whether a layout came back.
std::optional<TownLayout> ReadLayout() {
  const std::filesystem::path file = engine::Application::contentPath() / "town" / "town.json";
  std::string why;
  const std::optional<std::string> text = engine::File::ReadAllText(file);
  // Parsing is tried only when the file could be read; why is filled by the parser, and the
  // message below chooses between the two causes by testing text.
  const std::optional<OrderedJson> document = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
  if (!document) {
    engine::Debug::LogError(file.string() + ": " + (text ? why : "cannot be read"));
    return std::nullopt;
  }
  try {
    TownLayout town;
    Fields fields(*document);
    fields.With("ground", [&](const OrderedJson& v) {
      Fields ground(v);
      ground.With("origin", [&](const OrderedJson& o) { town.origin = WholeCell(Fields::ToVector(o)); });
      ground.With("size", [&](const OrderedJson& o) { town.size = WholeCell(Fields::ToVector(o)); });
      ground.Read("sprite", town.groundSprite);
      // Done closes each object after its known keys have been read, and is what refuses a key
      // left over. A new key therefore needs its read before this call, in the object that holds
      // it.
      ground.Done();
    });
    fields.With("grassVariants", [&](const OrderedJson& v) {
      Fields::Each(v, [&](const OrderedJson& entry, size_t) {
        Fields variant(entry);
        std::pair<std::string, int> made;
        variant.Read("sprite", made.first);
        variant.Read("frequency", made.second);
        variant.Done();
        town.grassVariants.push_back(made);
      });
    });
    fields.With("water", [&](const OrderedJson& v) { town.water = ReadRectangles(v); });
    fields.With("paths", [&](const OrderedJson& v) { town.paths = ReadRectangles(v); });
    fields.With("boundaries", [&](const OrderedJson& v) {
      Fields::Each(v, [&](const OrderedJson& entry, size_t) {
        Fields boundary(entry);
        TownLayout::Boundary made;
        boundary.Read("name", made.name);
        boundary.ReadVector("centre", made.centre);
        boundary.ReadVector("size", made.size);
        boundary.Done();
        town.boundaries.push_back(made);
      });
    });
    fields.ReadVectors("bridgeSpots", town.bridgeSpots);
    fields.ReadVectors("riverAreas", town.riverAreas);
    // Checked here because BuildMarkers uses the corner's index to pick one of four fields on the
    // manager; a fifth corner would run past them. An empty list is allowed and creates no
    // markers.
    if (!town.riverAreas.empty() && town.riverAreas.size() != 4) throw std::invalid_argument("riverAreas: expected four corners");
    fields.Read("catalogue", town.catalogue);
    fields.Read("tileOffers", town.tileOffers);
    fields.Read("structures", town.structures);
    fields.ReadVector("camera", town.camera);
    fields.With("raid", [&](const OrderedJson& v) { town.raid = ReadRaid(v); });
    fields.With("hints", [&](const OrderedJson& v) { town.hints = ReadHints(v); });
    fields.Done();
    return town;
  } catch (const std::exception& error) {
    // What was read before the error is dropped with the local layout, so no half-filled town
    // reaches the builders.
    engine::Debug::LogError(file.string() + ": " + error.what());
    return std::nullopt;
  }
}

// Makes a child of the grid that carries both the cells and their renderer; sortingOrder decides
// which layer is drawn over which.
engine::Tilemap* NewTilemap(GameObject& grid, const char* name, int sortingOrder) {
  GameObject* layer = GameObject::Create(name, &grid.transform());
  auto* map = layer->AddComponent<engine::Tilemap>();
  layer->AddComponent<engine::TilemapRenderer>()->sortingOrder = sortingOrder;
  return map;
}

// The tile is named after its sprite. Each call makes a new tile, so callers that need one shared
// identity must keep the result, as BuildGround does with grass.
std::shared_ptr<engine::Tile> PlainTile(const std::string& sprite) {
  auto tile = std::make_shared<engine::Tile>();
  tile->name = sprite;
  tile->sprite = PixelArtSprites::Get(sprite);
  return tile;
}

// Both corners are included: [0, 0, 2, 1] paints three columns of two cells, six in all. A
// rectangle whose first corner exceeds its second on either axis paints nothing.
void FillRectangles(engine::Tilemap& map, const std::vector<std::vector<int>>& rectangles, const engine::TilePtr& tile) {
  for (const std::vector<int>& r : rectangles) {
    for (int x = r[0]; x <= r[2]; ++x) {
      for (int y = r[1]; y <= r[3]; ++y) map.SetTile({x, y, 0}, tile);
    }
  }
}

/// The grid, the grass, the path tilemap with its water, and their helpers.
void BuildGround(const TownLayout& town, Overworld_Manager& manager) {
  GameObject* grid = GameObject::Create("Grid");
  grid->AddComponent<engine::Grid>();
  // The grid is shared statically by the grid objects, so it is set here, before Install places
  // the authored structures.
  GridObject::grid = grid->GetComponent<engine::Grid>();
  // The orders -30, -29 and -28 put the grass variants over the plain background, and the paths
  // and water over both.
  engine::Tilemap* background = NewTilemap(*grid, "Background", -30);
  engine::Tilemap* grassy = NewTilemap(*grid, "Grass", -29);
  engine::Tilemap* paths = NewTilemap(*grid, "Paths", -28);
  const auto grass = PlainTile(town.groundSprite);
  // One is subtracted because FillRectangles includes the far corner; without it the ground would
  // be a row and a column too large.
  FillRectangles(*background, {{town.origin.x, town.origin.y, town.origin.x + town.size.x - 1, town.origin.y + town.size.y - 1}},
                 grass);
  auto* generator = grid->AddComponent<Overworld_Generator>();
  generator->backgroundTilemap = background;
  generator->grassyTilemap = grassy;
  // The same tile object that fills the background, so the generator can recognise those cells by
  // identity as well as by name.
  generator->replacementTile = grass;
  for (const auto& [sprite, frequency] : town.grassVariants) {
    // An empty sprite name becomes a null tile that still carries its frequency, so the entry must
    // not be skipped.
    generator->tilesAndFrequencies.push_back({sprite.empty() ? nullptr : PlainTile(sprite), frequency});
  }
  // Water goes in first. Where a path rectangle overlaps it, the later SetTile replaces the water,
  // so the cell ends as path.
  FillRectangles(*paths, town.water, TownTiles::Get("Water"));
  FillRectangles(*paths, town.paths, TownTiles::Get("Path"));
  auto* tiles = paths->gameObject().AddComponent<Overworld_TileManager>();
  tiles->tilemap = paths;
  auto* saver = paths->gameObject().AddComponent<TilemapCustomSaver>();
  saver->tilemap = paths;
  // The order of TownTiles::All becomes the palette, and a kind's position is the digit written in
  // the tile text. Reordering the kinds would change what existing texts mean, and more than ten
  // cannot be saved.
  saver->tiles.assign(TownTiles::All().begin(), TownTiles::All().end());
  manager.tilemap = paths;
  manager.waterTile = TownTiles::Get("Water");
}

/// The boundaries, the bridge spots and the river markers.
void BuildMarkers(const TownLayout& town, Overworld_Manager& manager) {
  GameObject* boundaries = GameObject::Create("Boundaries");
  for (const TownLayout::Boundary& boundary : town.boundaries) {
    GameObject* made = GameObject::Create(boundary.name, &boundaries->transform());
    made->tag = "Boundry";
    made->transform().SetPosition({boundary.centre.x, boundary.centre.y, 0});
    made->AddComponent<engine::BoxCollider2D>()->SetSize(boundary.size);
    auto* entry = made->AddComponent<GridObject>();
    // The boundary carries its mark twice: as the object's tag string and as the grid object's
    // tagType. Keep both in step.
    entry->type = GridObject::Type::neither;
    entry->tagType = GridObject::Tag::Boundry;
  }
  GameObject* spots = GameObject::Create("BridgeSpots");
  for (Vector2 at : town.bridgeSpots) GameObject::Create("BridgeSpot", &spots->transform())->transform().SetPosition({at.x, at.y, 0});
  manager.bridgeSpotsParent = &spots->transform();
  // Pointers to the manager's four separate fields, so that the loop can fill them by index. Index
  // 0 fills areaLeftOfRiver1 and names its marker AreaLeftOfRiver1.
  engine::Ref<engine::Transform>* corners[] = {&manager.areaLeftOfRiver1, &manager.areaLeftOfRiver2,
                                               &manager.areaLeftOfRiver3, &manager.areaLeftOfRiver4};
  for (size_t i = 0; i < town.riverAreas.size(); ++i) {
    GameObject* marker = GameObject::Create("AreaLeftOfRiver" + std::to_string(i + 1));
    marker->transform().SetPosition({town.riverAreas[i].x, town.riverAreas[i].y, 0});
    *corners[i] = &marker->transform();
  }
}

/// The preview that follows the cursor while building.
void BuildPreview(Overworld_Manager& manager) {
  GameObject* preview = GameObject::Create("Preview");
  auto* sprite = GameObject::Create("Sprite", &preview->transform())->AddComponent<engine::SpriteRenderer>();
  sprite->sortingOrder = 50;
  // Both the preview's own collider and the footprint's start disabled, so the preview does not
  // count as an obstacle merely by existing.
  preview->AddComponent<engine::BoxCollider2D>()->SetEnabled(false);
  GameObject* footprint = GameObject::Create("Footprint", &preview->transform());
  manager.previewStructureCollider = footprint->AddComponent<engine::BoxCollider2D>();
  manager.previewStructureCollider->SetEnabled(false);
  manager.previewObject = preview;
  manager.previewSpriteRenderer = sprite;
  manager.destroyingSprite = PixelArtSprites::Get("town/Blank Square");
  // The price panel that follows the preview over a structure in demolish mode.
  manager.resourceDisplayPanelPrefab = engine::Templates::Get("Cost Panel");
  manager.resourceDisplayPanelPrefabWithPopulationRequirement = engine::Templates::Get("Cost Panel With Population");
  // Hidden last, once the manager holds its references to the preview, its sprite and its
  // footprint.
  preview->SetActive(false);
}

/// One counter of the top bar: an icon and its counting number.
GameObject* Counter(engine::Transform& bar, const std::string& name, const char* icon, Vector2 at, const char* prefix) {
  GameObject* counter = &ui_kit::Panel(bar, name, at, {150, 48}, {0.1f, 0.08f, 0.12f, 0.8f})->gameObject();
  auto* image = ui_kit::Panel(counter->transform(), "Icon", {-50, 0}, {36, 36}, engine::Color::white());
  image->sprite = PixelArtSprites::Get(std::string("town/") + icon);
  // The display component is handed the label and icon made here; the prefix tells a stock
  // counter, with none, from a gain counter, with a plus sign.
  auto* display = counter->AddComponent<Overworld_ResourceDisplay>();
  display->text = ui_kit::Label(counter->transform(), "Amount", {20, 0}, {100, 40}, 28);
  display->image = image;
  display->prefix = prefix;
  return counter;
}

void BuildCounters(engine::Transform& ui) {
  auto* counters = GameObject::Create("ResourceManager")->AddComponent<Overworld_ResourceManager>();
  GameObject* bar = ui_kit::Rect(ui, "ResourceBar", {0, 320}, {1280, 60});
  counters->foodCounter = Counter(bar->transform(), "Food", "Food", {-450, 0}, "");
  counters->buildingMaterialCounter = Counter(bar->transform(), "BuildingMaterial", "Material", {-290, 0}, "");
  counters->treasureCounter = Counter(bar->transform(), "Treasure", "Treasure", {-130, 0}, "");
  counters->populationCounter = Counter(bar->transform(), "Population", "Population", {30, 0}, "");
  // Each gain counter shares its stock counter's x and icon and sits 52 lower: food is at (-450,
  // 0) and its gain at (-450, -52). Population has no gain counter.
  counters->foodToGainCounter = Counter(bar->transform(), "FoodToGain", "Food", {-450, -52}, "+");
  counters->buildingMaterialToGainCounter = Counter(bar->transform(), "BuildingMaterialToGain", "Material", {-290, -52}, "+");
  counters->treasureToGainCounter = Counter(bar->transform(), "TreasureToGain", "Treasure", {-130, -52}, "+");
}

/// The build bar: its five rows in the building box, the mode buttons, the place button and
/// the prompt; the handlers of the fixed buttons.
Overworld_Button* BuildBuildBar(Overworld_Manager& manager, Overworld_BuildingManager& catalogue, engine::Transform& ui) {
  GameObject* panel = &ui_kit::Panel(ui, "BuildModePanel", {0, -250}, {1280, 220}, {0.1f, 0.08f, 0.12f, 0.85f})->gameObject();
  GameObject* box = ui_kit::Rect(panel->transform(), "BuildingBox", {0, 0}, {1200, 200});
  // Rows are 40 high and their centres are 40 apart, from 70 down to -90, so neighbours touch
  // without overlapping. Each gets a centred layout and a button group, and its transform becomes
  // a parent in the catalogue.
  auto row = [&](const char* name, float y) {
    GameObject* group = ui_kit::Rect(box->transform(), name, {0, y}, {1200, 40});
    auto* layout = group->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    group->AddComponent<Overworld_ButtonGroup>();
    return &group->transform();
  };
  catalogue.buildingParent = row("Buildings", 70);
  catalogue.decorationParent = row("Decorations", 30);
  catalogue.decoration2Parent = row("Decorations2", -10);
  catalogue.decoration3Parent = row("Decorations3", -50);
  catalogue.tilemapParent = row("Tiles", -90);
  catalogue.buildingButtonPrefab = engine::Templates::Get("Build Button");
  manager.buildModePanel = panel;
  manager.nothingBuilding = &ui_kit::Label(panel->transform(), "NothingToBuild", {0, 0}, {600, 40}, 24)->gameObject();
  // The prompt stands on a bar of its own: demolish mode hides the prompt's parent while it asks
  // for the confirming press, which must not take the whole interface with it.
  GameObject* promptBar = ui_kit::Rect(ui, "PromptBar", {0, 250}, {900, 40});
  manager.constructionIndicatorText = ui_kit::Label(promptBar->transform(), "Prompt", {0, 0}, {900, 40}, 26);

  GameObject* buttons = ui_kit::Rect(ui, "BuildButtons", {560, -40}, {160, 300});
  catalogue.buildButtons = buttons;
  // The fixed buttons' handlers, on an object of their own so that no press reaches them.
  auto* handlers = GameObject::Create("BuildBarHandlers")->AddComponent<Overworld_Button>();
  manager.buildModeButton = ui_kit::KeyButton(buttons->transform(), "Build", "townState1", {0, 100}, {150, 48},
                                              [handlers] { handlers->EnterBuildMode(); });
  catalogue.hammerIcon = manager.buildModeButton;  // what the tutorial arrow points at to build
  // The reference to the manager is kept by the listener after this function returns. It refers to
  // the component itself, not to a local, so it holds as long as the manager does.
  catalogue.destroyButton = ui_kit::KeyButton(buttons->transform(), "Demolish", "gm87", {0, 40}, {150, 48}, [&manager] {
    if (Overworld_Manager::IsFreeToMove()) manager.DestroyMode();
  });
  ui_kit::KeyButton(buttons->transform(), "Done", "tb1", {0, -20}, {150, 48}, [handlers] { handlers->ExitBuildMode(); });
  manager.btnPlacement = ui_kit::KeyButton(ui, "Place", "tb2", {0, -110}, {150, 48}, [handlers] { handlers->OnBtnPlacementClick(); });
  manager.btnPlacement->SetActive(false);
  manager.doubleClickBuildLabel = &ui_kit::Label(ui, "PressAgain", {0, 210}, {600, 36}, 22)->gameObject();
  // The developer switch that lets every resource test pass: development builds only.
  engine::Image* switchImage = ui_kit::Panel(ui, "CheatSwitch", {560, 200}, {150, 40}, {0.3f, 0.12f, 0.12f, 0.9f});
  // The panel has to receive pointer hits for the button on it to be pressed.
  switchImage->raycastTarget = true;
  GameObject* cheat = &switchImage->gameObject();
  auto* flip = cheat->AddComponent<engine::Button>();
  flip->targetGraphic = switchImage;
  flip->onClick.AddPersistentListener([&manager] { manager.CheatButton(); });
  manager.cheatButtonText = ui_kit::Label(cheat->transform(), "Label", {0, 0}, {150, 40}, 22);
  // Decided once, while the bar is built: the switch stays hidden without a Singleton or outside
  // development mode, and a later change of the mode does not show it.
  cheat->SetActive(Singleton::Instance && Singleton::Instance->developmentMode);
  return handlers;
}

void BuildSplashes() {
  // Makes one emitter per type, differing in name and type. Neither plays by itself or loops; once
  // started, emission lasts 0.25 s and particles live 0.5 s, so a splash is over after about 0.75
  // s.
  for (SplashParticles::Type type : {SplashParticles::Type::Destroy, SplashParticles::Type::Create}) {
    GameObject* splash = GameObject::Create(type == SplashParticles::Type::Create ? "SplashCreate" : "SplashDestroy");
    auto* particles = splash->AddComponent<engine::ParticleSystem>();
    particles->main.loop = false;
    particles->main.duration = 0.25f;
    particles->main.startLifetime = 0.5f;
    particles->main.startSize = 0.12f;
    particles->main.playOnAwake = false;
    particles->sortingOrder = 30;
    splash->AddComponent<SplashParticles>()->type = type;
  }
}

}  // namespace

// Builds in dependency order: templates, layout, managers, interface, then the ground and what
// stands on it. Later steps use objects and static fields set by earlier ones, so calls should not
// be moved without checking what they read.
void Install() {
  TownTemplates::RegisterAll();
  // A pop-up manager that already exists is kept, so installing does not add a second one.
  if (!PopUpManager::main) GameObject::Create("PopUps")->AddComponent<PopUpManager>()->popUpPrefab = engine::Templates::Get("Town Pop Up");
  const std::optional<TownLayout> town = ReadLayout();
  GameObject* managers = GameObject::Create("TownManagers");
  // The town manager calls the raid as it wakes: it wakes once it knows the raid manager.
  managers->SetActive(false);
  auto* manager = managers->AddComponent<Overworld_Manager>();
  FrontendTemplates::RegisterAll();
  manager->newItemWindowPrefab = manager->newCostumeWindowPrefab = engine::Templates::Get("NewItemWindow");
  if (town) manager->raidManager = InstallRaid(town->raid);
  managers->SetActive(true);
  auto* catalogue = managers->AddComponent<Overworld_BuildingManager>();
  auto* cardManager = managers->AddComponent<Overworld_CardManager>();
  cardManager->overWorldCardPrefab = engine::Templates::Get("Card");
  // Plain texts (a research slot's price, for one) show on the small card.
  cardManager->simpleCardPrefab = engine::Templates::Get("SimpleCard");
  // Without an object tagged SecondaryCanvas the card manager is left with no canvas from here.
  if (GameObject* cards = GameObject::FindWithTag("SecondaryCanvas")) cardManager->cardCanvas = cards->GetComponent<engine::Canvas>();
  managers->AddComponent<engine::PathFinder>();
  GameObject* buildings = GameObject::Create("Buildings");
  buildings->tag = "Buildings";
  manager->buildingsParent = &buildings->transform();
  BuildPreview(*manager);
  BuildSplashes();
  if (GameObject* ui = GameObject::FindWithTag("UI Canvas")) {
    BuildCounters(ui->transform());
    Overworld_Button* handlers = BuildBuildBar(*manager, *catalogue, ui->transform());
    // The storage screen receives the handler object that the build bar returns, so the bar has to
    // be built first.
    InstallStorage(*managers, ui->transform(), *handlers);
  }
  // Without a layout the managers and interface stand, but there is no ground, catalogue, authored
  // structure or save manager.
  if (!town) return;
  // Must precede the rest: it sets the shared grid and creates the layout saver that is looked up
  // below.
  BuildGround(*town, *manager);
  BuildMarkers(*town, *manager);
  // A name without a template is skipped silently. The catalogue is filled before the structure
  // text is read, because records with names it does not know are set aside instead of being
  // built.
  for (const std::string& name : town->catalogue) {
    if (GameObject* structure = engine::Templates::Get(name)) catalogue->allStructures.emplace_back(structure);
  }
  for (const std::string& name : town->tileOffers) {
    if (GameObject* tile = engine::Templates::Get(name)) catalogue->allTiles.emplace_back(tile);
  }
  // Used without a null check because BuildGround has just added one to the path tilemap.
  auto* saver = engine::FindObjectOfType<TilemapCustomSaver>();
  saver->ConvertStringToBuildings(buildings->transform(), town->structures);
  // Added after the authored town is placed, then given the same parent and saver that placed it,
  // so saving works on those structures.
  auto* save = managers->AddComponent<Overworld_SaveManager>();
  save->buildingsLayer = &buildings->transform();
  save->tilemapCustomSaver = saver;
  if (engine::Camera* camera = engine::Camera::main()) {
    // Only x and y come from the layout; the camera keeps its own z, and with it its distance from
    // the scene.
    camera->transform().SetPosition({town->camera.x, town->camera.y, camera->transform().position().z});
  }
  InstallHintsAndEmotes(town->hints);
}

}  // namespace town
