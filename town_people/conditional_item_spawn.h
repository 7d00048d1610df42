#pragma once
// ConditionalItemSpawn: items a room of the story places once: in story mode, half a second after
// the room starts and once the tutorial is over, each entry whose conditions hold makes its item
// here and sets its markers (which authors use to make the conditions fail the next time).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "saves/meta_progress_records.h"

class ConditionalItemSpawn : public engine::Cloneable<ConditionalItemSpawn> {
 public:
  struct ItemSpawn {
    engine::Ref<engine::GameObject> item;
    std::vector<MetaProgressRecords::MetaProgressCondition> conditions;
    std::vector<MetaProgressRecords::MetaProgressMarker> markersToAdd;
  };

  std::vector<ItemSpawn> itemSpawns;

 protected:
  void Start() override;

 private:
  engine::Coroutine SpawnItems();
};
