// RunTypeManager: finding the manager, the queries, growing the active list, the run's mode
// and its title.
#include "run/run_type_manager.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/replacement_text.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Marker = MetaProgressSaveManager::Marker;
using Property = RunTypeManager::Property;
using Type = RunTypeManager::Type;

// Without a save manager every marker reads as not set, so a mission run then gets both zone
// limits in AssignRunType.
bool HasMarker(Marker marker) {
  return MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasMetaProgressMarker(marker);
}

/// The active list of the scene's manager; none without a manager.
const std::vector<std::shared_ptr<Property>>* ActiveList() {
  // The result points into the manager, so it is for use at once and not for keeping.
  const RunTypeManager* manager = RunTypeManager::Find();
  return manager ? &manager->runProperties : nullptr;
}

bool Holds(const std::vector<std::shared_ptr<Property>>& list, Type type) {
  return std::any_of(list.begin(), list.end(), [type](const auto& record) { return record && record->type == type; });
}

std::shared_ptr<Property> NewRecord(Type type) {
  auto record = std::make_shared<Property>();
  record->type = type;
  return record;
}

}  // namespace

RunTypeManager* RunTypeManager::Find() {
  // A miss is not remembered: while no manager is cached, each call made with the engine running
  // searches the scene again.
  if (!_instance && engine::Engine::running()) _instance = engine::FindObjectOfType<RunTypeManager>(true);
  return _instance.get();
}

// ---- queries ----

Property* RunTypeManager::CheckForRunProperty(Type type) {
  RunTypeManager* manager = Find();
  if (!manager) return nullptr;
  // Empty entries are skipped. The returned pointer stays owned by the list: adding records leaves
  // it valid, because the list holds shared pointers, but AssignRunType clears the list and may
  // end the record's life.
  for (const auto& record : manager->runProperties) {
    if (record && record->type == type) return record.get();
  }
  return nullptr;
}

bool RunTypeManager::CheckIfRunPropertiesExist(const std::vector<Type>& types) {
  // any_of over no kinds would give false, so the empty case has to be answered here.
  if (types.empty()) return true;
  const auto* list = ActiveList();
  return list && std::any_of(types.begin(), types.end(), [list](Type type) { return Holds(*list, type); });
}

bool RunTypeManager::CheckIfAllRunPropertiesExist(const std::vector<Type>& types) {
  // all_of is already true for no kinds; this line matters when there is no manager, where the
  // null list would make the answer false.
  if (types.empty()) return true;
  const auto* list = ActiveList();
  return list && std::all_of(types.begin(), types.end(), [list](Type type) { return Holds(*list, type); });
}

const Property* RunTypeManager::CheckForRunPropertyInRunType(Type type, const RunType* runType) {
  if (!runType) return nullptr;
  const auto& list = runType->runProperties;
  const auto it = std::find_if(list.begin(), list.end(), [type](const Property& record) { return record.type == type; });
  // Points into the mode's own vector, so it holds only as long as that vector is not changed.
  return it == list.end() ? nullptr : &*it;
}

bool RunTypeManager::CheckIfAssignedItemIsInProperty(Type type, const engine::GameObject* checkGameObject) {
  const Property* record = CheckForRunProperty(type);
  if (!record || !checkGameObject) return false;
  const auto& objects = record->assignedGameObject;
  // Compares object identity. The objects are those recorded by CreateRequired and
  // AddItemToProperty; a template in assignedPrefabs does not count.
  return std::any_of(objects.begin(), objects.end(), [&](const auto& object) { return object.get() == checkGameObject; });
}

// ---- growing the list ----

void RunTypeManager::AddProperty(Type type, const std::vector<engine::Ref<engine::GameObject>>* assignedPrefabs) {
  RunTypeManager* manager = Find();
  if (!manager) return;
  Property* record = CheckForRunProperty(type);
  const bool found = record != nullptr;
  std::shared_ptr<Property> made;
  // The new record is owned by `made` until it joins the list at the end, while `record` lets the
  // next step fill a found and a new record alike.
  if (!found) record = (made = NewRecord(type)).get();
  if (assignedPrefabs) {
    // Templates are appended and repeats kept: a record with A that is given A and B ends with A,
    // A, B. A null list adds none but still makes sure that the record exists.
    record->assignedPrefabs.insert(record->assignedPrefabs.end(), assignedPrefabs->begin(), assignedPrefabs->end());
  }
  if (found) return;
  // Reached for a new record only; a record already in the list keeps its own showOnCard.
  made->showOnCard = false;
  manager->runProperties.push_back(std::move(made));
}

