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

#include "platform/core/math.h"

namespace engine::Gui {

void SetFontSize(int pixels);

void Label(std::string_view text);
/// True in the frame the button is clicked (released over it). A size of 0 fits the text.
bool Button(std::string_view text, Vector2 size = {});
/// Edits `text` in place; true in the frame it changed.
bool TextField(std::string& text, float width = 0);
/// Flips `on` when clicked; true in the frame it flipped.
bool Toggle(bool& on, std::string_view text);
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

}  // namespace engine::Gui
