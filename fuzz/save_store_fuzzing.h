#pragma once
// What the save store's fuzz target and its seed writer share: the engine they run on, the
// pass phrase, and a component whose fields an object tree in a file can fill.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/testing/headless_engine.h"

namespace fuzzing {

inline constexpr const char* kSaveFile = "fuzzed.sav";

class SavedMarker : public engine::Cloneable<SavedMarker> {
 public:
  int count = 0;
  std::string label;
  engine::Ref<engine::GameObject> target;
  template <class Fields>
  void SaveFields(Fields& fields) {
    fields("count", count);
    fields("label", label);
    fields("target", target);
  }
};

/// One engine for the whole run, with the pass phrase and the marker's serialiser in place.
inline engine::HeadlessEngine& SaveStoreEngine() {
  static engine::HeadlessEngine engine;
  static const bool prepared = [] {
    engine::Debug::SetConsoleEnabled(false);  // unknown component types log a line each
    engine::SaveStore::SetDefaultEncryptionKey("fuzzing pass phrase");
    engine::SaveComponents::Register<SavedMarker>("SavedMarker");
    return true;
  }();
  (void)prepared;
  return engine;
}

}  // namespace fuzzing
