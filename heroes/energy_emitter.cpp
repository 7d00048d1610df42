/*
 * Decides what happens to a charge that reaches an emitter: the ball is turned, split, stored,
 * filtered, fed or replaced according to the emitter's type. Action is the entry point for a
 * passing ball; it checks direction and distance, raises and shows the heat, then applies the
 * type. Directions are compared in the emitter's own frame, so a rotated item keeps its behaviour.
 * New balls, from a passing ball or from CreateEnergy, are built by MakeBalls and wait for the
 * charge run to move them. The toggle state set during a pass reaches the sprite in the next
 * Update.
 */
#include "heroes/energy_emitter.h"

#include <algorithm>
#include <optional>

#include "backpack/item_movement.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

using engine::Vector2;
using Type = EnergyEmitter::Type;

constexpr Vector2 kUp{0, 1};
constexpr Vector2 kDown{0, -1};
constexpr Vector2 kLeft{-1, 0};
constexpr Vector2 kRight{1, 0};

bool Testing() { return VE8Manager::instance && VE8Manager::instance->isTesting; }

void PlaySFX(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

Vector2 Rounded(Vector2 v) { return {engine::Numbers::RoundHalfEven(v.x), engine::Numbers::RoundHalfEven(v.y)}; }

// HideHeatParticles switches the particle objects off, and this test keeps later heat changes from
// playing on them.
bool ActiveObject(const engine::Ref<engine::ParticleSystem>& particles) {
  return particles && particles->gameObject().activeSelf();
}

void PlayParticles(engine::ParticleSystem& particles, float shapeScale, float startSpeed, float rate) {
  particles.shape.scale = {shapeScale, shapeScale, 1};
  particles.main.startSpeed = startSpeed;
  particles.emission.rateOverTime = rate;
  particles.Play();
}

/// The turn (degrees, counter-clockwise) a rotator gives a ball travelling `local`, or none.
std::optional<float> RotatorTurn(Vector2 local) {
  // In the emitter's frame a ball heading right leaves downwards and one heading up leaves to the
  // left. Other headings get no turn and go straight on.
  if (local == kRight) return -90.0f;
  if (local == kUp) return 90.0f;
  return std::nullopt;
}

/// The turn a toggle at 0 (and a switcher at 0) gives.
std::optional<float> ToggleOffTurn(Vector2 local) {
  // The mirror image of the rotator: heading left leaves downwards, heading up leaves to the
  // right.
  if (local == kLeft) return 90.0f;
  if (local == kUp) return -90.0f;
  return std::nullopt;
}

void Turn(EnergyBall& ball, std::optional<float> degrees) {
  if (degrees) ball.transform().Rotate(*degrees);
}

}  // namespace

Vector2 EnergyEmitter::LocalDirection(const engine::Transform& t, Vector2 direction) {
  const engine::Vector3 origin = t.position();
  // Subtracting two transformed points leaves a pure direction without the item's position. On an
  // item turned by 90 degrees, a ball travelling up in the world arrives as (1, 0), that is,
  // heading right.
  const engine::Vector3 local = t.InverseTransformPoint(origin + engine::Vector3{direction.x, direction.y, 0}) -
                                t.InverseTransformPoint(origin);
  const Vector2 flat{local.x, local.y};
  // A scaled item still compares unit directions.
  return flat.magnitude() > 0 ? flat * (direction.magnitude() / flat.magnitude()) : flat;
}

bool EnergyEmitter::CorrectDirection(Vector2 entranceDirection, const engine::Transform& t,
                                     const std::vector<Vector2>& acceptableEntraces) {
  // An empty list means no restriction, not a closed emitter.
  if (acceptableEntraces.empty()) return true;
  // Both sides are rounded, so a rotation error such as 0.9999 still matches 1.
  const Vector2 local = Rounded(LocalDirection(t, entranceDirection));
  return std::any_of(acceptableEntraces.begin(), acceptableEntraces.end(),
                     [&](Vector2 entry) { return Rounded(entry) == local; });
}

// ---- set-up and every frame ----

