/*
 * Turns an authored object into a DigitalCursorInterface on the node and wires it to controls
 * found by path from `root`. The canvas group is checked before the component is added; a wrong
 * key throws only when the loop meets it, with the component and the earlier keys already in
 * place.
 */
#include "core/cursor_panel_reader.h"

#include <stdexcept>
#include <string>

#include "core/digital_cursor_interface.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_template_reader.h"

namespace Ui = engine::UiTemplateReader;

void CursorPanelReader::Read(engine::GameObject& object, const engine::OrderedJson& value, engine::GameObject& root) {
  if (!value.is_object()) throw std::invalid_argument("\"cursorPanel\" takes an object");
  if (!object.GetComponent<engine::CanvasGroup>()) throw std::invalid_argument("\"cursorPanel\" needs the window's own \"canvasGroup\"");
  auto* panel = object.AddComponent<DigitalCursorInterface>();
  for (const auto& item : value.items()) {
    if (item.key() == "defaultSelectable") {
      panel->defaultSelectable = Ui::ComponentAt<engine::Selectable>(root, item.value());
    } else if (item.key() == "cancel") {
      engine::Ref<engine::Button> button = Ui::ComponentAt<engine::Button>(root, item.value());
      panel->OnCancelInput.AddPersistentListener([button] {
        // Tested at the press and not at reading, since the button may by then be destroyed,
        // disabled or hidden; the press then does nothing.
        if (button && button->IsInteractable() && button->gameObject().activeInHierarchy()) button->onClick.Invoke();
      });
    } else if (item.key() == "scrollbar") {
      panel->scrollbar = Ui::ComponentAt<engine::Scrollbar>(root, item.value());
    } else {
      throw std::invalid_argument("unknown key \"" + item.key() + "\" of \"cursorPanel\"");
    }
  }
}
