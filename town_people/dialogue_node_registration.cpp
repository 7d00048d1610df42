// The game's condition and action types of the dialogue graphs.
#include "town_people/dialogue_node_registration.h"

#include "platform/dialogue/dialogue_graph_library.h"
#include "platform/dialogue/dialogue_node_types.h"
#include "town_people/actions/accept_one_of_a_kind_item.h"
#include "town_people/actions/add_mission.h"
#include "town_people/actions/destroy_item.h"
#include "town_people/actions/get_achievement.h"
#include "town_people/actions/give_item.h"
#include "town_people/actions/give_resource_action.h"
#include "town_people/actions/interact_with_custom_event_in_dungeon.h"
#include "town_people/actions/interact_with_dungeon_item.h"
#include "town_people/actions/move_towards.h"
#include "town_people/actions/open_inventory_action.h"
#include "town_people/actions/open_shop_action.h"
#include "town_people/actions/perform_special_action.h"
#include "town_people/actions/reset_loops.h"
#include "town_people/actions/set_meta_progress_marker.h"
#include "town_people/actions/show_emoji_animation.h"
#include "town_people/actions/show_simple_unlock.h"
#include "town_people/actions/unlock_item.h"
#include "town_people/actions/unlock_lore.h"
#include "town_people/conditions/check_for_any_item_given.h"
#include "town_people/conditions/check_for_costume_unlocked.h"
#include "town_people/conditions/check_for_item_in_dungeon.h"
#include "town_people/conditions/check_for_item_received.h"
#include "town_people/conditions/check_for_item_type_received.h"
#include "town_people/conditions/check_for_items_of_type_from_last_run.h"
#include "town_people/conditions/check_for_last_run_result.h"
#include "town_people/conditions/check_for_lore_item_updated.h"
#include "town_people/conditions/check_for_lore_unlocked.h"
#include "town_people/conditions/check_for_meta_progress_marker.h"
#include "town_people/conditions/check_for_missions.h"
#include "town_people/conditions/check_for_number_of_items.h"
#include "town_people/conditions/check_for_progress_in_interface.h"
#include "town_people/conditions/check_for_resources.h"
#include "town_people/conditions/check_for_specific_items_from_last_run.h"
#include "town_people/conditions/check_for_too_many_loops.h"
#include "town_people/conditions/check_if_building_exists.h"
#include "town_people/conditions/check_surroundings.h"
#include "town_people/replace_text_action.h"

