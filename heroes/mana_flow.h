#pragma once
// ManaFlow: the small token that carries mana along a mana network when a cost is paid or mana
// is given back, cell by cell; each item it passes on the way receives whenManaFlowsThrough.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

class ManaFlow : public engine::Cloneable<ManaFlow> {
 public:
  /// Travel speed in world units (cells) per second.
  static constexpr float kSpeed = 10;
  /// How long a finished token stays before it is removed.
  static constexpr float kLingerSeconds = 0.5f;

  /// The live flows that have not reached their end.
  static std::vector<ManaFlow*> manaFlows;

  /// Moves the token along the world points, listed from the destination back to the start
  /// (the start itself is not travelled to), then removes it. Run it on the token.
  engine::Coroutine FlowManaAnimation(std::vector<engine::Vector2> vecs);
  /// Whether some live flow is not among the ignored ones.
  [[nodiscard]] static bool ManaFlowsExist(const std::vector<const ManaFlow*>& ignoredManaFlows = {});

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Leave() { std::erase(manaFlows, this); }
};
