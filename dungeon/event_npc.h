#pragma once
// EventNPC: the speaker of a dungeon event. So far what the event choice reads of it: its
// holiday and the heroes it speaks to; its lines and greetings come with the event dialogs.
#include <vector>

#include "heroes/character.h"
#include "platform/core/component.h"
#include "presentation/event_manager.h"

class DungeonEvent;

class EventNPC : public engine::Cloneable<EventNPC> {
 public:
  EventManager::EventType eventType = EventManager::EventType::None;
  /// Empty or holding `Any`: every hero.
  std::vector<Character::CharacterName> validForCharacters;
  /// Its dialog stands open.
  bool isOpen = false;
  /// Linked by the event's play.
  engine::Ref<DungeonEvent> dungeonEvent;
};