void RunTypeManager::AddProperty(Type type, engine::GameObject& assignedPrefab) {
  // The local list may end with this call because the other overload copies its entries into the
  // record.
  const std::vector<engine::Ref<engine::GameObject>> single{&assignedPrefab};
  AddProperty(type, &single);
}

void RunTypeManager::AddItemToProperty(engine::GameObject& item, Type type) {
  RunTypeManager* manager = Find();
  if (!manager || manager->runProperties.empty()) return;
  if (Property* record = CheckForRunProperty(type)) {
    record->assignedGameObject.emplace_back(&item);
    return;
  }
  auto made = NewRecord(type);
  made->assignedGameObject.emplace_back(&item);
  manager->runProperties.push_back(std::move(made));
}

// ---- the run's mode ----

void RunTypeManager::AssignRunTypeFromSingleton() {
  // Without the global state the run type already held is kept, and AssignRunType falls back on
  // the standard one if that is empty.
  if (Singleton::Instance) runType = Singleton::Instance->runType;
  AssignRunType();
}

void RunTypeManager::AppendClones(const std::vector<Property>& records) {
  for (const Property& source : records) {
    // The run works on its own records, since AddProperty and CreateRequired add to them during
    // play; sharing them would carry one run's additions into the mode or mission itself.
    auto record = std::make_shared<Property>();
    record->Clone(source);
    runProperties.push_back(std::move(record));
  }
}

void RunTypeManager::AssignRunType() {
  Singleton* global = Singleton::Instance;
  if (global && !global->runType) global->runType = standardRunType;
  if (!runType) runType = standardRunType;
  // The list is rebuilt from nothing, so a second call does not double the records. Whatever was
  // added earlier is dropped.
  runProperties.clear();
  if (global && global->mission) {
    const std::shared_ptr<Missions> mission = global->mission;
    if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
      meta->AddMission(*mission);
      for (const Marker marker : mission->temporaryMetaProgressMarker) meta->AddMetaProgressMarkerTemporary(marker);
    }
    missions = mission;
    // With the run type emptied, SetRunText cannot fall back on a mode's title during a mission.
    runType = nullptr;
    AppendClones(mission->GetAllRunProperties());
    // The deeper zones end the run until the town has opened them.
    if (!HasMarker(Marker::unlockedDeepCave) && !HasMarker(Marker::unlockedEnchantedSwamp)) {
      runProperties.push_back(NewRecord(Type::runEndsAfterZone1));
    }
    if (!HasMarker(Marker::unlockedMagmaCore) && !HasMarker(Marker::unlockedFrozenHeart)) {
      runProperties.push_back(NewRecord(Type::runEndsAfterZone2));
    }
  } else if (runType) {
    AppendClones(runType->runProperties);
    engine::Debug::Log("Run type set  - " + runType->name);
  }
  // Must follow the assignments above, because the title is chosen from `missions` and `runType`.
  SetRunText();
}

void RunTypeManager::ResetRunType() {
  // Only the choice is put back; the active list keeps its records until AssignRunType runs.
  runType = standardRunType;
  if (Singleton::Instance) Singleton::Instance->runType = standardRunType;
}

void RunTypeManager::SetupMetaProgress() {
  // Appends to the list, so it has to come after AssignRunType, which would clear the record away
  // again.
  if (HasMarker(Marker::unlockedVerorid)) runProperties.push_back(NewRecord(Type::startFromZove));
}

void RunTypeManager::SetRunText() {
  // The display is searched for only while the handle is empty; if none is found, a later call
  // tries again.
  if (!text) {
    text = engine::GameObject::FindWithTag("RunTypeText");
    if (!text) return;
  }
  text->SetActive(true);
  if (!text2) {
    text2 = text->GetComponentInChildren<engine::TextLabel>(true);
    if (!text2) return;
  }
  const LangaugeManager* language = LangaugeManager::main;
  // Without a language manager no key is known, so the title ends up blank.
  auto known = [language](const std::string& key) { return language && language->KeyExists(key); };
  // Shown by key, so the title follows a language chosen later.
  if (missions && known(missions->runTypeLanguageKey)) {
    ReplacementText::Show(text2->gameObject(), missions->runTypeLanguageKey);
  } else if (runType && known(runType->runTypeLanguageKey)) {
    ReplacementText::Show(text2->gameObject(), runType->runTypeLanguageKey);
  } else {
    // The key has to go as well as the text, or the earlier title could return when the language
    // changes.
    if (auto* keyed = text2->gameObject().GetComponent<ReplacementText>()) keyed->key.clear();
    text2->SetText({});
  }
  if (language) language->SetFont(text->transform());
}
