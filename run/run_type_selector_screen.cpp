// RunTypeSelector: the screen's lists. The mission tabs are filled from meta progress when the
// screen starts; the card list is rebuilt for the mode list, for each tab and by the
// development key F1 (every mission made available).
#include <algorithm>
#include <functional>

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "heroes/character.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/event_data.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "run/missions.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using CharacterName = Character::CharacterName;

// Falls back to Dadod when there is no Singleton, so the hero comparisons below have a value to
// work with.
CharacterName ChosenHero() { return Singleton::Instance ? Singleton::Instance->character : CharacterName::Dadod; }

/// The missions of `allMissions` named in `names`, in the names' order; unknown names skipped.
std::vector<std::shared_ptr<Missions>> MissionsNamed(const RunTypeSelector& selector, const std::vector<std::string>& names) {
  // The order of the names is kept, and a name given twice yields its mission twice.
  std::vector<std::shared_ptr<Missions>> found;
  for (const std::string& name : names) {
    if (auto mission = selector.GetMissionFromName(name)) found.push_back(std::move(mission));
  }
  return found;
}

// Sorts by the raw name rather than the translated title, so the order does not change with the
// language. Missions of equal name keep their relative order.
void SortByName(std::vector<std::shared_ptr<Missions>>& missions) {
  std::stable_sort(missions.begin(), missions.end(), [](const auto& a, const auto& b) { return a->name < b->name; });
}

/// Whether the mission is played with the chosen hero. A mission that names no hero cannot be
/// compared: it is listed for none, with a warning, so that the content can be mended.
bool ForChosenHero(const Missions& mission) {
  if (!mission.validForCharacter) {
    engine::Debug::LogWarning("Mission \"" + mission.name + "\" names no hero; it is listed for none");
    return false;
  }
  // A plain equality: unlike the run types in LoadRunTypes, a mission set to Any gets no special
  // treatment here.
  return mission.validForCharacter->characterName == ChosenHero();
}

void SetTint(const engine::Ref<engine::GameObject>& tab, float grey) {
  // Tabs are optional, as is their image; a missing one is skipped. Alpha is forced to 1, so only
  // the brightness tells the tabs apart.
  if (!tab) return;
  if (auto* image = tab->GetComponent<engine::Image>()) image->color = {grey, grey, grey, 1};
}

/// Runs the press of the card's button, as a submit would.
void Submit(engine::GameObject& card) {
  // The cursor is moved onto the card before the press, so the click handlers run with the card
  // already selected.
  if (DigitalCursor::main) DigitalCursor::main->SelectUIElement(&card);
  if (auto* button = card.GetComponent<engine::Button>()) {
    engine::BaseEventData submit;
    button->OnSubmit(submit);
  }
}

}  // namespace

void RunTypeSelector::Awake() {
  const auto bind = [](const engine::Ref<engine::GameObject>& tab, std::function<void()> press) {
    // A missing tab and a tab without a button both end as nullptr here, and no listener is added.
    if (auto* button = tab ? tab->GetComponent<engine::Button>() : nullptr) button->onClick.AddListener(std::move(press));
  };
  bind(availableButton, [this] { ShowAvailableMissions(); });
  bind(completedButton, [this] { ShowCompletedMissions(); });
  // The listener ignores the bool it is passed, because IronManToggle reads the state from the
  // toggle itself.
  if (ironManToggle) ironManToggle->onValueChanged.AddListener([this](bool) { IronManToggle(); });
  if (setOutButton) setOutButton->onClick.AddListener([this] { SaveOverworldAndGoAdventuring(); });
  if (goAdventuringButton) goAdventuringButton->onClick.AddListener([this] { GoAdventuring(); });
}

void RunTypeSelector::Start() {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const bool story = Singleton::Instance && Singleton::Instance->storyMode;
  // Adds the VE8 tutorial mission to the stored unlocks once its marker is set. The search keeps
  // repeated visits from adding the name again, and the step must precede the filling of
  // availableMissions, which reads the same list.
  if (meta && story && VE8TutorialRun && meta->HasMetaProgressMarker(MetaProgressSaveManager::Marker::unlockedVE8) &&
      std::find(meta->missionsUnlocked.begin(), meta->missionsUnlocked.end(), VE8TutorialRun->name) ==
          meta->missionsUnlocked.end()) {
    meta->missionsUnlocked.push_back(VE8TutorialRun->name);
  }
  availableMissions = meta ? MissionsNamed(*this, meta->missionsUnlocked) : std::vector<std::shared_ptr<Missions>>{};
  completedMissions = meta ? MissionsNamed(*this, meta->missionsComplete) : std::vector<std::shared_ptr<Missions>>{};
  // A completed mission is shown only in the completed tab.
  std::erase_if(availableMissions, [&](const auto& mission) {
    // Compares pointers, not names, so it relies on GetMissionFromName returning the same object
    // for the same name.
    return std::find(completedMissions.begin(), completedMissions.end(), mission) != completedMissions.end();
  });
  LoadRunTypes();
}

