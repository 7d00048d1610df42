#pragma once
// Overworld_ResourceManager: the town's four resources. Every town price, refund, store and
// yield is a list of Resource records; the static operations check, pay, refund, add and scale
// them against the meta-progress store's list, which is the one store (nothing here copies it).
// The live manager drives the four counters and the three gain counters at the top of the town.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace engine {
class TextLabel;
}

class Overworld_ResourceManager : public engine::Cloneable<Overworld_ResourceManager> {
 public:
  enum class ResourceType : int { Food = 0, BuildingMaterial = 1, Treasure = 2, Population = 3 };

  /// One amount of one town resource; prices and yields are positive amounts.
  struct Resource {
    using Type = ResourceType;

    ResourceType type = ResourceType::Food;
    int amount = 0;

    [[nodiscard]] Resource Clone() const { return *this; }

    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("type", type);
      fields("amount", amount);
    }
    bool operator==(const Resource&) const = default;
  };
  using Resources = std::vector<Resource>;

  /// The live town's resource manager; none outside the town.
  static inline Overworld_ResourceManager* main = nullptr;

  engine::Ref<engine::GameObject> foodCounter, buildingMaterialCounter, treasureCounter, populationCounter;
  engine::Ref<engine::TextLabel> foodCounterText, buildingMaterialCounterText, treasureCounterText,
      populationCounterText;
  engine::Ref<engine::GameObject> foodToGainCounter, buildingMaterialToGainCounter, treasureToGainCounter;
  engine::Ref<engine::TextLabel> foodToGainCounterText, buildingMaterialToGainCounterText, treasureToGainCounterText;
  /// The store the counters show: the meta-progress store's own list.
  Resources* resources = nullptr;

  // ---- the store's operations (any scene; those that refresh counters need `main`) ----
  /// Whether the store may take this change: a gain always, a loss while the store's entry of
  /// the type covers it; everything in debug mode.
  [[nodiscard]] static bool HasEnoughResources(ResourceType type, int change);
  /// Whether every cost, scaled by `factor` (-1 for a price), can be taken.
  [[nodiscard]] static bool HasEnoughResources(const Resources& costs, int factor);
  /// Adds `amount` to the list's first entry of the type, appending one when there is none.
  /// Nothing is clamped.
  static void ChangeResourceAmountBy(Resources& resources, ResourceType type, int amount);
  /// Each cost times `factor`: -1 pays, +1 refunds or gains.
  static void ChangeResourceAmountBy(Resources& resources, const Resources& costs, int factor);
  /// The price of the `factor`-th copy: each amount times k × 0.5 × k, in single precision,
  /// rounded half to even; unchanged for a factor of 1 or less.
  [[nodiscard]] static Resources MultiplyResourceCosts(const Resources& costs, int factor);
  /// The two lists merged by type, in the order the types first appear.
  [[nodiscard]] static Resources AddResources(const Resources& a, const Resources& b);
  /// The store (the meta-progress store's list), or none outside a scene that has one.
  [[nodiscard]] static Resources* Store();

  // ---- counters ----
  /// Sets each counter's target to the store's amount; the population also sets the town
  /// song's layers.
  void UpdateCounters();
  /// Shows the next run's yield on the gain counters in the build states, hides them otherwise.
  void UpdateResourcesToGain();
  void ShowAllGainPanels();
  void HideAllGainPanels();

 protected:
  void Awake() override { main = this; }
  void Start() override;
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  [[nodiscard]] engine::GameObject* Counter(ResourceType type) const;
  [[nodiscard]] engine::GameObject* GainCounter(ResourceType type) const;
};
