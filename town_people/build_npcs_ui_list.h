#pragma once
// BuildNPCsUIList: the town's list of townspeople, one entry per person with a portrait, in name
// order. Children of the entries' parent tagged "Ignorable" (the list's own buttons) survive a
// rebuild, the last of them moved to the end. "cancel" closes the list.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BuildNPCsUIList : public engine::Cloneable<BuildNPCsUIList> {
 public:
  engine::Ref<engine::Transform> parent;
  /// The entry's template; it carries an Overworld_NPC_UI_Button.
  engine::Ref<engine::GameObject> npcUIStandInPrefab;

  /// Started by the town's list button.
  void BuildList();
  void DisableList() { gameObject().SetActive(false); }

 protected:
  void Update() override;
};