// Fills whichever registry it is given and keeps no record of having done so: a second call with
// the same registry passes every name again. GameDialogueNodeTypes adds the once-only guard for
// the shared one. A new condition or action needs its header included above and a line here, or
// graphs cannot name it.
void RegisterDialogueNodeTypes(engine::DialogueNodeTypes& types) {
  // The string is what a graph writes to ask for the type, so it is part of the content format.
  // Renaming a class leaves the graphs working as long as its string stays; changing a string
  // means changing each graph that uses it.
  types.RegisterCondition<CheckForAnyItemGiven>("CheckForAnyItemGiven");
  types.RegisterCondition<CheckForCostumeUnlocked>("CheckForCostumeUnlocked");
  types.RegisterCondition<CheckForItemInDungeon>("CheckForItemInDungeon");
  types.RegisterCondition<CheckForItemReceived>("CheckForItemReceived");
  // Nothing ties a string to its type when compiling. Swapping this name with the one above would
  // still build, and graphs asking for one condition would then be given the other.
  types.RegisterCondition<CheckForItemTypeReceived>("CheckForItemTypeReceived");
  types.RegisterCondition<CheckForItemsOfTypeFromLastRun>("CheckForItemsOfTypeFromLastRun");
  types.RegisterCondition<CheckForLastRunResult>("CheckForLastRunResult");
  types.RegisterCondition<CheckForLoreItemUpdated>("CheckForLoreItemUpdated");
  types.RegisterCondition<CheckForLoreUnlocked>("CheckForLoreUnlocked");
  types.RegisterCondition<CheckForMetaProgressMarker>("CheckForMetaProgressMarker");
  types.RegisterCondition<CheckForMissions>("CheckForMissions");
  types.RegisterCondition<CheckForNumberOfItems>("CheckForNumberOfItems");
  types.RegisterCondition<CheckForProgressInInterface>("CheckForProgressInInterface");
  types.RegisterCondition<CheckForResources>("CheckForResources");
  types.RegisterCondition<CheckForSpecificItemsFromLastRun>("CheckForSpecificItemsFromLastRun");
  types.RegisterCondition<CheckForTooManyLoops>("CheckForTooManyLoops");
  types.RegisterCondition<CheckIfBuildingExists>("CheckIfBuildingExists");
  types.RegisterCondition<CheckSurroundings>("CheckSurroundings");
  // Declared in the same header as CheckSurroundings, so it has no include of its own. The two are
  // separate types with separate static caches, and a scan for structures does not refresh the one
  // for townspeople.
  types.RegisterCondition<CheckSurroundingsNPCs>("CheckSurroundingsNPCs");
  // Actions start here and go through RegisterAction. A type belongs in the group that fits its
  // base class, so moving a line between the groups means changing the call as well.
  types.RegisterAction<AcceptOneOfAKindItem>("AcceptOneOfAKindItem");
  types.RegisterAction<AddMission>("AddMission");
  types.RegisterAction<DestroyItem>("DestroyItem");
  types.RegisterAction<GetAchievement>("GetAchievement");
  types.RegisterAction<GiveItem>("GiveItem");
  // Some action names end in "Action" and others do not. Each string repeats its class name
  // exactly, so a graph has to follow the class and not a common pattern.
  types.RegisterAction<GiveResourceAction>("GiveResourceAction");
  types.RegisterAction<InteractWithCustomEventInDungeon>("InteractWithCustomEventInDungeon");
  types.RegisterAction<InteractWithDungeonItem>("InteractWithDungeonItem");
  types.RegisterAction<MoveTowards>("MoveTowards");
  types.RegisterAction<OpenInventoryAction>("OpenInventoryAction");
  types.RegisterAction<OpenShopAction>("OpenShopAction");
  types.RegisterAction<PerformSpecialAction>("PerformSpecialAction");
  types.RegisterAction<ReplaceTextAction>("ReplaceTextAction");
  types.RegisterAction<ResetLoops>("ResetLoops");
  types.RegisterAction<SetMetaProgressMarker>("SetMetaProgressMarker");
  types.RegisterAction<ShowEmojiAnimation>("ShowEmojiAnimation");
  types.RegisterAction<ShowSimpleUnlock>("ShowSimpleUnlock");
  types.RegisterAction<UnlockItem>("UnlockItem");
  types.RegisterAction<UnlockLore>("UnlockLore");
}

// Use this instead of DialogueNodeTypes::Game() wherever the game's own types must be present; the
// engine's accessor alone does not register them.
engine::DialogueNodeTypes& GameDialogueNodeTypes() {
  // A local static is initialised once, on the first call, and other threads that arrive meanwhile
  // wait for it. If registration throws, the static stays uninitialised and the next call runs it
  // again from the first name. The bool exists just to carry this; its value is never used.
  static const bool registered = [] {
    RegisterDialogueNodeTypes(engine::DialogueNodeTypes::Game());
    return true;
  }();
  (void)registered;
  return engine::DialogueNodeTypes::Game();
}

// The call to GameDialogueNodeTypes is made for its effect, and its result is dropped on purpose.
// It has to come before the library is handed out, because the conversations name these types when
// they are read. Code that goes straight to DialogueGraphLibrary::Game() skips that step.
engine::DialogueGraphLibrary& GameConversations() {
  (void)GameDialogueNodeTypes();
  return engine::DialogueGraphLibrary::Game();
}
