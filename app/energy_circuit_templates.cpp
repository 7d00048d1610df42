/*
 * Builds the energy ball and heat display templates and lists the component items of the
 * catalogue. BuildEnergyCircuitTemplates is the one way in: it gives the ball to the circuit, the
 * heat display to the run and refills the circuit's component list. The helpers above it nest, as
 * the ball template makes its own puff template and all particle systems go through Particles,
 * which sets the shared look and leaves the rest to its caller.
 */
#include "app/energy_circuit_templates.h"

#include "core/pixel_art_sprites.h"
#include "heroes/debug_item_manager.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/animation_visibility.h"
#include "run/game_manager.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;

/// Cells per second at full item-animation speed (the option's default is a tenth).
constexpr float kBallSpeed = 40;
/// Balls and their heat pass in front of the items.
constexpr int kCircuitSortingOrder = 6;
// Canvas units are scaled down by this to fit the world: the 160 by 32 heat label covers 2.5 by
// 0.5 cells.
constexpr float kCanvasUnitsPerCell = 64;

// Systems come out with playOnAwake off, so a caller whose particles should start by themselves
// must switch it on, as the puff and the ball's trail do.
engine::ParticleSystem* Particles(GameObject& go, Color color, float lifetime, float speed, float size) {
  auto* particles = go.AddComponent<engine::ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.startColor = color;
  particles->main.startLifetime = lifetime;
  particles->main.startSpeed = speed;
  particles->main.startSize = size;
  particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  particles->shape.radius = 0.3f;
  particles->sortingOrder = kCircuitSortingOrder;
  return particles;
}

GameObject* PuffTemplate() {
  GameObject* root = engine::Templates::Create("EnergyPuff");
  engine::ParticleSystem* puff = Particles(*root, {1, 0.95f, 0.5f, 1}, 0.4f, 2, 0.08f);
  puff->main.playOnAwake = true;
  puff->main.loop = false;
  puff->main.duration = 0.4f;
  // With no steady rate and no looping, the burst is the sole source of particles, so a puff fires
  // once and ends.
  puff->emission.rateOverTime = 0;
  puff->emission.bursts = {{0, 14, 1, 0.01f}};
  return root;
}

GameObject* BallTemplate(GameObject& energyNumberTemplate) {
  GameObject* root = engine::Templates::Create("EnergyBall");
  auto* ball = root->AddComponent<EnergyBall>();
  ball->speed = kBallSpeed;
  // Spark and trail both hang under this one object, so turning it carries the two around together
  // without turning the ball's root.
  GameObject* spin = GameObject::Create("Particles", &root->transform());
  GameObject* spark = GameObject::Create("Spark", &spin->transform());
  auto* picture = spark->AddComponent<engine::SpriteRenderer>();
  picture->sprite = PixelArtSprites::Get("heroes/VE8/Energy Ball");
  picture->sortingOrder = kCircuitSortingOrder;
  GameObject* trail = GameObject::Create("Trail", &spin->transform());
  engine::ParticleSystem* sparks = Particles(*trail, {0.55f, 0.9f, 1, 1}, 0.3f, 0.5f, 0.06f);
  sparks->main.playOnAwake = true;
  sparks->emission.rateOverTime = 20;
  ball->particleEffectParent = spin;
  ball->particleEffect = spark;
  ball->particleEffect2 = trail;
  // Each call makes another "EnergyPuff" template, so this belongs in the building of the ball
  // template, not in the making of single balls.
  ball->particleEffectPuffPrefab = PuffTemplate();
  // The number template is shared with the caller and not copied; it must live as long as balls
  // are made from this template.
  ball->textPrefab = &energyNumberTemplate;
  return root;
}

/// The heat display: heat particles under its first child, the overheat glow under its second,
/// and the heat label (its animator shows "Max Heat" and "overHeat" and hides it again).
GameObject* HeatDisplayTemplate() {
  GameObject* root = engine::Templates::Create("EmitterHeatInformation");
  GameObject* heat = GameObject::Create("Heat", &root->transform());
  Particles(*GameObject::Create("Particles", &heat->transform()), {1, 0.55f, 0.15f, 1}, 0.5f, 2, 0.06f);
  // Created after "Heat" and before the text, because the display's parts are told apart by child
  // position; a new child belongs after these.
  GameObject* overheat = GameObject::Create("Overheat", &root->transform());
  Particles(*GameObject::Create("Particles", &overheat->transform()), {1, 0.2f, 0.1f, 1}, 0.6f, 1, 0.1f)->main.loop = true;

  GameObject* text = GameObject::Create("HeatText", &root->transform());
  text->transform().SetLocalPosition({0, 0.4f, -0.1f});
  text->transform().SetLocalScale({1 / kCanvasUnitsPerCell, 1 / kCanvasUnitsPerCell, 1});
  text->AddComponent<engine::RectTransform>()->SetSizeDelta({160, 32});
  auto* canvas = text->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  canvas->overrideSorting = true;
  // One above the circuit's order, so the words at 7 stay readable over the particles at 6.
  canvas->SetSortingOrder(kCircuitSortingOrder + 1);
  auto* animator = text->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimationLibrary::current().Controller("EmitterHeatText"));
  text->AddComponent<AnimationVisibility>();
  GameObject* label = GameObject::Create("Label", &text->transform());
  label->AddComponent<engine::RectTransform>()->SetSizeDelta({160, 32});
  auto* words = label->AddComponent<engine::TextLabel>();
  words->fontSize = 18;
  words->alignment = engine::TextAlignment::Center;
  words->color = {1, 0.85f, 0.3f, 1};
  words->raycastTarget = false;
  // Switched off last, once the label is built under it; hiding the text object hides its label
  // too, and copies start without words.
  text->SetActive(false);
  return root;
}

}  // namespace

void BuildEnergyCircuitTemplates(VE8Manager& circuit, GameManager& run, GameObject& energyNumberTemplate) {
  circuit.ve8energyFlowPrefabBackup = BallTemplate(energyNumberTemplate);
  run.emitterHeatInformationGameObject = HeatDisplayTemplate();
  // Emptied first, so building again replaces the list instead of adding every component a second
  // time.
  circuit.componenets.clear();
  for (GameObject* item : DebugItemManager::LoadTo("Items")) {
    Item2* component = item->GetComponent<Item2>();
    // Catalogue entries without an Item2 are passed over, as are items whose types do not include
    // Component.
    if (component && Item2::ShareItemTypes(component->itemType, {Item2::ItemType::Component})) {
      circuit.componenets.emplace_back(component);
    }
  }
}

}  // namespace app