void RunTypeSelector::Update() {
  if (!Singleton::Instance || !Singleton::Instance->developmentMode) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::F1)) {
    // Replaces the list built by Start, including its removal of completed missions. The hero
    // filter in ShowMissions still applies, so missions of other heroes stay hidden.
    availableMissions = allMissions;
    LoadRunTypes();
  }
}

void RunTypeSelector::LoadRunTypes() {
  // Without a card list the selector only holds the missions for the run save.
  if (!runTypeButtonParentTransform) return;
  Singleton* global = Singleton::Instance;
  // Set without notification, since this copies the stored value into the toggle; a notification
  // would run IronManToggle and write it back.
  if (ironManToggle && global) ironManToggle->SetIsOnWithoutNotify(global->ironMan);
  engine::Transform& list = *runTypeButtonParentTransform;
  // Counting down keeps the remaining indices valid whether or not a destroyed card leaves the
  // list at once.
  for (int i = list.childCount() - 1; i >= 0; --i) engine::Destroy(&list.GetChild(i)->gameObject());

  if (isMissionSelect) {
    // Choosing missions belongs to story mode, so the shared state is switched to it and the
    // tutorial is marked as done.
    if (global) {
      global->doTutorial = false;
      global->completedTutorial = true;
      global->storyMode = true;
    }
    // Each rebuild in mission mode returns to the available tab, even if F1 was pressed while the
    // completed one was open.
    showingAvailable = true;
    TintTabs();
    ShowMissions();
  } else {
    for (const std::shared_ptr<RunType>& runType : runTypes) {
      if (!runType || !runTypePrefab) continue;
      const auto& heroes = runType->validForCharacters;
      // A run type with no heroes, or with Any among them, is open to everyone. With {Zodo, VE8}
      // and Dadod chosen, all three tests fail and no card is made.
      const bool listed = heroes.empty() || std::find(heroes.begin(), heroes.end(), CharacterName::Any) != heroes.end() ||
                          std::find(heroes.begin(), heroes.end(), ChosenHero()) != heroes.end();
      if (!listed) continue;
      if (auto* card = engine::Instantiate(*runTypePrefab, &list)->GetComponent<RunTypeButton>()) card->runType = runType;
    }
    StartCoroutine(SelectRunType(global ? global->runType : nullptr));
  }
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
}

// The run type is taken by value, so the coroutine owns its pointer across the waits; a reference
// could outlive what it refers to.
engine::Coroutine RunTypeSelector::SelectRunType(std::shared_ptr<RunType> runType) {
  // The search starts after six frame ends, not in the frame in which LoadRunTypes destroyed the
  // old cards and created the new ones.
  for (int frame = 0; frame < 6; ++frame) co_await engine::WaitForEndOfFrame();
  // The list was checked before the coroutine began, but it may have been destroyed during the
  // wait.
  if (!runTypeButtonParentTransform) co_return;
  RunTypeButton* chosen = nullptr;
  for (RunTypeButton* card : gameObject().GetComponentsInChildren<RunTypeButton>()) {
    if (card->runType == runType) {
      chosen = card;
      break;
    }
  }
  // Reached when the remembered run type is null or has no card for this hero: the first card is
  // pressed instead, if there is one.
  if (!chosen && runTypeButtonParentTransform->childCount() > 0) {
    chosen = runTypeButtonParentTransform->GetChild(0)->gameObject().GetComponent<RunTypeButton>();
  }
  if (chosen) Submit(chosen->gameObject());
}

