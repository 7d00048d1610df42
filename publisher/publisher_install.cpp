/*
 * Builds the publisher's lasting objects in code, and can be called again without making second
 * ones. InstallShell looks for a live GameEntry and returns it, or assembles the object, its
 * components and the window root. InstallServices runs that first, then adds the two managers,
 * each guarded by its own static instance pointer.
 */
#include "publisher/publisher_install.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "publisher/coroutine_component.h"
#include "publisher/dirty_word_component.h"
#include "publisher/fsm_component.h"
#include "publisher/game_entry.h"
#include "publisher/manager_center_component.h"
#include "publisher/procedure_component.h"
#include "publisher/request_manager.h"
#include "publisher/resource_component.h"
#include "publisher/ui_component.h"
#include "publisher/vx_sdk_manager.h"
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
  // The windows' root: a canvas over the game's, empty while the game opens no shell window.
  engine::GameObject* root = engine::GameObject::Create("UIRoot", &entry->transform());
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>()->SetSortingOrder(100);
  // The root is assigned once AddComponent has returned, so nothing UIComponent does while being
  // added can count on m_UIRoot.
  entry->AddComponent<UIComponent>()->m_UIRoot = &root->transform();
  // GameEntry goes on last, when the other components are already on the object. It is also the
  // type the search at the top looks for.
  return *entry->AddComponent<GameEntry>();
}

void InstallServices() {
  InstallShell();
  if (!RequestManager::Instance) engine::GameObject::Create("RequestManager")->AddComponent<RequestManager>();
  // Made last because waking it starts the SDK; by then the shell and RequestManager have been
  // created.
  if (!VXSDKManager::instance) engine::GameObject::Create("VXSDKManager")->AddComponent<VXSDKManager>();
}

}  // namespace publisher
