#include "run/run_type_manager.h"

#include <algorithm>

RunTypeManager* RunTypeManager::Instance = nullptr;

void RunTypeManager::Awake() { Instance = this; }

void RunTypeManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool RunTypeManager::CheckIfAssignedItemIsInProperty(RunType::RunProperty::Type type, const engine::GameObject* object) {
  if (!Instance || !object) return false;
  return std::any_of(Instance->runProperties.begin(), Instance->runProperties.end(), [&](const auto& property) {
    return property && property->type == type &&
           std::any_of(property->assignedPrefabs.begin(), property->assignedPrefabs.end(),
                       [&](const auto& assigned) { return assigned.get() == object; });
  });
}

RunType::RunProperty* RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type type) {
  if (!Instance) return nullptr;
  for (const auto& property : Instance->runProperties) {
    if (property && property->type == type) return property.get();
  }
  return nullptr;
}
