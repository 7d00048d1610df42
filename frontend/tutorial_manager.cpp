// TutorialManager: the record's life, the tutorial pop-ups, the basic tutorial's per-frame steps
// and the click-me marker.
#include "frontend/tutorial_manager.h"

#include <algorithm>

#include "core/tutorial_pop_up_manager.h"
#include "dungeon/dungeon_event.h"
#include "frontend/run_start_calls.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/text/text.h"
#include "presentation/pulse_image.h"
#include "run/game_manager.h"

TutorialManager* TutorialManager::main = nullptr;

namespace {

using Sequence = TutorialManager::TutorialSequence;

/// Draws the eye to the object, once.
void Pulse(engine::GameObject* object) {
  // An object that already has a `PulseImage` gets no second one, so repeated calls are harmless.
  if (object && !object->GetComponent<PulseImage>()) object->AddComponent<PulseImage>();
}

void PulseEventOfType(DungeonEvent::DungeonEventType type) {
  if (DungeonEvent* event = DungeonEvent::FindDungeonEventOfType(type)) Pulse(&event->gameObject());
}

void Activate(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(true);
}

bool Travelling() { return GameManager::main && GameManager::main->travelling; }

}  // namespace

void TutorialManager::Awake() {
  // The first manager keeps its place; a later one destroys its own object and returns before it
  // gets any `calls`.
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  // Calls that were set beforehand are kept.
  if (!calls) calls = std::make_shared<SceneRunStartCalls>();
}

void TutorialManager::OnDestroy() {
  // A duplicate that is destroyed must not clear the pointer to the manager still in use.
  if (main == this) main = nullptr;
}

void TutorialManager::ConsiderTutorial(std::string_view name) {
  // Names are compared without outer spaces, so " map " matches a stored "map". The list is only
  // read here; showing a tutorial does not add to it.
  const std::string trimmed(engine::Text::Trim(name));
  if (std::find(completedTutorials->begin(), completedTutorials->end(), trimmed) != completedTutorials->end()) return;
  if (TutorialPopUpManager::main) TutorialPopUpManager::main->DisplayTutorial(trimmed);
}

void TutorialManager::Update() {
  if (playType == PlayType::testing) engine::Time::SetTimeScale(timeScale);
  if (playType == PlayType::tutorial) StepBasicTutorial();
}

void TutorialManager::StepBasicTutorial() {
  // A missing master or one without children counts as no message, so the opening step moves on
  // instead of waiting for ever.
  const auto messageShown = [this] {
    return tutorialStartEventMaster && tutorialStartEventMaster->transform().childCount() > 0 &&
           tutorialStartEventMaster->transform().GetChild(0)->gameObject().activeInHierarchy();
  };
  // The master goes only after the last step is reached and its message is hidden, so a message
  // still open is not cut off.
  if (tutorialStartEventMaster && !messageShown() && tutorialSequence == Sequence::done) {
    engine::Destroy(tutorialStartEventMaster.get());
  }
  switch (tutorialSequence) {
    case Sequence::openingMessage:
      // The step waits while the message is open; the first frame without it points out the chest
      // and the map.
      if (messageShown()) return;
      PulseEventOfType(DungeonEvent::DungeonEventType::Chest);
      Activate(OnClickMap);
      tutorialSequence = Sequence::moveToChest;
      Activate(moveHereText);
      return;
    case Sequence::moveToCombat:
      if (Travelling()) {
        HideClickMe();
      } else {
        PulseEventOfType(DungeonEvent::DungeonEventType::Enemy);
        tutorialSequence = Sequence::done;
      }
      return;
    case Sequence::openMap:
      Pulse(engine::GameObject::FindWithTag("MapButton"));
      Activate(OnClickMap);
      // Moving to a step with no case here makes the pulse and the hint happen once.
      tutorialSequence = Sequence::dadodAfterOpenMap;
      return;
    case Sequence::moveToChest:
      // The hint and the marker stay until the player starts to walk.
      if (!Travelling()) return;
      if (moveHereText) engine::Destroy(moveHereText.get());
      HideClickMe();
      tutorialSequence = Sequence::organizeChest;
      return;
    // Steps such as `organizeChest` are not moved on by this function; other code has to set the
    // next one.
    default:
      return;
  }
}

void TutorialManager::HideClickMe() {
  if (clickMe) clickMe->gameObject().SetActive(false);
}

void TutorialManager::ShowClickMe(engine::Vector3 position) {
  if (!clickMe) return;
  clickMe->gameObject().SetActive(true);
  clickMe->SetPosition(position);
}
