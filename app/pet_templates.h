#pragma once
// The pets' part of the scene "Game": what summoning one of Zuvizuvu's pets creates. Every pet
// of the item catalogue gets its figure for the combat line (its own picture, a drag handle, an
// action-point counter and a slot in the hero's row); all pets share the flying picture of
// summoning and recalling and the health display. The catalogue's pet items are given these
// templates, so a pet summoned in this scene takes its place beside the hero.
namespace engine {
class GameObject;
}

namespace app {

/// The scene's pieces the pets' templates reuse.
struct PetSceneParts {
  /// The slot a figure takes in the combat line (the hero's too).
  engine::GameObject& spacerTemplate;
  /// What a combatant's display is dressed with: one status-effect icon and the flying number.
  engine::GameObject& statusEffectTemplate;
  engine::GameObject& damageTemplate;
  /// The height of the ground the combatants stand on.
  float groundY;
};

/// Builds the pets' templates and hands them to the catalogue's pet items.
void BuildPetTemplates(const PetSceneParts& parts);

}  // namespace app
