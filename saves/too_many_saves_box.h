#pragma once
// TooManySavesBox: the window that offers to delete the account's oldest quick-run save to make
// room for a new run. The title screen carries its template; no step of the game opens it yet.
#include <chrono>
#include <optional>

#include "platform/core/component.h"

class TooManySavesBox : public engine::Cloneable<TooManySavesBox> {
 public:
  /// The window's root object, destroyed as it closes.
  engine::Ref<engine::GameObject> box;

  /// Deletes the quick-run save written longest ago (none when the account has none), starts a
  /// new game as the title screen's start button does, and closes.
  void DeleteOldestSave();
  void GoBack();

  /// The last write of quick-run save `n`; nothing when it is missing.
  [[nodiscard]] static std::optional<std::chrono::system_clock::time_point> GetSaveDate(int n);
  /// The number of the account's oldest quick-run save, the first of equal dates; -1 for none.
  [[nodiscard]] static int OldestSave();
};
