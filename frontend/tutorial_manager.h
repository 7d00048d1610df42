#pragma once
// TutorialManager: the tutorial script that starts every run.
#include "platform/core/component.h"

class TutorialManager : public engine::Cloneable<TutorialManager> {
 public:
  /// The tutorial's steps, in stored order (the full list comes with the tutorial).
  enum class TutorialSequence : int {
    organizeChest = 3, openMap = 4, moveToCombat = 5, firstCombat = 6, done = 7, trulyDone = 8
  };

  static TutorialManager* main;

  TutorialSequence tutorialSequence = TutorialSequence::trulyDone;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
