#pragma once
// DebugItemManager: the item catalogue, every standard item template with lookups by name.
#include <string_view>
#include <vector>

#include "platform/core/component.h"

class Item2;

class DebugItemManager : public engine::Cloneable<DebugItemManager> {
 public:
  static DebugItemManager* main;

  /// The item templates.
  std::vector<engine::Ref<engine::GameObject>> items;
  /// Their items.
  std::vector<engine::Ref<Item2>> item2s;

  /// The first catalogue item that is the same item as `name`, or none.
  [[nodiscard]] Item2* GetItem2ByName(std::string_view name) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
