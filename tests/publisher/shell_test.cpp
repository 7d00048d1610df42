// The application shell: its components register by class as they wake, start once with the
// entry and get every frame; its managers, windows and followers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "publisher/follow.h"
#include "publisher/game_entry.h"
#include "publisher/manager_center_component.h"
#include "publisher/procedure_component.h"
#include "publisher/publisher_install.h"
#include "publisher/resource_component.h"
#include "publisher/resource_path.h"
#include "publisher/ui_component.h"

namespace {

// Runs the application shell on a headless engine and checks what its components, managers,
// windows and followers do as frames pass. The fixture makes the engine first and then installs
// the shell; a test adds components or looks them up through the entry and then runs frames,
// because starting and updating happen there. The test doubles just count their calls. The
// counters of the window and the manager are static, so they outlast a test and are set to zero
// before they are read. Two tests go without the fixture: one needs an entry lacking its core
// components, the other needs no shell.
class Counting : public engine::Cloneable<Counting, ComponentBase> {
 public:
  void OnStart() override { ++starts; }
  void OnUpdate(float, float) override { ++updates; }
  int starts = 0;
  int updates = 0;
};

class WaitingWindow : public engine::Cloneable<WaitingWindow, UIWindowBase> {
 public:
  // Static because the template makes the window, so the test holds no instance to ask.
  static inline int inits = 0;
  static inline int opens = 0;
  static inline int closes = 0;
  [[nodiscard]] UIGroupId GroupId() const override { return UIGroupId::Tips; }
  [[nodiscard]] UIWindowId WindowId() const override { return UIWindowId::UIWaitingWindow; }
  // The base class receives the data before the call is counted; the open and close overrides
  // below only count and do not call the base.
  void OnInit(const std::any& data) override {
    UIWindowBase::OnInit(data);
    ++inits;
  }
  void OnOpen(const std::any&) override { ++opens; }
  void OnClose() override { ++closes; }
};

class CountingManager : public ManagerBase {
 public:
  // Static so that it also counts the instance a repeated registration makes, which the test
  // cannot reach.
  static inline int initialised = 0;
  void OnInit() override { ++initialised; }
};

class Shell : public ::testing::Test {
 protected:
  // Must stay above the entry: members are built in order, and installing the shell needs a
  // running engine. The entry is only a reference, so the fixture does not destroy it.
  engine::HeadlessEngine engine;
  GameEntry& entry = publisher::InstallShell();
};

TEST_F(Shell, OnlyTheFirstComponentOfAClassIsRegisteredStartedAndUpdated) {
  auto* first = entry.gameObject().AddComponent<Counting>();
  // Added before the first frame, so it competes with the first one for registration and not for a
  // place in a later start.
  auto* second = entry.gameObject().AddComponent<Counting>();
  engine.RunFrames(3);
  EXPECT_EQ(first->starts, 1);
  // Three frames give three updates, so the frame that starts a component also updates it.
  EXPECT_EQ(first->updates, 3);
  EXPECT_EQ(second->starts, 0);
  EXPECT_EQ(second->updates, 0);
  EXPECT_EQ(GameEntry::GetCoreComponent<Counting>(), first);
}

TEST_F(Shell, TheCoreShortcutsAreFilledAndTheWindowsOneStaysEmpty) {
  // One frame lets the shell start before its shortcuts are read.
  engine.RunFrames(1);
  EXPECT_NE(GameEntry::Resource(), nullptr);
  EXPECT_NE(GameEntry::WebRequest(), nullptr);
  EXPECT_NE(GameEntry::Fsm(), nullptr);
  EXPECT_EQ(GameEntry::Procedure(), entry.GetComponent<ProcedureComponent>());
  EXPECT_NE(GameEntry::ManagerCenter(), nullptr);
  EXPECT_NE(GameEntry::Coroutine(), nullptr);
  EXPECT_NE(GameEntry::DirtWord(), nullptr);
  // The window component does exist, which is why the window tests below fetch it from the entry
  // with GetComponent.
  EXPECT_EQ(GameEntry::UI(), nullptr);
  EXPECT_EQ(&publisher::InstallShell(), &entry) << "the live shell is kept";
}

TEST(ShellSetUp, AMissingCoreComponentStopsTheStartAndIsLogged) {
  engine::HeadlessEngine engine;
  engine::LogCapture log;
  engine::GameObject* object = engine::GameObject::Create("GameEntry");
  // The object gets this component and the entry but none of the core ones, so the start fails
  // before it reaches this component, while the two frames still update it twice.
  auto* counting = object->AddComponent<Counting>();
  object->AddComponent<GameEntry>();
  engine.RunFrames(2);
  EXPECT_TRUE(log.Contains("The shell's start failed"));
  EXPECT_EQ(counting->starts, 0);
  EXPECT_EQ(counting->updates, 2) << "registered components are still updated";
  // Looking up an unregistered component throws, unlike GetManager below, which returns null for
  // an unregistered class.
  EXPECT_THROW(GameEntry::GetCoreComponent<ResourceComponent>(), std::out_of_range);
}

TEST_F(Shell, AManagerClassIsKeptOnceThoughEveryRegistrationInitialisesItsOwn) {
  engine.RunFrames(1);
  ManagerCenterComponent& centre = *GameEntry::ManagerCenter();
  // Reset after the first frame so that only the two registrations below are counted.
  CountingManager::initialised = 0;
  centre.RegisterManager<CountingManager>();
  CountingManager* kept = centre.GetManager<CountingManager>();
  centre.RegisterManager<CountingManager>();
  EXPECT_EQ(CountingManager::initialised, 2);
  // The second registration initialised a new instance, yet the pointer handed out earlier is
  // still the registered one. A single unregistration then removes the class.
  EXPECT_EQ(centre.GetManager<CountingManager>(), kept);
  centre.UnregisterManager<CountingManager>();
  EXPECT_EQ(centre.GetManager<CountingManager>(), nullptr);
}

TEST_F(Shell, AWindowOpensFromItsTemplateOnceAndIsReused) {
  EXPECT_EQ(ResourcePath::GetUIPrefabPath(UIWindowId::UIWaitingWindow), "UI/UIWaitingWindow");
  // Must be registered under the window's prefab path before the first open, which builds the
  // window from it.
  engine::Templates::Register("UI/UIWaitingWindow", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<WaitingWindow>();
  });
  engine.RunFrames(1);
  UIComponent& ui = *entry.GetComponent<UIComponent>();
  ASSERT_NE(ui.GroupLayer(UIGroupId::Loading), nullptr);
  EXPECT_EQ(ui.GroupLayer(UIGroupId::Loading)->gameObject().name, "Loading");
  WaitingWindow::inits = WaitingWindow::opens = WaitingWindow::closes = 0;

