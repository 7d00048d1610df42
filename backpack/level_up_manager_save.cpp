// LevelUpManager: what the run save keeps of a level-up: the spaces granted and not placed,
// and the names of the blocks offered last and not placed.
#include <string>

#include "backpack/level_up_manager.h"
#include "platform/core/log.h"
#include "platform/savestore/save_error.h"
#include "platform/savestore/save_store.h"

namespace {

constexpr const char* kNoMoreBlocks = "empty";

std::string BlockKey(size_t index) { return "spaces" + std::to_string(index); }

}  // namespace

void LevelUpManager::SaveState(const engine::SaveSettings& settings) const {
  size_t index = 0;
  for (; index < chosenBlockPrefabs.size(); ++index) {
    const auto& block = chosenBlockPrefabs[index];
    engine::SaveStore::Save(BlockKey(index), block ? block->name : std::string(kNoMoreBlocks), settings);
  }
  // The run file keeps the keys of earlier saves: the end of the list is written too, or a
  // placed block's offer would come back with the next load.
  engine::SaveStore::Save(BlockKey(index), kNoMoreBlocks, settings);
  engine::SaveStore::Save("levelUpSpacesSaved", spacesSaved, settings);
}

void LevelUpManager::LoadState(const engine::SaveSettings& settings) {
  chosenBlockPrefabs.clear();
  try {
    // Every offered block that was written comes back, however many there were.
    for (size_t index = 0;; ++index) {
      const std::string name = engine::SaveStore::Load<std::string>(BlockKey(index), kNoMoreBlocks, settings);
      if (name == kNoMoreBlocks) break;
      for (const auto& block : gridBlockPrefabs) {
        if (block && block->name == name) chosenBlockPrefabs.push_back(block);
      }
    }
    spacesSaved = engine::SaveStore::Load("levelUpSpacesSaved", 0, settings);
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string("Level-up: could not read the saved spaces: ") + error.what());
  }
}
