#pragma once
// The energy circuit's part of the scene "Game": the energy ball every emitter sends out (a
// spinning spark, its puff when it dissipates, the floating number of its energy), the heat
// display each emitter wears (two particle systems and the heat label), and the components a
// level-up may offer, taken from the item catalogue.
namespace engine {
class GameObject;
}
class GameManager;
class VE8Manager;

namespace app {

/// Builds the circuit's templates and hands them to the scene's circuit and run director.
/// `energyNumberTemplate` is the floating number the balls show their energy with.
void BuildEnergyCircuitTemplates(VE8Manager& circuit, GameManager& run, engine::GameObject& energyNumberTemplate);

}  // namespace app
