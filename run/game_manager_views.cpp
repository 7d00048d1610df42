// GameManager: the run screen's two halves (the backpack and the map slide past each other along
// x), the options and encyclopedia windows, the bottom bar's buttons, the pad bindings of a
// battle, and the small slide and fade sequences other parts reuse.
#include <algorithm>

#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "backpack/level_up_manager.h"
#include "backpack/modular_backpack.h"
#include "backpack/grid_square.h"
#include "cards/context_menu.h"
#include "cards/context_menu_manager.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/input_handler.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "core/user_manager.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/random_event_master.h"
#include "frontend/item_atlas.h"
#include "frontend/options.h"
#include "frontend/replacement_text.h"
#include "frontend/tutorial_manager.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "presentation/pulse_image.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/level_up_refusal.h"
#include "saves/save_manager.h"

namespace {

using Phase = GameFlowManager::BattlePhase;
using Sequence = TutorialManager::TutorialSequence;

/// Where the halves stand: the one on top at x 0, the backpack hidden left, the map right; the
/// backpack can be parked above the screen at the start of a run.
constexpr float kHiddenBackpackX = -25;
constexpr float kHiddenMapX = 25;
constexpr float kParkedBackpackY = 8.5f;
constexpr float kBroughtDownBackpackY = 2.65f;

void Play(const engine::Ref<engine::GameObject>& object, std::string_view state) {
  // A missing object or one without an Animator is passed over, so callers needn't test their
  // optional buttons.
  if (!object) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

/// Plays the state when the object shows: its leaving animation.
void PlayIfActive(const engine::Ref<engine::GameObject>& object, std::string_view state) {
  if (object && object->activeInHierarchy()) Play(object, state);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Without a flow manager the answer is outOfBattle, so the views work as they do between battles.
Phase BattlePhase() { return GameFlowManager::main ? GameFlowManager::main->battlePhase : Phase::outOfBattle; }

bool InTutorialStep(const TutorialManager* tutorial, std::initializer_list<Sequence> steps) {
  return tutorial && std::ranges::find(steps, tutorial->tutorialSequence) != steps.end();
}

bool HeroIs(Character::CharacterName name) { return Player::main && Player::main->characterName == name; }

void EnableInputHandlersUnder(const engine::Ref<engine::GameObject>& object) {
  if (!object) return;
  // Inactive children are included, so handlers on parts that are still hidden are ready when
  // these show.
  for (InputHandler* handler : object->GetComponentsInChildren<InputHandler>(true)) handler->SetEnabled(true);
}

/// The backpack's alpha: that of the first sprite of its frame.
float BackpackAlpha(const engine::Transform& inventory) {
  const auto* frame = inventory.gameObject().GetComponentInChildren<ModularBackpack>(true);
  const auto* sprite = frame ? frame->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  // With no frame or sprite to read, 1 is assumed, and ShowInventory's fade then runs from 1 to 1.
  return sprite ? sprite->color.a : 1.0f;
}

}  // namespace

// ---- the two halves ----

void GameManager::ShowInventory() {
  // The pointer line is cleared before the tests below, so it goes even when the switch to the
  // backpack is refused. Its target is looked up once, as the line's first child, and kept.
  if (pointLineRenderer) {
    if (!LineRendererTarget && pointLineRenderer->transform().childCount() > 0) {
      LineRendererTarget = pointLineRenderer->transform().GetChild(0);
    }
    pointLineRenderer->positions.clear();
    if (LineRendererTarget) LineRendererTarget->gameObject().SetActive(false);
  }
  if (moving || travelling) return;
  // A save blocks the backpack only while the state is also unstable; ShowMap, unless overridden,
  // refuses during any save or load.
  if (saveManager && saveManager->isSavingOrLoading && saveManager->isUnstableState) return;
  if (InTutorialStep(tutorialManager.get(), {Sequence::openingMessage, Sequence::moveToChest})) return;

  EndChooseItem();
  if (playerAnimator) playerAnimator->Play("Player_Idle");
  // Brings back the turn's controls, which ShowMap sends away with their leaving animations.
  if (BattlePhase() == Phase::playerTurn) {
    ShowBasicButtons(ButtonsToEnable::endTurnButton);
    EnableInputHandlersUnder(endTurnButton);
    Show(battleActionButtons, true);
    Play(battleActionButtons, "BattleActionButtonsIn");
    if (reorgnizeItem) {
      Show(reorganizePrompt, true);
      Play(reorganizePrompt, "ReorganizeIn");
    }
  }

  if (inventoryTransform) {
    const engine::Vector3 at = inventoryTransform->position();
    // The height comes from inventoryStartPosition and not from the present place, so a backpack
    // standing at another height is brought back to its own.
    moving = StartCoroutine(MoveOverTime(inventoryTransform, {0, inventoryStartPosition.y, at.z}, 0.25f));
    // Starts from the alpha the backpack really has, so one that is already visible doesn't blink
    // out first.
    StartCoroutine(SetAlphaOverTime(inventoryTransform, BackpackAlpha(*inventoryTransform), 1, 0.25f));
  }
  if (mapTransform) {
    const engine::Vector3 at = mapTransform->position();
    StartCoroutine(MoveOverTime(mapTransform, {kHiddenMapX, at.y, at.z}, 0.35f));
  }
  // Set when the slide starts, not when it ends: code that reads it sees the new view while both
  // halves are still moving.
  viewingTop = ViewingTop::inventory;
  if (DigitalCursor* cursor = DigitalCursor::main) {
    cursor->MoveToPositionInBackpack();
    cursor->UpdateContextControls();
  }
  if (UserManager::main) UserManager::main->ShowMap(false);
}

void GameManager::ShowMap(bool override1) {
  // This test holds even with override1. The clean-up after it, from the context menu to the
  // music, is done even if a later test refuses the map.
  if (isInBattle) return;
  if (ContextMenuManager* menu = ContextMenuManager::main) {
    menu->currentState = ContextMenuManager::State::menuClosing;
    if (menu->contextMenu) engine::Destroy(&menu->contextMenu->gameObject());
  }
  ItemMovement::RemoveAllCards();
  ItemMovement::RemoveAllHighlights();
  // Works once per request: the flag is dropped after the first use, so later openings leave the
  // music alone.
  if (startMusicOnMap) {
    if (SoundManager::main) SoundManager::main->PlayOrContinueSong("roaming_1", 0);
    startMusicOnMap = false;
  }

  TutorialManager* tutorial = tutorialManager.get();
  // override1 skips all the tests of this block, and with them the openMap tutorial step, but not
  // the battle test above.
  if (!override1) {
    if (RefuseWhileLevelingUp(*this)) return;
    // Refusals in this group leave the tutorial where it is, because they return before its step
    // is advanced.
    if (moving || (vE8Manager && vE8Manager->isRunning) || (saveManager && saveManager->isSavingOrLoading) ||
        InTutorialStep(tutorial, {Sequence::organizeChest})) {
      return;
    }
    // The tutorial moves on even when a later test refuses the map.
    if (InTutorialStep(tutorial, {Sequence::openMap})) tutorial->tutorialSequence = Sequence::moveToCombat;
    const Phase phase = BattlePhase();
    // buttonPressed has to be set before the map opens without override1; ClearLevelUp is one
    // place that sets it. An open random event blocks the map only in the trulyDone step of the
    // tutorial.
    if (travelling || !buttonPressed || InTutorialStep(tutorial, {Sequence::vuziChestOpen}) ||
        (RandomEventMaster::IsOpen() && InTutorialStep(tutorial, {Sequence::trulyDone})) || phase == Phase::playerAction ||
        phase == Phase::enemyTurn || phase == Phase::petTurn || SingleUI::IsViewingPopUp() ||
        inventoryPhase == InventoryPhase::choose) {
      return;
    }
  }
  // Stands outside the override1 block, so a forced opening also ends this step and removes the
  // button's pulse.
  if (InTutorialStep(tutorial, {Sequence::dadodAfterOpenMap})) {
    if (engine::GameObject* button = engine::GameObject::FindWithTag("MapButton")) {
      if (auto* pulse = button->GetComponent<PulseImage>()) engine::Destroy(pulse);
    }
    tutorial->tutorialSequence = Sequence::moveToCombat;
  }

  PlayIfActive(endTurnButton, "Out");
  PlayIfActive(battleActionButtons, "BattleActionButtonsOut");
  PlayIfActive(reorganizePrompt, "ReorganizeOut");
  if (DungeonPlayer* figure = DungeonPlayer::main) {
    // The figure is sent to its closest room before reachable events are looked for; the search is
    // left out while it is moving from a locked door.
    figure->MoveToClosestRoom();
    if (!figure->isMovingFromLockedDoor) figure->FindReachableEvents();
  }

  if (inventoryTransform) {
    const engine::Vector3 at = inventoryTransform->position();
    // The backpack leaves in 0.35 s and the map arrives in 0.25 s, so the map's slide is the first
    // to clear moving.
    moving = StartCoroutine(MoveOverTime(inventoryTransform, {kHiddenBackpackX, at.y, at.z}, 0.35f));
    StartCoroutine(SetAlphaOverTime(inventoryTransform, 1, 0, 0.25f));
  }
  if (mapTransform) {
    const engine::Vector3 at = mapTransform->position();
    StartCoroutine(MoveOverTime(mapTransform, {0, at.y, at.z}, 0.25f));
  }
  viewingTop = ViewingTop::map;
  // Falls back to the player's own animator when playerAnimator isn't set.
  engine::Animator* hero = playerAnimator ? playerAnimator.get() : (Player::main ? Player::main->animator.get() : nullptr);
  if (hero) hero->Play("Player_ReadMap");
  if (DigitalCursor::main && DungeonPlayer::main) DigitalCursor::main->gameWorldDestinationTransform = &DungeonPlayer::main->transform();
  if (UserManager::main) UserManager::main->ShowMap(true);
}

void GameManager::ShowInventoryInstant() {
  StopCoroutine(moving);
  // The stopped slide never reaches the line in MoveOverTime that clears this handle. Left set, it
  // would make ShowInventory refuse, and ShowMap too unless overridden.
  moving = {};
  if (inventoryTransform) {
    const engine::Vector3 at = inventoryTransform->position();
    inventoryTransform->SetPosition({0, inventoryStartPosition.y, at.z});
  }
  if (mapTransform) {
    const engine::Vector3 at = mapTransform->position();
    // Only the places change here: viewingTop, the backpack's alpha and the cursor stay as they
    // were.
    mapTransform->SetPosition({kHiddenMapX, at.y, at.z});
  }
}

void GameManager::MoveInventoryUpTop() {
  if (inventoryTransform) {
    const engine::Vector3 at = inventoryTransform->position();
    // Only the height changes. The buttons for the two views are hidden along with it, until
    // MoveInventoryDown shows them again.
    inventoryTransform->SetPosition({at.x, kParkedBackpackY, at.z});
  }
  HideBackpackAndMapButtons();
}

void GameManager::MoveInventoryDown() {
  StartCoroutine(MoveInventoryDownCoroutine());
  // Runs as soon as the coroutine has been started, so the buttons are back while the backpack is
  // still coming down.
  ShowBackpackAndMapButtons();
}

engine::Coroutine GameManager::MoveInventoryDownCoroutine() {
  // Eases out over about 4 s: each frame covers a growing share of what is left.
  for (float t = 0; t < 1;) {
    // The shares compound, so most of the way is covered early. At 60 frames a second t grows by
    // about 0.004 a frame, and after one second less than 1% of the distance is left, yet the loop
    // runs its full 4 s.
    t += 0.25f * engine::Time::deltaTime();
    if (!inventoryTransform) co_return;
    const engine::Vector3 at = inventoryTransform->position();
    // x and z are read anew each frame and passed through, so only the height is driven here. The
    // cap at 1 makes the last step land exactly on the target.
    inventoryTransform->SetPosition(engine::Vector3::Lerp(at, {at.x, kBroughtDownBackpackY, at.z}, std::min(t, 1.0f)));
    co_await engine::NextFrame();
  }
  // Has to wait for the end of the descent, since positions indexed on the way would be out of
  // date a frame later.
  IndexTheMovedInventory();
}

void GameManager::IndexTheMovedInventory() {
  // The cell index knows the squares and items where they were registered, which a bag built
  // while parked out of sight has left.
  if (!inventoryTransform) return;
  for (GridObject* carried : inventoryTransform->gameObject().GetComponentsInChildren<GridObject>()) carried->UpdateGridPositions({0, 0});
}

void GameManager::HideBackpackAndMapButtons() { Show(mapandInventoryButtons, false); }

void GameManager::ShowBackpackAndMapButtons() {
  Show(mapandInventoryButtons, true);
  // The test keeps repeated calls from stacking several pulses on the button.
  if (mapButton && !mapButton->GetComponent<PulseImage>()) mapButton->AddComponent<PulseImage>();
  if (tutorialManager) Show(tutorialManager->OnClickMap, true);
}

// ---- windows ----

void GameManager::ShowOptions() {
  if (saveManager && saveManager->isSavingOrLoading) return;
  Singleton* state = Singleton::Instance;
  if (!state) return;
  if (state->showingOptions) {
    // A second press closes the open window through its own EndEvent. If the flag is set but no
    // window exists, the flag is stale: it is reset and a new window opens below.
    if (Options* open = engine::FindObjectOfType<Options>()) {
      open->EndEvent();
      return;
    }
    state->showingOptions = false;
  }
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  // Tested before any flag is set, so a missing prefab or canvas doesn't leave the game believing
  // that a window is open.
  if (!options || !canvas) return;
  engine::GameObject* window = engine::Instantiate(*options, engine::Vector3{}, 0, &canvas->transform());
  // Later siblings are drawn over earlier ones, so this puts the window on top of its canvas.
  window->transform().SetAsLastSibling();
  window->transform().SetLocalPosition({0, 0, 0});
  state->showingOptions = true;
  // Also keeps ShowItemAtlas from opening while the options are up.
  viewingEvent = true;
}

void GameManager::ShowItemAtlas() {
  if (ItemAtlas* open = engine::FindObjectOfType<ItemAtlas>()) {
    isItemAtlasOpen = false;
    open->EndEvent();
    return;
  }
  // Comes after the closing branch because opening the atlas sets viewingEvent itself; tested
  // first, it would refuse the press meant to close the atlas.
  if (viewingEvent || !itemAtlasPrefab) return;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("SecondaryCanvas");
  if (!canvas) return;
  isItemAtlasOpen = true;
  viewingEvent = true;
  engine::Instantiate(*itemAtlasPrefab, engine::Vector3{}, 0, &canvas->transform());
}

void GameManager::SetAllItemColliders(bool enable) {
  const auto setAll = [enable](const engine::GameObject& object) {
    for (engine::BoxCollider2D* collider : object.GetComponents<engine::BoxCollider2D>()) collider->SetEnabled(enable);
  };
  if (engine::GameObject* items = engine::GameObject::FindWithTag("ItemParent")) {
    for (const Item2* item : items->GetComponentsInChildren<Item2>(true)) {
      // Items already marked destroyed keep their colliders as they are, so enabling the rest
      // doesn't make them clickable again. Only boxes on the object itself are switched, not those
      // on its children.
      if (!item->destroyed) setAll(item->gameObject());
    }
  }
  for (const GridSquare* square : GridSquare::allGrids) setAll(square->gameObject());
}

// ---- the bottom bar ----

void GameManager::ShowBasicButtons(const std::vector<ButtonsToEnable>& buttons, const std::vector<std::string>& texts,
                                   const std::vector<std::string>& keys) {
  // The bar is reached as the parent of one of its buttons, with finishReorganizingButton as the
  // stand-by when there is no end-turn button.
  const engine::Ref<engine::GameObject>& anyButton = endTurnButton ? endTurnButton : finishReorganizingButton;
  if (anyButton && anyButton->transform().parent()) anyButton->transform().parent()->gameObject().SetActive(true);
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::GameObject* shown = nullptr;
    switch (buttons[i]) {
      case ButtonsToEnable::finishReorganizingButton:
        // A missing button leaves shown null, and the text step after the switch is then skipped
        // for it.
        if (!finishReorganizingButton) break;
        shown = finishReorganizingButton.get();
        shown->SetActive(true);
        if (shown->transform().childCount() > 0) shown->transform().GetChild(0)->gameObject().SetActive(true);
        break;
      case ButtonsToEnable::endTurnButton:
        if (!endTurnButton) break;
        shown = endTurnButton.get();
        shown->SetActive(true);
        if (HeroIs(Character::CharacterName::Zodo)) Show(btnShowOrHideCarvingn, true);
        EnableInputHandlersUnder(endTurnButton);
        break;
      case ButtonsToEnable::stopActionButton:
        if (!stopActionButton) break;
        shown = stopActionButton.get();
        shown->SetActive(true);
        break;
      case ButtonsToEnable::skipReorganizingButton:
        break;  // only ever hidden here
    }
    // texts and keys run parallel to buttons by index. A button with no text at its index keeps
    // its label, and its key isn't touched either.
    if (!shown || i >= texts.size()) continue;
    if (auto* label = shown->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(texts[i]);
    if (auto* replacement = shown->GetComponentInChildren<ReplacementText>(true); replacement && i < keys.size()) {
      // Text and key must name the same entry, as when EnterSpecialOrganization passes the text of
      // "gm17" together with "gm17".
      replacement->key = keys[i];
    }
  }
}

void GameManager::HideBasicButtons() {
  const engine::Ref<engine::GameObject>& anyButton = endTurnButton ? endTurnButton : finishReorganizingButton;
  if (anyButton && anyButton->transform().parent()) anyButton->transform().parent()->gameObject().SetActive(false);
  for (const auto* button : {&finishReorganizingButton, &skipReorganizingButton, &HideReward, &endTurnButton, &stopActionButton}) {
    // Each button is switched off as well as the bar; otherwise old ones would reappear when
    // ShowBasicButtons turns the bar on for another.
    Show(*button, false);
  }
}

void GameManager::StopRepeatActionButton() {
  // Both exit flags are raised before the button is looked at, so they are set even when there is
  // no button.
  if (VE8Manager::instance) VE8Manager::instance->exit = true;
  if (ContextMenuManager::main) ContextMenuManager::main->exit = true;
  if (!stopActionButton) return;
  if (stopActionButton->activeSelf()) {
    Play(stopActionButton, "Out");
  } else {
    stopActionButton->SetActive(false);
  }
}

void GameManager::OnClickShowOrHideCarving() {
  combat::PlaySound("menuBlip");
  // The flag tells what this click does, not what is visible now. If it is false, the click hides
  // the loose carvings, writes "gm14ab" and leaves the flag true, so the next click shows them
  // again with "gm14ac".
  const bool show = isShowOrHideCarving;
  const std::string key = show ? "gm14ac" : "gm14ab";
  if (btnShowOrHideCarvingn) {
    if (auto* label = btnShowOrHideCarvingn->GetComponentInChildren<engine::TextLabel>(true)) {
      label->SetText(combat::GetTextByKey(key));
    }
    if (auto* replacement = btnShowOrHideCarvingn->GetComponentInChildren<ReplacementText>(true)) replacement->key = key;
  }
  if (Zodo::main) {
    for (const engine::Ref<engine::GameObject>& carving : Zodo::main->drawnCarvings) {
      const auto* movement = carving ? carving->GetComponent<ItemMovement>() : nullptr;
      // Carvings already in the grid are left alone, so hiding never removes a placed one from
      // view.
      if (movement && !movement->inGrid) carving->SetActive(show);
    }
  }
  isShowOrHideCarving = !show;
}

void GameManager::NextTurnButton() {
  // The menu is cleared even when the press is then refused.
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();
  if (SingleUI::IsViewingPopUp() || inSpecialReorg) return;
  if (inventoryPhase != InventoryPhase::locked && inventoryPhase != InventoryPhase::inCombatMove) return;
  GameFlowManager* flow = GameFlowManager::main;
  if (!flow) return;
  if (HeroIs(Character::CharacterName::VE8) && VE8Manager::instance && EnergyBall::GetCurrentEnergyBall()) {
    VE8Manager::instance->RemoveAllEnergies();
    // Started on flow, so that the StopAllCoroutines in ClearLevelUp can end it. There is no
    // return here: the test below, which includes isRunningAutoEnd, decides whether this press
    // also ends the turn itself.
    flow->StartCoroutine(flow->AutoEndTurn());
  }
  if (flow->battlePhase != Phase::playerTurn || flow->isCheckingEffects || flow->isRunningAutoEnd) return;
  // From here on the press is accepted. Selection, target marker, buttons and reorganise item are
  // put away before EndTurn hands the turn on.
  StopRepeatActionButton();
  DeselectItem();
  if (targetTransform) targetTransform->gameObject().SetActive(false);
  Play(endTurnButton, "Out");
  Play(battleActionButtons, "BattleActionButtonsOut");
  RemoveReorganizeItem();
  flow->EndTurn();
}

void GameManager::ClearLevelUp() {
  if (playerAnimator) playerAnimator->Play("Player_SearchPack");
  if (announcementAnimator) announcementAnimator->Play("bigAnnouncementEnd");
  PlayIfActive(afterBattleButton, "Out");
  buttonPressed = true;
  if (GameFlowManager* flow = GameFlowManager::main) {
    // Stopped before the phase is set, so no battle sequence still running can change it back
    // afterwards.
    flow->StopAllCoroutines();
    flow->battlePhase = Phase::outOfBattle;
  }
  inventoryPhase = InventoryPhase::open;
  Item2::SetAllItemColors();
}

// ---- battle bindings ----

void GameManager::StartCombatUI() {
  for (const engine::Ref<InputHandler>& handler : {mapInputHandler, inventoryInputHandler}) {
    // EndCombatUI sets both handlers again, so a handler added to this list belongs in that one
    // too. A missing handler is skipped.
    if (handler) handler->ChangeKeys(InputHandler::Key::Select, {});
  }
}

void GameManager::EndCombatUI() {
  for (const engine::Ref<InputHandler>& handler : {mapInputHandler, inventoryInputHandler}) {
    if (handler) handler->ChangeKeys(InputHandler::Key::Y, {InputHandler::Key::Select});
  }
  if (targetTransform) targetTransform->gameObject().SetActive(false);
  // Played only if the button still shows, since NextTurnButton may already have sent it away.
  PlayIfActive(endTurnButton, "Out");
  StopRepeatActionButton();
  RemoveReorganizeItem();
}

// ---- slides and fades ----

engine::Coroutine GameManager::MoveOverTime(engine::Ref<engine::Transform> trans, engine::Vector3 dest, float time) {
  if (trans) {
    const engine::Vector3 start = trans->position();
    // Speed is taken from x and y alone; the view slides pass the present z as the target, so
    // nothing is lost. For example, 25 units in 0.25 s give 100 units a second. A time of 0 skips
    // the loop and puts the object on dest at once.
    const float speed = engine::Vector2::Distance({start.x, start.y}, {dest.x, dest.y}) / time;
    // From the next frame on, so that what was made under the transform this frame (a level-up's
    // new squares) takes its place where the transform stood.
    for (float elapsed = 0; elapsed < time;) {
      co_await engine::NextFrame();
      // The object may have been destroyed during the wait. A break, not a co_return, so that
      // moving is still cleared below and the views don't stay locked.
      if (!trans) break;
      const float step = engine::Time::deltaTime();
      elapsed += step;
      trans->SetPosition(engine::Vector3::MoveTowards(trans->position(), dest, speed * step));
    }
    // Frame steps rarely add up to the exact distance, so the end place is set outright.
    if (trans) trans->SetPosition(dest);
  }
  // Whatever it moved: the first slide of a view switch to end lets the next switch start.
  moving = {};
  if (DigitalCursor::main) DigitalCursor::main->UpdateContextControls();
}

engine::Coroutine GameManager::SetAlphaOverTime(engine::Ref<engine::Transform> trans, float alphaStart, float alphaDest,
                                                float time) {
  if (!trans) co_return;
  std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
  // The sprites are gathered once, at the start: those added during the fade keep their own alpha,
  // and those destroyed meanwhile are skipped through their Ref.
  for (engine::SpriteRenderer* renderer : trans->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
    renderers.emplace_back(renderer);
  }
  const auto setAlpha = [&renderers](float alpha) {
    for (const auto& renderer : renderers) {
      if (renderer) renderer->color.a = alpha;
    }
  };
  for (float t = 0; t < time; t += engine::Time::deltaTime()) {
    // All sprites get the same alpha, whatever they had before. Fading from 1 to 0 in 0.25 s, t =
    // 0.1 gives 1 - 0.4 = 0.6.
    setAlpha(alphaStart + (alphaDest - alphaStart) * std::clamp(t / time, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // The loop ends once t reaches time, without writing that last value, so the final alpha is set
  // here.
  setAlpha(alphaDest);
}

engine::Coroutine GameManager::DisableGameObjectAfterTime(engine::Ref<engine::GameObject> obj, bool onOrOff, float time) {
  co_await engine::WaitForSeconds(time);
  // onOrOff is the state to set, so true switches the object on in spite of the method's name. The
  // object is tested only after the wait, as it may have gone by then.
  if (obj) obj->SetActive(onOrOff);
}
