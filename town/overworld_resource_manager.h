#pragma once
// Overworld_ResourceManager: the town's resources; items name amounts of them.
class Overworld_ResourceManager {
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
};
