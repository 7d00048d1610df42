#pragma once
// EventNPC: the figure of a dungeon event standing in the room. It greets the hero in its speech
// bubble, opens the event's dialog when pressed, and says goodbye when the hero walks away.
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "heroes/character.h"
#include "platform/physics/collider_pointer_input.h"
#include "presentation/event_manager.h"

namespace engine {
class TextLabel;
}
class DungeonEvent;
class GameManager;

class EventNPC : public engine::Cloneable<EventNPC, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  /// Seconds between two revealed characters of the bubble.
  static constexpr float kRevealSeconds = 0.0125f;

  /// Seconds since the last revealed character.
  float time = 0;
  /// Its dialog stands open.
  bool isOpen = false;
  /// Saying goodbye: no more dialogs.
  bool isLeaving = false;
  EventManager::EventType eventType = EventManager::EventType::None;
  /// Empty or holding `Any`: every hero.
  std::vector<Character::CharacterName> validForCharacters;
  engine::Ref<engine::TextLabel> conversationText;
  engine::Ref<GameManager> gameManager;
  std::vector<std::string> greetings;
  std::vector<std::string> farewells;
  /// The dialog's template, and the dialog made from it.
  engine::Ref<engine::GameObject> eventPrefab;
  engine::Ref<engine::GameObject> existingEvent;
  /// Linked by the event that placed the figure.
  engine::Ref<DungeonEvent> dungeonEvent;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderClicked() override;
  void OpenEvent();
  void SetupGreetings();
  /// One of the lines, revealed anew; nothing for none or without a bubble.
  void SetText(const std::vector<std::string>& texts);
  void AllowReOpen();
  void GoodBye();
  void StartUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  int languageListener_ = 0;
};
