// Overworld_BuildingInterface: the researcher, which pays resources to research the first item
// put into its storage panel, with a short progress bar.
#include <algorithm>

#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_inventory.h"
#include "town/overworld_resource_display_panel.h"

namespace {

/// How long the progress bar takes to fill.
constexpr float kResearchSeconds = 0.5f;

// An empty name and a missing save manager both come back as null, so callers need one check; a
// non-null result also proves that MetaProgressSaveManager::main is set.
MetaProgressSaveManager::Research* ResearchOf(const std::string& item) {
  return item.empty() || !MetaProgressSaveManager::main ? nullptr : MetaProgressSaveManager::main->GetResearch(item);
}

void Sound(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

template <class T>
void ShowComponent(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

}  // namespace

// Polls the storage panel and compares the first item's name with lastItem, so the panel is
// refreshed when that name changes and not on every frame. Swapping in another item of the same
// name changes nothing.
void Overworld_BuildingInterface::Update() {
  if (type != Type::Researcher) return;
  const std::string first = overworldInventory ? overworldInventory->GetFirstItemString() : std::string();
  if (first == lastItem) return;
  lastItem = first;
  ConsiderResearch();
}

// Hides everything first and then shows what applies, so an early return leaves no remains of the
// previous item.
void Overworld_BuildingInterface::ConsiderResearch() {
  if (slider) slider->SetValue(0);
  ShowComponent(resourceDisplayPanelBeforeBonus, false);
  ShowComponent(efficiencyText, false);
  if (button) button->SetActive(false);
  ShowComponent(researchedAlreadyText, false);
  const std::string first = overworldInventory ? overworldInventory->GetFirstItemString() : std::string();
  if (first.empty()) return;
  auto say = [this](const char* key) {
    if (!researchedAlreadyText) return;
    researchedAlreadyText->gameObject().SetActive(true);
    researchedAlreadyText->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key);
  };
  const MetaProgressSaveManager::Research* research = ResearchOf(first);
  if (!research) return say("gm64b");
  if (MetaProgressSaveManager::main->ResearchComplete(*research)) {
    say("gm64");
    // A full bar marks finished research; the button stays hidden from the reset above.
    if (slider) slider->SetValue(slider->maxValue());
    return;
  }
  ShowComponent(resourceDisplayPanelBeforeBonus, true);
  ShowComponent(efficiencyText, true);
  if (resourceDisplayPanelBeforeBonus) resourceDisplayPanelBeforeBonus->SetupResources(research->resources);
  // This is the price after efficiency, the same one that DoResearch checks and CompleteResearch
  // charges.
  if (resourceDisplayPanel) resourceDisplayPanel->SetupResources(GetResourcesWithEfficiency(research->resources));
  if (button) button->SetActive(true);
}

// Starts the bar but takes no payment: CompleteResearch charges once the bar is full. A press
// during a running bar is ignored.
void Overworld_BuildingInterface::DoResearch() {
  if (researchRoutine.running()) return;
  const MetaProgressSaveManager::Research* research = ResearchOf(overworldInventory ? overworldInventory->GetFirstItemString() : "");
  if (!research) return;
  if (!Overworld_ResourceManager::HasEnoughResources(GetResourcesWithEfficiency(research->resources), -1)) {
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm35") : "gm35");
    return;
  }
  researchRoutine = StartCoroutine(ResearchSequence());
}

engine::Coroutine Overworld_BuildingInterface::ResearchSequence() {
  if (slider) {
    slider->SetValue(0);
    Sound("research");
    // With frames of 0.2 s, elapsed goes 0.2, 0.4, 0.6 and the bar shows 0.4, 0.8 and then 1,
    // because 1.2 is clamped. Without a slider the research completes at once.
    for (float elapsed = 0; elapsed < kResearchSeconds;) {
      elapsed += engine::Time::deltaTime();
      slider->SetValue(std::clamp(elapsed / kResearchSeconds, 0.f, 1.f));
      co_await engine::NextFrame();
    }
  }
  CompleteResearch();
  researchRoutine = {};
}

// Looks up the item and checks the price again, because the storage and the resources may have
// changed while the bar ran. Each check stands before the first change to the save, so a refusal
// costs nothing.
void Overworld_BuildingInterface::CompleteResearch() {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const MetaProgressSaveManager::Research* research = ResearchOf(overworldInventory ? overworldInventory->GetFirstItemString() : "");
  if (!research || meta->ResearchComplete(*research)) return;
  const Resources price = GetResourcesWithEfficiency(research->resources);
  if (!Overworld_ResourceManager::HasEnoughResources(price, -1)) {
    Sound("negative");
    return;
  }
  const Item2* item = research->item ? research->item->GetComponent<Item2>() : nullptr;
  if (item && std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Magic) != item->itemType.end()) {
    meta->AddMetaProgressMarker(MetaProgressSaveManager::Marker::completedMagicResearch, 1);
  }
  Overworld_ResourceManager::ChangeResourceAmountBy(meta->resources, price, -1);
  meta->CompleteResearch(*research);
  // The storage is cleared before ConsiderResearch, which reads the first item again to decide
  // what to show.
  if (overworldInventory) overworldInventory->RemoveAll();
  ConsiderResearch();
  OverworldInventory::UpdateAllPages();
}
