#pragma once
// The small UI kit the scenes' screens are built from: rectangles, labels, panels of colour and
// buttons that show a localised key. Positions are in canvas pixels from the parent's centre.
#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/text_label.h"

namespace engine {
class Image;
}

namespace ui_kit {

/// An empty rectangle of `size` pixels centred on `at`.
engine::GameObject* Rect(engine::Transform& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);

/// A label of `size` pixels centred on `at`.
engine::TextLabel* Label(engine::Transform& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                         float fontSize, engine::TextAlignment alignment = engine::TextAlignment::Center,
                         engine::Color color = engine::Color::white());

/// A plain rectangle of colour.
engine::Image* Panel(engine::Transform& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                     engine::Color color);

/// Makes `go` a button of `size` pixels showing the text of a localisation key, calling
/// `onClick` when pressed (button templates leave both to their owner); the pad presses it with
/// the logical button `padButton` when one is named.
void DressButton(engine::GameObject& go, const std::string& key, engine::Vector2 size, std::function<void()> onClick = {},
                 const std::string& padButton = {});
/// A new button centred on `at`.
engine::GameObject* KeyButton(engine::Transform& parent, const std::string& name, const std::string& key,
                              engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick,
                              const std::string& padButton = {});

}  // namespace ui_kit
