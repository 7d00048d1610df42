#pragma once
// Town resource amounts as conversations and shop wares author them: [{"type", "amount"}].
#include "platform/json/json.h"
#include "town/overworld_resource_manager.h"

[[nodiscard]] Overworld_ResourceManager::Resources ReadAuthoredResources(const engine::OrderedJson& value);
