// Overworld_Manager: the prompt line, the build interface and panel, the cost panel, the unlock
// windows and the developer switch.
#include <algorithm>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_resource_display_panel.h"
#include "town/overworld_structure.h"
#include "town/town_pop_up.h"

using engine::Vector3;
using Marker = MetaProgressSaveManager::Marker;

namespace {

// Types the town's prompt, switches the build interface on and off, keeps a cost panel near the
// preview and flips the developer switch. UpdateText picks a text key from the state and from what
// is on the cursor, and SetText restarts the typing coroutine with that text.
// SetButtonsForBuildMode works through active flags and animator triggers, and leaves the look of
// an empty or filled catalogue to BuildModeOpenAnimatorEvent. The cost panel is tied to its source
// object, which decides whether a call moves the panel or replaces it.
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
  for (const auto& object : objects) {
    if (object) object->SetActive(on);
  }
}

// A true answer also proves that Overworld_BuildingManager::main is set;
// BuildModeOpenAnimatorEvent relies on this when it uses the pointer untested.
bool AnythingToBuild() { return Overworld_BuildingManager::main && Overworld_BuildingManager::main->AnythingToBuild(); }

}  // namespace

// ---- the prompt ----

void Overworld_Manager::UpdateText(State newState) {
  // Both images go back to white first, so the red of the destroying state does not outlive it.
  for (engine::Image* image : {constructionModeOne.get(), constructionModeTwo.get()}) {
    if (image) image->color = {1, 1, 1, 0.38f};
  }
  std::string key;
  switch (newState) {
    case State::BUILDING:
      if (tile_currentlyBuilding) key = "townState3";
      else if (overworld_Structure_currentlyBuilding) key = "townState4";
      break;
    case State::DESTROYING:
      key = "townState2";
      for (engine::Image* image : {constructionModeOne.get(), constructionModeTwo.get()}) {
        if (image) image->color = {1, 0, 0, 0.38f};
      }
      break;
    case State::NewBuildMode:
      // More than text changes here: the preview object is hidden, but unlike in DisablePreview
      // the template fields keep their values.
      if (previewObject) previewObject->SetActive(false);
      key = Overworld_Structure::draggingStructure ? "townState4" : "townState1";
      break;
    default: break;
  }
  // The key stays empty for walking, the menu and waiting, and for building with nothing on the
  // cursor; the earlier prompt then stands and goes on typing.
  if (!key.empty()) SetText(town::Text(key));
}

void Overworld_Manager::SetText(const std::string& text) {
  // The old typing must end first, or two coroutines would write their own texts into the same
  // label in turn.
  StopCoroutine(promptRoutine_);
  promptRoutine_ = StartCoroutine(TypePrompt(text));
}

// The text is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait. "a bc" appears as "a", "a b", "a bc": three steps for four characters.
engine::Coroutine Overworld_Manager::TypePrompt(std::string text) {
  engine::Ref<engine::TextLabel> label = constructionIndicatorText;
  if (!label) co_return;
  if (LangaugeManager::main) LangaugeManager::main->SetFont(label->transform());
  std::string shown;
  label->SetText(shown);
  size_t next = 0;
  // The label is tested again on each round, since it may be gone after a wait.
  while (label && shown != text && next < text.size()) {
    // A space comes with the character after it: it never costs a wait of its own.
    do {
      shown += text[next++];
    } while (next < text.size() && shown.back() == ' ' && shown != text);
    // Whole UTF-8 characters only.
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) shown += text[next++];
    // By now the text ends on a whole character: a three-byte Chinese one is added in a single
    // step, so the label never shows part of it.
    label->SetText(shown);
    co_await engine::WaitForSeconds(0.05f);
  }
}

// ---- the build interface and panel ----

void Overworld_Manager::SetButtonsForBuildMode(bool on) {
  if (on) {
    if (buildModeButton) Overworld_BuildingManager::ClearPulse(*buildModeButton);
    if (constructionIndicatorBars) {
      // The bars are switched on before the trigger, because an animator on an inactive object
      // cannot act on one.
      constructionIndicatorBars->gameObject().SetActive(true);
      constructionIndicatorBars->SetTrigger("Enter");
    }
    if (buildModePanel) buildModePanel->SetActive(true);
    BuildModeOpenAnimatorEvent();
    SetAllActive(objectsToShowDuringBuildMode, true);
    SetAllActive(objectsToShowDuringWalkMode, true);
    if (newRunButton) newRunButton->SetActive(false);
    return;
  }
  // The bars get their trigger only while visible and are left active here, so the exit animation
  // can play.
  if (constructionIndicatorBars && constructionIndicatorBars->gameObject().activeInHierarchy()) {
    constructionIndicatorBars->SetTrigger("Exit");
  }
  for (engine::GameObject* hidden : {buildModePanel.get(), nothingBuilding.get(), btnPlacement.get()}) {
    if (hidden) hidden->SetActive(false);
  }
  SetAllActive(objectsToShowDuringBuildMode, false);
  SetAllActive(objectsToShowDuringWalkMode, true);
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // The run button comes back only once the save holds this marker; otherwise it is left as it is.
  if (newRunButton && meta && meta->HasMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu)) {
    newRunButton->SetActive(true);
  }
  if (previewObject) previewObject->SetActive(false);
}

