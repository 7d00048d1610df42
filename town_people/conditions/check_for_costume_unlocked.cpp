/*
 * Read resolves the costume's name to its animation controller once, and Holds then compares the
 * save's answer with the wanted one.
 */
#include "town_people/conditions/check_for_costume_unlocked.h"

#include <stdexcept>
#include <string>

#include "heroes/authored_fields.h"
#include "platform/animation/animator.h"
#include "saves/meta_progress_save_manager.h"

std::unique_ptr<CheckForCostumeUnlocked> CheckForCostumeUnlocked::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForCostumeUnlocked>();
  authored::Fields fields(json);
  fields.With("costume", [&](const engine::OrderedJson& name) {
    if (!name.is_string()) throw std::invalid_argument("expected a costume name, found " + name.dump());
    condition->costume = engine::AnimationLibrary::current().Controller(name.get<std::string>());
    // An unknown name stops the reading here; a null costume would otherwise pass for one that is
    // still locked.
    if (!condition->costume) throw std::invalid_argument("no costume named " + name.dump());
  });
  fields.Read("isUnlocked", condition->isUnlocked);
  fields.Done();
  return condition;
}

bool CheckForCostumeUnlocked::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // A node without a costume asks about nothing the player can have unlocked.
  const bool unlocked = meta && costume && meta->CostumeUnlocked(*costume);
  // With `isUnlocked` false, a missing save or costume makes the condition hold, since false ==
  // false.
  return unlocked == isUnlocked;
}
