#include "app/pet_templates.h"

#include "app/battle_ui.h"
#include "app/scene_sprites.h"
#include "combat/draggable_combat.h"
#include "combat/status.h"
#include "heroes/combat_pet.h"
#include "heroes/debug_item_manager.h"
#include "heroes/pet_item2.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/item_animation_proxy.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector3;

/// A pet's body stands at this height on the combat line (its picture is lifted onto the ground).
constexpr float kPetLineY = -3;
/// The flying picture passes in front of the figures and the backpack.
constexpr int kProxySortingOrder = 20;
/// The pet item's picture drawn larger, as a figure beside the hero.
constexpr float kFigureScale = 1.5f;
/// The action-point counter stands at the pet's upper left, like the hero's.
constexpr Vector3 kActionPointsAt{-0.8f, 0.9f, 0};

GameObject* ProxyTemplate() {
  GameObject* root = engine::Templates::Create("PetProxy");
  root->AddComponent<engine::SpriteRenderer>()->sortingOrder = kProxySortingOrder;
  root->AddComponent<ItemAnimationProxy>();
  return root;
}

GameObject* StatusTemplate(const PetSceneParts& parts) {
  GameObject* root = engine::Templates::Create("PetStatus");
  ui::BuildStatusDisplay(*root->AddComponent<Status>(), parts.statusEffectTemplate, parts.damageTemplate);
  return root;
}

/// The pet's action points: a counter with its number, in canvas pixels (it moves under the
/// primary canvas when the pet joins the line).
void AddActionPointCounter(GameObject& figure, CombatPet& pet) {
  engine::Image* panel = ui::Panel(figure.transform(), "ActionPoints", {}, {40, 40}, {0.2f, 0.45f, 0.8f, 1});
  GameObject& counter = panel->gameObject();
  ui::Label(counter.transform(), "APText", {}, {40, 40}, 26);
  pet.APAnimator = ui::AnimateActionPoints(counter);
  GameObject* anchor = GameObject::Create("APPosition", &figure.transform());
  anchor->transform().SetLocalPosition(kActionPointsAt);
  pet.APPosition = &anchor->transform();
}

/// The pet's body on the combat line, wearing the pet item's picture: the root takes presses
/// and drags, a child moves for hurt and buff, the grandchild is the picture that idles and falls.
GameObject* FigureTemplate(const GameObject& petItem, const PetSceneParts& parts) {
  GameObject* root = engine::Templates::Create(petItem.name + " (Combat Pet)");
  root->transform().SetPosition({0, kPetLineY, 0});
  const auto* itemPicture = petItem.GetComponent<engine::SpriteRenderer>();
  engine::SpritePtr sprite = itemPicture ? itemPicture->sprite : nullptr;
  if (!sprite) sprite = FramedSprite(16, 16, {150, 120, 90, 255}, {50, 40, 30, 255}, 16);

  // The picture's feet are on the ground, as the hero's are.
  const engine::Vector2 size = sprite->size() * kFigureScale;
  const engine::Vector2 lift{0, parts.groundY + size.y / 2 - kPetLineY};

  auto* pet = root->AddComponent<CombatPet>();
  auto* box = root->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetOffset(lift);
  root->AddComponent<DraggableCombat>();
  GameObject* position = GameObject::Create("Position", &root->transform());
  pet->positionAnimator = position->AddComponent<engine::Animator>();
  pet->positionAnimator->SetController(engine::AnimationLibrary::current().Controller("PetPosition"));
  GameObject* picture = GameObject::Create("Sprite", &position->transform());
  picture->transform().SetLocalPosition({lift.x, lift.y, 0});
  picture->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
  auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  pet->spriteRenderer = renderer;
  pet->spriteAnimator = picture->AddComponent<engine::Animator>();
  pet->spriteAnimator->SetController(engine::AnimationLibrary::current().Controller("PetFigure"));
  pet->spriteAnimator->SetEnabled(false);  // it starts once the summoned pet has been revealed
  pet->petSpacerPrefab = &parts.spacerTemplate;
  AddActionPointCounter(*root, *pet);
  return root;
}

}  // namespace

void BuildPetTemplates(const PetSceneParts& parts) {
  GameObject* proxy = ProxyTemplate();
  GameObject* status = StatusTemplate(parts);
  for (GameObject* item : DebugItemManager::LoadTo("Items")) {
    auto* pet = item->GetComponent<PetItem2>();
    if (!pet) continue;
    pet->petProxyPrefab = proxy;
    pet->statusPrefab = status;
    pet->combatPetPrefab = FigureTemplate(*item, parts);
  }
}

}  // namespace app
