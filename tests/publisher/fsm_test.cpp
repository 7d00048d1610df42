// State machines and the shell's procedure machine, which moves on the login flags.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"
#include "publisher/fsm_component.h"
#include "publisher/game_entry.h"
#include "publisher/login_manager.h"
#include "publisher/procedure_component.h"
#include "publisher/procedures.h"
#include "publisher/publisher_install.h"

namespace {

// The first tests drive a bare Fsm whose states write each enter, update and leave into the
// journal of this owner, so a whole run can be compared as one list. The Procedures fixture
// installs the shell instead and watches its procedure machine, which reads flags on the
// LoginManager singleton. A test sets a flag, runs a frame and asks which procedure is current.
// Those flags belong to the process and not to the engine, so they are reset before and after each
// test.
struct Door {
  std::vector<std::string> journal;
};

// Each name gives a class of its own, which matters because the machine tells its states apart by
// class. The template takes a pointer to a named array, since a string literal cannot be a
// template argument.
template <const char* Name>
class DoorState : public IFsmState<Door> {
 public:
  // The state holds no owner. Its handlers reach the door through the machine passed to them, so
  // the same class serves several doors.
  [[nodiscard]] Door* Owner() const override { return nullptr; }
  void OnInit(Fsm<Door>&) override {}
  void OnEnter(Fsm<Door>& fsm) override { fsm.Owner()->journal.push_back(std::string("enter ") + Name); }
  void OnUpdate(Fsm<Door>& fsm) override { fsm.Owner()->journal.push_back(std::string("update ") + Name); }
  void OnLeave(Fsm<Door>& fsm) override { fsm.Owner()->journal.push_back(std::string("leave ") + Name); }
};
constexpr char kOpen[] = "open";
constexpr char kShut[] = "shut";
using Open = DoorState<kOpen>;
using Shut = DoorState<kShut>;

// Each call makes new state objects, so two machines built from it share none.
Fsm<Door>::States DoorStates() { return {std::make_shared<Open>(), std::make_shared<Shut>()}; }

TEST(FsmTest, AMachineStartsOnceAndChangingToItsCurrentClassDoesNothing) {
  Door door;
  Fsm<Door> fsm(&door, DoorStates(), "Door");
  fsm.Start<Open>();
  // The exception is caught by hand because its text is checked as well as its type.
  try {
    fsm.Start<Shut>();
    FAIL() << "a second start throws";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "状态已经启动过，不能重复启动！");
  }
  // Changing to the current class leaves no trace in the journal, neither a leave nor a second
  // enter.
  fsm.ChangeState<Open>();
  fsm.ChangeState<Shut>();
  fsm.Update(0.1f, 0.1f);
  EXPECT_EQ(door.journal, (std::vector<std::string>{"enter open", "leave open", "enter shut", "update shut"}));
  // The full name is the owner's type with its namespace, a dot and the machine's name. Both parts
  // end in Door here because type and machine are called the same.
  EXPECT_EQ(fsm.FullName, "(anonymous namespace).Door.Door");
}

TEST(FsmTest, AMachineWhoseNameIsTakenIsReturnedButNeverUpdated) {
  engine::HeadlessEngine engine;
  publisher::InstallShell();
  engine.RunFrames(1);
  Door first;
  Door second;
  auto kept = GameEntry::Fsm()->CreateFsm<Door>("Door", DoorStates(), &first);
  auto taken = GameEntry::Fsm()->CreateFsm<Door>("Door", DoorStates(), &second);
  kept->Start<Open>();
  taken->Start<Open>();
  engine.RunFrames(2);
  // One enter and two updates make three entries. The second machine was started by hand and so
  // has its enter, but the component does not update it.
  EXPECT_EQ(first.journal.size(), 3u) << "entered and updated twice";
  EXPECT_EQ(second.journal, (std::vector<std::string>{"enter open"}));
  GameEntry::Fsm()->DestroyFsm<Door>("Door");
  // The shared pointer keeps the machine readable after the component has let it go.
  EXPECT_TRUE(kept->IsDestroyed);
}

