#pragma once
// The title's physics and decorations as content/presentation/title_physics.json describes
// them: the falling items' sprite sets per holiday, their template and spawn line, the pointer
// dragger that grabs them, the drifting clouds and the holiday-only objects.
class MainMenuPhysics;

namespace presentation {

/// Dresses a bare spawner where it stands; the title starts it once the login has passed.
void DressTitlePhysics(MainMenuPhysics& physics);

}  // namespace presentation