// Yields nullptr for Any, and also when the hero's mission field is unset; ShowMissions then adds
// no standard card.
std::shared_ptr<Missions> RunTypeSelector::StandardMissionOfChosenHero() const {
  switch (ChosenHero()) {
    case CharacterName::Dadod: return standardRun;
    case CharacterName::Vaduzur: return standardRunVaduzur;
    case CharacterName::Zodo: return standardRunVuzi;
    case CharacterName::VE8: return standardRunVE8;
    case CharacterName::Zuvizuvu: return standardRunZuvizuvu;
    case CharacterName::Any: break;
  }
  return nullptr;
}

// Tests against the standard missions of all heroes, not just the chosen one. A null mission would
// equal an unset field, so ShowMissions checks for null first.
bool RunTypeSelector::IsStandardMission(const std::shared_ptr<Missions>& mission) const {
  return mission == standardRun || mission == standardRunVaduzur || mission == standardRunVuzi ||
         mission == standardRunZuvizuvu || mission == standardRunVE8;
}

// May return nullptr even though a card was created, namely when the prefab has no RunTypeButton.
// Otherwise the card gets its mission before it is returned.
RunTypeButton* RunTypeSelector::AddMissionCard(const std::shared_ptr<Missions>& mission, float extraHeight) {
  if (!runTypePrefab || !runTypeButtonParentTransform) return nullptr;
  engine::GameObject* made = engine::Instantiate(*runTypePrefab, runTypeButtonParentTransform.get());
  if (extraHeight != 0) {
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(rect->sizeDelta() + engine::Vector2{0, extraHeight});
    // A negative preferredHeight stands for "not set". Adding 100 to -1 would turn it into a real
    // height of 99, so such a value is left alone.
    if (auto* layout = made->GetComponent<engine::LayoutElement>(); layout && layout->preferredHeight >= 0) {
      layout->preferredHeight += extraHeight;
    }
  }
  auto* card = made->GetComponent<RunTypeButton>();
  if (card) card->mission = mission;
  return card;
}

// The caller must have checked runTypeButtonParentTransform, which is dereferenced here
// unconditionally.
void RunTypeSelector::ClearCards() const {
  engine::Transform& list = *runTypeButtonParentTransform;
  while (list.childCount() > 0) {
    engine::Transform* card = list.GetChild(0);
    // Detaching lowers childCount at once, which is what ends this loop. It also makes child 0 in
    // ShowMissions a new card rather than one awaiting destruction.
    card->SetParent(nullptr);
    // Moved far away so that a detached card is not seen in the time before it is gone.
    card->SetPosition({10000, 10000, 10000});
    engine::Destroy(&card->gameObject());
  }
}

void RunTypeSelector::ShowMissions() {
  if (!runTypeButtonParentTransform) return;
  ClearCards();
  // A reference, so the sort below reorders the member list itself and not a copy.
  std::vector<std::shared_ptr<Missions>>& shown = showingAvailable ? availableMissions : completedMissions;
  if (showingAvailable) {
    // The hero's standard mission first, a little taller than the others.
    if (const auto standard = StandardMissionOfChosenHero()) AddMissionCard(standard, 100);
  }
  SortByName(shown);
  for (const std::shared_ptr<Missions>& mission : shown) {
    // Standard missions are left out here because the chosen hero's own one was already added at
    // the top; without this it could appear twice.
    if (!mission || IsStandardMission(mission) || !ForChosenHero(*mission)) continue;
    AddMissionCard(mission);
  }
  // Presses the first card so that the screen opens with a selection. In the available tab that is
  // the standard mission, if the hero has one.
  if (runTypeButtonParentTransform->childCount() > 0) Submit(runTypeButtonParentTransform->GetChild(0)->gameObject());
  if (LangaugeManager::main) LangaugeManager::main->SetFont(*runTypeButtonParentTransform);
}

void RunTypeSelector::TintTabs() const {
  SetTint(availableButton, showingAvailable ? 1.0f : 0.5f);
  SetTint(completedButton, showingAvailable ? 0.5f : 1.0f);
}

void RunTypeSelector::ShowAvailableMissions() {
  // The flag must change first: TintTabs and ShowMissions both read it to decide which tab is
  // meant.
  showingAvailable = true;
  TintTabs();
  ShowMissions();
}

void RunTypeSelector::ShowCompletedMissions() {
  showingAvailable = false;
  TintTabs();
  ShowMissions();
}

void RunTypeSelector::IronManToggle() {
  // The opposite direction to LoadRunTypes, which copies the stored value into the toggle.
  if (ironManToggle && Singleton::Instance) Singleton::Instance->ironMan = ironManToggle->isOn();
}