  ui.CloseWindow(UIWindowId::UIWaitingWindow);
  EXPECT_EQ(WaitingWindow::closes, 0) << "closing a window never opened does nothing";
  ui.OpenWindow(UIWindowId::UIWaitingWindow);
  ui.CloseWindow(UIWindowId::UIWaitingWindow);
  EXPECT_FALSE(ui.GetWindowVisible(UIWindowId::UIWaitingWindow));
  ui.OpenWindow(UIWindowId::UIWaitingWindow);
  // Open, close, open: the window is initialised once, opened twice and closed once, so closing
  // hides it and does not destroy it.
  EXPECT_EQ(WaitingWindow::inits, 1);
  EXPECT_EQ(WaitingWindow::opens, 2);
  EXPECT_EQ(WaitingWindow::closes, 1);
  UIWindowBase* window = ui.GetWindow(UIWindowId::UIWaitingWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(ui.GetWindowVisible(UIWindowId::UIWaitingWindow));
  EXPECT_EQ(window->gameObject().name, "UIWaitingWindow");
  // The parent follows from the window's own GroupId, which is Tips.
  EXPECT_EQ(window->transform().parent(), ui.GroupLayer(UIGroupId::Tips));
}

TEST_F(Shell, AWindowWithoutATemplateIsLoggedAndNotOpened) {
  engine.RunFrames(1);
  // Capturing begins after the start frame, so messages from the start are not searched.
  engine::LogCapture log;
  UIComponent& ui = *entry.GetComponent<UIComponent>();
  ui.OpenWindow(UIWindowId::UILobbyCodeWindow);
  // A failed open leaves no entry behind for the window.
  EXPECT_FALSE(ui.HasWindow(UIWindowId::UILobbyCodeWindow));
  EXPECT_TRUE(log.Contains("The window UILobbyCodeWindow has no template at UI/UILobbyCodeWindow"));
}

TEST(FollowTest, AFollowerWhoseTargetIsGoneSearchesByTagOnceASecond) {
  engine::HeadlessEngine engine;
  engine::GameObject* hero = engine::GameObject::Create("hero");
  hero->tag = "Player";
  hero->transform().SetPosition({2, 3, 0});
  auto* follow = engine::GameObject::Create("marker")->AddComponent<Follow>();
  follow->backupTag = "Player";
  follow->offset = {1, 1};
  engine.RunFrames(2);
  // The hero's 2, 3 plus the offset 1, 1 gives 3, 4.
  EXPECT_EQ(follow->transform().position(), (engine::Vector3{3, 4, 0})) << "found by its tag as it starts";

  // Destroyed at once, so the follower has lost its target before the next hero takes the tag.
  engine::DestroyImmediate(hero);
  engine::GameObject* next = engine::GameObject::Create("next hero");
  next->tag = "Player";
  next->transform().SetPosition({-5, 0, 0});
  engine.RunSeconds(0.5f);
  EXPECT_EQ(follow->transform().position(), (engine::Vector3{3, 4, 0})) << "no search within the second";
  // Now 1.1 seconds have passed since the loss, so the search has run: -5, 0 plus 1, 1 gives -4,
  // 1.
  engine.RunSeconds(0.6f);
  EXPECT_EQ(follow->transform().position(), (engine::Vector3{-4, 1, 0}));
}

}  // namespace
