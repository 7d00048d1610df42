#pragma once
// Puts the carving deck's parts into a run's scene: the deck's authored templates and starter
// deck (content/config/carving_deck.json, unknown keys refused), and the hand strip beside the
// backpack. The deck itself stands in every run's scene; only the deck hero's runs show it.
class Zodo;

namespace CarvingDeckInstall {
void Install(Zodo& deck);
}  // namespace CarvingDeckInstall
