#pragma once
// The run screen of the scene "Game", built around the run director: the two halves that slide
// past each other (the backpack, holding the scene's "GridParent" and "ItemParent", and the map),
// the top bar (floor, run type, gold, curses, options, encyclopedia, the map and backpack
// buttons), the bottom bar (end turn, finish and skip, stop, hide rewards, Zodo's carvings, the
// after-battle button, the battle button groups), the prompt bar and tutorial panel, the
// banner, the fade, the target marker, the death screen, and the pop-up, indicator, options and
// encyclopedia templates, and the curse pool. Every reference lands in the run director's fields.
class GameManager;

namespace run_screen {

/// Builds the screen into the scene; the "UI Canvas" and "SecondaryCanvas" must stand, and the
/// backpack's "GridParent" and "ItemParent" move into the backpack half.
void Install(GameManager& run);

}  // namespace run_screen
