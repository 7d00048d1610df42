/*
 * Passes clipboard text to the hook, or to the engine's own stored string.
 */
#include "platform/system/clipboard.h"

#include "platform/core/engine.h"

namespace engine::Clipboard {
namespace {
ClipboardState& State() { return Engine::current().Service<ClipboardState>(); }
}  // namespace

std::string GetText() {
  auto& state = State();
  // Each direction checks its own function, so a hook with only `get` still stores text here.
  return state.hook.get ? state.hook.get() : state.text;
}

void SetText(std::string_view text) {
  auto& state = State();
  if (state.hook.set)
    state.hook.set(std::string(text));
  else
    state.text = text;
}

void SetHook(Hook hook) { State().hook = std::move(hook); }

}  // namespace engine::Clipboard
