/*
 * Turns one entry of the townspeople list into a walk to the person it shows. Setup fills the
 * label and portrait and remembers the person; a press then starts a coroutine that waits, frame
 * by frame, for a path search. A search that runs to its end leads either to MoveToNPC, which
 * closes the list and sends the hero, or to Refuse, which plays a sound and shows a message.
 */
#include "town/overworld_npc_ui_button.h"

#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "town_people/build_npcs_ui_list.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"

void Overworld_NPC_UI_Button::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { PressButton(); });
}

void Overworld_NPC_UI_Button::Setup(Overworld_NPC& person) {
  if (npcName && LangaugeManager::main) npcName->SetText(LangaugeManager::main->GetTextByKey(Item2::GetDisplayName(person.gameObject().name)));
  if (npcImage) {
    npcImage->sprite = person.portraitSprite;
    npcImage->color = person.HasSomethingToSay() ? engine::Color::white() : engine::Color{0.35f, 0.35f, 0.35f, 1};
  }
  npc = &person;
}

void Overworld_NPC_UI_Button::PressButton() {
  if (!npc) return;
  // A new press replaces the search still waiting, so two quick presses do not end in two walks or
  // two refusals.
  StopCoroutine(findPathCoroutine);
  findPathCoroutine = StartCoroutine(FindPath());
}

engine::Coroutine Overworld_NPC_UI_Button::FindPath() {
  Overworld_Dadod* hero = Overworld_Dadod::main;
  const engine::Ref<Overworld_FollowAStarPath> follower = hero ? hero->overworld_FollowAStarPath : nullptr;
  // A missing hero leaves the follower null, so it is refused like an unreachable person. The
  // limit itself is still searched: x = -23.5 passes, x = -24 does not.
  if (!npc || npc->transform().position().x < kOffTheMapX || !follower) {
    Refuse();
    co_return;
  }
  const engine::Vector3 at = npc->transform().position();
  follower->FindPathwayComplete({at.x, at.y});
  while (follower && !follower->doneSearch) co_await engine::WaitForEndOfFrame();
  // Tested again because frames have passed since the search began, and the follower or the person
  // may be gone by now.
  if (follower && follower->pathSuccess && npc) {
    MoveToNPC();
  } else {
    Refuse();
  }
}

void Overworld_NPC_UI_Button::MoveToNPC() {
  engine::Debug::Log("自动寻路到NPC处");
  if (auto* list = GetComponentInParent<BuildNPCsUIList>()) list->DisableList();
  if (!npc) return;
  npc->WaitForInteraction();
  if (Overworld_Dadod::main) Overworld_Dadod::main->MoveToAndInteractWithNPC(*npc);
}

void Overworld_NPC_UI_Button::Refuse() {
  if (SoundManager::main) SoundManager::main->PlaySFX("negative");
  if (!PopUpManager::main) return;
  const engine::Vector3 at = transform().position();
  // Without a language manager the bare key is shown.
  const std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm39") : "gm39";
  PopUpManager::main->CreatePopUp(text, {at.x, at.y});
}
