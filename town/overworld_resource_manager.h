#pragma once
// Overworld_ResourceManager: the town's resources and their counters; items name amounts of
// them. So far the records and what the counters show; their look comes with the town.
#include <vector>

#include "platform/core/component.h"

class Overworld_ResourceManager : public engine::Cloneable<Overworld_ResourceManager> {
 public:
  enum class ResourceType : int { Food = 0, BuildingMaterial = 1, Treasure = 2, Population = 3 };

  /// One amount of one town resource.
  struct Resource {
    ResourceType type = ResourceType::Food;
    int amount = 0;

    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("type", type);
      fields("amount", amount);
    }
    bool operator==(const Resource&) const = default;
  };

  /// The live town's resource manager; none outside the town.
  static inline Overworld_ResourceManager* main = nullptr;

  /// What the counters show: the store's resources, and the yield of the next run (only the
  /// types that yield anything, only while the player builds).
  std::vector<Resource> resources;
  std::vector<Resource> resourcesToGain;

  /// Shows the store's resources.
  void UpdateCounters();
  /// Shows the next run's yield in the building states, and hides it otherwise.
  void UpdateResourcesToGain();

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
