#pragma once
// The share prompt of the last boss's fall: on the community platform, once per device, the
// death of the last enemy on floor 9 takes a share picture and opens the run's share window with
// it.

namespace combat {

/// Offers the share window when this death qualifies; an enemy's death calls it.
void ConsiderSharePrompt();

}  // namespace combat
