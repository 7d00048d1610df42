/*
 * Makes the test pages known to TestPage and then starts the first one on a new object.
 */
#include "diagnostics/sdk_demo/sdk_demo_install.h"

#include "diagnostics/sdk_demo/test_function_pages.h"
#include "diagnostics/sdk_demo/test_invoke.h"
#include "diagnostics/sdk_demo/test_main.h"
#include "diagnostics/sdk_demo/test_media_pages.h"
#include "diagnostics/sdk_demo/test_platform_pages.h"
#include "diagnostics/sdk_demo/test_plugin_pages.h"
#include "diagnostics/sdk_demo/test_share_pages.h"
#include "platform/core/game_object.h"

namespace sdk_demo {

TestMain& InstallTestPages() {
  // The menus open pages by type through Goto, so a new page type needs its own line in this list.
  TestPage::Register<TestMain>();
  TestPage::Register<TestPlatformBase>();
  TestPage::Register<TestPlatformSpecial>();
  TestPage::Register<TestSpecialApi7162jm>();
  TestPage::Register<TestFunction>();
  TestPage::Register<TestShareEvent>();
  TestPage::Register<TestShareTo>();
  TestPage::Register<TestImage>();
  TestPage::Register<TestVoice>();
  TestPage::Register<TestTLog>();
  TestPage::Register<TestInvoke>();
  TestPage::Register<TestPattern>();
  TestPage::Register<TestPlugin>();
  TestPage::Register<TestPluginTencentLocation>();
  TestPage::Register<TestPlugin7162VideoWeb>();
  // Comes last, so the other page types are already registered when the first page starts. The
  // caller gets a reference to the component, not ownership.
  return *engine::GameObject::Create("TestMain")->AddComponent<TestMain>();
}

}  // namespace sdk_demo
