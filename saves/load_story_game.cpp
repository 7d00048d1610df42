// LoadStoryGame: starting the story in a slot.
#include "saves/load_story_game.h"

#include <string>

#include "platform/core/log.h"

void LoadStoryGame::LoadStoryGameCommand() {
  // The story run's start belongs to the story-slot menu, which this build does not have yet.
  engine::Debug::LogWarning("Story slot " + std::to_string(slotNumber) + " cannot be started: no story-slot menu yet");
}
