#pragma once
// TooManySavesBox: the window that offers to delete the account's oldest quick-run save to make
// room for a new run. The title opens it when every quick-run number is taken.
#include <chrono>
#include <optional>

#include "frontend/command_button.h"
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

  /// What the box's buttons carry out: "DeleteOldestSave", "GoBack".
  static const CommandButton<TooManySavesBox>::Commands& Commands();
};
