#pragma once
// The publisher edition's start-up procedures: wait for the SDK's initialisation, wait for a
// login request, log in through the SDK, then run the game until the account is switched.
#include <string>

#include "publisher/procedure_core_base.h"

namespace GameMain::Procedure {

class ProcedureLaunch : public ProcedureCoreBase {
 public:
  [[nodiscard]] std::string ProcedureName() const override { return "启动流程"; }
  void OnEnter(ProcedureFsm& fsm) override;
  void OnUpdate(ProcedureFsm& fsm) override;
};

class ProcedureMainMenu : public ProcedureCoreBase {
 public:
  [[nodiscard]] std::string ProcedureName() const override { return "MainMenu流程"; }
  void OnUpdate(ProcedureFsm& fsm) override;
};

}  // namespace GameMain::Procedure

class ProcedureSDK : public ProcedureCoreBase {
 public:
  [[nodiscard]] std::string ProcedureName() const override { return "SDK 流程"; }
  void OnEnter(ProcedureFsm& fsm) override;
  void OnUpdate(ProcedureFsm& fsm) override;

 private:
  /// Asks the SDK to log in; the outcome comes through its login-state callback.
  static void DoLogin();
};

class ProcedureNormal : public ProcedureCoreBase {
 public:
  [[nodiscard]] std::string ProcedureName() const override { return "Normal流程"; }
  void OnEnter(ProcedureFsm& fsm) override;
  void OnUpdate(ProcedureFsm& fsm) override;
};

/// Makes the four procedures known to TypeUtility, once.
void RegisterProcedures();
