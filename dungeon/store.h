#pragma once
// Store: the merchant of the current room.
#include "platform/core/component.h"

class DungeonEvent;

class Store : public engine::Cloneable<Store> {
 public:
  engine::Ref<DungeonEvent> dungeonEvent;
};
