#pragma once
// ResearchList: the authored list of the town's research entries, in which the meta-progress
// store and the item catalogue look research up.
#include <vector>

#include "saves/meta_progress_save_manager.h"

struct ResearchList {
  std::vector<MetaProgressSaveManager::Research> researchList;
};
