#include "frontend/message_manager.h"

#include "core/pop_up_manager.h"

void MessageManager::CreatePopUp(std::string_view text) {
  if (PopUpManager::main) PopUpManager::main->CreatePopUp(text);
}
