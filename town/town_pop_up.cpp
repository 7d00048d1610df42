// The town's refusals.
#include "town/town_pop_up.h"

#include <string>

#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "presentation/sound_manager.h"

namespace town {

std::string Text(std::string_view key) {
  // With no language manager the key itself is the text.
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

void PopUpKey(std::string_view key) {
  if (PopUpManager::main) PopUpManager::main->CreatePopUp(Text(key));
}

// Each manager is checked on its own, so the sound still plays without a pop-up manager, and the
// reverse.
void Refuse(std::string_view key) {
  PopUpKey(key);
  if (SoundManager::main) SoundManager::main->PlaySFX("negative");
}

}  // namespace town
