#pragma once
// The cards' part of a scene: the card templates, the glossary with its authored terms
// ("config/glossary.json"), and the item card every item shows.
namespace engine {
class Canvas;
}

namespace cards {
/// Sizes `cardCanvas` (the one tagged "SecondaryCanvas") for the cards, puts the glossary on
/// it, where its glossary cards and viewers appear, and makes the card template the items' card.
void InstallCards(engine::Canvas& cardCanvas);
}  // namespace cards
