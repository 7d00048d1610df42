#pragma once
// CurseManager: the pool of curses dealt to the hero and not yet placed, kept as the manager's
// inactive child objects; the pool size is the child count. One per scene "Game".
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_registry.h"

class CurseManager : public engine::Cloneable<CurseManager> {
 public:
  /// The live pool, set when it wakes; a second manager destroys its own object.
  static inline CurseManager* Instance = nullptr;

  [[nodiscard]] int CursesStored() const { return transform().childCount(); }
  /// Keeps a curse for later: the last child of the pool, inactive. The caller shows the counter.
  void AddCurse(engine::GameObject& curse);
  /// Detaches and destroys the first pooled curse, when there is one.
  void RemoveACurse();
  /// Takes the first pooled curse back into play under the run's item parent; none when empty.
  engine::GameObject* GetCurse();
  /// Every pooled curse back into play, in pool order; the counter drops by their number.
  std::vector<engine::GameObject*> GetAllCurses();
  /// Cleanses every curse in play and in the carving deck and destroys the pool.
  void RemoveAllCurses();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
