/*
 * Assembles the battle screen's canvases, templates and combatant displays out of engine
 * components. The template functions make objects in the template store and return them for others
 * to copy, while the display functions work directly on a live or template Status. DressStatus
 * moves a display to its canvas and leaves the rest to BuildStatusDisplay, which makes the texts
 * and the effects row and stores them in the Status fields.
 */
#include "app/battle_ui.h"

#include "app/touch_panels.h"
#include "combat/floating_text.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "combat/status_effect_icon.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "presentation/animation_visibility.h"

namespace app::ui {

using engine::GameObject;
using engine::Vector2;

engine::Canvas* CameraCanvas(const std::string& name, const std::string& tag, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  go->tag = tag;
  go->AddComponent<engine::RectTransform>();
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->SetSortingOrder(sortingOrder);
  go->AddComponent<engine::CanvasScaler>();
  go->AddComponent<engine::GraphicRaycaster>();
  canvas->FitToScreen();
  return canvas;
}

GameObject* FloatingTextTemplate(const std::string& name, float fontSize, float gravity, float lifetime) {
  GameObject* root = engine::Templates::Create(name);
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({240, 48});
  auto* label = root->AddComponent<engine::TextLabel>();
  label->fontSize = fontSize;
  label->alignment = engine::TextAlignment::Center;
  // Flying numbers pass over figures and buttons, so they must not catch the pointer.
  label->raycastTarget = false;
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->gravityScale = gravity;
  root->AddComponent<FloatingText>()->lifetime = lifetime;
  return root;
}

GameObject* StatusEffectTemplate(const std::string& name) {
  GameObject* root = engine::Templates::Create(name);
  StatusEffectIcon::Dress(*root->AddComponent<StatusEffect>(), StatusEffectIcon::ReadSprites());
  return root;
}

engine::Animator* AnimateActionPoints(GameObject& counter) {
  auto* animator = counter.AddComponent<engine::Animator>();
  animator->SetController(engine::AnimationLibrary::current().Controller("ActionPoints"));
  counter.AddComponent<AnimationVisibility>();
  return animator;
}

void DressStatus(Status& status, engine::Transform& canvas, GameObject& statusEffectTemplate, GameObject& damageTemplate,
                 Vector2 healthAt) {
  // Moved first, so the unit scale that BuildStatusDisplay sets next is relative to the canvas.
  status.transform().SetParent(&canvas);
  BuildStatusDisplay(status, statusEffectTemplate, damageTemplate, healthAt);
}

void BuildStatusDisplay(Status& status, GameObject& statusEffectTemplate, GameObject& damageTemplate, Vector2 healthAt) {
  engine::Transform& display = status.transform();
  // A display that already has a RectTransform keeps its own size; 200 by 60 is just for one that
  // has none.
  if (!status.gameObject().GetComponent<engine::RectTransform>()) {
    status.gameObject().AddComponent<engine::RectTransform>()->SetSizeDelta({200, 60});
  }
  display.SetLocalScale(engine::Vector3::one());
  status.healthText = Label(display, "Health", healthAt, {120, 36}, 28);
  // Every piece is offset from `healthAt`: with {40, 0}, as the hero has, the armor text lands at
  // {-40, 0} and the effects row at {40, 44}.
  engine::TextLabel* armor = Label(display, "Armor", healthAt + Vector2{-80, 0}, {60, 36}, 26,
                                   engine::TextAlignment::Center, {0.55f, 0.8f, 1, 1});
  status.armorText = armor;
  // This sets the starting state alone, from the armor held at build time; a combatant without
  // armor begins with the text hidden.
  armor->gameObject().SetActive(status.armor > 0);
  // The row of effects sits under the health line; an old row made without pictures goes
  // (detached at once, so the display's children keep their places).
  if (status.statusEffects) {
    status.statusEffects->SetParent(nullptr);
    engine::Destroy(&status.statusEffects->gameObject());
  }
  GameObject* row = Rect(display, "StatusEffects", healthAt + Vector2{0, 44}, {300, 48});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 4;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  status.statusEffects = &row->transform();
  // Both templates are referred to, not copied, so they have to outlive each Status dressed with
  // them.
  status.statusEffectPrefab = &statusEffectTemplate;
  status.damageIndicator = &damageTemplate;
  DressStatusPanel(status, healthAt);
}

}  // namespace app::ui
