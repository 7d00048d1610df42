#pragma once
// RunTypeManager: the run type in play and its active run properties.
#include <memory>
#include <vector>

#include "run/run_type.h"

class RunTypeManager : public engine::Cloneable<RunTypeManager> {
 public:
  static RunTypeManager* Instance;

  /// The properties of the run in play.
  std::vector<std::shared_ptr<RunType::RunProperty>> runProperties;

  /// The active run's first property of that type, or none.
  [[nodiscard]] static RunType::RunProperty* CheckForRunProperty(RunType::RunProperty::Type type);
  /// Whether the active run has a property of that type whose assigned objects hold the object.
  [[nodiscard]] static bool CheckIfAssignedItemIsInProperty(RunType::RunProperty::Type type,
                                                            const engine::GameObject* object);
  /// Writes the run type's title into the run director's title; the titles come with the run types.
  void SetRunText() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
