/*
 * Announces an unlock in a window with a picture and authored texts. Read resolves the picture by
 * name, Start opens the window, and StillRuns watches it.
 */
#include "town_people/actions/show_simple_unlock.h"

#include <stdexcept>

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "town/overworld_manager.h"

std::unique_ptr<ShowSimpleUnlock> ShowSimpleUnlock::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<ShowSimpleUnlock>();
  authored::Fields fields(json);
  fields.With("sprite", [&](const engine::OrderedJson& name) {
    // Tested before Get, so a wrong name stops the reading with that name in the message.
    if (!PixelArtSprites::Exists(name.get<std::string>())) throw std::invalid_argument("no picture named " + name.dump());
    action->sprite = PixelArtSprites::Get(name.get<std::string>());
  });
  fields.Read("unlockName", action->unlockName);
  fields.Read("cardName", action->cardName);
  fields.Read("cardText", action->cardText);
  fields.Done();
  return action;
}

void ShowSimpleUnlock::Start(engine::DialogueController&) {
  // Assigned on each use, and null without a town manager, so a window from an earlier use can't
  // hold the conversation.
  window = Overworld_Manager::main ? Overworld_Manager::main->OpenNewSimpleImageWindow(sprite, unlockName, cardName, cardText) : nullptr;
}
