#pragma once
// The widgets of the immediate-mode GUI (immediate_gui.h), called from a GUI pass each frame;
// each answers what the player did to it in this frame:
//
//   void Page::OnGUI() {
//     Gui::SetFontSize(30);
//     Gui::BeginHorizontal();
//     Gui::Label("api");
//     Gui::TextField(apiName, 300);
//     if (Gui::Button("调用")) Call(apiName);
//     Gui::EndHorizontal();
//     if (Gui::Toggle(shareToList, "分享到列表")) Remember(shareToList);
//   }
//
// Items follow one another down the screen, or side by side inside a horizontal group; a
// vertical group stands as one item in a horizontal one. Positions are screen pixels, y up.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Texture2D;
}

namespace engine::Gui {

void SetFontSize(int pixels);

void Label(std::string_view text);
/// True in the frame the button is clicked (released over it). A size of 0 fits the text.
bool Button(std::string_view text, Vector2 size = {});
/// Edits `text` in place; true in the frame it changed.
bool TextField(std::string& text, float width = 0);
/// Flips `on` when clicked; true in the frame it flipped.
bool Toggle(bool& on, std::string_view text);
/// The picture at `size` pixels; it must live until the frame is drawn.
void Image(const Texture2D& texture, Vector2 size);
/// Empty room of that many pixels along the group (down, or across in a horizontal group).
void Space(float pixels);
/// In a horizontal group: takes the width the group's later items leave, pushing them to the
/// right edge (measured on the frame before).
void FlexibleSpace();

void BeginHorizontal();
void EndHorizontal();
/// `width` 0: as wide as its widest item; otherwise text fields inside take that width.
void BeginVertical(float width = 0);
void EndVertical();
/// A region of `size` pixels whose content scrolls; `scroll` is read and written back (set it
/// beyond the end to show the end).
void BeginScrollView(Vector2& scroll, Vector2 size);
void EndScrollView();

/// The screen rectangle of the item drawn last (tests aim scripted clicks with it).
[[nodiscard]] Rect LastItemRect();
/// The width the rest of the current group offers.
[[nodiscard]] float AvailableWidth();

enum class ItemKind { Label, Button, TextField, Toggle, Image };

/// A widget a finished frame showed: its kind, its text (a field's content) and where it lay.
struct DrawnItem {
  ItemKind kind;
  std::string text;
  Rect rect;
};
/// The widgets the last finished frame showed, in drawing order; those scrolled out of sight
/// are left out (tests aim scripted input with them).
[[nodiscard]] const std::vector<DrawnItem>& DrawnItems();

}  // namespace engine::Gui
