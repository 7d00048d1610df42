#pragma once
// LoadStoryGame: one entry of the story-slot menu. So far what the console layer's latest-save
// start calls; the entry's look and its slot commands come with the story-slot menu.
#include "platform/core/component.h"

class LoadStoryGame : public engine::Cloneable<LoadStoryGame> {
 public:
  /// The story slot the entry shows.
  int slotNumber = 0;

  /// Starts or continues the story in `slot`, as a press on the entry would.
  void LoadStoryFromActivity(int slot) {
    slotNumber = slot;
    LoadStoryGameCommand();
  }
  /// Starts or continues the story in `slotNumber`.
  void LoadStoryGameCommand();
};