void EnergyEmitter::Start() {
  // Iterates over a copy of the child list, because destroying children may alter the original.
  for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
    if (child->gameObject().tag == "DestroyOnLoad") engine::Destroy(&child->gameObject());
  }
  // Removes the display from an earlier start, so the emitter does not end up with two.
  if (heatInformation) engine::Destroy(heatInformation.get());
  const GameManager* run = GameManager::main;
  if (run && run->emitterHeatInformationGameObject) {
    engine::GameObject* display =
        engine::Instantiate(*run->emitterHeatInformationGameObject, transform().position(), 0, &transform());
    display->SetActive(true);
    heatInformation = display;
    // The display is read by position: child 0 holds the heat particles, child 1 those for
    // overheating. A missing child gives none, and the users of these fields test for that.
    const auto particlesUnder = [&](int index) -> engine::ParticleSystem* {
      if (display->transform().childCount() <= index) return nullptr;
      return display->transform().GetChild(index)->gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    };
    heatParticles = particlesUnder(0);
    heatParticlesOnOverheat = particlesUnder(1);
    overheatTextAnimator = display->GetComponentInChildren<engine::Animator>(true);
    if (overheatTextAnimator) overheatTextAnimator->gameObject().SetActive(false);
  }
  myItem = GetComponent<Item2>();
  if (!spriteRenderer) spriteRenderer = myItem && myItem->spriteRenderer ? myItem->spriteRenderer.get() : GetComponent<engine::SpriteRenderer>();
  vE8Manager = VE8Manager::instance;
  if (type == Type::toggle || type == Type::switcher) TurnToggleOff();
}

void EnergyEmitter::Update() {
  if ((type != Type::toggle && type != Type::switcher) || sprites.size() < 2 || !spriteRenderer) return;
  // The sprite serves as a record of the last state handled. Action changes only toggle, and the
  // mismatch is noticed here; setting the sprite first makes the call run once per change.
  if (toggle != 0 && spriteRenderer->sprite != sprites[1]) {
    spriteRenderer->sprite = sprites[1];
    TurnToggleOn();
  } else if (toggle == 0 && spriteRenderer->sprite != sprites[0]) {
    spriteRenderer->sprite = sprites[0];
    TurnToggleOff();
  }
}

// Swaps the side entrance to suit the turn tables: state 1 takes balls heading right, any other
// state those heading left. For state 1, {up, left} grows to {up, left, right} and ends as {up,
// right}.
void EnergyEmitter::SetToggle(int state) {
  const Vector2 added = state == 1 ? kRight : kLeft;
  const Vector2 removed = state == 1 ? kLeft : kRight;
  acceptableEntraces.push_back(added);
  if (auto it = std::find(acceptableEntraces.begin(), acceptableEntraces.end(), removed); it != acceptableEntraces.end()) {
    acceptableEntraces.erase(it);
  }
  // Setting the same state twice adds its entrance a second time; this drops the repeat and keeps
  // the order.
  std::vector<Vector2> unique;
  for (Vector2 entry : acceptableEntraces) {
    if (std::find(unique.begin(), unique.end(), entry) == unique.end()) unique.push_back(entry);
  }
  acceptableEntraces = std::move(unique);
  toggle = state;
}

void EnergyEmitter::ClearCharge() {
  if (!sprites.empty() && spriteRenderer) spriteRenderer->sprite = sprites[0];
  // -1 stands for no charge held, and the charger tests for exactly this value.
  heldCharge = -1;
}

void EnergyEmitter::StartCombat() {
  ClearCharge();
  if (type == Type::toggle) TurnToggleOff();
}

// ---- heat ----

void EnergyEmitter::ChangeHeat(int num) {
  // Heat may go one step past the maximum: with maxHeat 3 it runs from 0 to 4. The inner max keeps
  // the upper bound from dropping below 0, which clamp does not allow.
  currentHeat = std::clamp(currentHeat + num, 0, std::max(0, maxHeat + 1));
  if (!ActiveObject(heatParticlesOnOverheat)) return;
  // One step past the maximum matches neither branch, so the particles stay as they are.
  if (currentHeat == maxHeat) heatParticlesOnOverheat->Play();
  else if (currentHeat < maxHeat) heatParticlesOnOverheat->Stop();
}

