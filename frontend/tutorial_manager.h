#pragma once
// TutorialManager: the tutorial script that starts every run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

class TutorialManager : public engine::Cloneable<TutorialManager> {
 public:
  /// The tutorial's steps, in stored order (the full list comes with the tutorial).
  enum class TutorialSequence : int {
    organizeChest = 3, openMap = 4, moveToCombat = 5, firstCombat = 6, done = 7, trulyDone = 8
  };

  static TutorialManager* main;

  TutorialSequence tutorialSequence = TutorialSequence::trulyDone;
  /// The tutorial windows already shown: meta progress's own list once a tutorial has shown.
  std::shared_ptr<std::vector<std::string>> completedTutorials = std::make_shared<std::vector<std::string>>();

  /// Shows the tutorial of that (trimmed) name unless it has been shown before.
  void ConsiderTutorial(std::string_view name);

  // ---- the battle's calls; the tutorial's steps come with the front end ----
  enum class PlayType : int { normal = 0, tutorial = 1 };
  PlayType playType = PlayType::normal;
  void TutorialTurnStart() {}
  void TutorialTurnEnd() {}
  void CombatStart() {}
  void CombatEnd() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
