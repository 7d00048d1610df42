/*
 * Gathers the registrations of the serialiser groups behind one call, in a fixed order.
 */
#include "saves/component_serializers.h"

#include "saves/serializers/serializer_groups.h"

void RegisterComponentSerializers() {
  // As a static's initialiser the lambda runs once, and concurrent first callers wait for it.
  static const bool registered = [] {
    serializers::RegisterBackpackSerializers();
    serializers::RegisterHeroItemSerializers();
    serializers::RegisterRunSerializers();
    serializers::RegisterEngineSerializers();
    serializers::RegisterItemScriptSerializers();
    serializers::RegisterDungeonSerializers();
    serializers::RegisterModSerializers();
    serializers::RegisterTownSerializers();
    return true;
  }();
  (void)registered;
}
