#pragma once
// The component serialisers, registered by the subsystem their types belong to.
#include <string>

#include "platform/savestore/save_object_tree.h"

namespace serializers {

void RegisterBackpackSerializers();
void RegisterHeroItemSerializers();
void RegisterRunSerializers();
void RegisterEngineSerializers();

/// The component's on/off switch, stored as "enabled".
template <class Fields>
void EnabledFlag(engine::Component& component, Fields& fields) {
  fields.Property("enabled", [&] { return component.enabled(); }, [&](bool on) { component.SetEnabled(on); });
}

}  // namespace serializers
