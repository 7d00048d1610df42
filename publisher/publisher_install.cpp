#include "publisher/publisher_install.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "publisher/coroutine_component.h"
#include "publisher/dirty_word_component.h"
#include "publisher/fsm_component.h"
#include "publisher/game_entry.h"
#include "publisher/manager_center_component.h"
#include "publisher/procedure_component.h"
#include "publisher/resource_component.h"
#include "publisher/ui_component.h"
#include "publisher/web_request_component.h"

namespace publisher {

GameEntry& InstallShell() {
  if (auto* live = engine::FindObjectOfType<GameEntry>()) return *live;
  engine::GameObject* entry = engine::GameObject::Create("GameEntry");
  entry->AddComponent<ResourceComponent>();
  entry->AddComponent<WebRequestComponent>();
  entry->AddComponent<FsmComponent>();
  entry->AddComponent<ProcedureComponent>();
  entry->AddComponent<ManagerCenterComponent>();
  entry->AddComponent<CoroutineComponent>();
  entry->AddComponent<DirtyWordComponent>();
  // The windows' root: a plain object. The game opens no shell window, so it is neither a canvas
  // nor a rectangle of its own, which the screens that look for the scene's interface would find.
  engine::GameObject* root = engine::GameObject::Create("UIRoot", &entry->transform());
  entry->AddComponent<UIComponent>()->m_UIRoot = &root->transform();
  return *entry->AddComponent<GameEntry>();
}

}  // namespace publisher
