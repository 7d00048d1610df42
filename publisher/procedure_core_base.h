#pragma once
// ProcedureCoreBase: a state of the shell's procedure machine. The machine never calls OnInit,
// so a procedure never relies on its owner.
#include <string>

#include "publisher/fsm.h"
#include "publisher/gf_log.h"

class ProcedureComponent;

class ProcedureCoreBase : public IFsmState<ProcedureComponent> {
 public:
  using ProcedureFsm = Fsm<ProcedureComponent>;

  [[nodiscard]] ProcedureComponent* Owner() const override { return owner_; }
  [[nodiscard]] virtual std::string ProcedureName() const = 0;

  void OnInit(ProcedureFsm& fsm) override { owner_ = fsm.Owner(); }
  void OnEnter(ProcedureFsm&) override { GFLog::Info("进入 => " + ProcedureName()); }
  void OnUpdate(ProcedureFsm&) override {}
  void OnLeave(ProcedureFsm&) override {}

  template <class S>
  static void ChangeState(ProcedureFsm& fsm) {
    fsm.ChangeState<S>();
  }

 private:
  ProcedureComponent* owner_ = nullptr;
};
