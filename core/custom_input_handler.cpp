/*
 * Looks handlers up by type, without filtering on enabledInterface.
 */
#include "core/custom_input_handler.h"

#include "platform/core/object_registry.h"

std::vector<CustomInputHandler*> CustomInputHandler::GetAllEnabledInterfaces() {
  return engine::FindObjectsOfType<CustomInputHandler>(true);
}