void Overworld_Manager::BuildModeOpenAnimatorEvent() {
  if (!buildPanelImage && buildModePanel) buildPanelImage = buildModePanel->GetComponent<engine::Image>();
  const bool offers = AnythingToBuild();
  // With offers the notice is hidden and the panel image drawn. Without offers the arrow decides:
  // while it shows, both are off; while it does not, both are on.
  if (nothingBuilding) nothingBuilding->SetActive(!offers && !isArrowShow);
  if (buildPanelImage) buildPanelImage->SetEnabled(offers || !isArrowShow);
  // Every rebuild of the catalogue leaves its box hidden; the opened panel shows the offers.
  if (offers) Overworld_BuildingManager::main->EnableBuildingBox();
}

void Overworld_Manager::SetParentActive(bool isActive) {
  if (!buildModePanel) return;
  auto* animator = buildModePanel->GetComponentInChildren<engine::Animator>(true);
  // The height tells whether the panel has slid away. Opening needs 100 or more, so a panel at 0
  // is left alone. Closing switches a panel at 150 off at once, while one at 0, or at exactly 100,
  // plays its Close animation.
  const float y = animator ? animator->transform().localPosition().y : buildModePanel->transform().localPosition().y;
  if (isActive) {
    if (y >= 100 && animator) animator->SetTrigger("Open");
  } else if (y > 100 || !animator) {
    buildModePanel->SetActive(false);
  } else {
    animator->SetTrigger("Close");
  }
}

void Overworld_Manager::OnBtnBuildingsDraggMask() {
  // Acts only while the mask itself is switched on. The panel object stays active afterwards; only
  // its Close animation is started.
  if (!BtnBuildingsDraggMask || !BtnBuildingsDraggMask->activeSelf()) return;
  if (Overworld_CardManager::main) Overworld_CardManager::main->RemoveCard();
  if (buildModePanel) {
    if (auto* animator = buildModePanel->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger("Close");
  }
}

bool Overworld_Manager::OverBuildModePanel(float x, float y) const {
  auto* rect = buildModePanel ? buildModePanel->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  const auto corners = rect->GetWorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right, both in world space, so x and y must
  // be world coordinates too. The edges count as inside.
  return corners[0].x <= x && x <= corners[2].x && corners[0].y <= y && y <= corners[2].y;
}

// ---- the cost panel ----

void Overworld_Manager::SetupResourceDisplayPanel(const Overworld_ResourceManager::Resources& costs,
                                                  engine::GameObject* source, int necessaryPopulationToDestroy) {
  // Clearing has to come before the new source is stored, because it empties that field as well.
  if (source != currentResourceDisplayPanelSource.get()) ClearResourceDisplayPanel();
  currentResourceDisplayPanelSource = source;
  // For the same source the panel only follows the preview, and the costs passed this time are not
  // read: a preview at (4.5, 2.5) puts it at (4.5, 4).
  if (currentResourceDisplayPanel) {
    const Vector3 at = previewObject ? previewObject->transform().position() : Vector3{};
    currentResourceDisplayPanel->transform().SetPosition({at.x, at.y + 1.5f, at.z});
    return;
  }
  if (costs.empty()) return;
  const bool needsPeople = necessaryPopulationToDestroy >= 1;
  const engine::GameObject* prefab =
      needsPeople ? resourceDisplayPanelPrefabWithPopulationRequirement.get() : resourceDisplayPanelPrefab.get();
  if (!prefab) return;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  engine::GameObject* made = engine::Instantiate(*prefab, {-9999, -9999, 0}, 0, canvas ? &canvas->transform() : nullptr);
  // A new panel starts at its parent's origin; the place above the preview comes with the next
  // call for the same source.
  made->transform().SetLocalPosition({0, 0, 0});
  made->transform().SetLocalScale({1, 1, 1});
  currentResourceDisplayPanel = made->GetComponent<Overworld_ResourceDisplayPanel>();
  if (!currentResourceDisplayPanel) return;
  if (needsPeople) {
    currentResourceDisplayPanel->showPlus = true;
    currentResourceDisplayPanel->SetupResources(costs, necessaryPopulationToDestroy);
  } else {
    currentResourceDisplayPanel->SetupResources(costs);
  }
}

void Overworld_Manager::ClearResourceDisplayPanel() {
  if (currentResourceDisplayPanel) engine::Destroy(&currentResourceDisplayPanel->gameObject());
  // Both references are dropped at once, so the next call builds a new panel instead of moving the
  // one being destroyed.
  currentResourceDisplayPanel = {};
  currentResourceDisplayPanelSource = {};
}

// ---- the developer switch ----

void Overworld_Manager::SetCheatButtonText() {
  // The inner parentheses are needed, as + binds tighter than the conditional. Without a Singleton
  // the label reads as off.
  if (cheatButtonText) cheatButtonText->SetText(std::string("作弊") + (Singleton::Instance && Singleton::Instance->isDebug ? "开" : "关"));
}

void Overworld_Manager::CheatButton() {
  // Releases keep every resource test: only development builds may flip it.
  if (!Singleton::Instance || !Singleton::Instance->developmentMode) return;
  Singleton::Instance->isDebug = !Singleton::Instance->isDebug;
  SetCheatButtonText();
}
