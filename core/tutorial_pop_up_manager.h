#pragma once
// TutorialPopUpManager: the explanation windows shown the first time the game meets a mechanic
// (and again on demand from the encyclopedia). Showing one records it as completed.
//
// A tutorial's title and text are the localisation keys "tut-" + name and "tut-" + name + "1".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class Tutorial;

class TutorialPopUpManager : public engine::Cloneable<TutorialPopUpManager> {
 public:
  struct TutorialPopUp {
    std::string name;
    /// Replaces `name` in the localisation keys when it has two characters or more.
    std::string nameOverrideInLanguageManager;
    /// A window of its own; the default window when unset.
    engine::Ref<engine::GameObject> tutorialPopUpPrefab;
    std::shared_ptr<engine::Sprite> image;
  };

  static inline TutorialPopUpManager* main = nullptr;

  engine::Ref<engine::GameObject> tutorialPopUpPrefab;
  std::vector<TutorialPopUp> tutorialPopUps;

  /// Shows the tutorial window of that name, whether or not it was completed before.
  Tutorial* DisplayTutorial(std::string_view name);
  [[nodiscard]] std::vector<std::string> GetAllTutorials() const;

  /// An authored tutorial list: a JSON array of {"name", "nameOverrideInLanguageManager"}. A
  /// missing or malformed file gives an empty list and a log line.
  [[nodiscard]] static std::vector<TutorialPopUp> ReadTutorialPopUps(const std::filesystem::path& file);
  /// The shipped list, "Tutorials/tutorialPopUps.json" in the content folder.
  [[nodiscard]] static std::filesystem::path ShippedTutorialList();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
