#pragma once
// The authored key "cursorPanel" of an interface tree: the node is a window the pad drives
// through the interface's selection (a DigitalCursorInterface). Its value:
//   {"defaultSelectable": path of the control selected first (else the window's first control),
//    "cancel": path of the button the pad's B presses (the window's close or back button),
//    "scrollbar": path of the bar the stick scrolls}
// The node needs its own "canvasGroup": it is what a newer window switches off. (A modal window
// with a canvas group stays in view under the window that covers it, without one it closes; a
// window that must close when covered carries its panel on a node above it.)
#include "platform/json/json.h"

namespace engine {
class GameObject;
}

namespace CursorPanelReader {
void Read(engine::GameObject& object, const engine::OrderedJson& value, engine::GameObject& root);
}  // namespace CursorPanelReader
