#pragma once
// RunTypeSelector: the mode and mission selection screen. So far the description texts of modes
// and missions (their titles, one rich-text line per run property, the won and locked notes),
// which the selection screen, the cards of modes and missions and the unlock window show, the
// reward row of a mission's details, and the lookups of missions by which a run save finds its
// mission again; the screen itself comes with the run set-up screens.
//
// Sources: run_type_selector_text.cpp (texts and rewards), run_type_selector.cpp (lookups).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "run/run_type.h"

class Missions;

namespace engine {
class TextLabel;
}

class RunTypeSelector : public engine::Cloneable<RunTypeSelector> {
 public:
  /// The template of one reward entry (a town list entry) and the row the entries go under.
  engine::Ref<engine::GameObject> rewardsPrefab;
  engine::Ref<engine::Transform> rewardsTransform;
  /// Every mission, looked up by name.
  std::vector<std::shared_ptr<Missions>> allMissions;

  /// The first mission of that asset name, or none.
  [[nodiscard]] std::shared_ptr<Missions> GetMissionFromName(std::string_view name) const;
  /// The first mission with that title key and number, or none.
  [[nodiscard]] std::shared_ptr<Missions> GetMissionFromLanguageKeyAndNum(std::string_view name, int num) const;
  /// The first mission each of whose properties has a record in the list of the same kind and
  /// number and the very same template list (a run built from a mission shares its mission's
  /// lists); a mission without properties matches at once. None when no mission matches.
  [[nodiscard]] std::shared_ptr<Missions> GetMissionFromListOfProperties(
      const std::vector<std::shared_ptr<RunType::RunProperty>>& properties) const;

  /// One line per property shown on cards, each between "<br>"s; a kind without a line of its
  /// own gives an empty one.
  [[nodiscard]] static std::string GetProperties(const std::vector<RunType::RunProperty>& runProperties);
  /// A bullet line per distinct item name, in first-seen order, with "3x " before a repeated one.
  [[nodiscard]] static std::string GetItemNames(const std::vector<engine::Ref<engine::GameObject>>& gameObjects);
  /// A bullet line per item type, repeats kept.
  [[nodiscard]] static std::string GetItemTypes(const Item2::ItemTypes& itemTypes);
  /// The mission's title in large bold, and its description when it has one.
  [[nodiscard]] static std::string GetTitleText(const Missions& mission);
  /// The full description of a mode: title, properties, whether it was won, and the modes it is
  /// locked behind (those not won with the chosen hero in red).
  [[nodiscard]] static std::string SetText(const RunType& runType, bool hasWon, bool isLocked,
                                           const std::vector<std::shared_ptr<RunType>>& lockedBehindRuns);
  /// The mission's title and properties.
  [[nodiscard]] static std::string SetText(const Missions& mission);
  /// Shows the text in the widget in the language's font.
  static void SetTextToBox(engine::TextLabel& textBox, const std::string& x);

  /// Fills the reward row: an entry per template (new unlocks marked), then one per mission.
  void AddRewards(const std::vector<engine::Ref<engine::GameObject>>& objs,
                  const std::vector<std::shared_ptr<Missions>>& missions);
  /// Destroys every entry of the reward row.
  void ClearRewards();
};