class Procedures : public ::testing::Test {
 protected:
  Procedures() {
    LoginManager::Instance().Reset();
    publisher::InstallShell();
    engine.RunFrames(2);
  }
  ~Procedures() override { LoginManager::Instance().Reset(); }

  template <class S>
  [[nodiscard]] bool In() const {
    return GameEntry::Procedure()->CurrentStateIsTarget<S>();
  }
  [[nodiscard]] static std::string Current() {
    return TypeUtility::FullName(ExactType(*GameEntry::Procedure()->Machine()->CurrentState()));
  }
  engine::HeadlessEngine engine;
  LoginManager& login = LoginManager::Instance();
};

TEST_F(Procedures, TheFourProceduresAreFoundInAscendingOrderAndTheMachineStartsInLaunch) {
  // The order is that of the full names, so the GameMain namespace comes before the plain
  // Procedure names.
  EXPECT_EQ(GameEntry::Procedure()->Procedures(),
            (std::vector<std::string>{"GameMain.Procedure.ProcedureLaunch", "GameMain.Procedure.ProcedureMainMenu",
                                      "ProcedureNormal", "ProcedureSDK"}));
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureLaunch>());
  EXPECT_EQ(GameEntry::Procedure()->Machine()->FullName, "ProcedureComponent.Procedure");
}

TEST_F(Procedures, TheMachineMovesOnTheLoginFlags) {
  struct Step {
    bool LoginManager::*flag;
    const char* procedure;
  };
  // The steps form a chain. Each flag is looked at by the procedure the step before it led to, so
  // they cannot be reordered.
  const Step steps[] = {
      {&LoginManager::isVXSDKInitFinished, "GameMain.Procedure.ProcedureMainMenu"},
      {&LoginManager::isLoginOnclick, "ProcedureSDK"},
      {&LoginManager::isChangeToPassport, "ProcedureNormal"},
      {&LoginManager::isSwitchAccount, "GameMain.Procedure.ProcedureMainMenu"},
  };
  for (const Step& step : steps) {
    login.*step.flag = true;
    engine.RunFrames(1);
    EXPECT_EQ(Current(), step.procedure);
  }
  EXPECT_FALSE(login.isLoginOnclick) << "the main menu took the request";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAutoLogin"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsTogSure"), 1);
  EXPECT_EQ(engine::Engine::current().Service<engine::PublisherSdkDevice>().Calls("login").size(), 1u);
}

TEST_F(Procedures, ALoginRequestBeforeTheSdkIsReadyIsHeld) {
  login.isLoginOnclick = true;
  engine.RunFrames(3);
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureLaunch>());
  EXPECT_TRUE(login.isLoginOnclick);
  login.isVXSDKInitFinished = true;
  // Two frames are needed, one from launch to the main menu and one from there to the SDK
  // procedure, which takes up the request still waiting.
  engine.RunFrames(2);
  EXPECT_TRUE(In<ProcedureSDK>());
}

TEST_F(Procedures, AFailedLoginReturnsToTheMainMenuAndTheCompletedTestStillRunsInThatFrame) {
  login.isVXSDKInitFinished = true;
  login.isLoginOnclick = true;
  engine.RunFrames(2);
  ASSERT_TRUE(In<ProcedureSDK>());
  login.isThisLoginFail = true;
  engine.RunFrames(1);
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureMainMenu>());
  EXPECT_FALSE(login.isThisLoginFail);

  login.isLoginOnclick = true;
  engine.RunFrames(1);
  ASSERT_TRUE(In<ProcedureSDK>());
  // Both flags are set for the same update. The failure is handled first and the completed login
  // is still tested after it, so the second change wins. Leaving the update after the first change
  // would end this test in the main menu.
  login.isThisLoginFail = true;
  login.isChangeToPassport = true;
  engine.RunFrames(1);
  EXPECT_TRUE(In<ProcedureNormal>()) << "back to the main menu, then on to Normal in the same frame";
}

}  // namespace
