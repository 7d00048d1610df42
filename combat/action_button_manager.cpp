// ActionButtonManager: rebuilding the button groups.
#include "combat/action_button_manager.h"

engine::Coroutine ActionButtonManager::CreateButtons(std::vector<Type> types) {
  buttonTypes = std::move(types);
  co_return;
}