void EnergyEmitter::ResetHeat() {
  currentHeat = 0;
  if (ActiveObject(heatParticlesOnOverheat)) heatParticlesOnOverheat->Stop();
  // Falls back to a look-up because a reset may come before Start has filled myItem. The trigger
  // is raised even if the heat was already 0.
  Item2* item = myItem ? myItem.get() : GetComponent<Item2>();
  if (item && GameFlowManager::main) {
    GameFlowManager::main->ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::onHeatReset, item, {}, true, false);
  }
}

void EnergyEmitter::HideHeatParticles() {
  for (const engine::Ref<engine::ParticleSystem>& particles : {heatParticles, heatParticlesOnOverheat}) {
    if (!particles) continue;
    particles->Stop();
    particles->gameObject().SetActive(false);
  }
  if (heatInformation) heatInformation->SetActive(false);
}

void EnergyEmitter::ShowText(const char* key, const char* state) {
  if (!overheatTextAnimator) return;
  engine::GameObject& text = overheatTextAnimator->gameObject();
  text.SetActive(true);
  text.transform().SetEulerAngles({0, 0, 0});
  if (engine::Transform* parent = text.transform().parent()) parent->SetEulerAngles({0, 0, 0});
  if (auto* label = text.GetComponentInChildren<engine::TextLabel>(true)) label->SetText(combat::GetTextByKey(key));
  // Starts the animation from its beginning, so a repeated message is seen again.
  overheatTextAnimator->Play(state, 0, 0);
}

void EnergyEmitter::ShowHeat(int heatBefore) {
  if (heatParticles && maxHeat >= 1) {
    // The emission rate grows from 25 to 100 with the share of heat reached: 1 before the pass and
    // a maximum of 4 give 0.5, hence 62.5.
    const float h = float(heatBefore + 1) / float(maxHeat);
    PlayParticles(*heatParticles, 0.6f, 2, h < 0 ? 25 : 25 + 75 * std::min(h, 1.0f));
  }
  // A maximum of 0 means the emitter has no heat to report, so no text or trigger follows.
  if (maxHeat == 0) return;
  if (currentHeat > maxHeat) {
    if (currentHeat == maxHeat + 1) {
      if (heatParticles) PlayParticles(*heatParticles, 0.8f, 2.75f, 500);
      ShowText("overHeat", "overheatAnimation");
      PlaySFX("overheat");
    } else {
      ShowText("overHeat", "alreadyOverheatAnimation");
      PlaySFX("alreadyOverheated");
    }
  } else if (currentHeat == maxHeat) {
    ShowText("Max Heat", "maxHeatAnimation");
    if (GameFlowManager::main) {
      // Raised on reaching the maximum, not on passing it: from cold with maxHeat 3, the third
      // ball raises it and the fourth shows the overheat text. ChangeHeat does not raise it.
      GameFlowManager::main->ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::onOverheat, myItem.get(), {}, true,
                                                      false);
    }
    if (ActiveObject(heatParticlesOnOverheat)) heatParticlesOnOverheat->Play();
  }
}

// ---- a ball passes ----

