#pragma once
// CurseManager: keeps the hero's stored curses as its child objects.
#include "platform/core/component.h"
#include "platform/core/object_registry.h"

class CurseManager : public engine::Cloneable<CurseManager> {
 public:
  static inline CurseManager* Instance = nullptr;

  [[nodiscard]] int CursesStored() const { return transform().childCount(); }
  /// Keeps a curse for later: a child of the store, inactive.
  void AddCurse(engine::GameObject& curse) {
    curse.transform().SetParent(&transform());
    curse.SetActive(false);
  }
  /// Detaches and destroys the first stored curse, when there is one.
  void RemoveACurse() {
    if (CursesStored() == 0) return;
    engine::Transform* first = transform().GetChild(0);
    first->SetParent(nullptr);
    engine::Destroy(&first->gameObject());
  }

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
