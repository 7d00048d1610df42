#pragma once
// RunTypeSelector: the mode and mission selection screen. As a mode list (quick play, from the
// title screen) it shows a card per run type the chosen hero may play; as a mission list (story
// mode, in the town) two tabs of missions, available and completed, the hero's standard mission
// first. Pressing a card makes it the next run's choice (see RunTypeButton); setting out saves
// the town and loads the scene "Game". It also holds every mission for the run save, which finds
// a saved run's mission again through the look-ups, and builds the description texts of modes
// and missions that the cards, the card windows and the unlock window show.
//
// Sources: run_type_selector_screen.cpp (the lists and tabs), run_type_selector_setting_out.cpp,
// run_type_selector_text.cpp (texts and rewards), run_type_selector.cpp (look-ups).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "run/run_type.h"

class Missions;
class RunTypeButton;

namespace engine {
class Button;
class TextLabel;
class Toggle;
}  // namespace engine

class RunTypeSelector : public engine::Cloneable<RunTypeSelector> {
 public:
  /// After the account id, the stored-settings key of the count of story runs started.
  static constexpr const char* GoAdventuringCount = "GoAdventuringCount";

  /// The mission list (story mode) when set, the mode list (quick play) otherwise.
  bool isMissionSelect = false;
  /// Which mission tab is shown.
  bool showingAvailable = true;
  /// The tab buttons: the shown tab's picture white, the other's grey.
  engine::Ref<engine::GameObject> availableButton;
  engine::Ref<engine::GameObject> completedButton;
  /// The modes offered.
  std::vector<std::shared_ptr<RunType>> runTypes;
  /// Each hero's standard mission: Dadod's, Vaduzur's, Zodo's, Zuvizuvu's and VE8's.
  std::shared_ptr<Missions> standardRun;
  std::shared_ptr<Missions> standardRunVaduzur;
  std::shared_ptr<Missions> standardRunVuzi;
  std::shared_ptr<Missions> standardRunZuvizuvu;
  std::shared_ptr<Missions> standardRunVE8;
  /// The mission unlocked once VE8 is.
  std::shared_ptr<Missions> VE8TutorialRun;
  /// The two tabs' contents.
  std::vector<std::shared_ptr<Missions>> availableMissions;
  std::vector<std::shared_ptr<Missions>> completedMissions;
  /// A card, and the list the cards go under.
  engine::Ref<engine::GameObject> runTypePrefab;
  engine::Ref<engine::Transform> runTypeButtonParentTransform;
  engine::Ref<engine::TextLabel> runTypeDescriptorText;
  engine::Ref<engine::Toggle> ironManToggle;
  /// The mission screen's setting-out button.
  engine::Ref<engine::Button> setOutButton;
  /// The mode screen's start button (quick play): sets out with the pressed card.
  engine::Ref<engine::Button> goAdventuringButton;
  /// The card pressed last.
  engine::Ref<RunTypeButton> selectedRunTypeButton;
  /// The template of one reward entry (a town list entry) and the row the entries go under.
  engine::Ref<engine::GameObject> rewardsPrefab;
  engine::Ref<engine::Transform> rewardsTransform;
  /// Every mission, looked up by name.
  std::vector<std::shared_ptr<Missions>> allMissions;

  /// Rebuilds the card list: the missions of the shown tab, or a card per mode the chosen hero
  /// may play (the chosen mode's card then pressed once the list is in place).
  void LoadRunTypes();
  /// Presses the card of `runType` (else the first card) six frame ends later, once the
  /// destroyed cards are gone and the new ones stand.
  engine::Coroutine SelectRunType(std::shared_ptr<RunType> runType);
  /// Rebuilds the mission cards of the shown tab and presses the first.
  void ShowMissions();
  void ShowAvailableMissions();
  void ShowCompletedMissions();
  /// The iron-man switch changed: the next run follows it.
  void IronManToggle();

  /// The setting-out button of the mission screen: refuses a locked mission ("gm78"), records
  /// the start in meta progress, then saves the town and sets out.
  void SaveOverworldAndGoAdventuring();
  /// Saves the town and waits for the save (at least 0.25 s), then sets out.
  engine::Coroutine WaitForSave();
  /// Sets out with the selected card: through the title screen in quick play, else from the town.
  void GoAdventuring();
  /// Takes the chosen town items out of storage into the run and loads the scene "Game"; a
  /// one-of-a-kind item among them stops it with "This item cannot be taken".
  void GoAdventuring2();

  /// The first mission of that asset name, or none.
  [[nodiscard]] std::shared_ptr<Missions> GetMissionFromName(std::string_view name) const;
  /// The first mission with that title key and number, or none.
  [[nodiscard]] std::shared_ptr<Missions> GetMissionFromLanguageKeyAndNum(std::string_view name, int num) const;
  /// The first mission each of whose properties has a record in the list of the same kind and
  /// number whose templates begin with the property's, in order (a run may add more); a mission
  /// without properties matches at once. None when no mission matches.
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

 protected:
  /// Binds the tabs, the iron-man switch and the setting-out button.
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  /// The standard mission of the chosen hero, or none for a hero without one.
  [[nodiscard]] std::shared_ptr<Missions> StandardMissionOfChosenHero() const;
  [[nodiscard]] bool IsStandardMission(const std::shared_ptr<Missions>& mission) const;
  /// A card for the mission under the list; `extraHeight` is added to the template's height.
  RunTypeButton* AddMissionCard(const std::shared_ptr<Missions>& mission, float extraHeight = 0);
  /// The shown tab white, the other grey.
  void TintTabs() const;
  /// Empties the card list at once (the old cards leave it before they are destroyed).
  void ClearCards() const;
};
