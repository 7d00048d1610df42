/*
 * Stores the choice before loading the next scene, which loads even without a Singleton.
 */
#include "presentation/analytics_menu_manager.h"

#include "core/singleton.h"
#include "platform/core/scene_manager.h"

void AnalyticsMenuManager::Choose(bool active) {
  if (Singleton::Instance) Singleton::Instance->analyticsActive = active;
  engine::SceneManager::LoadScene(kNextScene);
}
