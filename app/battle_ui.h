#pragma once
// The battle screen's interface pieces: the camera canvases, labels and buttons, the floating
// text and status-effect templates, and the health, armor and status-effect display a
// combatant's Status draws into. Positions are in canvas pixels unless a name says world.
#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/text_label.h"

namespace engine {
class Canvas;
class Image;
}
class Status;

namespace app::ui {

/// A canvas fitted to the main camera, so its children's world positions are the world's.
engine::Canvas* CameraCanvas(const std::string& name, const std::string& tag, int sortingOrder);

/// A label of `size` pixels centred on `at` (pixels from the parent's centre).
engine::TextLabel* Label(engine::Transform& parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, float fontSize,
                         engine::TextAlignment alignment = engine::TextAlignment::Center,
                         engine::Color color = engine::Color::white());

/// A plain rectangle of colour.
engine::Image* Panel(engine::Transform& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                     engine::Color color);

/// Makes `go` a button of `size` pixels showing the text of a localisation key, calling
/// `onClick` when pressed (button templates leave both to their owner); the pad presses it with
/// the logical button `padButton` when one is named.
void DressButton(engine::GameObject& go, const std::string& key, engine::Vector2 size, std::function<void()> onClick = {},
                 const std::string& padButton = {});
/// A new button centred on `at` (pixels from the parent's centre).
engine::GameObject* KeyButton(engine::Transform& parent, const std::string& name, const std::string& key,
                              engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick,
                              const std::string& padButton = {});

/// The template of a flying text (damage, healing, pick-ups, pop-ups): a label with a 2D body
/// that removes itself after `lifetime` seconds; `gravity` 0 leaves it hanging where it is.
engine::GameObject* FloatingTextTemplate(const std::string& name, float fontSize, float gravity, float lifetime);

/// The template of one status-effect icon: the icon picture and its number.
engine::GameObject* StatusEffectTemplate(const std::string& name);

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