void EnergyEmitter::Action(EnergyBall& energyBall, Vector2 entranceDirection) {
  if (!CorrectDirection(entranceDirection, transform(), acceptableEntraces)) return;
  // A ball that has not come far enough passes unchanged and adds no heat.
  if (energyBall.spacesTraveled < requiredDistance) return;
  myItem = GetComponent<Item2>();
  if (!myItem) return;

  const int energyBefore = energyBall.energyValue;
  // An emitter without its own entrances still acts on balls from any side, but warms up only for
  // directions among the item's entrances.
  const std::vector<Vector2> entries = acceptableEntraces.empty() ? myItem->GetAllEntrances() : acceptableEntraces;
  const int heatBefore = currentHeat;
  if (CorrectDirection(entranceDirection, transform(), entries)) {
    currentHeat = std::clamp(currentHeat + 1, 0, std::max(0, maxHeat + 1));
  }
  ShowHeat(heatBefore);

  const Vector2 local = LocalDirection(transform(), entranceDirection);
  const float rotation = transform().rotationZ();
  const bool testing = Testing();
  switch (type) {
    case Type::creator:
    case Type::blank: break;
    case Type::rotator: Turn(energyBall, RotatorTurn(local)); break;
    case Type::splitter: {
      // Entering against the exits ends the ball without successors.
      if (local == kDown) {
        energyBall.DestroyEnergy();
        break;
      }
      // Each new ball travels at the emitter's rotation turned so: left +90, right -90, down 180.
      std::vector<float> turns = local == kUp ? std::vector<float>{90, -90}
                                 : local == kRight ? std::vector<float>{180, -90}
                                 : std::vector<float>{180, 90};
      // The halves are rounded up: 5 becomes two balls of 3. A ball of 1 cannot be shared, so just
      // the first turn is used and one ball of 1 goes on.
      if (energyBall.energyValue < 2) turns.resize(1);
      MakeBalls(energyBall.gameObject(), rotation, turns, engine::Numbers::CeilToInt(float(energyBall.energyValue) / 2), 0.01f,
                true);
      energyBall.DestroyEnergy();
      break;
    }
    case Type::repeater: {
      // When overheated the repeater lets the ball through as it is. Otherwise a ball of 3 becomes
      // three balls of 1 with the same heading.
      if (IsOverheated()) break;
      const float ballRotation = energyBall.transform().rotationZ();
      while (energyBall.energyValue > 0) {
        energyBall.energyValue -= 1;
        MakeBalls(energyBall.gameObject(), ballRotation, {0}, 1, 0.01f, true);
      }
      energyBall.DestroyEnergy();
      break;
    }
    case Type::filter:
      energyBall.energyValue += value;
      // Replaces an earlier filter instead of adding to it; an empty list lifts the restriction.
      energyBall.filteredItemTypes = filteredItemTypes;
      break;
    case Type::charger:
      if (heldCharge == -1) {
        heldCharge = energyBall.energyValue;
        if (sprites.size() > 1 && spriteRenderer) spriteRenderer->sprite = sprites[1];
      } else if (const engine::GameObject* prefab = BallTemplate()) {
        // The second ball only sets off the release: with 3 held and a ball of 5 arriving, the new
        // ball carries 6. It is made from the template, so it does not inherit the arriving ball's
        // distance.
        MakeBalls(*prefab, rotation, {0}, 2 * heldCharge, 0.01f, true);
        ClearCharge();
      }
      energyBall.DestroyEnergy();
      break;
    case Type::toggle:
      // The turn uses the state from before the flip, so balls heading up leave alternately right
      // and left. A switcher uses the same tables but keeps its state.
      Turn(energyBall, toggle == 1 ? RotatorTurn(local) : ToggleOffTurn(local));
      toggle = toggle == 1 ? 0 : 1;
      break;
    case Type::grinder: Grind(energyBall); break;
    case Type::reverser: energyBall.transform().Rotate(180); break;
    case Type::amplifier:
      // This switch changes the energy for amplifiers and boosters in a test run only.
      if (testing && !IsOverheated()) energyBall.energyValue += value;
      break;
    case Type::switcher: Turn(energyBall, toggle == 1 ? RotatorTurn(local) : ToggleOffTurn(local)); break;
    case Type::newCharge:
    case Type::newChargeDouble: CreateEnergy(); break;
    case Type::booster:
      if (testing && !IsOverheated() && ConsiderChargeUseLimit(energyBall)) energyBall.energyValue += value;
      break;
    case Type::reverserWithExitOnOverheat:
      if (IsOverheated()) Turn(energyBall, RotatorTurn(local));
      else energyBall.transform().Rotate(180);
      break;
  }
  // Ended balls and unchanged energies show no number.
  if (!energyBall.isDestroying && energyBall.energyValue != energyBefore) energyBall.DisplayEnergy();
}

