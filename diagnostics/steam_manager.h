#pragma once
// SteamManager: the store's client, which this edition has not: never initialised, never
// enabled, so the mod screens offer no workshop.
#include "platform/core/component.h"

class SteamManager : public engine::Cloneable<SteamManager> {
 public:
  static inline bool Failed = false;
  static inline bool enabled = false;
  [[nodiscard]] static bool Initialized() noexcept { return false; }
};
