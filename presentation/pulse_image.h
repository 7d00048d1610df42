#pragma once
// PulseImage: draws the eye to a control by swelling and shrinking it gently; the control gets
// its own size back when the pulse is removed.
#include "platform/core/component.h"
#include "platform/core/math.h"

class PulseImage : public engine::Cloneable<PulseImage> {
 public:
  /// Swells per second, and how much bigger at the top of one.
  float frequency = 1.5f;
  float amount = 0.12f;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Vector3 restScale_ = engine::Vector3::one();
  float time_ = 0;
};
