#pragma once
// EnergyEmitter: makes an item a component of the energy circuit. A ball passing through it is
// turned, split, multiplied, filtered, stored, fed or reversed by its type; every pass heats it,
// and one pass beyond its maximum heat overheats it. Directions are travel directions, compared
// in the emitter's own frame.
#include <vector>

#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

class EnergyBall;
class Item2;
class VE8Manager;

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class EnergyEmitter : public engine::Cloneable<EnergyEmitter> {
 public:
  enum class Type {
    creator, rotator, splitter, repeater, filter, charger, toggle, grinder, reverser, amplifier, switcher,
    newCharge, newChargeDouble, booster, blank, reverserWithExitOnOverheat
  };
  /// What a created ball carries: `value`, or all of the player's action points.
  enum class EnergyValueType { setValue, playerAP };

  Type type = Type::creator;
  // The heat display, built when the emitter starts.
  engine::Ref<engine::GameObject> heatInformation;
  engine::Ref<engine::ParticleSystem> heatParticles;
  engine::Ref<engine::ParticleSystem> heatParticlesOnOverheat;
  engine::Ref<engine::Animator> overheatTextAnimator;
  /// Heat of this firing, kept within 0..maxHeat + 1.
  int currentHeat = 0;
  /// The heat at which the emitter reaches its maximum; one more pass overheats it. 0 turns off
  /// the heat display and onOverheat.
  int maxHeat = 10;
  /// The balls this emitter creates; the circuit's own template when empty.
  engine::Ref<engine::GameObject> energyBallPrefab;
  /// The types a filter hands to the ball.
  Item2Records::ItemTypes filteredItemTypes;
  /// The energy of a created ball, or what a filter, amplifier, booster or grinder adds.
  int value = 0;
  EnergyValueType energyValueType = EnergyValueType::setValue;
  /// The travel directions (in the emitter's frame) that may enter; empty: every direction.
  std::vector<engine::Vector2> acceptableEntraces;
  /// Sprite 0 is the normal (off) look, sprite 1 the charged (on) look.
  std::vector<engine::SpritePtr> sprites;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The energy a charger stores; -1: empty.
  int heldCharge = -1;
  engine::Ref<Item2> myItem;
  engine::Ref<VE8Manager> vE8Manager;
  /// A ball reaching this emitter also uses its item.
  bool playable = false;
  /// The state of a toggle or switcher.
  int toggle = 0;
  /// The emitter acts only on a ball that has travelled at least this many cells.
  int requiredDistance = 0;
  /// How often one ball may use this emitter's item; -1: without limit.
  int usesPerCharge = -1;
  /// A use while about to overheat charges nothing.
  bool ignoreCostsOnOverheat = false;

  /// What the emitter does to a ball that reaches it, travelling `entranceDirection`.
  void Action(EnergyBall& energyBall, engine::Vector2 entranceDirection);
  /// New balls at the emitter: creators and new-charge emitters make them, others nothing.
  void CreateEnergy();
  /// CreateEnergy, only for an item that runs when the core is used.
  void AutoCreateEnergy();
  /// CreateEnergy, then the circuit moves the balls from the battle flow.
  void LaunchDuringAction();
  /// Whether the ball may use this emitter's item once more; counts the use when it may.
  [[nodiscard]] bool ConsiderChargeUseLimit(EnergyBall& energyBall) const;

  /// Whether one more pass (this use) takes the heat past the maximum.
  [[nodiscard]] bool WillBeOverheated() const noexcept { return maxHeat < currentHeat + 1; }
  [[nodiscard]] bool IsOverheated() const noexcept { return maxHeat < currentHeat; }
  void ChangeHeat(int num);
  /// Heat back to 0; the item hears onHeatReset.
  void ResetHeat();

  /// Switches a toggle or switcher; its look and entries follow on the next frame.
  void FlipToggle() { toggle = (toggle + 1) % 2; }
  void TurnToggleOn() { SetToggle(1); }
  void TurnToggleOff() { SetToggle(0); }
  /// Empties a charger.
  void ClearCharge();
  /// A battle starts: chargers empty, toggles turn off.
  void StartCombat();
  /// Stops and hides the heat display (its item is going).
  void HideHeatParticles();

  /// Whether `entranceDirection`, seen in the frame of `t`, is one of `acceptableEntraces`; an
  /// empty list lets every direction in.
  [[nodiscard]] static bool CorrectDirection(engine::Vector2 entranceDirection, const engine::Transform& t,
                                             const std::vector<engine::Vector2>& acceptableEntraces);
  /// A world direction seen in the frame of `t` (its rotation and mirroring applied).
  [[nodiscard]] static engine::Vector2 LocalDirection(const engine::Transform& t, engine::Vector2 direction);

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetToggle(int state);
  void ShowHeat(int heatBefore);
  void ShowText(const char* key, const char* state);
  /// Copies of `source` (a ball or a ball template) carrying `energy`, one per turn: at the
  /// emitter moved towards the viewer, under its parent, travelling at `baseRotation` + the turn.
  void MakeBalls(const engine::GameObject& source, float baseRotation, const std::vector<float>& turns, int energy,
                 float towardsViewer, bool firstAmongSiblings);
  /// The ball template this emitter uses, taking the circuit's when it has none.
  const engine::GameObject* BallTemplate();
  void Grind(EnergyBall& energyBall);
};
