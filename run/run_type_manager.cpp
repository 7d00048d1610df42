#include "run/run_type_manager.h"

RunTypeManager* RunTypeManager::Instance = nullptr;

void RunTypeManager::Awake() { Instance = this; }

void RunTypeManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

RunType::RunProperty* RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type type) {
  if (!Instance) return nullptr;
  for (const auto& property : Instance->runProperties) {
    if (property && property->type == type) return property.get();
  }
  return nullptr;
}
