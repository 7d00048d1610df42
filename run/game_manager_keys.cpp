// GameManager: the run screen's keys and the pad's logical buttons, read once a frame.
#include "run/game_manager.h"

#include <initializer_list>
#include <string_view>

#include "combat/game_flow_manager.h"
#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "dungeon/dungeon_player.h"
#include "platform/input/input_system.h"
#include "publisher/gf_log.h"
#include "run/item_spawn_menu.h"
#include "saves/save_manager.h"

// True while either Control key is held with mod debugging on. `KeyBoardControls` then skips the
// frame, so a chord does not also turn items or change the view.
bool GameManager::DebugMenuChordHeld() {
  namespace Input = engine::Input;
  using engine::KeyCode;
  const Singleton* state = Singleton::Instance;
  return state && state->modDebugging && (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl));
}

// Turning items does not end the method, but the later actions exclude one another: at most one of
// changing the view, recentring, `NextTurnButton` and retargeting happens in a frame.
void GameManager::KeyBoardControls() {
  namespace Input = engine::Input;
  using engine::KeyCode;
  if (saveManager && saveManager->isSavingOrLoading) return;
  if (DebugMenuChordHeld()) return;
  if (ItemSpawnMenu::main) return;

  const DigitalCursor* cursor = DigitalCursor::main;
  // Without a cursor every logical button reads as not pressed, while the keyboard keys still
  // work.
  const auto pressed = [cursor](std::string_view logical) { return cursor && cursor->GetInputDown(logical); };
  const auto anyKey = [](std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) {
      if (Input::GetKeyDown(key)) return true;
    }
    return false;
  };
  const GameFlowManager::BattlePhase phase =
      gameFlowManager ? gameFlowManager->battlePhase : GameFlowManager::BattlePhase::outOfBattle;
  const bool dragging = draggingItem;
  // In battle the triggers choose the target; they turn an item only while one is carried.
  const bool triggersRotate = dragging || phase == GameFlowManager::BattlePhase::outOfBattle;

  // Only the triggers are held back by `triggersRotate`; the keys turn items in any phase. Right
  // wins when both directions come in the same frame.
  if ((triggersRotate && pressed("rotateRight")) || anyKey({KeyCode::E, KeyCode::D, KeyCode::RightArrow})) {
    RotateAll(-90);
    GFLog::Debug("rotate");
  } else if ((triggersRotate && pressed("rotateLeft")) || anyKey({KeyCode::Q, KeyCode::A, KeyCode::LeftArrow})) {
    RotateAll(90);
  }

  if ((pressed("toggleMapAndBackpack") || Input::GetKeyDown(KeyCode::Tab)) && !dragging) {
    // An active map button marks the backpack view; `RecenterCursor` relies on the same sign.
    if (mapButton && mapButton->activeInHierarchy()) {
      ShowMap(false);
    } else {
      ShowInventory();
    }
    return;
  }
  if (pressed("centerOnBackpack")) {
    RecenterCursor();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Space)) {
    NextTurnButton();
    return;
  }
  // The triggers serve here and in the rotation above, yet one press never does both: retargeting
  // needs the player's turn and nothing carried, and `triggersRotate` is false then.
  const bool mayRetarget = targetedEnemy && phase == GameFlowManager::BattlePhase::playerTurn && !dragging;
  if (Input::GetKeyDown(KeyCode::RightShift) || pressed("rotateRight")) {
    if (mayRetarget) TargetNextEnemy(false);
  } else if ((Input::GetKeyDown(KeyCode::LeftShift) || pressed("rotateLeft")) && mayRetarget) {
    TargetPreviousEnemy(false);
  }
}

void GameManager::RecenterCursor() {
  DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor) return;
  if (mapButton && mapButton->activeInHierarchy()) {
    engine::GameObject* backpack = engine::GameObject::FindWithTag("Inventory");
    cursor->FollowGameElement(backpack ? &backpack->transform() : nullptr, false);
  } else if (DungeonPlayer::main) {
    cursor->FollowGameElement(&DungeonPlayer::main->transform(), false);
  }
}
