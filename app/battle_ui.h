#pragma once
// The battle screen's interface pieces: the camera canvases, labels and buttons, the floating
// text and status-effect templates, and the health, armor and status-effect display a
// combatant's Status draws into. Positions are in canvas pixels unless a name says world.
#include <string>

#include "core/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/text_label.h"

namespace engine {
class Animator;
class Canvas;
class Image;
}
class Status;

namespace app::ui {

/// A canvas fitted to the main camera, so its children's world positions are the world's.
engine::Canvas* CameraCanvas(const std::string& name, const std::string& tag, int sortingOrder);

// The kit's pieces, under the names the battle screen has always used.
using ui_kit::DressButton;
using ui_kit::KeyButton;
using ui_kit::Label;
using ui_kit::Panel;
using ui_kit::Rect;

/// The template of a flying text (damage, healing, pick-ups, pop-ups): a label with a 2D body
/// that removes itself after `lifetime` seconds; `gravity` 0 leaves it hanging where it is.
engine::GameObject* FloatingTextTemplate(const std::string& name, float fontSize, float gravity, float lifetime);

/// The template of one status-effect icon: the icon picture and its number.
engine::GameObject* StatusEffectTemplate(const std::string& name);

/// Gives an action-point counter its animator: it pops in ("ApIntro"), pulses as points come and
/// go ("AP_PulseUp", "AP_PulseDown") and shrinks away, switching itself off ("ApExit").
engine::Animator* AnimateActionPoints(engine::GameObject& counter);

/// Gives a combatant's Status its display: health, armor, the row of status effects and the
/// flying damage numbers, with the health line at `healthAt` and the effects above it; the
/// display moves under `canvas` and follows the combatant there.
void DressStatus(Status& status, engine::Transform& canvas, engine::GameObject& statusEffectTemplate,
                 engine::GameObject& damageTemplate, engine::Vector2 healthAt = {});
/// The same display built under the status's own object, where it stays: for a status template
/// whose copies move under the canvas themselves when they start.
void BuildStatusDisplay(Status& status, engine::GameObject& statusEffectTemplate, engine::GameObject& damageTemplate,
                        engine::Vector2 healthAt = {});

}  // namespace app::ui
