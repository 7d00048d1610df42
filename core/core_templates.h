#pragma once
// The core services' windows as templates: the message box (the game's error box), the
// network-error panel, the tutorial window and a language button; and the options screen's
// language buttons.
#include "platform/core/math.h"

namespace engine {
class GameObject;
}

namespace CoreTemplates {
/// Registers the builders once per process.
void Register();
/// Gives the window (the options screen) its language buttons, a row centred `at` pixels from
/// the window's centre, one button a language of "Language/languages.json".
void AddLanguagePannel(engine::GameObject& window, engine::Vector2 at);
}  // namespace CoreTemplates
