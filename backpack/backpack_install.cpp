// The backpack's part of a scene.
#include "backpack/backpack_install.h"

#include "presentation/presentation_install.h"

#include "backpack/backpack_look.h"
#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement_manager.h"
#include "backpack/level_up_manager.h"
#include "backpack/modular_backpack.h"
#include "backpack/pocket_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/presentation_install.h"
#include "presentation/tiler.h"
#include "run/game_manager.h"
#include "run/item_shader_manager.h"
#include "saves/save_manager.h"

namespace {

using engine::GameObject;

/// The bag's squares draw at this depth behind the items, so that an item's border tiles (a
/// little behind its picture) stand between the two.
constexpr float kSquaresDepth = 0.2f;

engine::Ref<engine::SpriteRenderer> FramePiece(engine::Transform& frame, const char* name, engine::Vector3 local,
                                               engine::Vector2 size, int order) {
  GameObject* go = GameObject::Create(name, &frame);
  go->transform().SetLocalPosition(local);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->drawMode = engine::SpriteDrawMode::Sliced;
  renderer->size = size;
  renderer->sortingOrder = order;
  return renderer;
}

/// The hero's frame: straps above, below and beside the squares, and the cloth behind them. The
/// level-up fits it around whatever squares the bag holds: it sets the straps' lengths and
/// places the side straps' centres 1.5 units beside the outer squares' centres, the top's 1.25
/// above and the bottom's 1 below, so the straps' thickness (2, 1.5 and 1 units) makes them meet
/// the squares' edges.
void BuildFrame(engine::Transform& inventory, engine::Transform& bag) {
  GameObject* go = GameObject::Create("BackpackFrame", &inventory);
  auto* frame = go->AddComponent<ModularBackpack>();
  frame->gridParent = &bag;
  frame->topRenderer = FramePiece(go->transform(), "Top", {0, 2.25f, 0}, {4, 1.5f}, -2);
  frame->bottomRenderer = FramePiece(go->transform(), "Bottom", {0, -2, -1}, {4.25f, 1}, -2);
  frame->leftRenderer = FramePiece(go->transform(), "Left", {-2.5f, 0.5f, 0}, {2, 5}, -2);
  frame->rightRenderer = FramePiece(go->transform(), "Right", {2.5f, 0.5f, 0}, {2, 5}, -2);
  frame->backgroundRenderer = FramePiece(go->transform(), "Background", {0, 0, 1}, {3, 3}, -3);
}

void BuildManagers(engine::Transform& bag) {
  const BackpackLook& look = BackpackLook::Get();
  GameObject* go = GameObject::Create("BackpackManagers");
  auto* connections = go->AddComponent<ConnectionManager>();
  GameObject* line = engine::Templates::Create("ManaLine");
  auto* renderer = line->AddComponent<engine::LineRenderer>();
  renderer->SetColor(look.manaLineColor);
  renderer->SetWidth(look.manaLineWidth);
  renderer->sortingOrder = 20;
  connections->linePrefab = line;

  go->AddComponent<ItemMovementManager>();
  auto* shaders = go->AddComponent<ItemShaderManager>();
  shaders->defaultItemMaterial = look.defaultItemMaterial;
  shaders->defaultCarvingMaterial = look.defaultCarvingMaterial;
  shaders->defaultTreatMaterial = look.defaultTreatMaterial;
  shaders->defaultBlessingMaterial = look.defaultBlessingMaterial;
  go->AddComponent<LevelUpManager>()->gridParent = &bag;
  // On an object of its own: a second manager removes the object it stands on.
  GameObject::Create("PocketManager")->AddComponent<PocketManager>();
}

GameObject* MovementSquareTemplate() {
  GameObject* square = engine::Templates::Create("MovementSquare");
  square->AddComponent<engine::SpriteRenderer>()->sortingOrder = 10;
  auto* tile = square->AddComponent<Tiler>();
  tile->type = Tiler::Type::MovementSpace;
  tile->sprites = BackpackLook::Get().movementSquareSprites;
  presentation::DressTilerFade(*square);
  return square;
}

}  // namespace

GameObject* InstallBackpack(GameManager& run, engine::Vector3 bagPosition) {
  GameObject* layout = GameObject::Create("Grid");
  layout->transform().SetPosition({-0.5f, -0.5f, 0});  // cells have their centres on whole units
  GridObject::grid = layout->AddComponent<engine::Grid>();

  GameObject* inventory = GameObject::Create("Backpack");
  inventory->transform().SetPosition({bagPosition.x, bagPosition.y, bagPosition.z + kSquaresDepth});
  GameObject* bag = GameObject::Create("GridParent", &inventory->transform());
  bag->tag = "GridParent";
  BuildFrame(inventory->transform(), bag->transform());

  GameObject* items = GameObject::Create("ItemParent");
  items->tag = "ItemParent";
  run.itemsParent = &items->transform();
  run.highlightAreaForValidMovement = MovementSquareTemplate();
  if (SaveManager::main) SaveManager::main->itemController = engine::AnimationLibrary::current().Controller("Item");
  BuildManagers(bag->transform());

  GameObject* cell = engine::Templates::Create("GridSquare");
  cell->tag = "GridSquare";
  cell->AddComponent<engine::BoxCollider2D>();
  cell->AddComponent<GridObject>()->type = GridObject::Type::grid;
  cell->AddComponent<engine::SpriteRenderer>()->sortingOrder = -1;
  cell->AddComponent<GridSquare>();
  return cell;
}
