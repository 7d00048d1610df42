#pragma once
// CommandButton: a button of a window that carries out one of the window's commands by name
// (an authored window names them: "EndEvent", "DeleteAllSaveButton" with "all", ...), on a click
// or, for a slider, when the pointer lets go. The window type lists its commands in `Commands()`;
// the button finds its window above it when pressed.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_handlers.h"

template <class Window>
class CommandButton : public engine::Cloneable<CommandButton<Window>>, public engine::IPointerUpHandler {
 public:
  using Command = std::function<void(Window&, const std::string& argument)>;
  using Commands = std::vector<std::pair<std::string_view, Command>>;

  std::string command;
  std::string argument;
  /// The command runs when the pointer lets go of the control (a slider), not on a click.
  bool onRelease = false;

  /// The window's command of that name, or none.
  [[nodiscard]] static const Command* Find(std::string_view name) {
    for (const auto& [known, run] : Window::Commands()) {
      if (known == name) return &run;
    }
    return nullptr;
  }

  void OnPointerUp(engine::PointerEventData&) override {
    if (onRelease) Press();
  }

  void Press() {
    const Command* run = Find(command);
    if (Window* window = this->template GetComponentInParent<Window>(); window && run) (*run)(*window, argument);
  }

 protected:
  void Awake() override {
    auto* button = this->template GetComponent<engine::Button>();
    if (!button || onRelease) return;
    engine::Ref<CommandButton> self(this);
    button->onClick.AddListener([self] {
      if (self) self->Press();
    });
  }
};