void EnergyEmitter::Grind(EnergyBall& energyBall) {
  std::vector<Item2*> items;
  std::vector<GridSquare*> grids;
  myItem->FindItemsAndGridsinArea(items, grids, {Item2::Area::topRotational}, Item2::AreaDistance::adjacent, nullptr,
                                  nullptr, nullptr, true, false, true);
  const bool testing = Testing();
  for (Item2* ground : items) {
    // The cells are counted before the item is handed to DelayDestroy. An item of 4 cells with
    // value 2 yields 8; a test run gains the same energy but leaves the item in place.
    const int cells = int(ground->FindGridSpaces().size());
    if (!testing && ground->itemMovement) ground->itemMovement->DelayDestroy();
    energyBall.energyValue += cells * value;
  }
}

// ---- new balls ----

const engine::GameObject* EnergyEmitter::BallTemplate() {
  // The fallback is stored, so later calls reuse it. Callers must expect null when neither source
  // has a template.
  if (!energyBallPrefab && VE8Manager::instance) energyBallPrefab = VE8Manager::instance->ve8energyFlowPrefabBackup;
  return energyBallPrefab.get();
}

void EnergyEmitter::MakeBalls(const engine::GameObject& source, float baseRotation, const std::vector<float>& turns,
                              int energy, float towardsViewer, bool firstAmongSiblings) {
  engine::Vector3 at = transform().position();
  at.z -= towardsViewer;
  for (float turn : turns) {
    // Balls start at the emitter and share its parent, so their local positions use the same grid.
    // The energy is set afterwards and overrides the amount copied from the source.
    engine::GameObject* made = engine::Instantiate(source, at, baseRotation + turn, transform().parent());
    if (firstAmongSiblings) made->transform().SetAsFirstSibling();
    if (auto* ball = made->GetComponent<EnergyBall>()) ball->energyValue = energy;
  }
}

void EnergyEmitter::CreateEnergy() {
  const engine::GameObject* prefab = BallTemplate();
  if (!prefab) return;
  if (!myItem) myItem = GetComponent<Item2>();
  const float rotation = transform().rotationZ();
  switch (type) {
    case Type::creator:
    case Type::newCharge: {
      Player* hero = Player::main;
      if (hero && myItem && Item2::ShareItemTypes(myItem->itemType, {Item2::ItemType::Core})) hero->HideAP();
      int energy = value;
      if (energyValueType == EnergyValueType::playerAP) {
        // The hero's whole AP goes into one ball: 3 AP make a ball of 3 and leave 0, while a test
        // run leaves the AP untouched. Without a hero the ball has 0 and ends before its first
        // step.
        energy = hero ? hero->AP : 0;
        if (hero && !Testing()) hero->AP = 0;
      }
      MakeBalls(*prefab, rotation, {0}, energy, 1, false);
      break;
    }
    // Two balls leave in opposite directions, each with the full value, not half of it.
    case Type::newChargeDouble: MakeBalls(*prefab, rotation, {0, 180}, value, 0.01f, false); break;
    default: break;
  }
}

void EnergyEmitter::AutoCreateEnergy() {
  if (!myItem) myItem = GetComponent<Item2>();
  if (myItem && myItem->CheckForStatusEffect(Item2::ItemStatusEffect::Type::runsAutomaticallyOnCoreUse)) CreateEnergy();
}

void EnergyEmitter::LaunchDuringAction() {
  // The balls must exist before the charge run starts.
  CreateEnergy();
  if (VE8Manager::instance && GameFlowManager::main) {
    GameFlowManager::main->StartCoroutine(VE8Manager::instance->RunCharges(false));
  }
}

// With a limit of 2 the counts seen are -1, 1 and 2: the first two calls pass and are recorded on
// the ball, the third is refused. A limit of -1 passes without recording.
bool EnergyEmitter::ConsiderChargeUseLimit(EnergyBall& energyBall) const {
  if (usesPerCharge == -1) return true;
  if (energyBall.CheckForEnergyEmitter(*this) >= usesPerCharge) return false;
  energyBall.AddEnergyEmitter(*this);
  return true;
}
