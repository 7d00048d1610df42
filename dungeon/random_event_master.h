#pragma once
// RandomEventMaster: the window of a dungeon event: its title, a flavour text revealed letter by
// letter, the choice buttons it draws (the draw is kept with the event, so a reopened or reloaded
// dialog offers the same ones) and the done button that applies the chosen outcome. The
// mini-games are such windows too.
#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "saves/meta_progress_records.h"

namespace engine {
class Animator;
class TextLabel;
}  // namespace engine
class DungeonEvent;
class EventButton;
class EventNPC;
class GameManager;

class RandomEventMaster : public engine::Cloneable<RandomEventMaster> {
 public:
  /// Seconds between two revealed characters, and while the pointer is held.
  static constexpr float kRevealSeconds = 0.015f;
  static constexpr float kFastRevealSeconds = 0.0075f;
  /// Seconds a finished dialog stays before it goes.
  static constexpr float kLingerSeconds = 0.6f;

  MetaProgressRecords::LastRun::RunEvents runEventToAdd = MetaProgressRecords::LastRun::RunEvents::none;
  /// Its children are the choice buttons.
  engine::Ref<engine::GameObject> buttons;
  engine::Ref<engine::TextLabel> flavorText;
  engine::Ref<engine::GameObject> doneButton;
  /// The animation of the dialog box ("Out" takes it away).
  engine::Ref<engine::Animator> eventBoxAnimator;
  /// The speaker that opened the dialog, if any.
  engine::Ref<EventNPC> npc;
  /// The event the dialog belongs to, if any.
  engine::Ref<DungeonEvent> dungeonEvent;
  /// The button whose outcome waits for the done button.
  engine::Ref<EventButton> chosenButton;
  bool finished = false;
  float finishedTime = 0;
  engine::Ref<GameManager> gameManager;
  /// Seconds since the last revealed character.
  float time = 0;
  engine::Ref<engine::TextLabel> eventName;
  /// The base of every text key of the event ("ev39").
  std::string eventTextKey;
  /// When not empty, the base of the speaker's greetings and farewells.
  std::string eventGreetingsAndOverridesTextKey;
  /// How many optional buttons to offer; -1 all.
  int maxButtons = -1;
  Item2::ItemTypes randomTypes{Item2::ItemType::Accessory, Item2::ItemType::Armor, Item2::ItemType::Weapon,
                               Item2::ItemType::Shield, Item2::ItemType::Consumable};
  Item2::ItemType randomType = Item2::ItemType::Accessory;
  /// The button that takes the drawn type in the event that names one.
  engine::Ref<EventButton> buttonToChangeRequirementAndOutcome;

  /// An event dialog stands open in the scene.
  [[nodiscard]] static bool IsOpen() { return open_ > 0; }

  void Open();
  void Close();
  /// The event's surcharge on the buttons' gold prices, then the labels.
  void UpdateGoldCosts();
  void SetButtonText();
  /// The outcome text of the first button chosen, revealed anew; later calls do nothing.
  void NewText(EventButton& button, const std::string& text);
  void NewTextBlank(const std::string& text);
  /// After a choice: the done button, or at once for an outcome that offers the buttons again.
  void RemoveButtons();
  void PlaySpecials();
  void EndChoose();
  /// Finishes the dialog once and applies the chosen outcome.
  void EndEvent();

  /// The text of the first key that exists among `key` + the hero's name and `key`; "" for none.
  [[nodiscard]] static std::string HeroText(const std::string& key);
  /// The first of `key` + the hero's name and `key` that exists, else `key`.
  [[nodiscard]] static std::string HeroKey(const std::string& key);

 protected:
  void OnEnable() override;
  void OnDisable() override { --open_; }
  void Start() override;
  void Update() override;

 private:
  static inline int open_ = 0;

  void DrawType();
  void DrawButtons();
};
