/*
 * Keeps one GUI pass registered from enable to disable; disabling looks the service up, as it may
 * be gone.
 */
#include "platform/imgui/gui_behaviour.h"

#include "platform/imgui/immediate_gui.h"

namespace engine {

void GuiBehaviour::OnEnable() { pass_ = ImmediateGui::current().AddPass([this] { OnGUI(); }); }

void GuiBehaviour::OnDisable() {
  if (pass_ == 0) return;
  if (ImmediateGui* gui = Engine::current().FindService<ImmediateGui>()) gui->RemovePass(pass_);
  pass_ = 0;
}

}  // namespace engine
