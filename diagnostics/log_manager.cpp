/*
 * Start takes over instance from any earlier sink, so OnDestroy clears it only when it still
 * points to this one.
 */
#include "diagnostics/log_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"

void LogManager::Log(std::string_view value) { engine::Debug::LogError(value); }

void LogManager::Start() {
  engine::DontDestroyOnLoad(&gameObject());
  instance = this;
}

void LogManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}
