#pragma once
// The town's refusals: a pop-up of a localised key at the cursor, with the sound "negative".
#include <string>
#include <string_view>

namespace town {

/// The key's text in the current language.
[[nodiscard]] std::string Text(std::string_view key);
/// The key's text as a pop-up at the cursor.
void PopUpKey(std::string_view key);
/// The key's text as a pop-up, and the sound "negative".
void Refuse(std::string_view key);

}  // namespace town
