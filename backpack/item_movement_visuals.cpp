// ItemMovement: how an item looks in and around the backpack: the border tiles under its cells,
// its charge pips, its outline material, the cursor preview and its particles, and the squares
// it frees when it leaves.
#include <algorithm>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_border_background.h"
#include "backpack/item_movement.h"
#include "backpack/path_finding.h"
#include "combat/player.h"
#include "core/pixel_art_sprites.h"
#include "core/singleton.h"
#include "heroes/character.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "publisher/follow.h"
#include "run/item_shader_manager.h"
#include "saves/save_manager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

// Rids the corner of float noise, 0.4999 becoming 0.5, because SortByHighestLeftGridPosition
// compares heights for exact equality.
float RoundToHundredths(float v) { return engine::Numbers::RoundHalfEven(v * 100) / 100; }

// The sprite is dereferenced here, so callers check it first.
void ShapeBySprite(engine::ParticleSystem& particles, const engine::SpritePtr& sprite) {
  particles.shape.shapeType = engine::ParticleSystemShapeType::Sprite;
  particles.shape.sprite = sprite;
  particles.shape.texture = sprite->texture();
}

}  // namespace

// Lays one tile on each cell the item holds, so gridPositions must be filled first. Pictures are
// chosen in a second pass, after the last tile stands, because ChooseSprite is given the whole
// parent to look at.
void ItemMovement::CreateBorder() {
  if (!myItem || myItem->CheckForStatusEffect(Item2::ItemStatusEffect::Type::canBePlayedOverOtherItems)) return;
  if (!gridObject || !itemBackgroundBordersParent || !itemBackgroundBorderPrefab) return;
  const int order = spriteRenderer ? spriteRenderer->sortingOrder : 0;
  std::vector<ItemBorderBackground*> made;
  std::vector<engine::Transform*> tiles;
  for (engine::Vector2Int cell : gridObject->gridPositions) {
    engine::GameObject* tile = engine::Instantiate(*itemBackgroundBorderPrefab, itemBackgroundBordersParent.get());
    const Vector2 centre = GridObject::CellToWorld(cell);
    // The cell centre is a world position, while depth and turn are then zeroed relative to the
    // parent, so the tiles lie flat with the item.
    tile->transform().SetPosition({centre.x, centre.y, 0});
    const Vector3 local = tile->transform().localPosition();
    tile->transform().SetLocalPosition({local.x, local.y, 0});
    tile->transform().SetLocalEulerAngles({0, 0, 0});
    if (auto* renderer = tile->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = order;
    if (auto* background = tile->GetComponent<ItemBorderBackground>()) made.push_back(background);
    tiles.push_back(&tile->transform());
  }
  // min_element on an empty list would return its end, which may not be read.
  if (tiles.empty()) return;

  // Mana is spent in the order of this corner: highest row first, then leftmost.
  const engine::Transform* corner = *std::min_element(tiles.begin(), tiles.end(), [](auto* a, auto* b) {
    // Of tiles at (-0.5,0.5), (0.5,0.5) and (-0.5,-0.5) the first is chosen: the top row beats the
    // lower one, and -0.5 lies left of 0.5.
    const Vector3 pa = a->localPosition(), pb = b->localPosition();
    return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
  });
  highestLeftGridPosition = {RoundToHundredths(corner->localPosition().x), RoundToHundredths(corner->localPosition().y)};

  ItemBorderBackground::SetAllColors(made);
  itemBackgroundBordersParent->gameObject().SetActive(true);
  MakeReferences();
  const Player* hero = player ? player.get() : Player::main;
  // Without a hero the tiles are still placed and coloured, but keep the picture of their prefab.
  if (!hero || !hero->chosenCharacter) return;
  // The hero's 16 border pictures, indexed by the border tile number.
  const std::vector<std::string>& pictures = hero->chosenCharacter->itemBorderBackgroundSprites;
  for (engine::Transform* tile : itemBackgroundBordersParent->children()) {
    const int number = ChooseSprite(*tile, *itemBackgroundBordersParent);
    auto* renderer = tile->gameObject().GetComponent<engine::SpriteRenderer>();
    if (renderer && number < int(pictures.size())) renderer->sprite = PixelArtSprites::Get(pictures[size_t(number)]);
  }
}

void ItemMovement::ChangeBorderColor(engine::Color color) {
  if (!itemBackgroundBordersParent) return;
  for (engine::Transform* tile : itemBackgroundBordersParent->children()) {
    if (auto* renderer = tile->gameObject().GetComponent<engine::SpriteRenderer>()) renderer->color = color;
  }
}

void ItemMovement::SetCharges(int currentCharges) {
  if (!chargesParent || chargesSprites.size() < 2) return;
  int index = 0;
  for (engine::Transform* pip : chargesParent->children()) {
    if (auto* renderer = pip->gameObject().GetComponent<engine::SpriteRenderer>()) {
      // With 2 charges and 3 pips the pictures are 1, 1 and 0. The index also counts a child
      // without a renderer, so the pips after it keep their place.
      renderer->sprite = chargesSprites[index < currentCharges ? 1 : 0];
    }
    ++index;
  }
}

void ItemMovement::ConsiderChangingShader() {
  using Type = ItemShaderManager::MaterialType;
  if (VE8Manager::instance && VE8Manager::instance->isTesting) return;
  const ItemShaderManager* shaders = ItemShaderManager::main;
  if (!shaders || !myItem) return;
  // With the outline option off, or for other item types, this value stands and is still applied
  // below, which takes an earlier outline away. An item of several types gets the first match, in
  // the order Carving, Treat, Blessing.
  Type type = Type::defaultItem;
  if (Singleton::Instance && Singleton::Instance->showOutlineOnCarvings) {
    if (HasType(*myItem, Item2::ItemType::Carving)) {
      type = Type::defaultCarving;
    } else if (HasType(*myItem, Item2::ItemType::Treat)) {
      type = Type::defaultTreat;
    } else if (HasType(*myItem, Item2::ItemType::Blessing)) {
      type = Type::defaultBlessing;
    }
  }
  ItemShaderManager::SetMaterial(&gameObject(), type);
  const engine::MaterialPtr& material = shaders->GetMaterial(type);
  // Mod art is drawn at a finer scale, so its outline is thickened to match.
  if (type == Type::defaultItem || !material || !GetComponent<ModdedItem>()) return;
  // The base value comes from the manager's material, so 0.01 there becomes 0.14 on the item's
  // renderers, inactive children included.
  const float thick = 14 * material->GetFloat("_Thick");
  for (engine::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->material().SetFloat("_Thick", thick);
  }
}

void ItemMovement::ConsiderChangingAllShaders() {
  for (ItemMovement* item : allItems) item->ConsiderChangingShader();
}

void ItemMovement::CreateMousePreview() {
  // An older preview goes first, so the item keeps just one; both preview members are then pointed
  // at the new object.
  if (mousePreview) DiscardChild(*mousePreview);
  const SaveManager* saves = SaveManager::main;
  engine::GameObject* preview = nullptr;
  if (saves && saves->mousePreviewToCopy) {
    preview = engine::Instantiate(*saves->mousePreviewToCopy, &transform());
  } else {
    // Without a template the preview is a bare sprite with no particles, which SetupParticles
    // accepts.
    preview = engine::GameObject::Create("MousePreview", &transform());
    preview->AddComponent<engine::SpriteRenderer>();
  }
  preview->name = "MousePreview";
  preview->transform().SetAsFirstSibling();
  // Lines the preview up with the item in world space, whatever offset the template had; the
  // glides count on local zero being the item's place.
  preview->transform().SetPosition(transform().position());
  preview->transform().SetEulerAngles(transform().eulerAngles());
  preview->SetActive(true);
  mousePreview = &preview->transform();
  mousePreviewRenderer = preview->GetComponent<engine::SpriteRenderer>();
}

// Returns at once without a preview, so CreateMousePreview has to come first. The preview's
// particles and the item's own take their emitting shape from the item's picture.
void ItemMovement::SetupParticles() {
  const engine::SpritePtr sprite = spriteRenderer ? spriteRenderer->sprite : nullptr;
  if (!sprite || !sprite->texture() || !mousePreview) return;
  // The search reaches inactive children, so the preview keeps its own active state.
  if (auto* particles = mousePreview->gameObject().GetComponentInChildren<engine::ParticleSystem>(true)) {
    mouseParticleSystem = &particles->transform();
    ShapeBySprite(*particles, sprite);
  }
  if (auto* own = myParticles ? myParticles->GetComponent<engine::ParticleSystem>() : nullptr) {
    ShapeBySprite(*own, sprite);
    // The shape is filled in but switched off for a destroyed item.
    if (myItem && myItem->destroyed) own->shape.enabled = false;
  }
}

void ItemMovement::SpawnParticles() {
  if (!spriteRenderer || !itemCreationParticlesPrefab) return;
  const Vector3 at = transform().position() + Vector3{0, 0, -1};
  engine::GameObject* burst = engine::Instantiate(*itemCreationParticlesPrefab, at, transform().eulerAngles().z);
  // The burst follows the preview, not the item, because during a glide the preview is what is
  // seen moving.
  if (auto* follower = burst->GetComponent<Follow>()) follower->follow = mousePreview;
  auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>();
  const engine::SpritePtr& sprite = spriteRenderer->sprite;
  // Without a usable sprite the burst keeps the shape of its prefab.
  if (particles && sprite && sprite->texture()) ShapeBySprite(*particles, sprite);
}

// Frees the squares of an item that is leaving. The item may still stand on them in the lookup at
// this time, so it is left out of the test, and another item counts only while it is in the grid.
void ItemMovement::ReenableSpritesOfSlotsBelow(const Objects& grids) {
  for (engine::GameObject* object : grids) {
    auto* square = object ? object->GetComponent<GridSquare>() : nullptr;
    if (!square) continue;
    const auto standing = PathFinding::GetObjectsAtVector(object->transform().position());
    const bool heldByOther = std::any_of(standing.begin(), standing.end(), [&](engine::GameObject* o) {
      const auto* other = o->GetComponent<ItemMovement>();
      return other && other != this && other->inGrid;
    });
    // Items under an open pouch's window never keep a pouch square taken.
    if (heldByOther && !square->isPouch) continue;
    square->containsItem = false;
    square->itemCountsAsEmpty = false;
    if (square->spriteRenderer) square->spriteRenderer->SetEnabled(true);
  }
}
