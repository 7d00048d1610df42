#pragma once
// The run's controls that must wait while level-up spaces are still to be placed.
class GameManager;

/// True while level-up spaces wait to be placed; a pop-up at the cursor then says so.
[[nodiscard]] bool RefuseWhileLevelingUp(GameManager& run);
