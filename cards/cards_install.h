#pragma once
// The cards' part of a scene: the card templates, the glossary with its authored terms
// ("config/glossary.json"), and the item card every item shows.
namespace engine {
class GameObject;
}

namespace cards {
/// Adds the glossary to `managers` and makes the card template the items' card.
void InstallCards(engine::GameObject& managers);
}  // namespace cards
